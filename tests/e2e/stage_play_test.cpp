// vxclient as a person runs it, in a child process, against the test peer's agent, front and host
// servers on 127.0.0.1 in this process: a guest signs in, the held hunter is selected and the stages
// are played by the client itself. The run is a fixed number of frames of fixed length (--fast
// --frames), so what the client does is set by the frames and the peer's answers; the test reads the
// peer's record of requests and the client's event lines.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../support/client_process.h"
#include "../support/local_peers.h"
#include "../support/peer_keys.h"
#include "wire/messages/battle_result.h"
#include "wire/messages/bodies.h"
#include "wire/messages/msg_ids.h"

namespace {

constexpr std::uint64_t kHunter = 7001;
constexpr std::int64_t kStage = 5;

struct ClientRun {
    int exitCode = -1;
    std::string out;  // stdout and stderr
    std::vector<std::string> events;
};

class StagePlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string why;
        ASSERT_TRUE(VxLoadPeerCipherKeys(VX_RESOURCES_DIR "/config.tmpl", why)) << why;
        m_dir = std::filesystem::temp_directory_path() /
                ("vx_e2e_" + std::to_string(::getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        FreshData();
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }

    // English, the peer's server picked before, a guest before: the title signs in at once.
    void FreshData() {
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir / "data");
        VxWriteGuestPrefs(m_dir / "data");
    }

    // The account holds one armed hunter at kStage, or none (a new account: the log-in asks for one).
    void StartPeers(VxDungeonScriptOptions dungeon, bool holdsHunter = true) {
        VxHostScriptOptions host;
        if (holdsHunter) host.hunters = {VxTestHunter(kHunter, "Runner", 1, 1, kStage)};
        dungeon.topStage = kStage;
        dungeon.record = m_record;
        if (dungeon.passiveLevels.empty()) dungeon.passiveLevels = VxTestPassiveLevels();
        m_peers = std::make_unique<VxLocalPeers>(host, dungeon);
        ASSERT_TRUE(m_peers->Ok());
    }

    // vxclient for that many frames with the given input lines; killed after timeoutSeconds.
    ClientRun RunClient(std::int64_t frames, const std::vector<std::string>& input, int timeoutSeconds = 60) {
        std::ofstream script(m_dir / "input.txt");
        for (const std::string& line : input) script << line << "\n";
        script.close();
        const std::string log = (m_dir / "client.log").string();
        const std::vector<std::string> args = {VX_CLIENT_PATH,
                                               "--resources",
                                               VX_RESOURCES_DIR,
                                               "--data-dir",
                                               (m_dir / "data").string(),
                                               "--server",
                                               "127.0.0.1:" + std::to_string(m_peers->Agent().Port()),
                                               "--input",
                                               (m_dir / "input.txt").string(),
                                               "--fast",
                                               "--frames",
                                               std::to_string(frames),
                                               "--seed",
                                               "7",
                                               "--events",
                                               "--status-every",
                                               "1"};
        const VxClientProcessRun done = VxRunClientProcess(args, log, timeoutSeconds);
        ClientRun run;
        run.exitCode = done.exitCode;
        run.out = done.out;
        run.events = done.events;
        return run;
    }

    std::vector<VxPeerFrame> HostFrames(VxHostMsgId id) const {
        std::vector<VxPeerFrame> out;
        for (const VxPeerFrame& f : m_peers->Host().AllFrames())
            if (f.id == static_cast<std::uint16_t>(id)) out.push_back(f);
        return out;
    }
    template <class Body>
    std::vector<Body> HostBodies(VxHostMsgId id) const {
        std::vector<Body> out;
        for (const VxPeerFrame& f : HostFrames(id)) {
            VxPacketReader reader = f.Body();
            out.emplace_back(reader);
        }
        return out;
    }
    static std::string Joined(const std::vector<std::string>& lines) {
        std::string all;
        for (const std::string& l : lines) all += "  " + l + "\n";
        return all;
    }
    // The index of the first line equal to text at or after from; -1 when none.
    static int Find(const std::vector<std::string>& lines, const std::string& text, int from = 0) {
        for (int i = std::max(from, 0); i < static_cast<int>(lines.size()); ++i)
            if (lines[static_cast<std::size_t>(i)] == text) return i;
        return -1;
    }

    // Each expected line appears, after the one before it.
    static void ExpectInOrder(const std::vector<std::string>& events,
                              const std::vector<std::string>& expected) {
        int at = 0;
        for (const std::string& line : expected) {
            const int found = Find(events, line, at);
            ASSERT_GE(found, 0) << "no event line '" << line << "' after line " << at << ":\n"
                                << Joined(events);
            at = found + 1;
        }
    }

    std::filesystem::path m_dir;
    std::shared_ptr<VxDungeonPeerRecord> m_record = std::make_shared<VxDungeonPeerRecord>();
    std::unique_ptr<VxLocalPeers> m_peers;
};

