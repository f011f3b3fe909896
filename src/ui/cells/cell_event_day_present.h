#pragma once
// VxCellEventDayPresent: the present of a day-of-the-week event, received once a day: complete once the
// character holds the event's receive record, new until then; a tap before that claims it.
#include <memory>

#include "ui/cells/event_present_cell.h"

class VxCellEventDayPresent : public VxEventPresentCell {
    ENGINE_COMPONENT(VxCellEventDayPresent, VxEventPresentCell)

public:
    void SetData(const std::shared_ptr<VxEventDayInfo>& record);

protected:
    void OnClick() override;

private:
    std::shared_ptr<VxEventDayInfo> m_dayInfo;
};
