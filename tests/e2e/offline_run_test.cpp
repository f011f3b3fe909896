// vxclient --offline as a person runs it, in a child process, with its data folder in a temporary
// folder of the test: no server is started, and the client plays against the offline imitation. A
// first run creates the player, fights the stages' monsters, calls and beats bosses and is rewarded; a
// second run finds the save and goes on from the stage and level it holds; without a starting player
// a first run waits in the creation scene. The test reads the client's event lines and the save.
#include "../support/client_process.h"
#include "core/base/build_config.h"
#if VX_DEVELOPMENT_TOOLS
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

struct OfflineRun {
    int exitCode = -1;
    std::string out;  // stdout and stderr
    std::vector<std::string> events;
};

class OfflineRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir = std::filesystem::temp_directory_path() /
                ("vx_offline_" + std::to_string(::getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir / "data");
        // English and a guest before: the title signs in at once; the start button is clicked.
        VxWriteGuestPrefs(m_dir / "data", false);
        std::ofstream(m_dir / "input.txt") << "frame 2-100000: click btn_start\n";
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }

    static std::string Quoted(const std::string& text) {
        std::string out = "'";
        for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
        return out + "'";
    }

    // vxclient with the data folder, the input and the given options, for that many fixed frames.
    OfflineRun Run(const std::vector<std::string>& options, int frames) {
        std::string command = "timeout -s KILL 120 " + Quoted(VX_CLIENT_PATH) + " --resources " +
                              Quoted(VX_RESOURCES_DIR) + " --data-dir " + Quoted((m_dir / "data").string()) +
                              " --input " + Quoted((m_dir / "input.txt").string()) + " --fast --frames " +
                              std::to_string(frames) + " --seed 7 --events";
        for (const std::string& o : options) command += " " + Quoted(o);
        command += " 2>&1";
        OfflineRun run;
        FILE* pipe = ::popen(command.c_str(), "r");
        if (!pipe) {
            ADD_FAILURE() << "cannot start " << command;
            return run;
        }
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.out.append(buffer, n);
        const int status = ::pclose(pipe);
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::size_t at = 0;
        while (at < run.out.size()) {
            std::size_t end = run.out.find('\n', at);
            if (end == std::string::npos) end = run.out.size();
            const std::string line = run.out.substr(at, end - at);
            if (line.rfind("event: ", 0) == 0) run.events.push_back(line.substr(7));
            at = end + 1;
        }
        return run;
    }

    static bool Has(const OfflineRun& run, const std::string& event) {
        for (const std::string& e : run.events)
            if (e == event) return true;
        return false;
    }
    // The events in this order (others may come between).
    static void ExpectInOrder(const OfflineRun& run, const std::vector<std::string>& expected) {
        std::size_t at = 0;
        for (const std::string& line : expected) {
            while (at < run.events.size() && run.events[at] != line) ++at;
            ASSERT_LT(at, run.events.size()) << "no event line '" << line << "' in order:\n" << run.out;
            ++at;
        }
    }

    // The preference file, with the single-game save in it.
    std::string Prefs() const {
        std::ifstream in(m_dir / "data" / "prefs.json");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    std::filesystem::path m_dir;
};

TEST_F(OfflineRunTest, AFirstRunCreatesThePlayerAndPlaysTheStageAndASecondRunFindsTheSave) {
    // The boss-call button pressed every 150 frames once the hunt runs (a press while a boss is up or
    // the button is hidden does nothing).
    {
        std::ofstream input(m_dir / "input.txt");
        input << "frame 2-100000: click btn_start\n";
        for (int frame = 1500; frame <= 7000; frame += 150)
            input << "frame " << frame << ": click btn_boss_call\n";
    }
    const OfflineRun first = Run({"--offline-player", "Runner"}, 8000);
    ASSERT_EQ(first.exitCode, 0) << first.out;
    // The stage's monsters are fought (a stage without monsters is cleared at once, and kills drop the
    // experience that raises the level); the first boss is stage 1's (nothing reached yet), each win
    // makes the next boss one stage further; a boss of stage N drops 25 x N gold and 10 x N experience.
    ASSERT_NO_FATAL_FAILURE(ExpectInOrder(
        first, {"scene TITLE", "hunter Runner level 1", "scene STANDBY", "scene MASTER", "stage 1 entered",
                "stage 1 cleared", "stage 1 boss appeared", "level 2", "stage 1 boss beaten",
                "stage 1 rewards: Gold x25, 10 exp", "stage 2 entered", "stage 2 boss beaten",
                "stage 2 rewards: Gold x50, 20 exp", "stage 3 entered"}));
    EXPECT_FALSE(Has(first, "scene CREATE")) << first.out;
    EXPECT_FALSE(Has(first, "stage 1 failed")) << first.out;
    EXPECT_EQ(first.out.find("no answer for"), std::string::npos) << "a request of the run went unanswered\n"
                                                                  << first.out;

    const std::string saved = Prefs();
    std::ofstream(m_dir / "input.txt") << "frame 2-100000: click btn_start\n";
    const OfflineRun second = Run({"--offline"}, 1500);
    ASSERT_EQ(second.exitCode, 0) << second.out;
    ASSERT_NO_FATAL_FAILURE(
        ExpectInOrder(second, {"scene TITLE", "hunter Runner level 2", "scene STANDBY", "scene MASTER"}));
    EXPECT_FALSE(Has(second, "scene CREATE")) << second.out;
    EXPECT_FALSE(Has(second, "stage 1 entered")) << "the run starts over instead of going on\n" << second.out;
    EXPECT_TRUE(Has(second, "stage 3 entered") || Has(second, "stage 4 entered")) << second.out;
    EXPECT_NE(Prefs(), saved) << "the second run's clears left the save as it was";
}

TEST_F(OfflineRunTest, WithoutASaveOrAStartingPlayerTheRunWaitsInTheCreationScene) {
    const OfflineRun run = Run({"--offline"}, 900);
    ASSERT_EQ(run.exitCode, 0) << run.out;
    ASSERT_NO_FATAL_FAILURE(ExpectInOrder(run, {"scene TITLE", "scene CREATE"}));
    EXPECT_FALSE(Has(run, "scene STANDBY")) << run.out;
}

TEST_F(OfflineRunTest, BadOfflineOptionsAreRefusedWithExitCode2) {
    const struct {
        std::vector<std::string> options;
        const char* message;
    } cases[] = {
        {{"--offline", "--server", "127.0.0.1:9"}, "does not go with --server"},
        {{"--offline-player", "R"}, "--offline-player wants a NAME of 2 to 12 characters"},
        {{"--offline-player"}, "--offline-player wants a NAME of 2 to 12 characters"},
    };
    for (const auto& c : cases) {
        const OfflineRun run = Run(c.options, 10);
        EXPECT_EQ(run.exitCode, 2) << run.out;
        EXPECT_NE(run.out.find(c.message), std::string::npos) << run.out;
    }
}

}  // namespace
#endif
