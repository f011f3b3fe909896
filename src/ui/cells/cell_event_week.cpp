/*
 * Holds the lookup of an account's daily-active counters, which the starter cell shares, and draws
 * one day of the weekly presents. The weekly cell does not read the counters itself: its caller
 * passes in whether the day was received.
 */
#include "ui/cells/cell_event_week.h"

#include "core/util/util.h"
#include "data/reader/data_manager.h"
#include "data/tables/event_tables.h"
#include "model/my.h"
#include "ui/cells/cell_item_reward.h"
#include "ui/cells/reward_grid.h"
#include "ui/framework/row_widgets.h"
#include "ui/windows/window_texts.h"

// Returns a copy of the counters, so callers have to ask again to see a change. Without an account
// or a record both stay at 0, which callers can treat as nothing received and nothing to claim.
VxDailyActiveDays VxDailyActiveDays::Of(VxEventRewardKind kind) {
    VxDailyActiveDays days;
    const VxMy* my = VxMy::Instance();
    // The key's number is the days received, the record's own i32 the days that can be claimed now.
    if (const VxDailyActiveInfo* record = my ? my->m_myInfo.GetDailyActiveInfo(kind) : nullptr) {
        days.received = record->m_value;
        days.claimable = record->m_activeValue2;
    }
    return days;
}

void VxCellEventWeek::SetData(const VxEventDayRewardData& row, bool received) {
    m_row = &row;
    engine::GameObject* self = &gameObject();
    VxRowWidgets::SetText(self, "lab_day", VxWindowText(TEXT_DAY, row.m_day));
    if (engine::GameObject* grid = VxRowWidgets::Find(self, "grid_items")) {
        // The old cells go first, since SetData may run again on the same row and would otherwise
        // add a second set.
        VxUtil::DestroyChildren(grid);
        const VxDataManager* data = VxDataManager::Instance();
        for (const VxPresentItem& present : row.m_presents) {
            if (present.amount <= 0) continue;
            engine::GameObject* cell = VxRewardGrid::CloneUnder(grid, VxCellItemReward::TEMPLATE);
            VxCellItemReward* reward = cell ? cell->GetComponent<VxCellItemReward>() : nullptr;
            if (!reward) continue;
            reward->Init();
            reward->SetData(data ? data->GetItemDataByString(present.itemName) : nullptr,
                            static_cast<double>(present.amount), false);
        }
        // Laid out once, after the last cell is in place.
        VxRewardGrid::Relayout(grid);
    }
    VxRowWidgets::SetActive(self, "spr_complete", received);
}
