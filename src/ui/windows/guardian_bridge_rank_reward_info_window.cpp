/*
 * Shows the rank rewards of the guarded bridge: Init writes the caption once, and each
 * UpdateWindow hands the reward table to the shared grid helper.
 */
#include "ui/windows/guardian_bridge_rank_reward_info_window.h"

#include "data/lang/lang_mgr.h"
#include "data/reader/data_manager.h"
#include "data/tables/reward_tables.h"
#include "ui/cells/reward_grid.h"
#include "ui/framework/row_widgets.h"

bool VxGuardianBridgeRankRewardInfoWindow::Init() {
    VxWindow::Init();
    const VxLangMgr* lang = VxLangMgr::Instance();
    // Without a language manager the caption is set to an empty text.
    VxRowWidgets::SetText(&gameObject(), "lab_caption", lang ? lang->GetText(CAPTION_TEXT) : std::string());
    return true;
}

void VxGuardianBridgeRankRewardInfoWindow::UpdateWindow() {
    if (const VxDataManager* data = VxDataManager::Instance())
        VxRewardGrid::FillRankRewards(TryFindChild("grid_rewards"),
                                      data->RewardTables().m_guardianBridgeRankRewardTable);
}
