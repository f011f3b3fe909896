#include "ui/windows/stage_rank_reward_window.h"

#include <algorithm>

#include "data/lang/lang_mgr.h"
#include "data/reader/data_manager.h"
#include "model/character_info.h"
#include "model/my.h"
#include "ui/cells/reward_grid.h"
#include "ui/framework/row_widgets.h"
#include "ui/windows/window_clicks.h"

bool VxStageRankRewardWindow::Init() {
    VxWindow::Init();
    const VxLangMgr* lang = VxLangMgr::Instance();
    VxRowWidgets::SetText(&gameObject(), "lab_caption", lang ? lang->GetText(CAPTION_TEXT) : std::string());
    VxBindClick(this, TryFindChild("btn_left"), &VxStageRankRewardWindow::OnClickLeft);
    VxBindClick(this, TryFindChild("btn_right"), &VxStageRankRewardWindow::OnClickRight);
    const VxDataManager* data = VxDataManager::Instance();
    m_maxGrade = std::max(0, data ? data->GetPromotionMaxLevel() : 0);
    VxMy* my = VxMy::Instance();
    const VxCharacterInfo* character = my ? my->CharacterInfo() : nullptr;
    m_grade = std::clamp(character ? character->m_promotionLevel : 0, 0, m_maxGrade);
    return true;
}

void VxStageRankRewardWindow::UpdateWindow() {
    const VxDataManager* data = VxDataManager::Instance();
    const VxRankRewardList* rows = data ? data->GetStageRewardData(m_grade) : nullptr;
    VxRewardGrid::FillRankRewards(TryFindChild("grid_rewards"), rows ? *rows : VxRankRewardList{});
    engine::GameObject* self = &gameObject();
    VxRowWidgets::SetText(self, "lab_promotion_name", data ? data->GetPromotionName(m_grade) : std::string());
    VxRowWidgets::SetActive(self, "btn_left", m_grade != 0);
    VxRowWidgets::SetActive(self, "btn_right", m_grade < m_maxGrade);
}

void VxStageRankRewardWindow::OnClickLeft() {
    m_grade = std::max(0, m_grade - 1);
    UpdateWindow();
}

void VxStageRankRewardWindow::OnClickRight() {
    m_grade = std::min(m_maxGrade, m_grade + 1);
    UpdateWindow();
}
