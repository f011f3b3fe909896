// The --input script (engine::host::ParseInputScript), as vxclient reads it before the first frame.
//
// Input: the script. A refused script leaves no action and names one of its lines; a read one holds
// its actions in frame order, each with a frame of 1 and up, a range only on a click, a key the
// engine knows, finite tap coordinates, a non-empty name or text without surrounding spaces and the
// line it came from. Written back as a script, one action a line, it reads to the same actions.
// Then the script drives vxclient's own loop (engine::host::Run, --fast, 8 frames) over a UI root
// with a button and a text input of at most 12 characters: the run must end 0, and whatever was
// typed leaves the input valid UTF-8 within its limit.
#include <unistd.h>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/host/host.h"
#include "engine/input.h"
#include "engine/object.h"
#include "engine/ui/controls.h"
#include "engine/utf8.h"
#include "fuzz_support.h"

namespace fs = std::filesystem;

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

constexpr const char* kScene = R"(<scene>
  <object name="VxGui">
    <object name="ui_root" layer="5">
      <component class="Root" manualWidth="720" manualHeight="1280" fitWidth="true" fitHeight="true"/>
      <component class="Panel" depth="0"/>
      <object name="gui_camera" layer="5">
        <component class="Camera" orthographic="true" orthographicSize="1" depth="2" cullingMask="32"
                   nearClipPlane="-10" farClipPlane="10"/>
        <component class="EventCamera"/>
      </object>
      <object name="input_name" layer="5" position="0 200 0">
        <component class="Sprite" depth="2" width="300" height="80" spriteName="box" autoResizeCollider="true"/>
        <component class="BoxCollider"/>
        <component class="TextInput" characterLimit="12"/>
      </object>
      <object name="btn_ok" layer="5" position="0 -200 0">
        <component class="Sprite" depth="2" width="200" height="80" spriteName="btn" autoResizeCollider="true"/>
        <component class="BoxCollider"/>
        <component class="Toggle"/>
      </object>
    </object>
  </object>
</scene>
)";

void Write(const fs::path& file, std::string_view text) {
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    VX_FUZZ_CHECK(out.good());
}

// The resource root of the run; removed at exit.
struct Root {
    fs::path dir;
    Root() {
        dir = fs::temp_directory_path() / ("vx_fuzz_input_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        Write(dir / "engine/layers.txt", "5 UI\n");
        Write(dir / "scenes/boot.scene", kScene);
    }
    ~Root() {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
};

void RunScript(std::string_view text) {
    static Root root;
    const fs::path script = root.dir / "fuzz.input";
    Write(script, text);
    engine::host::Hooks hooks;
    hooks.afterFrame = [](engine::Engine&, std::int64_t) {
        engine::GameObject* input = engine::GameObject::Find("VxGui/ui_root/input_name");
        VX_FUZZ_CHECK(input != nullptr);
        const std::string& value = input->GetComponent<engine::ui::TextInput>()->value();
        VX_FUZZ_CHECK(engine::text::IsValidUtf8(value));
        VX_FUZZ_CHECK(engine::text::DecodeUtf8(value).size() <= 12);
    };
    std::ostringstream out, err;
    const int code = engine::host::Run({"--fast", "--frames", "8", "--status-every", "0", "--resources",
                                        root.dir.string(), "--input", script.string()},
                                       out, err, hooks);
    if (code != 0)
        vxfuzz::Fail("the run ended " + std::to_string(code) + ": " + err.str(), __FILE__, __LINE__);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool init = (vxfuzz::GuardLog(engine::LogLevel::Exception), true);
    (void)init;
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
        VX_FUZZ_CHECK(a.lastFrame == a.frame || a.kind == Kind::Click || a.kind == Kind::Type);
        // Only a ranged line chains its actions, each after the one before it on the same line.
        VX_FUZZ_CHECK(!a.afterPrevious || (a.lastFrame != a.frame && i > 0 && actions[i - 1].line == a.line));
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
    RunScript(text);
    return 0;
}
