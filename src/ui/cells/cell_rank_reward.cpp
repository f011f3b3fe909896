/*
 * Turns one reward row into its range line and a grid of item cells. SetData writes the line from
 * RangeText, then clears the grid before cloning new cells, so a repeated call replaces the
 * earlier list.
 */
#include "ui/cells/cell_rank_reward.h"

#include <string>

#include "core/util/string_format.h"
#include "core/util/util.h"
#include "data/lang/lang_mgr.h"
#include "data/tables/reward_tables.h"
#include "ui/cells/cell_item_reward.h"
#include "ui/cells/reward_grid.h"
#include "ui/framework/row_widgets.h"

namespace {

std::string Text(int key) {
    // With no language manager the format is empty, so callers need no null test.
    const VxLangMgr* lang = VxLangMgr::Instance();
    return lang ? lang->GetText(key) : std::string();
}

}  // namespace

std::string VxCellRankReward::RangeText(const VxRankRewardData& row) {
    // Equality is tested before the 0 check, so a row with both ranks 0 takes the single form, not
    // the open-ended one.
    if (row.rankFrom == row.rankTo) return VxStringFormat::Format(Text(TEXT_SINGLE), row.rankFrom);
    if (row.rankTo != 0) return VxStringFormat::Format(Text(TEXT_RANGE), row.rankFrom, row.rankTo);
    return VxStringFormat::Format(Text(TEXT_OPEN), row.rankFrom);
}

void VxCellRankReward::SetData(const VxRankRewardData& row) {
    m_row = &row;
    engine::GameObject* self = &gameObject();
    VxRowWidgets::SetText(self, "lab_rank", RangeText(row));
    engine::GameObject* grid = VxRowWidgets::Find(self, "grid_items");
    // The range line is already set here, so a template without the grid still shows it.
    if (!grid) return;
    VxUtil::DestroyChildren(grid);
    for (const VxRewardItem& item : row.rewards) {
        if (item.amount <= 0) continue;
        engine::GameObject* cell = VxRewardGrid::CloneUnder(grid, VxCellItemReward::TEMPLATE);
        if (VxCellItemReward* reward = cell ? cell->GetComponent<VxCellItemReward>() : nullptr) {
            reward->Init();
            reward->SetRewardItemData(item);
        }
    }
    VxRewardGrid::Relayout(grid);
}
