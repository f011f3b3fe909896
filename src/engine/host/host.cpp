#include "engine/host/host.h"

#include <signal.h>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <system_error>
#include <thread>

#include "engine/application.h"
#include "engine/asset_parse.h"
#include "engine/clock.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/net/net.h"
#include "engine/platform/platform_subsystem.h"
#include "engine/platform/settings.h"
#include "engine/present/present.h"
#include "engine/registry.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "engine/trace.h"
#include "engine/ui/driver.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui.h"

namespace engine::host {

namespace fs = std::filesystem;

namespace {

std::atomic<bool> g_stop{false};
static_assert(std::atomic<bool>::is_always_lock_free, "the stop flag is set from a signal handler");
// The signal that asked the loop to stop (0: none), for the exit code.
std::atomic<int> g_signal{0};
static_assert(std::atomic<int>::is_always_lock_free, "the signal is stored from a signal handler");

constexpr double kMaxFrameSeconds = 0.25;

void OnSignal(int signal) {
    g_signal.store(signal);
    g_stop.store(true);
}

bool ReadText(const fs::path& file, std::string& out) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    out = s.str();
    return !in.bad();
}

// "frame N" → N..N, "frame N-M" → N..M (1 <= N <= M).
bool ParseFrameLabel(std::string_view label, std::int64_t& frame, std::int64_t& last) {
    label = detail::TrimSpaces(label);
    if (label.substr(0, 5) != "frame" || label.size() < 6 || (label[5] != ' ' && label[5] != '\t'))
        return false;
    const auto numbers = detail::TrimSpaces(label.substr(5));
    const auto dash = numbers.find('-', 1);
    const auto first = detail::ParseInteger(numbers.substr(0, dash));
    const auto second =
        dash == std::string_view::npos ? first : detail::ParseInteger(numbers.substr(dash + 1));
    if (!first || !second || *first < 1 || *second < *first) return false;
    frame = *first;
    last = *second;
    return true;
}

std::vector<std::string_view> SplitWords(std::string_view s) {
    std::vector<std::string_view> words;
    s = detail::TrimSpaces(s);
    while (!s.empty()) {
        auto cut = s.find_first_of(" \t");
        words.push_back(s.substr(0, cut));
        if (cut == std::string_view::npos) break;
        s = detail::TrimSpaces(s.substr(cut));
    }
    return words;
}

}  // namespace

std::string Usage() {
    return "usage: vxclient [options]\n"
           "  --resources DIR      resource root (default: resources)\n"
           "  --data-dir DIR       user data folder (preferences, device id); default: in memory\n"
           "  --settings FILE      stand-in settings for the platform services, one a line:\n"
           "                       \"Service.Operation = success|cancel|failure [key=value ...]\"\n"
           "                       (keys delay, code, text; values may be quoted), \"default.delay = N\",\n"
           "                       \"android = true|false\"; '#' starts a comment\n"
           "  --seed N             seed of the shared random generator\n"
           "  --frames N           stop after N frames\n"
           "  --seconds S          stop after S seconds of run time\n"
           "  --fast               fixed frame time, no sleeping\n"
           "  --input FILE         scripted input, one line a frame: \"frame N: tap X Y | key NAME |\n"
           "                       click NAME | type TEXT\", \"frame N-M: click NAME | type TEXT\"\n"
           "                       (each waits, in turn, for its object or a selected text input);\n"
           "                       NAME is an object's name or the end of its path from its\n"
           "                       scene root (\"ui_root/btn_ok\"; \"/VxGui/ui_root/btn_ok\" the whole\n"
           "                       path, as the UI dump prints it)\n"
           "  --status-every S     a status line every S seconds in one scene (default 30; 0: only\n"
           "                       when the scene changes)\n"
           "  --dump-ui-every N    print the object tree every N frames\n"
           "  --trace              print the recorded calls after each frame\n"
           "  --verbose            also print the internal state lines (connection states, log-in steps)\n"
           "  --help               this text\n";
}

