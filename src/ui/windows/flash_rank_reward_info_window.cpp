#include "ui/windows/flash_rank_reward_info_window.h"

#include "data/reader/data_manager.h"
#include "data/tables/reward_tables.h"
#include "ui/cells/reward_grid.h"
#include "ui/framework/row_widgets.h"

bool VxFlashRankRewardInfoWindow::Init() {
    VxWindow::Init();
    VxRowWidgets::SetText(&gameObject(), "lab_caption", CAPTION);
    return true;
}

void VxFlashRankRewardInfoWindow::UpdateWindow() {
    if (const VxDataManager* data = VxDataManager::Instance())
        VxRewardGrid::FillRankRewards(TryFindChild("grid_rewards"),
                                      data->RewardTables().m_flashRankRewardTable);
}
