#pragma once
// Milestones of the start-up, the frame tick and the scene changes, recorded in the engine's call
// trace ("app VxGui.Init") while tracing is on (tests, `vxclient --trace`); nothing otherwise.
#include <string>
#include <string_view>

#include "engine/trace.h"

inline void VxAppTrace(std::string_view step) {
    if (!engine::test::Trace::Enabled()) return;
    std::string line = "app ";
    line += step;
    engine::test::Trace::Record(std::move(line));
}