bool ParseInputScript(std::string_view text, std::vector<InputAction>& actions, std::string& error) {
    actions.clear();
    int lineNo = 0;
    std::size_t pos = 0;
    while (pos <= text.size()) {
        auto end = text.find('\n', pos);
        auto raw = text.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos);
        pos = end == std::string_view::npos ? text.size() + 1 : end + 1;
        ++lineNo;
        auto line = detail::TrimSpaces(raw);
        if (line.empty() || line.front() == '#') continue;
        auto fail = [&](std::string why) {
            error = "input line " + std::to_string(lineNo) + ": " + why;
            actions.clear();
            return false;
        };
        auto colon = line.find(':');
        std::int64_t frame = 0;
        std::int64_t last = 0;
        if (colon == std::string_view::npos || !ParseFrameLabel(line.substr(0, colon), frame, last))
            return fail("expected \"frame N: action\" or \"frame N-M: click NAME | type TEXT\"");
        auto rest = line.substr(colon + 1);
        bool first = true;
        while (true) {
            auto bar = rest.find('|');
            auto words = SplitWords(rest.substr(0, bar));
            InputAction a;
            a.frame = frame;
            a.lastFrame = last;
            a.line = lineNo;
            if (words.empty()) return fail("empty action");
            if (words[0] == "tap") {
                auto x = words.size() == 3 ? detail::ParseFloat(words[1]) : std::nullopt;
                auto y = words.size() == 3 ? detail::ParseFloat(words[2]) : std::nullopt;
                if (!x || !y) return fail("expected \"tap X Y\"");
                a.kind = InputAction::Kind::Tap;
                a.x = *x;
                a.y = *y;
            } else if (words[0] == "key") {
                KeyCode code{};
                if (words.size() != 2) return fail("expected \"key NAME\"");
                if (!TryParse(words[1], code) || code == KeyCode::None)
                    return fail("unknown key '" + std::string(words[1]) + "'");
                a.kind = InputAction::Kind::Key;
                a.name = words[1];
            } else if (words[0] == "type") {
                if (words.size() < 2) return fail("expected \"type TEXT\"");
                a.kind = InputAction::Kind::Type;
                auto body = detail::TrimSpaces(rest.substr(0, bar));
                a.name = std::string(detail::TrimSpaces(body.substr(4)));
            } else if (words[0] == "click") {
                if (words.size() < 2) return fail("expected \"click NAME\"");
                a.kind = InputAction::Kind::Click;
                // Object names may hold spaces: the name is the rest of the action.
                auto body = detail::TrimSpaces(rest.substr(0, bar));
                a.name = std::string(detail::TrimSpaces(body.substr(5)));
            } else {
                return fail("unknown action '" + std::string(words[0]) +
                            "' (expected tap, key, click or type)");
            }
            const bool ranged = a.lastFrame != a.frame;
            if (ranged && a.kind != InputAction::Kind::Click && a.kind != InputAction::Kind::Type)
                return fail("a frame range is for click and type actions only");
            a.afterPrevious = ranged && !first;
            first = false;
            actions.push_back(std::move(a));
            if (bar == std::string_view::npos) break;
            rest = rest.substr(bar + 1);
        }
    }
    std::stable_sort(actions.begin(), actions.end(),
                     [](const InputAction& a, const InputAction& b) { return a.frame < b.frame; });
    return true;
}

