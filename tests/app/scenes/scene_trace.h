#pragma once
// The scene tests' trace: lines noted with the frame relative to a scene change's request, the
// recording links whose curtain routines note themselves, and the look-ups the tests make of it.
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "../core/app_fixture.h"
#include "engine/time.h"

namespace scene_trace {

struct Event {
    std::int64_t frame;
    std::string what;
    bool operator==(const Event&) const = default;
};
inline std::ostream& operator<<(std::ostream& os, const Event& e) {
    return os << e.frame << " " << e.what;
}

// Where Note writes (none: nothing is noted), and the frame that counts as 0.
inline std::vector<Event>* g_events = nullptr;
inline std::int64_t g_origin = 0;

inline void Note(std::string what) {
    if (g_events) g_events->push_back({engine::Time::frameCount() - g_origin, std::move(what)});
}
// The next frame counts as 0.
inline void StartClock() {
    g_origin = engine::Time::frameCount();
}

class CurtainLinks : public vxtest::FakeLinks {
public:
    engine::Routine CoCapture() override {
        Note("capture");
        co_return;
    }
    engine::Routine CoScreenDissolveOut() override {
        Note("dissolve");
        co_return;
    }
};

// The lines that start with the prefix, in order.
inline std::vector<Event> Named(const std::vector<Event>& events, const std::string& prefix) {
    std::vector<Event> out;
    for (const Event& e : events)
        if (e.what.rfind(prefix, 0) == 0) out.push_back(e);
    return out;
}
// The curtain's lines, in order.
inline std::vector<Event> Curtains(const std::vector<Event>& events) {
    std::vector<Event> out;
    for (const Event& e : events)
        if (e.what == "capture" || e.what == "dissolve") out.push_back(e);
    return out;
}

}  // namespace scene_trace
