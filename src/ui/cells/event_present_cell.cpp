/*
 * Gives the derived present cells their shared widgets and the helpers that fill them. Init has to
 * run first: until it has found the children the references are empty, and SetDayText, ShowItems
 * and SetMarks pass over them silently.
 */
#include "ui/cells/event_present_cell.h"

#include <string>
#include <utility>

#include "core/util/util.h"
#include "data/reader/data_manager.h"
#include "engine/ui/label.h"
#include "model/my.h"
#include "ui/cells/cell_item_reward.h"
#include "ui/cells/reward_grid.h"
#include "ui/windows/window_clicks.h"

bool VxEventPresentCell::Init() {
    engine::GameObject* self = &gameObject();
    m_complete = VxUtil::FindChild(self, "spr_complete", true);
    m_dayLabel = VxUtil::FindChildComponent<engine::ui::Label>(self, "lab_day");
    m_itemGrid = VxUtil::FindChild(self, "grid_items", true);
    m_newMark = VxUtil::FindChild(self, "spr_new", true);
    // OnClick is virtual, so the click reaches the override of the derived cell.
    VxBindClick(this, self, &VxEventPresentCell::OnClick);
    return true;
}

void VxEventPresentCell::SetDayText(std::string text) {
    if (engine::ui::Label* label = m_dayLabel.get()) label->text = std::move(text);
}

void VxEventPresentCell::ShowItems(const std::vector<VxItemCountInfo>& items) {
    engine::GameObject* grid = m_itemGrid.get();
    if (!grid) return;
    // The old cells go first, so a repeated call replaces the items instead of adding to them; an
    // empty list leaves an empty grid.
    VxUtil::DestroyChildren(grid);
    const VxDataManager* data = VxDataManager::Instance();
    for (const VxItemCountInfo& item : items) {
        engine::GameObject* cell = VxRewardGrid::CloneUnder(grid, VxCellItemReward::TEMPLATE);
        VxCellItemReward* reward = cell ? cell->GetComponent<VxCellItemReward>() : nullptr;
        // An item whose clone fails or lacks the reward component is skipped, and the rest are
        // still shown.
        if (!reward) continue;
        // Init comes before SetData on every fresh clone.
        reward->Init();
        reward->SetData(data ? data->GetItemData(static_cast<std::int32_t>(item.m_itemCode)) : nullptr,
                        static_cast<double>(item.m_count), false);
    }
    // Laid out once, after the last clone has been added.
    VxRewardGrid::Relayout(grid);
}

void VxEventPresentCell::SetMarks(bool complete, bool isNew) {
    if (engine::GameObject* mark = m_complete.get()) mark->SetActive(complete);
    if (engine::GameObject* mark = m_newMark.get()) mark->SetActive(isNew);
}

VxCharacterInfo* VxEventPresentCell::Character() {
    VxMy* my = VxMy::Instance();
    return my ? my->CharacterInfo() : nullptr;
}