bool ParseOptions(const std::vector<std::string>& args, Options& options, std::string& error) {
    options = Options{};
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = arg + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--fast") {
            options.fast = true;
        } else if (arg == "--trace") {
            options.trace = true;
        } else if (arg == "--verbose") {
            options.verbose = true;
        } else if (arg == "--resources") {
            if (!value(v)) return false;
            if (v.empty()) return error = "--resources needs a folder", false;
            options.resources = v;
        } else if (arg == "--data-dir") {
            if (!value(v)) return false;
            if (v.empty()) return error = "--data-dir needs a folder", false;
            options.dataDir = v;
        } else if (arg == "--settings") {
            if (!value(v)) return false;
            std::error_code ec;
            if (!fs::is_regular_file(v, ec)) return error = "--settings: no file '" + v + "'", false;
            // Read now, so a line that does not parse stops the run before it starts.
            platform::Settings settings;
            if (std::string why; !settings.LoadFile(v, why)) return error = "--settings " + why, false;
            options.settings = v;
        } else if (arg == "--seed") {
            if (!value(v)) return false;
            std::uint64_t seed = 0;
            auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), seed);
            if (v.empty() || ec != std::errc() || end != v.data() + v.size())
                return error = "--seed: expected an unsigned integer, got '" + v + "'", false;
            options.seed = seed;
        } else if (arg == "--frames") {
            if (!value(v)) return false;
            auto n = detail::ParseInteger(v);
            if (!n || *n < 1) return error = "--frames: expected a positive integer, got '" + v + "'", false;
            options.frames = *n;
        } else if (arg == "--seconds") {
            if (!value(v)) return false;
            auto s = detail::ParseDouble(v);
            if (!s || *s <= 0) return error = "--seconds: expected a positive number, got '" + v + "'", false;
            options.seconds = *s;
        } else if (arg == "--dump-ui-every") {
            if (!value(v)) return false;
            auto n = detail::ParseInteger(v);
            if (!n || *n < 1)
                return error = "--dump-ui-every: expected a positive integer, got '" + v + "'", false;
            options.dumpEvery = *n;
        } else if (arg == "--status-every") {
            if (!value(v)) return false;
            auto s = detail::ParseDouble(v);
            if (!s || *s < 0)
                return error = "--status-every: expected a number of seconds (0 or more), got '" + v + "'",
                       false;
            options.statusEvery = *s;
        } else if (arg == "--input") {
            if (!value(v)) return false;
            std::string text;
            if (!ReadText(v, text)) return error = "--input: cannot read '" + v + "'", false;
            std::string why;
            if (!ParseInputScript(text, options.input, why))
                return error = "--input " + v + ": " + why, false;
            options.inputFile = v;
        } else {
            error = "unknown option '" + arg + "'";
            return false;
        }
    }
    return true;
}

void RequestStop() {
    g_stop.store(true);
}

namespace {
// The exit code of a run the loop ended: a signal's, or the game's verdict of an end without a fault.
int ExitCode(int loopCode, const Hooks& hooks) {
    if (const int signal = g_signal.load()) return 128 + signal;
    if (loopCode == 0 && hooks.exitStatus) return hooks.exitStatus();
    return loopCode;
}
}  // namespace

namespace {

class Loop {
public:
    Loop(const Options& options, std::ostream& out, std::ostream& err, const Hooks& hooks)
        : options_(options), out_(out), err_(err), hooks_(hooks) {}