TEST_F(StagePlayTest, AGuestSignsInSelectsTheHeldHunterAndEntersItsStage) {
    ASSERT_NO_FATAL_FAILURE(StartPeers({}));
    const ClientRun run = RunClient(3000, {"frame 2-3000: click btn_start"});
    ASSERT_EQ(run.exitCode, 0) << run.out;

    // The requests of the way in, once each, in order.
    const auto logins = HostBodies<VxPkt_C2HS_HUNTER_LOGIN>(VxHostMsgId::C2HS_HUNTER_LOGIN);
    ASSERT_EQ(logins.size(), 1u) << run.out;
    EXPECT_EQ(logins[0].m_accountId, VxFrontScriptOptions{}.accountId);
    const auto selects = HostBodies<VxPkt_C2HS_HUNTER_SELECT>(VxHostMsgId::C2HS_HUNTER_SELECT);
    ASSERT_EQ(selects.size(), 1u);
    EXPECT_EQ(selects[0].m_hunterId, kHunter);
    const auto knocks = HostBodies<VxPkt_C2HS_DUNGEON_KNOCK>(VxHostMsgId::C2HS_DUNGEON_KNOCK);
    ASSERT_EQ(knocks.size(), 1u);
    EXPECT_EQ(knocks[0].m_dungeonType, 0) << "STAGE";
    const auto enters = HostBodies<VxPkt_C2HS_DUNGEON_ENTER>(VxHostMsgId::C2HS_DUNGEON_ENTER);
    ASSERT_GE(enters.size(), 1u);
    EXPECT_EQ(enters[0].m_dungeonType, 0);
    EXPECT_EQ(enters[0].m_dungeonId, 5u) << "the held hunter's stage";
    const auto readies = HostBodies<VxPkt_C2HS_DUNGEON_READY>(VxHostMsgId::C2HS_DUNGEON_READY);
    ASSERT_GE(readies.size(), 1u) << "the main scene forces READY once shown";
    EXPECT_EQ(readies[0].m_dungeonId, 5u);
    EXPECT_TRUE(m_record->Problems().empty()) << Joined(m_record->Problems());

    // What a person watching reads, in this order.
    ExpectInOrder(run.events, {"scene TITLE", "hunter Runner level 1", "scene SELECT", "scene STANDBY",
                               "scene MASTER", "stage 5 entered"});
}

