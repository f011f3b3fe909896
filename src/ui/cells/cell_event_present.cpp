/*
 * Marks one day of an event as complete, new or neither, and sends the claim when it is tapped.
 * The receive record belongs to the event, not to the day, so each cell compares its own day with
 * the same counters.
 */
#include "ui/cells/cell_event_present.h"

#include <cstdint>
#include <limits>

#include "model/character_info.h"
#include "net/client/net.h"
#include "ui/windows/window_texts.h"

// The receive record's m_value3 is the last day received, m_value4 the days that can be claimed now.

void VxCellEventPresent::SetData(const VxEventPresentInfo& present) {
    m_present = present;
    SetDayText(VxWindowText(TEXT_DAY, present.m_key2));
    ShowItems(present.m_items);
    const VxCharacterInfo* character = Character();
    const auto received = character ? character->GetEventRecvInfo(present.m_eventId) : nullptr;
    const std::int64_t day = present.m_key2;
    // Without a record only day 1 is new. With last day 3 and 2 claimable, days 1 to 3 are
    // complete, 4 and 5 are new, and 6 has no mark. The sum is taken in 64 bits so that large
    // counters cannot overflow.
    if (!received)
        SetMarks(false, day == 1);
    else if (received->m_value3 < day)
        SetMarks(false, std::int64_t{received->m_value3} + received->m_value4 >= day);
    else
        SetMarks(true, false);
}

void VxCellEventPresent::OnClick() {
    const VxCharacterInfo* character = Character();
    if (!m_present || !character) return;
    const std::uint64_t id = m_present->m_eventId;
    VxNet* net = VxNet::Instance();
    const auto received = character->GetEventRecvInfo(id);
    if (!received) {
        if (net) net->REQ_EVENT_REWARD(id, 1);
        return;
    }
    if (received->m_value4 <= 0) {
        VxShowTextBox(VxMessageBoxType::OK, TEXT_NOTHING_TO_CLAIM);
        return;
    }
    if (received->m_value3 >= std::numeric_limits<std::int32_t>::max()) return;  // no next day
    const std::int32_t next = received->m_value3 + 1;
    // The day requested comes from the record, not from the tapped cell; nothing is sent when the
    // event has no present for that day.
    if (character->GetEventPresentInfo(id, next) && net) net->REQ_EVENT_REWARD(id, next);
}
