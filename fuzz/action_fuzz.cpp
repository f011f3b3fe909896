// The action script reader: a script read as its main timeline or as one apply section, as the
// action loader reads the documents of content/action/.
//
// Input: u8 section (0 the main timeline with header and chain, n the apply variant n - 1), then the
// file. A bad file gives one logged error and an action holding nothing; a good one holds events that
// all belong to it, and taking it again (Reset) touches every event and its linked missiles.
#include <cstdint>
#include <functional>
#include <string_view>

#include "actors/action.h"
#include "actors/action_events.h"
#include "engine/xml/xml.h"
#include "fuzz_support.h"

namespace {

void CheckEvents(const VxAction& action, const std::vector<std::unique_ptr<VxActionEvent>>& list) {
    for (const auto& event : list) {
        VX_FUZZ_CHECK(event != nullptr);
        VX_FUZZ_CHECK(event->m_action == &action);
        VX_FUZZ_CHECK(event->m_path == action.m_path);
        VX_FUZZ_CHECK(event->m_time == event->m_time);  // never NaN from a parsed number
        for (const auto& child : event->m_children) VX_FUZZ_CHECK(child->m_action == nullptr);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool init = [] {
        vxfuzz::GuardLog(engine::LogLevel::Exception);
        return true;
    }();
    (void)init;
    vxfuzz::Input in(data, size);
    const int section = in.U8() % 4;
    const std::string_view text = in.RestText();
    const engine::xml::Document doc = engine::xml::Document::Parse(text);
    VxAction action;
    const bool ok =
        action.LoadDocument(doc, "action/fuzz/input", section == 0 ? 0 : section - 1, section != 0);
    if (!ok) {
        VX_FUZZ_CHECK(action.m_activeEvents.empty() && action.m_chainEvents.empty() &&
                      action.m_resources.empty());
        return 0;
    }
    CheckEvents(action, action.m_activeEvents);
    CheckEvents(action, action.m_chainEvents);
    action.Reset();
    VX_FUZZ_CHECK(action.m_isUsing && !action.m_isEnded);
    return 0;
}
