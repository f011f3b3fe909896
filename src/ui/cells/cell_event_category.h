#pragma once
// VxCellEventCategory: one category button of the event window ("gui/cell_event_category"): the title
// of a standard event or of a day-of-the-week event, and which of the two it is.
#include <cstdint>
#include <memory>

#include "engine/object.h"
#include "engine/ref.h"
#include "wire/messages/records.h"

namespace engine::ui {
class Label;
}

// The two kinds of event the event window offers.
enum class VxEventType : std::int32_t { NONE = 0, STANDARD = 1, EVERYDAY = 2 };

class VxCellEventCategory : public engine::MonoBehaviour {
    ENGINE_COMPONENT(VxCellEventCategory, engine::MonoBehaviour)

public:
    void Init();
    // A standard event: the title is its miscellaneous text, or the key itself when that is empty.
    void SetEventInfo(const std::shared_ptr<VxEventNetInfo>& record);
    // A day-of-the-week event: the title is its miscellaneous text, without a fallback.
    void SetEventDayInfo(const std::shared_ptr<VxEventDayInfo>& record);
    // The standard record's id when one is set, else the day record's; 0 with neither.
    std::uint64_t GetEventId() const;
    VxEventType EventType() const { return m_eventType; }

private:
    engine::Ref<engine::ui::Label> m_title;
    std::shared_ptr<VxEventNetInfo> m_eventInfo;
    std::shared_ptr<VxEventDayInfo> m_dayInfo;
    VxEventType m_eventType = VxEventType::NONE;
};
