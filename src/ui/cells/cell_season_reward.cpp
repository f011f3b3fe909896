/*
 * Shows one reward group as a label chosen by its kind and a grid of item cells. The grid is
 * cleared and rebuilt on each call, so no items of an earlier group remain.
 */
#include "ui/cells/cell_season_reward.h"

#include "core/util/util.h"
#include "ui/cells/cell_reward_item.h"
#include "ui/cells/reward_grid.h"
#include "ui/framework/row_widgets.h"
#include "ui/windows/window_texts.h"

// The kind is range-checked before it is added to the first text number, so a kind of 7 cannot
// pick the unrelated text 92.
void VxCellSeasonReward::SetData(const VxSeasonRewardGroup& group) {
    m_group = group;
    engine::GameObject* self = &gameObject();
    // m_value1: the group's kind.
    if (group.m_value1 >= 0 && group.m_value1 < KIND_COUNT)
        VxRowWidgets::SetText(self, "lab", VxWindowText(TEXT_FIRST_KIND + group.m_value1));
    engine::GameObject* grid = VxRowWidgets::Find(self, "grid_items");
    if (!grid) return;
    VxUtil::DestroyChildren(grid);
    for (const VxItemCountInfo& item : group.m_items) {
        engine::GameObject* cell = VxRewardGrid::CloneUnder(grid, VxCellRewardItem::TEMPLATE);
        if (auto* reward = cell ? cell->GetComponent<VxCellRewardItem>() : nullptr) {
            reward->Init();
            // A code without an item row leaves the new cell in the grid with its template look.
            reward->SetRewardItemData(static_cast<std::int32_t>(item.m_itemCode), item.m_count);
        }
    }
    VxRewardGrid::Relayout(grid);
}
