#include "ui/windows/stage_rank_reward_result_window.h"

#include "core/util/string_format.h"
#include "data/lang/lang_mgr.h"
#include "data/reader/data_manager.h"
#include "model/game_info.h"
#include "ui/cells/reward_grid.h"
#include "ui/framework/row_widgets.h"

void VxStageRankRewardResultWindow::UpdateWindow() {
    const VxGameInfo* game = VxGameInfo::IfExists();
    const VxStageRankRewardInfo* reward = game ? game->GetStageRankRewardInfo().get() : nullptr;
    if (!reward) return;
    engine::GameObject* self = &gameObject();
    const VxDataManager* data = VxDataManager::Instance();
    const VxLangMgr* lang = VxLangMgr::Instance();
    VxRowWidgets::SetSprite(self, "spr_promotion", VxStringFormat::Format("{0}", reward->m_value3));
    VxRowWidgets::SetText(self, "lab_promotion",
                          data ? data->GetPromotionName(reward->m_value3) : std::string());
    VxRowWidgets::SetText(
        self, "lab_score",
        VxStringFormat::Format(lang ? lang->GetText(SCORE_TEXT) : std::string("{0}"), reward->m_value5));
}

void VxStageRankRewardResultWindow::SetGetItems(const std::vector<VxGainedItemInfo>& items) {
    VxRewardGrid::FillGainedItems(TryFindChild("grid_reward"), items);
}
