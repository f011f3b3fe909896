#pragma once
// The headless main loop of the client: options, the input script and the frame loop.
//
// Decisions:
// - "Run time" is the sum of the frame times passed to Step, so a --fast run prints its once-a-second
//   line every targetFrameRate frames and --seconds counts simulated time.
// - Without --data-dir the preferences live in memory and nothing is written.
// - The input script applies an action before the Step of its frame (frame 1 is the first Step). A
//   tap is a touch that begins in that frame and ends in the next one. Lines: "frame N: action" with
//   actions "tap X Y", "key NAME" (a KeyCode name: press and release in that frame), "click NAME"
//   and "type TEXT" (TEXT, the rest of the action, into the selected text input; with none selected
//   it warns and types nothing); several actions on one line are separated by '|'; blank lines and
//   lines starting with '#' are skipped.
// - "click NAME" taps the centre of the named object when the UI hit test would reach it, else it
//   warns with the reason and taps nothing. A NAME with a '/' is a path: the object's path from its
//   scene root ends with it at a name boundary (a leading '/' asks for the whole path), or the click
//   finds nothing and says so, never an object of the same last name elsewhere (the UI dump prints
//   each root's path); a plain name is the first object of that name. With a frame range ("frame 60-600:
//   click NAME") the click is tried every frame of the range until it lands once; only a click that never
//   lands warns, at the end of the range. Ranges are for clicks and typing only: a button that shows at a
//   time the script cannot know is waited for without a warning a second. A ranged "type" waits for a
//   selected text input the same way. The actions of a ranged line run in turn, each from the frame
//   after the one before it landed ("frame 2-900: click input | type Name | click btn_ok" fills and
//   sends a form whenever it shows).
// - --dump-ui-every prints the object tree and then the UI dump.
// - --trace prints each frame's recorded calls after the frame.
// - Before the first frame every template and scene of the resource folder is loaded once: one that
//   does not parse or names what does not exist ends the run (exit code 1) with one message naming
//   the file and the line, rather than failing later when the client first needs it. A scene that
//   cannot load while the client runs, and an Application::Fail, end the run the same way.
// - The status line ("[vxclient] N s: ...") is looked at once a second of run time and printed when
//   the scene changed and otherwise every --status-every seconds (30; 0: on a change of scene only),
//   so it does not bury the game's own lines. It names the scene the hooks' sceneName gives (the
//   game's own scene), or the engine's active scene.
// - A run that got past start-up ends with one summary line ("[vxclient] summary: ..."): run time,
//   frames, scene, the hooks' summary and the exit code.
// - Exit codes: 0 after quit or at the limit (or what the hooks' exitStatus says of such an end), 1 on
//   a fatal error, 2 on bad arguments, 128 + the signal's number after SIGINT (130) or SIGTERM (143),
//   which end the loop cleanly.
// - --verbose lets the console show the Verbose log lines too (internal state names).
// - A --settings file that does not parse is a bad argument, naming the file and the line, like the
//   input script.
// - A --fast run's course depends on its frames, its input and the peer's answers alone, not on how
//   late an answer arrives in real time: before each frame, while the hooks' awaitNetwork names a
//   deadline, the loop runs no frame but waits for the network (steps the connections at each arrival
//   and every 2 ms for work off the sockets) until nothing is awaited or, in real time, the deadline's
//   distance in game time has passed. A deadline waited out once is not waited for again: from then
//   on frames run and the client's own time-out rules act in game time, as in a paced run.
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Engine;
class Registry;
}  // namespace engine

namespace engine::host {

// Registers every engine library's component list.
void RegisterEngineComponents(Registry& registry);
// Adds the presentation, UI and platform modules to an engine; the platform stand-in reads the
// settings file named in the config.
void InstallEngineModules(Engine& engine);

struct InputAction {
    enum class Kind { Tap, Key, Click, Type };
    std::int64_t frame = 0;
    std::int64_t lastFrame = 0;  // the end of a click's range; frame without one
    Kind kind = Kind::Tap;
    float x = 0;
    float y = 0;
    std::string name;  // key name, object name or path, or the text typed
    int line = 0;
    bool afterPrevious = false;  // in a range: starts once the action before it on its line landed
};

struct Options {
    std::filesystem::path resources;  // empty: the engine's default
    std::filesystem::path dataDir;    // empty: preferences in memory
    std::filesystem::path settings;
    std::optional<std::uint64_t> seed;
    std::optional<std::int64_t> frames;
    std::optional<double> seconds;
    bool fast = false;
    std::filesystem::path inputFile;
    std::vector<InputAction> input;
    std::int64_t dumpEvery = 0;
    double statusEvery = 30;  // seconds between status lines in one scene; 0: on a change of scene only
    bool trace = false;
    bool verbose = false;
    bool help = false;
};

// The text --help prints.
std::string Usage();

// False with error set on a bad or missing option value; the input file is read and parsed here.
bool ParseOptions(const std::vector<std::string>& args, Options& options, std::string& error);

// Parses an input script (the format above); false with error naming the line.
bool ParseInputScript(std::string_view text, std::vector<InputAction>& actions, std::string& error);

struct Hooks {
    // Registers the component lists beyond the engine's own (the game's).
    std::function<void(Registry&)> registerComponents;
    // Called once the engine exists, before the first frame (tests inspect or adjust it).
    std::function<void(Engine&)> onStarted;
    // Called after every frame with its number (tests stop or check here).
    std::function<void(Engine&, std::int64_t frame)> afterFrame;
    // The scene the status line names; an empty result (or no function) names the engine's active
    // scene. A game whose scenes share one engine scene says which of its own is current.
    std::function<std::string()> sceneName;
    // A --fast run calls it between frames: the game steps its connections (drains what arrived) and
    // returns the unscaled time by which it awaits an answer, or none when it awaits nothing.
    std::function<std::optional<double>()> awaitNetwork;
    // The exit code of a run that ended without a fault (quit or a limit): the game's verdict of how
    // it went (0 when it went as asked). Not called after a fatal error or a signal.
    std::function<int()> exitStatus;
    // The game's part of the run's summary line ("stage 4, level 7, ...").
    std::function<std::string()> summary;
};

// Runs the client. Exit codes: 0 after quit or at the limit (or the hooks' exitStatus), 1 on a fatal
// error, 2 on bad arguments (with the usage on err), 128 + N after signal N.
int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, const Hooks& hooks = {});

// For main(): installs SIGINT/SIGTERM handlers that end the loop cleanly (exit code 128 + the
// signal's number), then runs.
int Main(int argc, char** argv, const Hooks& hooks = {});

// Asks the running loop to quit at its next frame (safe from a signal handler).
void RequestStop();

}  // namespace engine::host
