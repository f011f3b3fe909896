// The --input script (engine::host::ParseInputScript), as vxclient reads it before the first frame.
//
// Input: the script. A refused script leaves no action and names one of its lines; a read one holds
// its actions in frame order, each with a frame of 1 and up, a range only on a click, a key the
// engine knows, finite tap coordinates, a non-empty name or text without surrounding spaces and the
// line it came from. Written back as a script, one action a line, it reads to the same actions.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "engine/host/host.h"
#include "engine/input.h"
#include "fuzz_support.h"

namespace {

using engine::host::InputAction;
using Kind = InputAction::Kind;

std::size_t LineCount(std::string_view text) {
    std::size_t n = 1;
    for (char c : text) n += c == '\n';
    return n;
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string Number(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(v));
    return text;
}

std::string Script(const std::vector<InputAction>& actions) {
    std::string out;
    for (const InputAction& a : actions) {
        out += "frame " + std::to_string(a.frame);
        if (a.lastFrame != a.frame) out += "-" + std::to_string(a.lastFrame);
        out += ": ";
        switch (a.kind) {
            case Kind::Tap:
                out += "tap " + Number(a.x) + " " + Number(a.y);
                break;
            case Kind::Key:
                out += "key " + a.name;
                break;
            case Kind::Click:
                out += "click " + a.name;
                break;
            case Kind::Type:
                out += "type " + a.name;
                break;
        }
        out += "\n";
    }
    return out;
}

bool Same(const InputAction& a, const InputAction& b) {
    return a.frame == b.frame && a.lastFrame == b.lastFrame && a.kind == b.kind && a.name == b.name &&
           (a.kind != Kind::Tap || (a.x == b.x && a.y == b.y));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<InputAction> actions(1);
    std::string error;
    if (!engine::host::ParseInputScript(text, actions, error)) {
        VX_FUZZ_CHECK(actions.empty());
        VX_FUZZ_CHECK(error.rfind("input line ", 0) == 0);
        const std::size_t line = std::stoul(error.substr(11));
        VX_FUZZ_CHECK(line >= 1 && line <= LineCount(text));
        return 0;
    }
    const std::size_t lines = LineCount(text);
    for (std::size_t i = 0; i < actions.size(); ++i) {
        const InputAction& a = actions[i];
        if (i > 0) VX_FUZZ_CHECK(actions[i - 1].frame <= a.frame);
        VX_FUZZ_CHECK(a.frame >= 1 && a.lastFrame >= a.frame);
        VX_FUZZ_CHECK(a.lastFrame == a.frame || a.kind == Kind::Click);
        VX_FUZZ_CHECK(a.line >= 1 && static_cast<std::size_t>(a.line) <= lines);
        if (a.kind == Kind::Tap) {
            VX_FUZZ_CHECK(std::isfinite(a.x) && std::isfinite(a.y));
            continue;
        }
        VX_FUZZ_CHECK(!a.name.empty() && !IsSpace(a.name.front()) && !IsSpace(a.name.back()));
        VX_FUZZ_CHECK(a.name.find_first_of("|\n") == std::string::npos);
        if (a.kind == Kind::Key) {
            engine::KeyCode code{};
            VX_FUZZ_CHECK(engine::TryParse(a.name, code) && code != engine::KeyCode::None);
        }
    }
    const std::string script = Script(actions);
    std::vector<InputAction> again;
    if (!engine::host::ParseInputScript(script, again, error))
        vxfuzz::Fail("the actions written back do not read: " + error + "\n" + script, __FILE__, __LINE__);
    VX_FUZZ_CHECK(again.size() == actions.size());
    for (std::size_t i = 0; i < actions.size(); ++i) VX_FUZZ_CHECK(Same(actions[i], again[i]));
    return 0;
}
