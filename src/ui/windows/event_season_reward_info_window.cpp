#include "ui/windows/event_season_reward_info_window.h"

#include "core/util/util.h"
#include "model/character_info.h"
#include "model/my.h"
#include "net/client/net.h"
#include "ui/cells/cell_season_reward.h"
#include "ui/cells/reward_grid.h"
#include "ui/windows/window_clicks.h"

bool VxEventSeasonRewardInfoWindow::Init() {
    VxWindow::Init();
    FindChild("sv_rewards");
    m_gridRewards = FindChild("grid_rewards");
    VxBindClick(this, FindChild("btn_use"), &VxEventSeasonRewardInfoWindow::OnClickReward);
    return true;
}

void VxEventSeasonRewardInfoWindow::UpdateWindow() {
    engine::GameObject* grid = m_gridRewards.get();
    if (!grid) return;
    VxUtil::DestroyChildren(grid);
    const VxMy* my = VxMy::Instance();
    const VxCharacterInfo* character = my ? my->CharacterInfo() : nullptr;
    // A copy of the record: the push that replaces it may arrive while the lines are drawn.
    const auto record = character ? character->m_eventSeasonRewardInfo : nullptr;
    if (record) {
        for (const VxSeasonRewardGroup& group : record->m_groups) {
            engine::GameObject* line = VxRewardGrid::CloneUnder(grid, LINE_TEMPLATE);
            if (auto* cell = line ? line->GetComponent<VxCellSeasonReward>() : nullptr) {
                cell->Init();
                cell->SetData(group);
            }
        }
    }
    VxRewardGrid::Relayout(grid);
}

void VxEventSeasonRewardInfoWindow::OnClickReward() {
    if (VxNet* net = VxNet::Instance()) net->REQ_EVENT_SEASON_REWARD_REWARD();
}
