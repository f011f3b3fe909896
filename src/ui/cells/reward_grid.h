#pragma once
// VxRewardGrid: the grid fills the competition windows share: a cell template cloned under a grid, the
// gained items of an answer as item reward cells, and a rank reward table as rank reward cells; each
// fill empties the grid first and lays it out again after.
#include <string_view>
#include <vector>

#include "data/tables/table_forward.h"
#include "engine/object.h"
#include "net/messages/records.h"

struct VxRewardGrid {
    // A clone of the template attached under the grid, or null (logged).
    static engine::GameObject* CloneUnder(engine::GameObject* grid, std::string_view name);
    static void Relayout(engine::GameObject* grid);
    // One item reward cell per entry: the item row of its code (an unknown code shows empty), its amount.
    static void FillGainedItems(engine::GameObject* grid, const std::vector<VxGainedItemInfo>& items);
    // One rank reward cell per row, in table order.
    static void FillRankRewards(engine::GameObject* grid, const VxRankRewardList& rows);
};