    int Run() {
        EngineConfig config;
        if (!options_.resources.empty()) config.resourceRoot = options_.resources;
        std::error_code ec;
        if (!fs::is_directory(config.resourceRoot, ec)) {
            err_ << "vxclient: no resource folder '" << config.resourceRoot.string() << "'\n";
            return 1;
        }
        if (!options_.dataDir.empty()) {
            fs::create_directories(options_.dataDir, ec);
            if (!fs::is_directory(options_.dataDir, ec)) {
                err_ << "vxclient: cannot use the data folder '" << options_.dataDir.string() << "'\n";
                return 1;
            }
            config.dataFolder = options_.dataDir;
            config.prefs = EngineConfig::PrefsKind::File;
        } else {
            config.prefs = EngineConfig::PrefsKind::Memory;
        }
        // A fast run is reproducible: its clock moves with the fixed frame time.
        config.manualClock = options_.fast;
        if (options_.fast) config.clockStartMs = Clock::UtcNowMs();
        config.seed = options_.seed;
        config.standInSettings = options_.settings;

        RegisterEngineComponents(Registry::Default());
        if (hooks_.registerComponents) hooks_.registerComponents(Registry::Default());
        if (options_.trace) {
            test::Trace::Clear();
            test::Trace::Enable(true);
        }
        Log::SetVerbose(options_.verbose);

        std::unique_ptr<Engine> engine;
        try {
            engine = std::make_unique<Engine>(config);
        } catch (const std::exception& e) {
            err_ << "vxclient: the engine did not start: " << e.what() << "\n";
            return 1;
        }
        try {
            InstallEngineModules(*engine);
        } catch (const std::exception& e) {
            err_ << "vxclient: the engine modules did not start: " << e.what() << "\n";
            return 1;
        }
        // The client cannot go on without a scene it asks for: that ends the run with the reason.
        if (engine->scenes()) engine->scenes()->SetFailuresFatal(true);
        if (std::string why; !CheckContent(*engine, why)) {
            err_ << "vxclient: the resources do not load: " << why << "\n";
            return 1;
        }
        if (hooks_.onStarted) hooks_.onStarted(*engine);
        int code = Frames(*engine);
        WarnUnlandedClicks();
        code = ExitCode(code, hooks_);
        PrintSummary(*engine, code);
        engine.reset();
        if (options_.trace) {
            PrintTrace();
            test::Trace::Enable(false);
        }
        return code;
    }

private:
    // Loads every template and scene below the resource root once (in path order) and lets them go
    // again; false with the first failure's reason.
    static bool CheckContent(Engine& engine, std::string& why) {
        ResourceStore* store = engine.resources();
        if (!store) return true;
        std::vector<std::string> paths;
        std::error_code ec;
        const fs::path& root = store->root();
        for (fs::recursive_directory_iterator it(root, fs::directory_options::skip_permission_denied, ec),
             end;
             !ec && it != end; it.increment(ec)) {
            const auto ext = it->path().extension();
            if ((ext != ".tmpl" && ext != ".scene") || !it->is_regular_file(ec)) continue;
            auto rel = it->path().lexically_relative(root);
            rel.replace_extension();
            paths.push_back(rel.generic_string());
        }
        std::sort(paths.begin(), paths.end());
        bool ok = true;
        for (const auto& path : paths) {
            if (store->TryLoad(path, why)) continue;
            ok = false;
            break;
        }
        store->SweepUnused();
        return ok;
    }

    static int FrameRate() {
        int fps = Application::targetFrameRate();
        return fps > 0 ? fps : 60;
    }

    std::string SceneName(Engine& engine) const {
        std::string name = hooks_.sceneName ? hooks_.sceneName() : std::string();
        if (name.empty() && engine.scenes()) name = engine.scenes()->GetActiveScene().name;
        return name;
    }

    void PrintSummary(Engine& engine, int code) {
        char time[32];
        std::snprintf(time, sizeof time, "%.1f", runTime_);
        out_ << "[vxclient] summary: " << time << " s, " << frame_ << " frames, scene '" << SceneName(engine)
             << "'";
        if (hooks_.summary) {
            if (const std::string game = hooks_.summary(); !game.empty()) out_ << ", " << game;
        }
        out_ << ", exit code " << code << "\n";
        out_.flush();
    }

    void PrintTrace() {
        auto lines = test::Trace::Lines();
        test::Trace::Clear();
        for (auto& l : lines) out_ << "trace: " << l << "\n";
    }

