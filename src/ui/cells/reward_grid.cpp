/*
 * Fills grids with cloned cells for items, rankings and rank rewards. Each fill returns at once on
 * a null grid; otherwise it destroys the old children, clones one template per usable entry
 * through CloneUnder, hands the data to the cell's component and finishes with Relayout. A failed
 * clone is skipped, so the remaining entries are still drawn.
 */
#include "ui/cells/reward_grid.h"

#include <string>

#include "core/base/resource_manager.h"
#include "core/util/util.h"
#include "data/reader/data_manager.h"
#include "data/tables/reward_tables.h"
#include "engine/log.h"
#include "engine/ui/layout.h"
#include "ui/cells/arena_rank_cell.h"
#include "ui/cells/cell_item_reward.h"
#include "ui/cells/cell_rank_reward.h"
#include "ui/cells/cell_small_item.h"

engine::GameObject* VxRewardGrid::CloneUnder(engine::GameObject* grid, std::string_view name) {
    VxResourceManager* resources = VxResourceManager::Instance();
    // The grid is checked before cloning, so no clone is made without a parent to attach it to. A
    // null grid, an absent resource manager and a failed clone all end in the same warning.
    engine::GameObject* cell = grid && resources ? resources->GetClone(name) : nullptr;
    if (!cell) {
        engine::Log::Warning("VxRewardGrid: the template \"" + std::string(name) + "\" cannot be cloned");
        return nullptr;
    }
    VxUtil::AttachChild(grid, cell);
    return cell;
}

void VxRewardGrid::Relayout(engine::GameObject* grid) {
    // A grid object without a Grid component is left as it is.
    if (auto* layout = grid ? grid->GetComponent<engine::ui::Grid>() : nullptr) layout->Reposition();
}

void VxRewardGrid::FillGainedItems(engine::GameObject* grid, const std::vector<VxGainedItemInfo>& items) {
    if (!grid) return;
    VxUtil::DestroyChildren(grid);
    const VxDataManager* data = VxDataManager::Instance();
    for (const VxGainedItemInfo& item : items) {
        engine::GameObject* cell = CloneUnder(grid, VxCellItemReward::TEMPLATE);
        VxCellItemReward* reward = cell ? cell->GetComponent<VxCellItemReward>() : nullptr;
        if (!reward) continue;
        reward->Init();
        // An absent data manager is treated like an unknown code: the cell gets a null item row
        // but still its amount.
        reward->SetData(data ? data->GetItemData(item.m_itemCode) : nullptr,
                        static_cast<double>(item.m_amount), false);
    }
    Relayout(grid);
}

void VxRewardGrid::FillSmallItems(engine::GameObject* grid, const std::vector<VxGainedItemInfo>& items) {
    if (!grid) return;
    VxUtil::DestroyChildren(grid);
    const VxDataManager* data = VxDataManager::Instance();
    for (const VxGainedItemInfo& item : items) {
        engine::GameObject* cell = CloneUnder(grid, VxCellSmallItem::TEMPLATE);
        auto* small = cell ? cell->GetComponent<VxCellSmallItem>() : nullptr;
        const VxItemData* row = data ? data->GetItemData(item.m_itemCode) : nullptr;
        if (!small) continue;
        // Init runs even when the code is unknown, so the cell is prepared although SetItem is
        // skipped.
        small->Init();
        if (row) small->SetItem(0, row, item.m_amount);
    }
    Relayout(grid);
}

void VxRewardGrid::FillRanking(engine::GameObject* grid,
                               const std::vector<std::shared_ptr<VxRankEntryInfo>>* list) {
    if (!grid) return;
    VxUtil::DestroyChildren(grid);
    int index = 0;
    for (const auto& entry : list ? *list : std::vector<std::shared_ptr<VxRankEntryInfo>>{}) {
        if (!entry) continue;
        engine::GameObject* cell = CloneUnder(grid, VxArenaRankCell::TEMPLATE);
        // The index advances only when a line is really filled. Null entries and failed clones
        // take no number, so A, null, B are numbered 0 and 1.
        if (auto* row = cell ? cell->GetComponent<VxArenaRankCell>() : nullptr)
            row->UpdateData(VxArenaRankCellData::From(index++, *entry, false));
    }
    Relayout(grid);
}

void VxRewardGrid::FillRankRewards(engine::GameObject* grid, const VxRankRewardList& rows) {
    if (!grid) return;
    VxUtil::DestroyChildren(grid);
    for (const auto& row : rows) {
        if (!row) continue;
        engine::GameObject* cell = CloneUnder(grid, VxCellRankReward::TEMPLATE);
        if (VxCellRankReward* reward = cell ? cell->GetComponent<VxCellRankReward>() : nullptr) {
            reward->Init();
            reward->SetData(*row);
        }
    }
    // Laid out once after the loop, when all the new cells are attached.
    Relayout(grid);
}
