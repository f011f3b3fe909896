#include "ui/cells/cell_rank_reward.h"

#include <string>

#include "app/core/resource_manager.h"
#include "app/util/string_format.h"
#include "app/util/util.h"
#include "data/lang/lang_mgr.h"
#include "data/tables/reward_tables.h"
#include "engine/log.h"
#include "engine/ui/layout.h"
#include "ui/cells/cell_item_reward.h"
#include "ui/framework/row_widgets.h"

namespace {

std::string Text(int key) {
    const VxLangMgr* lang = VxLangMgr::Instance();
    return lang ? lang->GetText(key) : std::string();
}

}  // namespace

engine::GameObject* VxCellRankReward::CloneUnder(engine::GameObject* grid, std::string_view name) {
    VxResourceManager* resources = VxResourceManager::Instance();
    engine::GameObject* cell = resources ? resources->GetClone(name) : nullptr;
    if (!cell) {
        engine::Log::Warning("VxCellRankReward: the template \"" + std::string(name) + "\" cannot be cloned");
        return nullptr;
    }
    VxUtil::AttachChild(grid, cell);
    return cell;
}

namespace {

void Relayout(engine::GameObject* grid) {
    if (auto* layout = grid->GetComponent<engine::ui::Grid>()) layout->Reposition();
}

}  // namespace

std::string VxCellRankReward::RangeText(const VxRankRewardData& row) {
    if (row.rankFrom == row.rankTo) return VxStringFormat::Format(Text(TEXT_SINGLE), row.rankFrom);
    if (row.rankTo != 0) return VxStringFormat::Format(Text(TEXT_RANGE), row.rankFrom, row.rankTo);
    return VxStringFormat::Format(Text(TEXT_OPEN), row.rankFrom);
}

void VxCellRankReward::SetData(const VxRankRewardData& row) {
    m_row = &row;
    engine::GameObject* self = &gameObject();
    VxRowWidgets::SetText(self, "lab_rank", RangeText(row));
    engine::GameObject* grid = VxRowWidgets::Find(self, "grid_items");
    if (!grid) return;
    VxUtil::DestroyChildren(grid);
    for (const VxRewardItem& item : row.rewards) {
        if (item.amount <= 0) continue;
        engine::GameObject* cell = CloneUnder(grid, VxCellItemReward::TEMPLATE);
        if (VxCellItemReward* reward = cell ? cell->GetComponent<VxCellItemReward>() : nullptr) {
            reward->Init();
            reward->SetRewardItemData(item);
        }
    }
    Relayout(grid);
}

void VxCellRankReward::FillGrid(engine::GameObject* grid, const VxRankRewardList& rows) {
    if (!grid) return;
    VxUtil::DestroyChildren(grid);
    for (const auto& row : rows) {
        if (!row) continue;
        engine::GameObject* cell = CloneUnder(grid, TEMPLATE);
        if (VxCellRankReward* reward = cell ? cell->GetComponent<VxCellRankReward>() : nullptr) {
            reward->Init();
            reward->SetData(*row);
        }
    }
    Relayout(grid);
}
