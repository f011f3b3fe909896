#include "ui/windows/gamble_level_reward_window.h"

#include "core/base/resource_manager.h"
#include "core/util/string_format.h"
#include "core/util/util.h"
#include "data/reader/data_manager.h"
#include "data/tables/gamble_tables.h"
#include "engine/ui/layout.h"
#include "ui/cells/cell_item_reward.h"
#include "ui/framework/row_widgets.h"

bool VxCellGambleLevelReward::Init() {
    if (auto* reward = VxUtil::FindChildComponent<VxCellItemReward>(&gameObject(), "cell_item_reward"))
        reward->Init();
    return true;
}

void VxCellGambleLevelReward::SetGambleDetailData(const VxGambleDetailData& row) {
    VxDataManager* data = VxDataManager::Instance();
    const VxItemData* item = data ? data->GetItemDataByString(row.m_rewardItemName) : nullptr;
    if (auto* reward = VxUtil::FindChildComponent<VxCellItemReward>(&gameObject(), "cell_item_reward"))
        reward->SetData(item, 0, false);
    VxRowWidgets::SetText(&gameObject(), "lab_reward_count",
                          VxStringFormat::Format("x {0}", row.m_rewardAmount));
    VxRowWidgets::SetText(&gameObject(), "lab_require_level",
                          VxStringFormat::Format("Level {0}", row.m_level + 1));
}

bool VxGambleLevelRewardWindow::Init() {
    VxWindow::Init();
    m_grid = FindChild("grid_reward");
    return true;
}

void VxGambleLevelRewardWindow::SetGambleType(VxMountSlotKind kind) {
    VxUtil::DestroyChildren(m_grid);
    VxDataManager* data = VxDataManager::Instance();
    VxResourceManager* resources = VxResourceManager::Instance();
    const VxGambleGroupKind group = kind == VxMountSlotKind::WEAPON ? VxGambleGroupKind::GAMBLE_GROUP_WEAPON
                                    : kind == VxMountSlotKind::RING ? VxGambleGroupKind::GAMBLE_GROUP_RING
                                                                    : VxGambleGroupKind::UNKNOWN;
    const VxGambleDetailGroup* rows =
        group != VxGambleGroupKind::UNKNOWN && data ? data->GetGambleDetailGroup(group) : nullptr;
    if (rows && m_grid && resources)
        for (const auto& [level, row] : rows->m_levels) {
            if (!row || row->m_rewardAmount < 1) continue;
            engine::GameObject* cell = resources->GetClone(VxCellGambleLevelReward::TEMPLATE);
            if (!cell) break;
            VxUtil::AttachChild(m_grid, cell);
            if (auto* reward = cell->GetComponent<VxCellGambleLevelReward>()) {
                reward->Init();
                reward->SetGambleDetailData(*row);
            }
        }
    if (auto* g = m_grid ? m_grid->GetComponent<engine::ui::Grid>() : nullptr) g->Reposition();
}