// A new account: the person taps the nickname input, types over its preset, creates the hunter, skips
// the story, and the hunter plays the first stage.
TEST_F(StagePlayTest, ANewHunterIsNamedAndCreatedThroughTheCreationWindow) {
    ASSERT_NO_FATAL_FAILURE(StartPeers({}, false));
    const ClientRun run =
        RunClient(5000, {"frame 2-5000: click btn_start",
                         "frame 2-5000: click VxGui/ui_root/root_create/input | type Tester7 | "
                         "click root_create/btn_create | click root_scenario/btn_skip"});
    ASSERT_EQ(run.exitCode, 0) << run.out;
    const auto creates = HostBodies<VxPkt_C2HS_HUNTER_CREATE>(VxHostMsgId::C2HS_HUNTER_CREATE);
    ASSERT_EQ(creates.size(), 1u) << run.out;
    EXPECT_EQ(creates[0].m_nickName, "Tester7") << "typed over the preset \"Nickname\", not after it";
    ExpectInOrder(run.events, {"scene TITLE", "scene CREATE", "hunter Tester7 level 1", "scene SCENARIO",
                               "scene MASTER", "stage 1 entered"});
    EXPECT_EQ(run.out.find("cannot click"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("cannot type"), std::string::npos) << run.out;
}

// A stage of 480 monsters: the list is far larger than a frame, so it comes in several messages after
// its clear, and the run is entered and played without a dropped connection or a second entry.
TEST_F(StagePlayTest, AStageOfFourHundredAndEightyMonstersIsEnteredAndPlayed) {
    VxDungeonScriptOptions dungeon;
    dungeon.stageMonsterCount = 480;
    ASSERT_NO_FATAL_FAILURE(StartPeers(dungeon));
    const ClientRun run = RunClient(1500, {"frame 2-1500: click btn_start"});
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_GE(Find(run.events, "stage 5 entered"), 0) << Joined(run.events);
    EXPECT_EQ(run.out.find("bad frame"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("(drop 1 of 6)"), std::string::npos) << run.out;
    EXPECT_EQ(HostBodies<VxPkt_C2HS_HUNTER_LOGIN>(VxHostMsgId::C2HS_HUNTER_LOGIN).size(), 1u) << run.out;
    EXPECT_EQ(HostBodies<VxPkt_C2HS_DUNGEON_ENTER>(VxHostMsgId::C2HS_DUNGEON_ENTER).size(), 1u) << run.out;
    EXPECT_TRUE(m_record->Problems().empty()) << Joined(m_record->Problems());
}

// The whole hunt: farming clears, a boss called from the boss-call button and beaten, a run the hunter
// cannot survive, and the way back. The call lands in the third run's play (runs last about 900
// frames); the two later tries only land if the first found the mode outside PLAY, since the button
// is hidden while a boss is up.
TEST_F(StagePlayTest, ThreeClearsABossAndAFailureFromLogInOn) {
    VxDungeonScriptOptions dungeon;
    dungeon.rewards = VxTestStageRewards();
    // Enters 1-2 are farming clears at 5, enter 3 turns into the boss run; enter 5 is deadly.
    dungeon.deadlyEnters = {5};
    dungeon.expPerLevel = 120;  // three leaves of 40 exp
    ASSERT_NO_FATAL_FAILURE(StartPeers(dungeon));
    const ClientRun run =
        RunClient(12000, {"frame 2-12000: click btn_start", "frame 3400: click btn_boss_call",
                          "frame 3550: click btn_boss_call", "frame 3700: click btn_boss_call"});
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_TRUE(m_record->Problems().empty()) << Joined(m_record->Problems());

    const auto runs = m_record->Runs();
    ASSERT_GE(runs.size(), 6u) << Joined(run.events);
    using R = VxBattleResult;
    const auto result = [](const VxDungeonPeerRecord::Run& r) { return static_cast<R>(r.result); };
    int clears = 0;
    int victories = 0;
    int defeats = 0;
    for (std::size_t i = 0; i + 1 < runs.size(); ++i) {
        const auto& r = runs[i];
        const auto& next = runs[i + 1];
        SCOPED_TRACE("run " + std::to_string(i) + " at stage " + std::to_string(r.entered));
        switch (result(r)) {
            case R::CLEAR:
                ++clears;
                // CLEAR, TRANSITION_CLEAR, enter the same stage, NEXT, READY.
                EXPECT_EQ(r.left, r.entered);
                EXPECT_EQ(next.entered, r.left);
                EXPECT_EQ(r.attacks, 0u) << "only a VICTORY carries the report";
                break;
            case R::VICTORY:
                ++victories;
                // The boss stage is one past the highest reached; the next run enters it.
                EXPECT_EQ(r.left, 6u);
                EXPECT_GT(r.damage, 0.0);
                EXPECT_EQ(next.entered, r.left);
                break;
            case R::DEFEAT:
                ++defeats;
                EXPECT_EQ(next.entered, std::max<std::uint64_t>(1, r.left - 1)) << "one stage below";
                break;
            default:
                ADD_FAILURE() << "result " << r.result;
        }
    }
    EXPECT_GE(clears, 3);
    EXPECT_GE(victories, 1);
    EXPECT_GE(defeats, 1);
    EXPECT_GE(Find(run.events, "stage 5 cleared"), 0) << Joined(run.events);
    // The boss is called on stage 5 (the highest reached) and its win leads to stage 6.
    EXPECT_GE(Find(run.events, "stage 5 boss appeared"), 0) << Joined(run.events);
    EXPECT_GE(Find(run.events, "stage 5 boss beaten"), 0) << Joined(run.events);
    EXPECT_LT(Find(run.events, "stage 5 boss beaten"), Find(run.events, "stage 6 entered"))
        << Joined(run.events);
    EXPECT_GE(Find(run.events, "stage 5 rewards: Gold x250, 40 exp"), 0) << Joined(run.events);
    // 120 exp make a level and a run gives 40: the third run's rise comes ahead of its answer, so after
    // the second run's rewards, whichever stage those were.
    int second = -1;
    for (int i = 0, seen = 0; i < static_cast<int>(run.events.size()) && second < 0; ++i)
        if (run.events[static_cast<std::size_t>(i)].find(" rewards: ") != std::string::npos && ++seen == 2)
            second = i;
    ASSERT_GE(second, 0) << Joined(run.events);
    EXPECT_EQ(Find(run.events, "level 2"), Find(run.events, "level 2", second + 1)) << Joined(run.events);
    EXPECT_GE(Find(run.events, "level 2"), 0) << Joined(run.events);
    EXPECT_GE(Find(run.events, "level 3"), 0) << Joined(run.events);
}

// A fast run's course is set by its frames, its input and the peer's answers, not by when the answers
// arrive: the same run twice, each against fresh peers, prints the same status lines (frames, objects
// and scene each second) and the same event lines, however busy the machine is.
TEST_F(StagePlayTest, TheSameInputAndAnswersTakeTheSameCourse) {
    const std::vector<std::string> input = {"frame 2-4000: click btn_start",
                                            "frame 3400: click btn_boss_call"};
    std::vector<std::string> courses;
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE("run " + std::to_string(i + 1));
        FreshData();
        m_record = std::make_shared<VxDungeonPeerRecord>();
        VxDungeonScriptOptions dungeon;
        dungeon.rewards = VxTestStageRewards();
        ASSERT_NO_FATAL_FAILURE(StartPeers(dungeon));
        const ClientRun run = RunClient(4000, input);
        ASSERT_EQ(run.exitCode, 0) << run.out;
        std::string course;
        std::istringstream lines(run.out);
        for (std::string line; std::getline(lines, line);)
            if (line.rfind("[vxclient] ", 0) == 0 || line.rfind("event: ", 0) == 0) course += line + "\n";
        ASSERT_NE(course.find("event: stage 5 entered"), std::string::npos) << course;
        courses.push_back(course);
        m_peers.reset();
    }
    EXPECT_EQ(courses[0], courses[1]);
}

}  // namespace
