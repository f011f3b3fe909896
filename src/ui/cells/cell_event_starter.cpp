/*
 * Draws one day of the starter presents and lets a tap claim the next one. Both the marks and the
 * click read the account's PRESENT_STARTER counters through VxDailyActiveDays, so the marks are a
 * snapshot from SetData while the click uses the current values.
 */
#include "ui/cells/cell_event_starter.h"

#include "core/util/util.h"
#include "data/reader/data_manager.h"
#include "data/tables/event_tables.h"
#include "net/client/net.h"
#include "ui/cells/cell_event_week.h"
#include "ui/cells/cell_small_item.h"
#include "ui/cells/reward_grid.h"
#include "ui/framework/row_widgets.h"
#include "ui/windows/window_clicks.h"
#include "ui/windows/window_texts.h"

bool VxCellEventStarter::Init() {
    VxBindClick(this, &gameObject(), &VxCellEventStarter::OnClickStarter);
    return true;
}

void VxCellEventStarter::SetData(const VxStarterPresentData& row, std::int32_t day) {
    m_row = &row;
    engine::GameObject* self = &gameObject();
    VxRowWidgets::SetText(self, "lab_name", VxWindowText(TEXT_DAY, day));
    if (engine::GameObject* grid = VxRowWidgets::Find(self, "grid_reward_item")) {
        VxUtil::DestroyChildren(grid);
        const VxDataManager* data = VxDataManager::Instance();
        for (const VxPresentItem& present : row.m_presents) {
            engine::GameObject* cell = VxRewardGrid::CloneUnder(grid, VxCellSmallItem::TEMPLATE_2);
            VxCellSmallItem* small = cell ? cell->GetComponent<VxCellSmallItem>() : nullptr;
            // A failed clone or a template without the component skips this present only; the
            // remaining ones are still added.
            if (!small) continue;
            small->Init();
            small->SetItem(0, data ? data->GetItemDataByString(present.itemName) : nullptr, present.amount);
        }
        VxRewardGrid::Relayout(grid);
    }
    const VxDailyActiveDays days = VxDailyActiveDays::Of(VxEventRewardKind::PRESENT_STARTER);
    // With 3 days received, rows 1 to 3 are disabled and row 4 carries the new mark. With none
    // received no row is new, not even day 1. The sum is widened to 64 bits against overflow.
    VxRowWidgets::SetActive(self, "spr_disable", days.received >= row.m_day);
    VxRowWidgets::SetActive(self, "spr_required_new",
                            days.received >= 1 && std::int64_t{days.received} + 1 == row.m_day);
}

void VxCellEventStarter::OnClickStarter() {
    const VxDailyActiveDays days = VxDailyActiveDays::Of(VxEventRewardKind::PRESENT_STARTER);
    // The row of the tapped cell plays no part here: with 3 received and 1 claimable, a tap on any
    // cell requests day 4. After day 7 it ends silently.
    if (days.claimable < 1) {
        VxShowTextBox(VxMessageBoxType::OK, TEXT_NOTHING_TO_CLAIM);
        return;
    }
    if (days.received >= LAST_DAY) return;
    if (VxNet* net = VxNet::Instance()) net->REQ_EVENT_STARTER(days.received + 1);
}
