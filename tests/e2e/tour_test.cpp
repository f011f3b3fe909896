// The tour as scripts/run.sh --tour plays it: vxclient in a child process taps through the windows
// with scripts/tour.input against the local peer's default account (the servers vx_test_peer runs)
// at stage 200, and scripts/tour_check.sh gives the verdict from the client's event lines. The run
// is a fixed number of frames of fixed length (--fast --frames), so what it does is set by the taps
// and the peer's answers.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "../support/client_process.h"
#include "../support/default_account.h"
#include "../support/peer_keys.h"
#include "wire/messages/dungeon_type.h"

namespace {

class TourTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string why;
        ASSERT_TRUE(VxLoadPeerCipherKeys(VX_RESOURCES_DIR "/config.tmpl", why)) << why;
        m_dir = std::filesystem::temp_directory_path() / ("vx_tour_" + std::to_string(::getpid()));
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir / "data");
        // English, the peer's server picked before, a guest before, as scripts/run.sh writes them.
        VxWriteGuestPrefs(m_dir / "data");
        VxDefaultAccountOptions account;
        account.hunters = {"Runner"};
        account.stage = 200;
        account.kindsLog = m_kinds;
        m_peers = VxStartDefaultAccount(account);
        ASSERT_TRUE(m_peers && m_peers->Ok());
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }

    std::filesystem::path m_dir;
    std::shared_ptr<VxDungeonKindsLog> m_kinds = std::make_shared<VxDungeonKindsLog>();
    std::unique_ptr<VxLocalPeers> m_peers;
};

TEST_F(TourTest, EveryModeIsEnteredAndEndedByTapsAndTheVerdictSaysAllWerePlayed) {
    const std::string log = (m_dir / "client.log").string();
    const VxClientProcessRun run = VxRunClientProcess(
        {VX_CLIENT_PATH, "--resources", VX_RESOURCES_DIR, "--data-dir", (m_dir / "data").string(), "--server",
         "127.0.0.1:" + std::to_string(m_peers->Agent().Port()), "--input",
         VX_SOURCE_DIR "/scripts/tour.input", "--fast", "--frames", "48000", "--seed", "7", "--events",
         "--status-every", "0"},
        log, 50);
    ASSERT_EQ(run.exitCode, 0) << run.out;
    // The lines the checker reads, in the tour's order.
    const std::vector<std::string> wanted = {
        "stage 200 boss beaten", "gateway entered",    "gateway cleared",       "element entered",
        "element cleared",       "treasure entered",   "treasure cleared",      "chicken world entered",
        "chicken world cleared", "world boss entered", "guarded bridge entered"};
    auto at = run.events.begin();
    for (const std::string& line : wanted) {
        at = std::find(at, run.events.end(), line);
        ASSERT_NE(at, run.events.end()) << "no '" << line << "' in order:\n" << run.out;
    }
    // The kills dropped the monsters' items.
    EXPECT_NE(std::find_if(run.events.begin(), run.events.end(),
                           [](const std::string& e) { return e.find(" drops: ") != std::string::npos; }),
              run.events.end());
    // Every content run the peer saw was left, each kind once, and none was refused: the world boss
    // run ends on time with the damage the hunter dealt.
    EXPECT_EQ(m_kinds->Problems(), std::vector<std::string>{});
    std::vector<std::uint16_t> left;
    for (const VxDungeonKindsLog::Leave& leave : m_kinds->Leaves()) left.push_back(leave.kind);
    using Kind = VxDungeonType;
    EXPECT_EQ(left,
              (std::vector<std::uint16_t>{
                  static_cast<std::uint16_t>(Kind::GATEWAY), static_cast<std::uint16_t>(Kind::ELEMENT),
                  static_cast<std::uint16_t>(Kind::TREASURE), static_cast<std::uint16_t>(Kind::CHICKEN_WORLD),
                  static_cast<std::uint16_t>(Kind::WORLD_BOSS)}));

    // The verdict of scripts/run.sh --tour: every mode played, the world boss with its damage.
    const std::string verdict = (m_dir / "verdict.txt").string();
    const int checked =
        std::system(("bash " VX_SOURCE_DIR "/scripts/tour_check.sh " + log + " >" + verdict).c_str());
    std::ifstream in(verdict);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_TRUE(WIFEXITED(checked));
    EXPECT_EQ(WEXITSTATUS(checked), 0) << text;
    for (const char* played : {"stage with its boss", "gateway", "element", "treasure", "chicken world",
                               "world boss", "guarded bridge"})
        EXPECT_NE(text.find(std::string("tour: ") + played + " played"), std::string::npos) << played << "\n"
                                                                                            << text;
    EXPECT_NE(text.find("tour: world boss played (world boss cleared, damage "), std::string::npos) << text;
    EXPECT_NE(text.find("tour: every mode was played"), std::string::npos) << text;

    // A run with every mode's lines passes.
    std::ofstream(m_dir / "full.log") << "event: stage 3 boss appeared\nevent: stage 3 boss beaten\n"
                                      << "event: gateway entered\nevent: gateway cleared\n"
                                      << "event: element entered\nevent: element failed\n"
                                      << "event: treasure entered\nevent: treasure cleared\n"
                                      << "event: chicken world entered\nevent: chicken world given up\n"
                                      << "event: world boss entered\nevent: world boss cleared, damage 4100\n"
                                      << "event: guarded bridge entered\nevent: guarded bridge cleared\n";
    const int full = std::system(
        ("bash " VX_SOURCE_DIR "/scripts/tour_check.sh " + (m_dir / "full.log").string() + " >" + verdict)
            .c_str());
    ASSERT_TRUE(WIFEXITED(full));
    EXPECT_EQ(WEXITSTATUS(full), 0);

    // A run cut short in the world boss: the verdict names it as the first mode not played.
    std::ofstream(m_dir / "short.log") << "event: stage 3 boss appeared\nevent: stage 3 boss beaten\n"
                                       << "event: gateway entered\nevent: gateway cleared\n"
                                       << "event: element entered\nevent: element failed\n"
                                       << "event: treasure entered\nevent: treasure cleared\n"
                                       << "event: chicken world entered\nevent: chicken world given up\n"
                                       << "event: world boss entered\n";
    const int cut = std::system(
        ("bash " VX_SOURCE_DIR "/scripts/tour_check.sh " + (m_dir / "short.log").string() + " >" + verdict)
            .c_str());
    std::ifstream again(verdict);
    const std::string shortText((std::istreambuf_iterator<char>(again)), std::istreambuf_iterator<char>());
    ASSERT_TRUE(WIFEXITED(cut));
    EXPECT_EQ(WEXITSTATUS(cut), 6) << shortText;
    EXPECT_NE(shortText.find("tour: world boss NOT played: entered but no result followed"),
              std::string::npos)
        << shortText;
    EXPECT_NE(shortText.find("the first that was not: world boss"), std::string::npos) << shortText;
}

}  // namespace
