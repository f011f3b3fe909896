/*
 * Shows a day event's items and claims them on a tap. The character's receive record decides both
 * the marks and whether a tap sends anything.
 */
#include "ui/cells/cell_event_day_present.h"

#include "model/character_info.h"
#include "net/client/net.h"

void VxCellEventDayPresent::SetData(const std::shared_ptr<VxEventDayInfo>& record) {
    m_dayInfo = record;
    // The day text is cleared even for a null record, while items and marks then stay as they
    // were.
    SetDayText({});
    if (!record) return;
    ShowItems(record->m_items);
    const VxCharacterInfo* character = Character();
    const bool received = character && character->GetEventDayRecvInfo(record->m_eventId);
    SetMarks(received, !received);
}

void VxCellEventDayPresent::OnClick() {
    const VxCharacterInfo* character = Character();
    // The receive record is read again at the tap, not taken from the drawn marks, so a present
    // received since then is not requested twice.
    if (!m_dayInfo || !character || character->GetEventDayRecvInfo(m_dayInfo->m_eventId)) return;
    if (VxNet* net = VxNet::Instance()) net->REQ_EVENT_DAY_OF_THE_WEEK_REWARD(m_dayInfo->m_eventId, 1);
}