    void ApplyInput(Engine& engine, std::int64_t frame) {
        // The actions of this frame join the ranged actions still waiting, in script order; an action
        // that follows another on its range's line starts when that one has landed.
        while (nextInput_ < options_.input.size() && options_.input[nextInput_].frame <= frame) {
            const std::size_t index = nextInput_++;
            const auto& a = options_.input[index];
            if (!a.afterPrevious && a.lastFrame >= frame) active_.push_back({index, {}});
        }
        std::vector<Pending> waiting;
        // A ranged action that cannot land yet waits for the next frame of its range, else it warns.
        auto notYet = [&](const Pending& pending, const std::string& why, const char* verb) {
            const InputAction& a = options_.input[pending.index];
            if (frame < a.lastFrame)
                waiting.push_back({pending.index, why});
            else
                WarnCannot(a, verb, why);
        };
        auto landed = [&](const Pending& pending) {
            const std::size_t next = pending.index + 1;
            if (next < options_.input.size() && options_.input[next].afterPrevious &&
                options_.input[next].line == options_.input[pending.index].line) {
                if (frame < options_.input[next].lastFrame)
                    waiting.push_back({next, {}});
                else
                    WarnCannot(options_.input[next], VerbOf(options_.input[next]),
                               "its range ended before the action before it landed");
            }
        };
        for (const Pending& pending : active_) {
            const InputAction& a = options_.input[pending.index];
            switch (a.kind) {
                case InputAction::Kind::Tap:
                    engine.input().InjectTouch(0, TouchPhase::Began, Vector2(a.x, a.y));
                    engine.input().InjectTouch(0, TouchPhase::Ended, Vector2(a.x, a.y));
                    break;
                case InputAction::Kind::Key: {
                    KeyCode code{};
                    if (TryParse(a.name, code)) {
                        engine.input().InjectKey(code, true);
                        engine.input().InjectKey(code, false);
                    }
                    break;
                }
                case InputAction::Kind::Type:
                    if (auto typed = ui::QueueText(engine, a.name); !typed) {
                        notYet(pending, typed.message, "type");
                        break;
                    }
                    landed(pending);
                    break;
                case InputAction::Kind::Click: {
                    // A tap at the object's centre, as the UI driver would do it, without its frames.
                    Vector2 point;
                    auto check = ui::CheckTouchable(a.name, &point);
                    if (!check) {
                        notYet(pending, check.message, "click");
                        break;
                    }
                    engine.input().InjectTouch(0, TouchPhase::Began, point);
                    engine.input().InjectTouch(0, TouchPhase::Ended, point);
                    landed(pending);
                    break;
                }
            }
        }
        active_ = std::move(waiting);
    }

    static const char* VerbOf(const InputAction& a) {
        return a.kind == InputAction::Kind::Type ? "type" : "click";
    }
    static void WarnCannot(const InputAction& a, const char* verb, const std::string& why) {
        Log::Warning("input line " + std::to_string(a.line) + ": cannot " + verb + " '" + a.name +
                     "': " + why);
    }

    // The run ended inside a range before its action could land.
    void WarnUnlandedClicks() {
        for (const auto& [index, why] : active_) {
            const InputAction& a = options_.input[index];
            WarnCannot(a, VerbOf(a), why + " (until the run ended)");
        }
        active_.clear();
    }

    // Waits, running no frame, while the game awaits an answer (the Decisions above).
    void AwaitNetwork() {
        if (hooks_.awaitNetwork)
            net::AwaitAnswers(hooks_.awaitNetwork, exhausted_, [] { return g_stop.load(); });
    }

