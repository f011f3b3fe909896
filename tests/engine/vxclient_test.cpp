/*
 * Checks the client's host loop from two sides: most cases call host::Run inside the test process
 * and steer it with hooks, while the VxClientProcess cases start the built executable and judge it
 * by its exit code and captured streams. A typical in-process case writes scenes or an input
 * script into a TempDir, lets hooks change the engine at chosen frames and record what they see,
 * and then compares the records and the RunResult with what it expects. The hooks capture the
 * case's locals by reference, so those locals have to outlive the RunHost call. Frame numbers,
 * counted from 1, are the shared clock: a --fast run takes 60 frames as one second, which ties
 * scripts, hooks and expected status lines together.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/application.h"
#include "engine/engine.h"
#include "engine/host/host.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/net/net.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "engine/test/log_lines.h"
#include "engine/time.h"
#include "engine/ui/controls.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The in-process host runs without the game's components, so it gets a boot scene of its own;
// the spawned client runs the real content.
const fs::path kHostContent = fs::path(VX_TEST_DATA_DIR) / "engine" / "host";
// The authored content is read in place or copied. A case that needs it damaged copies the tree
// into a TempDir first, so the source tree stays as it was.
const fs::path kContent = fs::path(VX_SOURCE_DIR) / "content";

struct RunResult {
    // Stays -1 when Spawn returns early because it got no pipe. No case expects -1, so such a run
    // fails its exit code check.
    int code = -1;
    std::string out;
    std::string err;
};

// The arguments start with the first option, without a program name. Output and error text are
// collected apart, so a case can require one stream to be empty while the other holds exactly one
// line.
RunResult RunHost(std::vector<std::string> args, const host::Hooks& hooks = {}) {
    std::ostringstream out, err;
    RunResult r;
    r.code = host::Run(args, out, err, hooks);
    r.out = out.str();
    r.err = err.str();
    return r;
}

// The search resumes one character after each hit, so overlapping hits count too: "aa" is found
// twice in "aaa". The patterns used here cannot overlap themselves, so for them this is the plain
// number of occurrences.
int CountOf(const std::string& text, std::string_view what) {
    int n = 0;
    for (auto pos = text.find(what); pos != std::string::npos; pos = text.find(what, pos + 1)) ++n;
    return n;
}

// Owns one fresh directory and deletes it with all its contents at the end of the scope. It is
// passed on by reference, because a copy's destructor would delete the directory while the first
// object still uses it.
class TempDir {
public:
    TempDir() {
        // mkdtemp replaces the six X characters in place, so it needs a mutable string, and path_
        // can take the name only after the call has succeeded.
        std::string pattern = (fs::temp_directory_path() / "vx-client-XXXXXX").string();
        if (::mkdtemp(pattern.data())) path_ = pattern;
    }
    ~TempDir() {
        // The overload with an error_code reports a failed removal without throwing; an exception
        // leaving a destructor would end the whole test program.
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }
    // The name may contain folders, which are created as needed, and a file already there is
    // replaced. The stream is a temporary that closes at the end of its statement, so the text is
    // in the file before the path is returned.
    fs::path Write(const std::string& name, std::string_view text) const {
        auto p = path_ / name;
        fs::create_directories(p.parent_path());
        std::ofstream(p) << text;
        return p;
    }

private:
    fs::path path_;
};

TEST(VxClient, FastFramesRunToTheLimitAndPrintTheSecondLine) {
    std::int64_t frames = 0;
    host::Hooks hooks;
    // Keeps the number of the latest frame, which after the run is also the number of frames whose
    // hook was called.
    hooks.afterFrame = [&](Engine&, std::int64_t f) { frames = f; };
    auto r = RunHost({"--fast", "--frames", "120", "--resources", kHostContent.string(), "--seed", "7",
                      "--status-every", "1"},
                     hooks);
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(frames, 120);
    // Frame 60 completes the first second at 60 frames a second, and frame 120 the next one. The
    // single object is the boot scene's.
    EXPECT_NE(r.out.find("[vxclient] 1 s: 60 frames, 1 objects, scene 'boot'"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("[vxclient] 2 s: 120 frames"), std::string::npos) << r.out;
    EXPECT_EQ(CountOf(r.out, "[vxclient]"), 3) << "two status lines and the summary: " << r.out;
}

// In one scene the status line comes at the first second and then every 30 s; a change of scene
// prints it at once; 0 prints it on changes only. The summary line ends the run.
TEST(VxClient, TheStatusLineComesOnAChangeOfSceneAndOtherwiseRarely) {
    // One run of 75 seconds with extra arguments; everything else is the same in each case, so the
    // differences in the expected seconds come from --status-every alone.
    struct Case {
        std::vector<std::string> extra;
        std::vector<std::string> seconds;  // the status lines' seconds, in order
    };
    // The change of scene at second 40 also restarts the interval. With the default of 30 the
    // lines come at 1, 31, 40 and then 70, not 61. With 20 they come at 1, 21, 40 (one second
    // before 41 would be due) and 60, and 80 lies beyond the end of the run. With 0 the first
    // second still prints.
    const Case cases[] = {
        {{}, {"1", "31", "40", "70"}},
        {{"--status-every", "0"}, {"1", "40"}},
        {{"--status-every", "20"}, {"1", "21", "40", "60"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.extra.empty() ? "default" : c.extra[1]);
        std::string scene = "TITLE";
        host::Hooks hooks;
        hooks.sceneName = [&] { return scene; };
        hooks.afterFrame = [&](Engine&, std::int64_t f) {
            // Frame 2370 is 39.5 seconds into the run, so the check at second 40 (frame 2400) is
            // the first to see the new name.
            if (f == 40 * 60 - 30) scene = "MAIN";  // in the 40th second
        };
        std::vector<std::string> args = {"--fast", "--frames", "4500", "--resources", kHostContent.string()};
        args.insert(args.end(), c.extra.begin(), c.extra.end());
        auto r = RunHost(args, hooks);
        EXPECT_EQ(r.code, 0) << r.err;
        std::vector<std::string> seconds;
        std::istringstream lines(r.out);
        for (std::string line; std::getline(lines, line);) {
            // Picks out the status lines by prefix and by " s: ". The summary has "75.0 s, "
            // instead and is passed over. The prefix is 11 characters long, so "[vxclient] 31 s:
            // ..." yields "31".
            if (line.rfind("[vxclient] ", 0) == 0 && line.find(" s: ") != std::string::npos)
                seconds.push_back(line.substr(11, line.find(" s: ") - 11));
        }
        EXPECT_EQ(seconds, c.seconds) << r.out;
        // 4500 frames at 60 a second make 75.0 seconds, and the scene is the name the hook gives
        // at the end.
        EXPECT_NE(r.out.find("[vxclient] summary: 75.0 s, 4500 frames, scene 'MAIN', exit code 0\n"),
                  std::string::npos)
            << r.out;
    }
}

// A fast run awaiting an answer runs no frame until it arrives, however late in real time: the answer
// sent from another thread 200 ms after the request lands before the next frame, every time.
TEST(VxClient, AFastRunWaitsForAnAwaitedAnswerBeforeItsNextFrame) {
    // Atomic because the peer thread sets it while the hooks read it. The other locals need no
    // such care: the peer touches nothing else here.
    std::atomic<bool> answered{false};
    std::optional<double> deadline;
    std::int64_t answeredBy = 0;
    std::thread peer;
    host::Hooks hooks;
    // A returned deadline tells the loop that an answer is awaited until that time; nullopt tells
    // it that nothing is pending. Clearing the deadline once the answer is in lets the frames run
    // on.
    hooks.awaitNetwork = [&]() -> std::optional<double> {
        if (answered.load()) deadline.reset();
        return deadline;
    };
    hooks.afterFrame = [&](Engine&, std::int64_t f) {
        if (f == 5) {
            // The deadline is given in the engine's unscaled time. 30 seconds lie far beyond the
            // 200 ms delay, so a wait that ends early ends because of the answer and not because
            // of the time-out.
            deadline = Time::unscaledTimeAsDouble() + 30.0;
            peer = std::thread([&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
                // The flag is set before the arrival is noted, so a loop that asks the hook again
                // on being woken already finds the answer there.
                answered.store(true);
                net::NoteArrival();
            });
        }
        // Records the first frame that sees the answer. Zero can mean "not yet" because frames
        // count from 1.
        if (answered.load() && answeredBy == 0) answeredBy = f;
    };
    auto r = RunHost({"--fast", "--frames", "20", "--resources", kHostContent.string()}, hooks);
    // A std::thread that is still joinable when destroyed ends the program, and this one writes to
    // a local. It is not joinable if the run stopped before frame 5.
    if (peer.joinable()) peer.join();
    EXPECT_EQ(r.code, 0) << r.err;
    // The request goes out in frame 5, so 6 shows that no frame ran in the 200 ms between. A loop
    // that did not wait would give a later number, or 0 if all 20 frames had passed by then.
    EXPECT_EQ(answeredBy, 6);
}

// An answer that never comes is waited for once, up to its deadline's distance, and then frames run
// on (the time-out rules act in game time): 300 frames do not wait 300 times.
TEST(VxClient, AFastRunWaitsOutAnUnansweredDeadlineOnce) {
    // No hook clears this during the run, so the network looks as if it still owed an answer even
    // after the deadline has passed.
    std::optional<double> deadline;
    int calls = 0;
    host::Hooks hooks;
    hooks.awaitNetwork = [&]() -> std::optional<double> {
        // Counts each time the loop asks, which tells waiting, running on and not asking at all
        // apart.
        ++calls;
        return deadline;
    };
    hooks.afterFrame = [&](Engine&, std::int64_t f) {
        // Set after frame 1, so the wait falls before frame 2 and the 299 frames from 2 to 300 are
        // the ones that ask.
        if (f == 1) deadline = Time::unscaledTimeAsDouble() + 0.3;
    };
    const auto start = std::chrono::steady_clock::now();
    auto r = RunHost({"--fast", "--frames", "300", "--resources", kHostContent.string()}, hooks);
    const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(r.code, 0) << r.err;
    // Measured on the real clock. One wait takes at least 0.3 s, whereas waiting anew before each
    // of 299 frames would take about 90 s, so the limit of 30 s separates the two even on a slow
    // machine.
    EXPECT_GE(waited, 0.3);
    EXPECT_LT(waited, 30.0);
    // Polled while waiting; once a frame after (frames 2 to 300).
    EXPECT_GT(calls, 299);
    // Leaves room for up to 1000 polls during the single 0.3 s wait, but not for polling that hard
    // in every frame.
    EXPECT_LT(calls, 299 + 1000);

    // A paced run keeps its real-time course: the network is not awaited between frames.
    calls = 0;
    // The same hooks serve the second run, so the old deadline has to go. Its frame 1 sets a new
    // one, which means that frames 2 and 3 run with an answer pending and still the hook is not
    // asked.
    deadline.reset();
    r = RunHost({"--frames", "3", "--resources", kHostContent.string()}, hooks);
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(calls, 0);
}

TEST(VxClient, SecondsCountRunTimeAndTheBootSceneIsLoaded) {
    std::string scene;
    host::Hooks hooks;
    std::int64_t frames = 0;
    // The active scene can be read only while the run goes on, so its name is copied into a string
    // that outlives the engine.
    hooks.afterFrame = [&](Engine& e, std::int64_t f) {
        frames = f;
        scene = e.scenes()->GetActiveScene().name;
    };
    auto r = RunHost({"--fast", "--seconds", "0.5", "--resources", kHostContent.string()}, hooks);
    EXPECT_EQ(r.code, 0) << r.err;
    // Half a second at 60 frames a second is 30 frames.
    EXPECT_EQ(frames, 30);
    EXPECT_EQ(scene, "boot");
}

// Bad arguments give code 2, apart from the 1 of a run that fails. The cases carry no valid frame
// limit, so an argument added here that the parser accepts could start a run that does not end by
// itself.
TEST(VxClient, BadArgumentsExitTwoWithTheUsage) {
    TempDir dir;
    auto badScript = dir.Write("bad.input", "frame 1: tap 1 2\nframe x: key Escape\n");
    auto badSettings =
        dir.Write("bad.settings", "# stand-ins\ndefault.delay = 2\nAccountSignIn.SignIn = maybe\n");
    // Covers an unknown option, a missing value, values out of range or not numeric, files that
    // are missing or malformed, and an empty folder name.
    const std::vector<std::vector<std::string>> cases = {
        {"--bogus"},
        {"--frames"},
        {"--frames", "0"},
        {"--frames", "ten"},
        {"--seconds", "-1"},
        {"--seed", "-3"},
        {"--dump-ui-every", "0"},
        {"--input", (dir.path() / "missing.input").string()},
        {"--input", badScript.string()},
        {"--settings", (dir.path() / "missing.settings").string()},
        {"--settings", badSettings.string()},
        {"--status-every", "-1"},
        {"--status-every", "soon"},
        {"--resources", ""},
    };
    for (const auto& args : cases) {
        // Names the option and its value, if it has one, in a failure message; an option alone has
        // no args[1] to read.
        SCOPED_TRACE(args[0] + (args.size() > 1 ? " " + args[1] : std::string()));
        auto r = RunHost(args);
        EXPECT_EQ(r.code, 2);
        EXPECT_NE(r.err.find("usage: vxclient"), std::string::npos) << r.err;
    }
    // The usage alone would not tell a user which script line is wrong, so the line number is
    // checked as well.
    auto r = RunHost({"--input", badScript.string()});
    EXPECT_NE(r.err.find("input line 2"), std::string::npos) << r.err;
    // A settings line that does not parse names the file and its line before anything runs.
    r = RunHost({"--settings", badSettings.string()});
    EXPECT_NE(r.err.find("vxclient: --settings " + badSettings.string() + ": line 3"), std::string::npos)
        << r.err;
}

// Asked-for help is a success: the text goes to standard output with code 0, while the usage after
// a bad argument goes to the error output with code 2.
TEST(VxClient, HelpPrintsTheUsage) {
    auto r = RunHost({"--help"});
    EXPECT_EQ(r.code, 0);
    EXPECT_NE(r.out.find("--dump-ui-every"), std::string::npos);
}

TEST(VxClient, FatalErrorsExitOne) {
    TempDir dir;
    // An existing but empty folder gets past the check for the folder itself and so reaches the
    // missing boot scene, a different message from that of a folder that does not exist.
    fs::create_directories(dir.path() / "empty");
    auto noFolder = RunHost({"--fast", "--frames", "3", "--resources", (dir.path() / "nothing").string()});
    // The arguments are well formed here, so the code is 1 and not the 2 of a usage error.
    EXPECT_EQ(noFolder.code, 1);
    EXPECT_NE(noFolder.err.find("no resource folder"), std::string::npos) << noFolder.err;
    // A resource root without a boot scene.
    auto noBoot = RunHost({"--fast", "--frames", "3", "--resources", (dir.path() / "empty").string()});
    EXPECT_EQ(noBoot.code, 1);
    EXPECT_NE(noBoot.err.find("boot scene 'boot' did not load"), std::string::npos) << noBoot.err;
}

TEST(VxClient, AFailEndsTheRunWithOneAndItsMessage) {
    std::int64_t frames = 0;
    host::Hooks hooks;
    hooks.afterFrame = [&](Engine&, std::int64_t f) {
        frames = f;
        if (f == 3) {
            Application::Fail("the first reason");
            Application::Fail("a later reason");  // the first one is kept
        }
    };
    // No frame or time limit is given, so the failure is what ends this run.
    auto r = RunHost({"--fast", "--resources", kHostContent.string()}, hooks);
    EXPECT_EQ(r.code, 1);
    // Compares the whole error output, so the second reason may not appear anywhere, not even on a
    // line of its own.
    EXPECT_EQ(r.err, "vxclient: the first reason\n");
    EXPECT_EQ(frames, 3) << "the frame after the failure ends the loop before its hooks";
}

// A scene the running client asks for that does not load ends the run, naming why.
TEST(VxClient, AFailedSceneLoadWhileRunningIsFatal) {
    // A scene name asked for in mid-run, the file put there for it, if any, and the start of the
    // expected message.
    struct Case {
        const char* scene;
        const char* text;  // written into scenes/<scene>.scene after the start; null: no file
        const char* message;
    };
    // The broken file leaves its object element open; its message is checked only as far as "line
    // ". The name "a/b" is turned down as a name, so its message speaks of no missing resource.
    const Case cases[] = {
        {"level", nullptr,
         "vxclient: the scene 'level' did not load: the resource 'scenes/level' is missing\n"},
        {"level", "<scene>\n  <object name=\"a\">\n</scene>\n",
         "vxclient: the scene 'level' did not load: scenes/level.scene: line "},
        {"a/b", nullptr, "vxclient: the scene 'a/b' did not load: the name is not a scene name\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene + std::string(c.text ? " broken" : " missing"));
        TempDir dir;
        // The run needs a resource root it can add files to, so it gets a small boot scene of its
        // own.
        dir.Write("scenes/boot.scene", "<scene><object name=\"App\"/></scene>\n");
        std::int64_t frames = 0;
        host::Hooks hooks;
        hooks.afterFrame = [&](Engine&, std::int64_t f) {
            frames = f;
            if (f != 2) return;
            // The broken scene is written only now. Had it been there at the start, the check of
            // all scenes before the first frame would have ended the run, and this load would not
            // have been reached.
            if (c.text) dir.Write(std::string("scenes/") + c.scene + ".scene", c.text);
            SceneManager::LoadScene(c.scene);
        };
        auto r = RunHost({"--fast", "--frames", "10", "--resources", dir.path().string()}, hooks);
        EXPECT_EQ(r.code, 1);
        // rfind with position 0 tests whether the error output begins with the message, which
        // leaves the end free for the parser's own words.
        EXPECT_EQ(r.err.rfind(c.message, 0), 0u) << r.err;
        EXPECT_EQ(CountOf(r.err, "\n"), 1) << r.err;
        // The load asked for in frame 2 fails before the hook of frame 3 is called.
        EXPECT_EQ(frames, 2);
    }
}

// Every template and scene below the resource root is loaded before the first frame: one that does not
// parse or names what does not exist ends the run with its file and line, whether or not the client
// would have needed it soon.
TEST(VxClient, EveryTemplateAndSceneIsCheckedBeforeTheFirstFrame) {
    struct Case {
        const char* file;
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"templates/deep/enemy.tmpl",
         "<template>\n<object name=\"e\">\n<component class=\"NoSuchThing\"/>\n</object>\n</template>\n",
         "vxclient: the resources do not load: templates/deep/enemy.tmpl: line 3: unknown class "
         "'NoSuchThing'\n"},
        {"scenes/level.scene", "<scene>\n\n<object name=\"a\" layer=\"x y\"/></scene>\n",
         "vxclient: the resources do not load: scenes/level.scene: line 3: "},
        {"config.tmpl", "<template><object/>\n<object/></template>",
         "vxclient: the resources do not load: config.tmpl: line "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        TempDir dir;
        dir.Write("scenes/boot.scene", "<scene><object name=\"App\"/></scene>\n");
        // A valid template beside the bad file, so the message must pick out the faulty one. In a
        // failing case even the boot scene is sound.
        dir.Write("templates/fine.tmpl", "<template><object name=\"fine\"/></template>\n");
        dir.Write(c.file, c.text);
        bool started = false;
        host::Hooks hooks;
        // Called only if the start succeeds, so the flag staying false shows that the fault came
        // first.
        hooks.onStarted = [&](Engine&) { started = true; };
        auto r = RunHost({"--fast", "--frames", "3", "--resources", dir.path().string()}, hooks);
        EXPECT_EQ(r.code, 1);
        EXPECT_EQ(r.err.rfind(c.message, 0), 0u) << r.err;
        EXPECT_EQ(CountOf(r.err, "\n"), 1) << r.err;
        EXPECT_FALSE(started) << "no frame ran";
        // Not even the summary line is printed when the resources do not load.
        EXPECT_EQ(r.out, "");
    }
    // The sound content starts, and what was loaded for the check is let go again.
    TempDir dir;
    dir.Write("scenes/boot.scene", "<scene><object name=\"App\"/></scene>\n");
    dir.Write("templates/fine.tmpl", "<template><object name=\"fine\"/></template>\n");
    // Starts at a value other than the expected 0, so a hook that was not called fails the check
    // and does not pass by accident.
    std::size_t cached = 99;
    host::Hooks hooks;
    hooks.onStarted = [&](Engine& e) { cached = e.resources()->CachedCount(); };
    auto r = RunHost({"--fast", "--frames", "3", "--resources", dir.path().string()}, hooks);
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(cached, 0u);
}

TEST(VxClient, TheStatusLineNamesTheScenesTheHooksGive) {
    std::string name;
    host::Hooks hooks;
    hooks.sceneName = [&] { return name; };
    hooks.afterFrame = [&](Engine&, std::int64_t f) {
        // Frame 61 comes just after the first status line at frame 60, so that line still shows
        // the engine's scene. The line at second 2 appears without --status-every because the name
        // has changed.
        if (f == 61) name = "SELECT";
    };
    auto r = RunHost({"--fast", "--frames", "120", "--resources", kHostContent.string()}, hooks);
    EXPECT_EQ(r.code, 0) << r.err;
    // No name yet: the engine's active scene.
    EXPECT_NE(r.out.find("[vxclient] 1 s: 60 frames, 1 objects, scene 'boot'"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("[vxclient] 2 s: 120 frames, 1 objects, scene 'SELECT'"), std::string::npos)
        << r.out;
}

TEST(VxClient, QuitOrAStopRequestEndsTheLoopWithZero) {
    std::int64_t frames = 0;
    host::Hooks quitAt3;
    quitAt3.afterFrame = [&](Engine&, std::int64_t f) {
        frames = f;
        // Frame 4 still calls its hook after the quit, unlike the frame after a failure, which
        // ends before its hooks.
        if (f == 3) Application::Quit();
    };
    EXPECT_EQ(RunHost({"--fast", "--resources", kHostContent.string()}, quitAt3).code, 0);
    EXPECT_EQ(frames, 4);  // the quit takes effect at the end of the next frame's run

    host::Hooks stopAt5;
    stopAt5.afterFrame = [&](Engine&, std::int64_t f) {
        frames = f;
        // The request is made from within the process and gives code 0. A client ended by SIGTERM
        // gives 143 instead, as the last process case shows.
        if (f == 5) host::RequestStop();
    };
    EXPECT_EQ(RunHost({"--fast", "--resources", kHostContent.string()}, stopAt5).code, 0);
    // As with the quit, one more frame completes: the request comes in the hook of frame 5, and
    // frame 6 is the last.
    EXPECT_EQ(frames, 6);
}

TEST(VxClient, TheInputScriptAppliesAtItsFrames) {
    TempDir dir;
    // Frame 4 carries two actions split by a bar, and both act in that same frame. The click in
    // frame 5 finds no such button in this scene; the run goes on and still ends with 0.
    auto script = dir.Write("run.input",
                            "# a comment, then a blank line\n\n"
                            "frame 2: key Escape\n"
                            "frame 4: tap 10 20 | key Space\n"
                            "frame 5: click Start Button\n");
    std::vector<std::string> seen;
    host::Hooks hooks;
    hooks.afterFrame = [&](Engine&, std::int64_t f) {
        // A key counts as down only in the frame of its press, so each key leaves one entry
        // although the hook runs every frame. The keys are looked at before the touches, which
        // gives "4 space" its place ahead of the touch.
        if (Input::GetKeyDown(KeyCode::Escape)) seen.push_back(std::to_string(f) + " escape");
        if (Input::GetKeyDown(KeyCode::Space)) seen.push_back(std::to_string(f) + " space");
        for (int i = 0; i < Input::touchCount(); ++i) {
            auto t = Input::GetTouch(i);
            // The phase and whole-number coordinates make one comparable string per touch and
            // frame.
            seen.push_back(std::to_string(f) + " touch " + std::string(ToString(t.phase)) + " " +
                           std::to_string(static_cast<int>(t.position.x)) + "," +
                           std::to_string(static_cast<int>(t.position.y)));
        }
    };
    auto r = RunHost(
        {"--fast", "--frames", "6", "--resources", kHostContent.string(), "--input", script.string()}, hooks);
    EXPECT_EQ(r.code, 0) << r.err;
    // A tap lasts two frames: it begins in its own frame and ends in the next at the same point.
    EXPECT_EQ(seen, (std::vector<std::string>{"2 escape", "4 space", "4 touch Began 10,20",
                                              "5 touch Ended 10,20"}));
}

// A UI root with its camera and one toggle button, "ui_root/Start Button", shown or hidden.
void WriteButtonScene(const TempDir& dir, bool buttonActive) {
    // Names layer 5, on which the scene's objects lie. The camera's cullingMask of 32 is 1 shifted
    // left by 5, so it takes in just this layer; moving the objects to another layer needs a new
    // mask.
    dir.Write("engine/layers.txt", "5 UI\n");
    // The scene is one raw string cut in two at the button's active attribute, so that the value
    // can be set between the halves.
    dir.Write("scenes/boot.scene", std::string(R"(<scene>
  <object name="ui_root" layer="5">
    <component class="Root" manualWidth="720" manualHeight="1280" fitWidth="true" fitHeight="true"/>
    <component class="Panel" depth="0"/>
    <object name="gui_camera" layer="5">
      <component class="Camera" orthographic="true" orthographicSize="1" depth="2" cullingMask="32"
                 nearClipPlane="-10" farClipPlane="10"/>
      <component class="EventCamera"/>
    </object>
    <object name="Start Button" layer="5" position="0 -200 0" active=")") +
                                       (buttonActive ? "true" : "false") + R"(">
      <component class="Sprite" depth="2" width="200" height="80" spriteName="btn" autoResizeCollider="true"/>
      <component class="BoxCollider"/>
      <component class="Toggle"/>
    </object>
  </object>
</scene>
)");
}

// A plain name clicks the first object of that name; a path clicks the object at that whole path or
// nothing (a wrong path never falls back to an object of the same name elsewhere).
TEST(VxClient, ClickTapsTheNamedObjectOrSaysWhyNot) {
    // A script, the toggle's value after each of the six frames, and the full list of warnings in
    // order; an empty list means that there may be none.
    struct Case {
        const char* script;
        std::vector<bool> values;
        std::vector<std::string> warnings;
    };
    // A click in frame 3 releases in frame 4, so the fourth value is the first true one; a click
    // in frame 4 shows from the fifth. A leading slash is accepted before a full path, but "/Start
    // Button" fails because the button is no root. "oot/Start Button" fails because names must
    // match whole, although the text is the tail of the real path.
    const Case cases[] = {
        {"frame 2: click Nowhere\nframe 3: click Start Button\n",
         {false, false, false, true, true, true},
         {"input line 1: cannot click 'Nowhere': 'Nowhere' is not found"}},
        {"frame 2: click elsewhere/Start Button\nframe 3: click ui_root/Other/Start Button\n",
         {false, false, false, false, false, false},
         {"input line 1: cannot click 'elsewhere/Start Button': 'elsewhere/Start Button' is not found",
          "input line 2: cannot click 'ui_root/Other/Start Button': 'ui_root/Other/Start Button' is not "
          "found"}},
        {"frame 4: click ui_root/Start Button\n", {false, false, false, false, true, true}, {}},
        {"frame 4: click /ui_root/Start Button\n", {false, false, false, false, true, true}, {}},
        {"frame 2: click /Start Button\nframe 4: click oot/Start Button\n",
         {false, false, false, false, false, false},
         {"input line 1: cannot click '/Start Button': '/Start Button' is not found",
          "input line 2: cannot click 'oot/Start Button': 'oot/Start Button' is not found"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        TempDir dir;
        WriteButtonScene(dir, true);
        auto script = dir.Write("click.input", c.script);
        // Made anew for each case and before the run, so it holds the warnings of this run and
        // none of the last case.
        test::LogLines warnings(LogLevel::Warning);
        std::vector<bool> values;
        host::Hooks hooks;
        hooks.afterFrame = [&](Engine&, std::int64_t) {
            // Looked up in every frame, since the object exists only while the run's scene does. A
            // button that is not found counts as false.
            GameObject* button = GameObject::Find("ui_root/Start Button");
            values.push_back(button && button->GetComponent<ui::Toggle>()->value());
        };
        // Six frames with a dump every six give one dump, at the last frame.
        auto r = RunHost({"--fast", "--frames", "6", "--resources", dir.path().string(), "--input",
                          script.string(), "--dump-ui-every", "6"},
                         hooks);
        EXPECT_EQ(r.code, 0) << r.err;
        // Pressed in the frame of the click, released (and so clicked) in the next.
        EXPECT_EQ(values, c.values);
        EXPECT_EQ(warnings.lines, c.warnings);
        // The dump's lines spell the path the click takes.
        EXPECT_NE(r.out.find("\nui_root Root("), std::string::npos) << r.out;
        // Two spaces of indent place the button below ui_root, so the two lines together spell
        // "ui_root/Start Button".
        EXPECT_NE(r.out.find("\n  Start Button Sprite("), std::string::npos) << r.out;
    }
}

// "type TEXT" fills the selected text input; with none selected it says so and types nothing.
TEST(VxClient, TypeFillsTheSelectedTextInput) {
    TempDir dir;
    // The same camera and layer set-up as in the button scene, but ui_root lies below another
    // object here, so the paths start with VxGui.
    dir.Write("engine/layers.txt", "5 UI\n");
    dir.Write("scenes/boot.scene", R"(<scene>
  <object name="VxGui">
    <object name="ui_root" layer="5">
      <component class="Root" manualWidth="720" manualHeight="1280" fitWidth="true" fitHeight="true"/>
      <component class="Panel" depth="0"/>
      <object name="gui_camera" layer="5">
        <component class="Camera" orthographic="true" orthographicSize="1" depth="2" cullingMask="32"
                   nearClipPlane="-10" farClipPlane="10"/>
        <component class="EventCamera"/>
      </object>
      <object name="input_name" layer="5">
        <component class="Sprite" depth="2" width="300" height="80" spriteName="box" autoResizeCollider="true"/>
        <component class="BoxCollider"/>
        <component class="TextInput"/>
      </object>
    </object>
  </object>
</scene>
)");
    // The first text comes before anything is selected. The click is pressed in frame 3 and
    // released in frame 4, which leaves the input selected well before the text of frame 6.
    auto script = dir.Write("type.input",
                            "frame 2: type too early\n"
                            "frame 3: click VxGui/ui_root/input_name\n"
                            "frame 6: type Hunter One\n");
    test::LogLines warnings(LogLevel::Warning);
    // Remains "(none)" if the input is not found in any frame, which tells a missing object from
    // an empty text.
    std::string value = "(none)";
    host::Hooks hooks;
    hooks.afterFrame = [&](Engine&, std::int64_t) {
        GameObject* input = GameObject::Find("VxGui/ui_root/input_name");
        if (input) value = input->GetComponent<ui::TextInput>()->value();
    };
    auto r = RunHost({"--fast", "--frames", "8", "--resources", dir.path().string(), "--input",
                      script.string(), "--dump-ui-every", "8"},
                     hooks);
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(value, "Hunter One");
    // Only the early text is warned about, so the click landed and the later text found its input.
    EXPECT_EQ(warnings.lines,
              (std::vector<std::string>{"input line 1: cannot type 'too early': no text input is selected"}));
    EXPECT_NE(r.out.find("\nVxGui/ui_root Root("), std::string::npos)
        << "a nested root prints its path: " << r.out;

    // A ranged line runs its actions in turn, each in a later frame than the one before it: the focus,
    // then one text, then the next, which appends.
    script =
        dir.Write("chain.input", "frame 2-30: click VxGui/ui_root/input_name | type Hunter | type Two\n");
    // Keeps the value after each frame and not just the last one, because the order of the steps
    // is what matters here.
    std::vector<std::string> values;
    // Replaces the hook of the first run; the other run settings are given anew below, without the
    // dump.
    hooks.afterFrame = [&](Engine&, std::int64_t) {
        GameObject* input = GameObject::Find("VxGui/ui_root/input_name");
        values.push_back(input ? input->GetComponent<ui::TextInput>()->value() : "(none)");
    };
    // The same collector serves both runs, so the warning expected from the first has to be
    // removed before the second can be required to have none.
    warnings.lines.clear();
    r = RunHost({"--fast", "--frames", "8", "--resources", dir.path().string(), "--input", script.string()},
                hooks);
    EXPECT_EQ(r.code, 0) << r.err;
    ASSERT_FALSE(values.empty());
    // Typing adds to what is there: "Hunter" and then "Two" give "HunterTwo", with no space put
    // between.
    EXPECT_EQ(values.back(), "HunterTwo");
    // If both texts went in during one frame, no frame would end with "Hunter" alone; finding it
    // proves that they came one after the other.
    EXPECT_NE(std::find(values.begin(), values.end(), "Hunter"), values.end()) << "the texts in one frame";
    EXPECT_TRUE(warnings.lines.empty());
}

// The game's verdict is the exit code of a run that ended without a fault, and the summary line
// carries the game's part; a fault's code is the loop's own.
TEST(VxClient, TheHooksGiveTheExitCodeAndTheSummary) {
    host::Hooks hooks;
    // 4 differs from the codes 0, 1 and 2 that runs give elsewhere in these cases, so it can only
    // have come from this hook.
    hooks.exitStatus = [] { return 4; };
    hooks.summary = [] { return std::string("stage 3, level 2"); };
    auto r = RunHost({"--fast", "--frames", "90", "--resources", kHostContent.string()}, hooks);
    EXPECT_EQ(r.code, 4) << r.err;
    // 90 frames make 1.5 seconds. The game's part goes in as it is, its own comma included,
    // between the scene and the exit code.
    EXPECT_NE(
        r.out.find("[vxclient] summary: 1.5 s, 90 frames, scene 'boot', stage 3, level 2, exit code 4\n"),
        std::string::npos)
        << r.out;

    // The same hooks run again, with exitStatus still answering 4, so the 1 shows that a failure
    // outranks the game's verdict.
    hooks.afterFrame = [](Engine&, std::int64_t f) {
        if (f == 2) Application::Fail("broken");
    };
    EXPECT_EQ(RunHost({"--fast", "--frames", "90", "--resources", kHostContent.string()}, hooks).code, 1);
}

// A click with a frame range waits for its object: it lands on the first frame the object can be
// clicked, once; one that never can warns once, at the end of its range or of the run.
TEST(VxClient, ARangedClickWaitsForItsObjectAndWarnsOnlyWhenItNeverLands) {
    TempDir dir;
    WriteButtonScene(dir, false);
    // Three fates for a ranged click: the first lands once the button is shown, the second gives
    // up when its range ends at frame 4, and the third has a range to 500 that the 8 frames cut
    // short, so its warning adds that the run ended.
    auto script = dir.Write("click.input",
                            "frame 2-9: click Start Button\n"
                            "frame 2-4: click Nowhere\n"
                            "frame 3-500: click Never There\n");
    test::LogLines warnings(LogLevel::Warning);
    // A second click would turn the toggle off again, pressed in frame 7 and released in frame 8,
    // so the last value staying true shows that the click landed once.
    std::vector<bool> values;
    host::Hooks hooks;
    hooks.afterFrame = [&](Engine&, std::int64_t f) {
        // The button starts hidden, so it is reached through its visible parent's transform; the
        // hook needs hold of it to be able to show it.
        GameObject* root = GameObject::Find("ui_root");
        Transform* t = root ? root->transform().Find("Start Button") : nullptr;
        GameObject* button = t ? &t->gameObject() : nullptr;
        // Hooks run after their frame, so the button can first be clicked in frame 6, still within
        // the range of 2 to 9.
        if (f == 5 && button) button->SetActive(true);
        values.push_back(button && button->GetComponent<ui::Toggle>()->value());
    };
    auto r = RunHost(
        {"--fast", "--frames", "8", "--resources", dir.path().string(), "--input", script.string()}, hooks);
    EXPECT_EQ(r.code, 0) << r.err;
    // Shown after frame 5, pressed in frame 6, released (and so clicked) in frame 7; not clicked again.
    EXPECT_EQ(values, (std::vector<bool>{false, false, false, false, false, false, true, true}));
    EXPECT_EQ(
        warnings.lines,
        (std::vector<std::string>{
            "input line 2: cannot click 'Nowhere': 'Nowhere' is not found",
            "input line 3: cannot click 'Never There': 'Never There' is not found (until the run ended)",
        }));
}

TEST(VxClient, InputScriptLinesParseOrNameTheirLine) {
    // One list and one error string serve all the parses below. Each parse replaces the list, as
    // the sizes checked after each one show.
    std::vector<host::InputAction> actions;
    std::string error;
    ASSERT_TRUE(host::ParseInputScript("frame 3: click Shop (new)!\nframe 1: tap 1.5 2\n", actions, error))
        << error;
    // The line for frame 1 is second in the script and first in the result. A click's name runs to
    // the end of the line, brackets and exclamation mark included, and a tap may have fractional
    // coordinates.
    ASSERT_EQ(actions.size(), 2u);
    EXPECT_EQ(actions[0].frame, 1);  // sorted by frame
    EXPECT_EQ(actions[1].kind, host::InputAction::Kind::Click);
    EXPECT_EQ(actions[1].name, "Shop (new)!");

    ASSERT_TRUE(host::ParseInputScript("frame 2-8: click A | click B\nframe 5: key A\n", actions, error))
        << error;
    // Each action of a ranged line carries the whole range, and sorting goes by the first frame,
    // so both clicks from 2 come before the key at 5.
    ASSERT_EQ(actions.size(), 3u);
    EXPECT_EQ(actions[0].frame, 2);
    EXPECT_EQ(actions[0].lastFrame, 8);
    EXPECT_EQ(actions[1].name, "B");
    EXPECT_EQ(actions[1].lastFrame, 8);
    EXPECT_EQ(actions[2].lastFrame, 5) << "a single frame is its own range";

    // The first action of a ranged line has none before it to wait for, so only those after it are
    // marked.
    EXPECT_FALSE(actions[0].afterPrevious);
    EXPECT_TRUE(actions[1].afterPrevious) << "a ranged line's actions run in turn";

    ASSERT_TRUE(
        host::ParseInputScript("frame 3: type  Hunter One \nframe 4: click A | click B\n", actions, error))
        << error;
    ASSERT_EQ(actions.size(), 3u);
    EXPECT_EQ(actions[0].kind, host::InputAction::Kind::Type);
    // Spaces around the text are dropped and the one inside it is kept.
    EXPECT_EQ(actions[0].name, "Hunter One");
    EXPECT_FALSE(actions[2].afterPrevious) << "a single frame's actions all go at once";

    // Frames start at 1, a range needs two numbers with the end not before the start, and tap and
    // key take no range. An action without its value, or a bar with nothing after it, is an error
    // too.
    const char* bad[] = {
        "tap 1 2",
        "frame 0: tap 1 2",
        "frame 2 tap 1 2",
        "frame 2: tap 1",
        "frame 2: key Bogus",
        "frame 2: jump",
        "frame 2: type",
        "frame 2: click",
        "frame 2: tap 1 2 |",
        "frame -1: key A",
        "frame2: key A",
        "frame 5-3: click A",
        "frame 0-3: click A",
        "frame 2-4: tap 1 2",
        "frame 2-4: key A",
        "frame 2-: click A",
        "frame 2-x: click A",
    };
    for (const char* line : bad) {
        SCOPED_TRACE(line);
        // A valid action and a comment come first, so the number 3 shows that comment lines are
        // counted.
        std::string text = "frame 1: key A\n# ok so far\n" + std::string(line) + "\n";
        EXPECT_FALSE(host::ParseInputScript(text, actions, error));
        EXPECT_EQ(error.rfind("input line 3: ", 0), 0u) << error;
        // The valid first line is not kept either, nor anything from the parse before: a script is
        // taken whole or not at all.
        EXPECT_TRUE(actions.empty());
    }
}

TEST(VxClient, DumpEveryAndTraceAndDataDirAreHonoured) {
    TempDir dir;
    auto settings = dir.Write("stand-ins.settings", "default.delay = 2\n");
    // Only a name at this point; the folder does not exist until the run creates it, which is
    // checked at the end.
    auto data = dir.path() / "data";
    auto r = RunHost({"--fast", "--frames", "4", "--resources", kHostContent.string(), "--dump-ui-every", "2",
                      "--data-dir", data.string(), "--settings", settings.string(), "--trace"});
    EXPECT_EQ(r.code, 0) << r.err;
    // Four frames with a dump every two give two dumps, at frames 2 and 4. The boot scene has no
    // UI, which the dump says in place of a tree.
    EXPECT_EQ(CountOf(r.out, "[scene boot]\nApp\n(no ui root)\n"), 2) << r.out;
    EXPECT_NE(r.out.find("frame 2:\n"), std::string::npos);
    EXPECT_NE(r.out.find("frame 4:\n"), std::string::npos);
    EXPECT_TRUE(fs::is_directory(data));
}

// The built executable, run as a child process from the tests' working directory (<build>/tests).
class VxClientProcess : public ::testing::Test {
protected:
    // The path depends on the working directory, so starting the tests from elsewhere fails here;
    // a fatal failure in SetUp keeps the test body from running.
    void SetUp() override {
        exe_ = fs::current_path() / ".." / "src" / "vxclient";
        ASSERT_TRUE(fs::exists(exe_)) << "build the vxclient target first: " << exe_;
    }

    // Runs the client with args; returns the exit code, its standard output and its error output.
    RunResult Spawn(const std::vector<std::string>& args, bool terminateAfterFirstLine = false) {
        // Index 0 is the end to read from and index 1 the end to write to. The child's output
        // travels through it to the loop below.
        int pipeOut[2];
        RunResult r;
        if (pipe(pipeOut) != 0) return r;
        // The error output goes to a file, so neither stream can fill up while the other is read.
        const fs::path errFile = errDir_.path() / "stderr.txt";
        pid_t pid = fork();
        if (pid == 0) {
            // Standard output must point at the pipe before execv, as descriptors stay open across
            // it. The two pipe descriptors are then closed, since 1 now holds the write end.
            dup2(pipeOut[1], 1);
            int errFd = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            if (errFd >= 0) dup2(errFd, 2);
            close(pipeOut[0]);
            close(pipeOut[1]);
            // execv takes mutable pointers with a null at the end. They point into exe and copy,
            // which have to stay alive and unchanged until the call; the copy is needed because
            // args is const.
            std::vector<char*> argv;
            std::string exe = exe_.string();
            argv.push_back(exe.data());
            std::vector<std::string> copy = args;
            for (auto& a : copy) argv.push_back(a.data());
            argv.push_back(nullptr);
            execv(exe.c_str(), argv.data());
            // Reached only if execv fails. _exit ends the child without running the exit handlers
            // and flushing the buffers it took over from the test process, and no case expects
            // 127.
            _exit(127);
        }
        // The parent has to give up its own write end: while any is open, read would wait for more
        // and not report the end of the output, even after the child is gone.
        close(pipeOut[1]);
        char buf[4096];
        bool signalled = false;
        while (true) {
            ssize_t n = read(pipeOut[0], buf, sizeof buf);
            if (n <= 0) break;
            r.out.append(buf, static_cast<std::size_t>(n));
            // A line may arrive in several reads, so the search covers all the text so far. The
            // signal goes out once, when the first line shows that the loop is running, and
            // reading goes on to catch the summary.
            if (terminateAfterFirstLine && !signalled && r.out.find('\n') != std::string::npos) {
                kill(pid, SIGTERM);
                signalled = true;
            }
        }
        close(pipeOut[0]);
        int status = 0;
        // Collects the exit status, so no finished child is left behind, and makes sure that the
        // error file is complete before it is read below.
        waitpid(pid, &status, 0);
        // A child killed by a signal is reported as 128 plus the signal's number, as shells do.
        // For SIGTERM that is the same 143 the client returns by itself, so the code alone does
        // not tell the two apart.
        r.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        std::ifstream in(errFile);
        r.err.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        return r;
    }

    fs::path exe_;
    // Lives as long as one test. Spawn empties the error file each time, so a second run in the
    // same test does not see the first one's messages.
    TempDir errDir_;
};

TEST_F(VxClientProcess, FramesExitZeroAndPrintThePerSecondLine) {
    auto r = Spawn({"--fast", "--frames", "120", "--resources", kContent.string(), "--status-every", "1"});
    // Two seconds are not enough to sign in (no server is given): the game says so with its status.
    EXPECT_EQ(r.code, 3) << r.out;
    EXPECT_NE(r.out.find(", never signed in, exit code 3\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("[vxclient] 1 s: 60 frames"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("[vxclient] 2 s: 120 frames"), std::string::npos) << r.out;
}

TEST_F(VxClientProcess, BadArgumentsExitTwo) {
    // Here the code has to pass through the real process: the cases above show only what host::Run
    // returns.
    EXPECT_EQ(Spawn({"--frames", "-5"}).code, 2);
    EXPECT_EQ(Spawn({"--no-such-option"}).code, 2);
}

// Each fatal start-up fault ends the client with exit code 1 and one line naming the file and line,
// before it runs on: no second line, no once-a-second status.
TEST_F(VxClientProcess, AFatalStartUpFaultEndsTheClientWithOneMessage) {
    // What is wrong, the change that makes it so in a private copy of the content, and a part of
    // the message that has to appear.
    struct Case {
        const char* what;
        std::function<void(const fs::path& root)> damage;
        std::string message;
    };
    // The line of the authored config that holds text, so the cases follow edits of the file.
    auto configLine = [](const std::string& text) {
        // Searches the authored file, not a damaged copy, and gives the number of the first line
        // that holds the text, counted from 1.
        std::ifstream in(kContent / "config.tmpl");
        std::string line;
        for (int number = 1; std::getline(in, line); ++number)
            if (line.find(text) != std::string::npos) return std::to_string(number);
        // ASSERT macros return nothing and so cannot be used in a lambda that returns a string;
        // the failure is recorded and a placeholder returned.
        ADD_FAILURE() << text << " is not in config.tmpl";
        return std::string("?");
    };
    auto edit = [](const fs::path& file, const std::string& from, const std::string& to) {
        std::ifstream in(file);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Replaces the first occurrence only. If the text is gone from the content, the assertion
        // leaves the lambda with the file unchanged and names what it looked for.
        const auto at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
        std::ofstream(file, std::ios::trunc) << text;
    };
    // The config edits stay within one line, so line numbers taken from the authored file still
    // fit the damaged copy. The port message names the line where the list begins, not that of the
    // item. The edit of TITLE.scene adds a line, and its message is checked only as far as "line
    // ".
    const Case cases[] = {
        {"a malformed config resource",
         [&](const fs::path& root) { edit(root / "config.tmpl", "<list name=\"m_cipherKeys\">", "<list>"); },
         "the resources do not load: config.tmpl: line " + configLine("<list name=\"m_cipherKeys\">") + ": "},
        {"a malformed scene other than the boot scene",
         [](const fs::path& root) { std::ofstream(root / "scenes" / "EMPTY.scene") << "<scene>\n<object\n"; },
         "the resources do not load: scenes/EMPTY.scene: line 2: malformed XML"},
        {"a scene naming a component that does not exist",
         [&](const fs::path& root) {
             edit(root / "scenes" / "TITLE.scene", "<scene>",
                  "<scene>\n<object><component class=\"VxNoSuch\"/></object>");
         },
         "scenes/TITLE.scene: line "},
        {"a missing required resource", [](const fs::path& root) { fs::remove(root / "config_data.tmpl"); },
         "a resource the client cannot start without did not load: the resource 'config_data' is missing"},
        {"a missing template of the window manager",
         [](const fs::path& root) { fs::remove(root / "gui" / "root_msg.tmpl"); },
         "the resource 'gui/root_msg' is missing"},
        {"a missing boot scene", [](const fs::path& root) { fs::remove(root / "scenes" / "boot.scene"); },
         "the boot scene 'boot' did not load: the resource 'scenes/boot' is missing"},
        {"a port out of its range",
         [&](const fs::path& root) {
             edit(root / "config.tmpl", "<item v=\"8197\"/>", "<item v=\"99999999\"/>");
         },
         "the configuration did not load: config.tmpl: line " +
             configLine("<list name=\"m_agentServerPorts\">") +
             ": m_agentServerPorts item 7 (QA): 99999999 is not a port (1 to 65535)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const fs::path root = dir.path() / "resources";
        // Each case starts from a fresh full copy, so a file damaged or removed by one does not
        // carry over to the next.
        fs::copy(kContent, root, fs::copy_options::recursive);
        c.damage(root);
        auto r = Spawn({"--fast", "--frames", "120", "--resources", root.string()});
        EXPECT_EQ(r.code, 1) << r.err;
        EXPECT_EQ(CountOf(r.err, "\n"), 1) << "one message: " << r.err;
        EXPECT_EQ(r.err.rfind("vxclient: ", 0), 0u) << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        // 120 frames would be enough for the line at second 1, so its absence shows that the
        // client stopped before running on.
        EXPECT_EQ(r.out.find("[vxclient] 1 s:"), std::string::npos) << "it did not run on: " << r.out;
    }
}

TEST_F(VxClientProcess, TerminationEndsTheLoopCleanly) {
    // No limit: only the signal ends the run, cleanly (with its summary), with 128 + SIGTERM.
    auto r = Spawn({"--fast", "--resources", kContent.string()}, true);
    EXPECT_EQ(r.code, 143) << r.out;
    EXPECT_NE(r.out.find("[vxclient] 1 s:"), std::string::npos);
    // A client killed outright would also come back as 143 from Spawn; the summary line proves
    // that it left its loop and ended by itself.
    EXPECT_NE(r.out.find("exit code 143\n"), std::string::npos) << r.out;
}

}  // namespace
}  // namespace engine
