/*
 * Titles an event button and remembers the record behind it, so that the window can ask for its
 * type and id. Both setters store the record and type first, so a null record still changes them
 * but leaves the old title standing.
 */
#include "ui/cells/cell_event_category.h"

#include <string>

#include "core/util/util.h"
#include "data/lang/lang_mgr.h"
#include "engine/ui/label.h"

namespace {

// Returns an empty text without a language manager, which sends a standard event to its key and
// leaves a day event's title blank.
std::string EtcText(const std::string& key) {
    const VxLangMgr* lang = VxLangMgr::Instance();
    return lang ? lang->GetEtcText(key) : std::string();
}

}  // namespace

void VxCellEventCategory::Init() {
    m_title = VxUtil::FindChildComponent<engine::ui::Label>(&gameObject(), "lab_title");
}

void VxCellEventCategory::SetEventInfo(const std::shared_ptr<VxEventNetInfo>& record) {
    m_eventInfo = record;
    m_eventType = VxEventType::STANDARD;
    if (!record) return;
    std::string title = EtcText(record->m_text1);  // the title key
    if (title.empty()) title = record->m_text1;
    if (engine::ui::Label* label = m_title.get()) label->text = title;
}

void VxCellEventCategory::SetEventDayInfo(const std::shared_ptr<VxEventDayInfo>& record) {
    m_dayInfo = record;
    m_eventType = VxEventType::EVERYDAY;
    if (!record) return;
    if (engine::ui::Label* label = m_title.get()) label->text = EtcText(record->m_text1);
}

// The standard record is looked at first, whatever m_eventType says.
std::uint64_t VxCellEventCategory::GetEventId() const {
    if (m_eventInfo) return m_eventInfo->m_eventId;
    return m_dayInfo ? m_dayInfo->m_eventId : 0;
}