    int Frames(Engine& engine) {
        using SteadyClock = std::chrono::steady_clock;
        g_stop.store(false);
        g_signal.store(0);
        double& runTime = runTime_;
        double nextReport = 1;
        double lastReport = 0;
        std::string lastScene;
        bool reported = false;
        std::int64_t& frame = frame_;
        auto last = SteadyClock::now();
        auto deadline = last;
        while (true) {
            if (g_stop.load() && !Application::isQuitting()) Application::Quit();
            ++frame;
            const double period = 1.0 / FrameRate();
            float dt = static_cast<float>(period);
            if (!options_.fast && frame > 1) {
                auto now = SteadyClock::now();
                double measured = std::chrono::duration<double>(now - last).count();
                last = now;
                dt = static_cast<float>(std::clamp(measured, 0.0, kMaxFrameSeconds));
            } else {
                last = SteadyClock::now();
            }
            if (options_.fast && frame > 1) AwaitNetwork();
            ApplyInput(engine, frame);
            bool running = engine.Step(dt);
            runTime += dt;

            if (auto failure = Application::failure()) {
                err_ << "vxclient: " << *failure << "\n";
                return 1;
            }
            if (frame == 1 && engine.scenes() && engine.scenes()->bootFailed()) {
                err_ << "vxclient: the boot scene '" << engine.config().bootScene << "' did not load\n";
                return 1;
            }
            if (options_.trace) PrintTrace();
            if (options_.dumpEvery > 0 && frame % options_.dumpEvery == 0)
                out_ << "frame " << frame << ":\n" << DumpScene(engine.world()) << ui::UiDump();
            while (runTime + 1e-9 >= nextReport) {
                std::string scene = SceneName(engine);
                const bool due =
                    options_.statusEvery > 0 && nextReport - lastReport + 1e-9 >= options_.statusEvery;
                if (!reported || scene != lastScene || due) {
                    out_ << "[vxclient] " << static_cast<long long>(nextReport) << " s: " << frame
                         << " frames, " << engine.world().AliveObjectCount() << " objects, scene '" << scene
                         << "'\n";
                    out_.flush();
                    reported = true;
                    lastScene = std::move(scene);
                    lastReport = nextReport;
                }
                nextReport += 1;
            }
            if (hooks_.afterFrame) hooks_.afterFrame(engine, frame);
            if (!running) return 0;
            if (options_.frames && frame >= *options_.frames) return 0;
            if (options_.seconds && runTime + 1e-9 >= *options_.seconds) return 0;

            if (!options_.fast) {
                auto periodDuration =
                    std::chrono::duration_cast<SteadyClock::duration>(std::chrono::duration<double>(period));
                deadline += periodDuration;
                auto now = SteadyClock::now();
                // Fallen behind by more than a frame: pace from now rather than rushing to catch up.
                if (deadline + periodDuration < now) deadline = now;
                std::this_thread::sleep_until(deadline);
            }
        }
    }

    const Options& options_;
    double runTime_ = 0;
    std::int64_t frame_ = 0;
    // The awaited deadline a fast run has waited out already.
    std::optional<double> exhausted_;
    std::ostream& out_;
    std::ostream& err_;
    const Hooks& hooks_;
    std::size_t nextInput_ = 0;
    // This frame's actions and the ranged ones waiting, with why each could not land yet.
    struct Pending {
        std::size_t index;  // into options_.input
        std::string why;
    };
    std::vector<Pending> active_;
};

}  // namespace

int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, const Hooks& hooks) {
    Options options;
    std::string error;
    if (!ParseOptions(args, options, error)) {
        err << "vxclient: " << error << "\n" << Usage();
        return 2;
    }
    if (options.help) {
        out << Usage();
        return 0;
    }
    try {
        return Loop(options, out, err, hooks).Run();
    } catch (const std::exception& e) {
        err << "vxclient: fatal error: " << e.what() << "\n";
        return 1;
    }
}

int Main(int argc, char** argv, const Hooks& hooks) {
    struct sigaction sa {};
    sa.sa_handler = OnSignal;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGINT, &sa, nullptr);
    sigaction(SIGTERM, &sa, nullptr);
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return Run(args, std::cout, std::cerr, hooks);
}

void RegisterEngineComponents(Registry& registry) {
    RegisterCoreComponents(registry);
    RegisterPresentComponents(registry);
    RegisterUiComponents(registry);
}

void InstallEngineModules(Engine& engine) {
    InstallPresent(engine);
    ui::InstallUi(engine);
    platform::Install(engine);
}

}  // namespace engine::host
