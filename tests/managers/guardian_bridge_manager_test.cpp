// The guarded-bridge state: the season countdown runs on real time (minutes x 60 seconds, paused game
// or not), and once it has run out the windows are closed through the link on that frame and every
// later one until a season with time left arrives; no season, no countdown; the pending reward; the
// clear; and the host pushes that fill it.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "../support/net_fixture.h"
#include "../ui/framework/gui_fixture.h"
#include "engine/test/fixture.h"
#include "engine/time.h"
#include "managers/guardian_bridge_manager.h"
#include "net/client/host_net.h"
#include "net/client/net.h"
#include "ui/windows/guardian_bridge_info_window.h"
#include "ui/windows/guardian_bridge_rank_reward_info_window.h"
#include "ui/windows/guardian_bridge_window.h"
#include "ui/windows/pvp_window.h"

namespace {

// Season records are fed to the manager, frames are stepped by hand, and the remaining time and
// the number of close calls are compared after each step. The first fixture swaps the closing link
// for a counter, the handler fixture passes packets straight to the host handlers, and the window
// fixture leaves the installed link in place to see which windows really go. SetSeasonInfo only
// starts the countdown; closing happens in a later frame, so a Step has to come between the two.
VxGuardianBridgeSeasonInfo Season(std::int64_t minutes) {
    VxGuardianBridgeSeasonInfo info;
    info.m_remainMinutes = minutes;
    return info;
}

class GuardianBridgeManagerTest : public engine::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Links() hands out shared state that outlives the test, so the original is saved before
        // it is changed.
        saved = VxGuardianBridgeManager::Links();
        // The lambda captures this fixture. Left installed after the test it would point at a
        // destroyed object, which is why TearDown puts the saved links back.
        VxGuardianBridgeManager::Links().closeSeasonWindows = [this] { ++closes; };
        manager = VxGuardianBridgeManager::Instance();
        ASSERT_NE(manager, nullptr);
    }
    void TearDown() override {
        VxGuardianBridgeManager::Links() = saved;
        EngineFixture::TearDown();
    }
    VxGuardianBridgeManagerLinks saved;
    VxGuardianBridgeManager* manager = nullptr;
    int closes = 0;
};

TEST_F(GuardianBridgeManagerTest, TheSeasonCountsDownInRealTimeAndClosesTheWindowsWhenOver) {
    manager->SetSeasonInfo(Season(90));
    EXPECT_DOUBLE_EQ(manager->SeasonRemainTime(), 5400.0);
    // With a time scale of 0, scaled time would not advance at all. Two steps of 0.5 must still
    // take one second off the 5400.
    engine::Time::SetTimeScale(0);  // the game paused: the season still runs
    ASSERT_TRUE(Step(1, 0.5f));
    ASSERT_TRUE(Step(1, 0.5f));
    EXPECT_NEAR(manager->SeasonRemainTime(), 5399.0, 1e-6);
    EXPECT_EQ(closes, 0);

    // One minute is 60 seconds: a step of 59.5 leaves 0.5 and closes nothing. The next step of 1.0
    // would overshoot to -0.5, which is held at 0, and the link fires in that same frame.
    manager->SetSeasonInfo(Season(1));
    ASSERT_TRUE(Step(1, 59.5f));
    EXPECT_NEAR(manager->SeasonRemainTime(), 0.5, 1e-6);
    EXPECT_EQ(closes, 0) << "time left: the windows stay";
    ASSERT_TRUE(Step(1, 1.0f));
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(manager->SeasonRemainTime(), 0.0) << "exactly 0, not below";
    // Three more frames add three calls to the first one, hence 4. The link is called on each
    // frame after the end, not once.
    ASSERT_TRUE(Step(3));
    EXPECT_EQ(closes, 4) << "a window opened after the season ended is closed the next frame";

    manager->SetSeasonInfo(Season(10));
    ASSERT_TRUE(Step(2));
    EXPECT_EQ(closes, 4) << "a new season with time left ends the closing";
    // The time scale is set through a static call, so the test puts it back itself.
    engine::Time::SetTimeScale(1);
}

TEST_F(GuardianBridgeManagerTest, ASeasonWithoutMinutesClosesFromTheNextFrame) {
    // A negative remainder behaves like 0: the time reads 0, not -300, and the link is called on
    // both frames.
    for (std::int64_t minutes : {std::int64_t{0}, std::int64_t{-5}}) {
        SCOPED_TRACE(minutes);
        // The fixture lives through both rounds, so the counter is reset for each.
        closes = 0;
        manager->SetSeasonInfo(Season(minutes));
        EXPECT_EQ(closes, 0) << "nothing before the frame";
        ASSERT_TRUE(Step(2));
        EXPECT_EQ(closes, 2);
        EXPECT_EQ(manager->SeasonRemainTime(), 0.0);
    }
}

TEST_F(GuardianBridgeManagerTest, WithoutASeasonTheCountdownIsIdle) {
    ASSERT_TRUE(Step(3));
    EXPECT_EQ(closes, 0);
    // This season would start closing on the next frame. It is cleared before any Step, so a later
    // close call could only come from a countdown that outlived the clear.
    manager->SetSeasonInfo(Season(0));
    VxGuardianBridgeNetInfo own;
    own.m_value3 = 7;
    manager->SetPersonalInfo(own);
    manager->SetMatchingInfo({own, own});
    manager->ClearGuardianBridgeInfo();
    EXPECT_FALSE(manager->GetSeasonInfo().has_value());
    EXPECT_FALSE(manager->PersonalInfo().has_value());
    // After the clear the matching list is present but empty, whereas season and personal info are
    // empty optionals. Code that tests only has_value() will treat the two differently.
    ASSERT_TRUE(manager->MatchingInfos().has_value());
    EXPECT_TRUE(manager->MatchingInfos()->empty());
    ASSERT_TRUE(Step(3));
    EXPECT_EQ(closes, 0) << "the cleared season counts nothing down";
    EXPECT_EQ(manager->BeforeRank() + manager->AfterRank() + manager->CurrentPoint() + manager->ChangePoint(),
              0);
}

TEST_F(GuardianBridgeManagerTest, ARewardIsPendingOnlyWhileNotReceived) {
    EXPECT_FALSE(manager->IsHaveGuardianBridgeReward()) << "no reward record";
    struct Case {
        std::int32_t received;
        bool pending;
    };
    // The -1 case shows that only 0 counts as pending; a test for "not 1" would wrongly accept it.
    // Each record replaces the one before, since the manager is shared by the three cases.
    for (const Case& c : {Case{0, true}, Case{1, false}, Case{-1, false}}) {
        VxSeasonRewardInfo reward;
        reward.m_rewardKind = 14;
        reward.m_received = c.received;
        manager->SetGuardianBridgeRewardInfo(reward);
        EXPECT_EQ(manager->IsHaveGuardianBridgeReward(), c.pending) << c.received;
    }
}

TEST_F(GuardianBridgeManagerTest, AnUninstalledLinkIsNamedNotSilent) {
    VxGuardianBridgeManager::Links().closeSeasonWindows = nullptr;
    manager->SetSeasonInfo(Season(0));
    // The expected error is announced before the frame that raises it. The season of 0 minutes
    // makes the manager reach for the empty link, and the frame must still complete.
    ExpectError("closeSeasonWindows is not installed");
    ASSERT_TRUE(Step(1));
}

class GuardianBridgeHandlersTest : public VxNetFixture {};

TEST_F(GuardianBridgeHandlersTest, TheHostPushesFillTheManager) {
    // The raw pointer is only borrowed from the smart pointer in Net(). The handlers are called on
    // it directly, so nothing has to travel over a connection.
    VxHostNet* host = Net().m_hostNet.get();
    ASSERT_NE(host, nullptr);
    VxGuardianBridgeManager* manager = VxGuardianBridgeManager::Instance();
    ASSERT_NE(manager, nullptr);

    host->OnHS2C_DUNGEON_GUARDIAN_BRIDGE_SEASON_INFOS(
        VxPkt_HS2C_DUNGEON_GUARDIAN_BRIDGE_SEASON_INFOS(Season(90)));
    ASSERT_TRUE(manager->GetSeasonInfo().has_value());
    EXPECT_EQ(manager->GetSeasonInfo()->m_remainMinutes, 90);
    EXPECT_DOUBLE_EQ(manager->SeasonRemainTime(), 5400.0);

    VxGuardianBridgeNetInfo a, b;
    a.m_firstId = 11;
    b.m_firstId = 22;
    host->OnHS2C_DUNGEON_GUARDIAN_BRIDGE_INFOS_MATCHING(
        VxPkt_HS2C_DUNGEON_GUARDIAN_BRIDGE_INFOS_MATCHING({a, b}));
    ASSERT_TRUE(manager->MatchingInfos().has_value());
    ASSERT_EQ(manager->MatchingInfos()->size(), 2u);
    // Both the ids and their order in the packet are kept.
    EXPECT_EQ((*manager->MatchingInfos())[0].m_firstId, 11u);
    EXPECT_EQ((*manager->MatchingInfos())[1].m_firstId, 22u);

    VxSeasonRewardInfo reward;
    reward.m_rewardKind = 14;
    reward.m_received = 0;
    host->OnHS2C_DUNGEON_GUARDIAN_BRIDGE_REWARD_INFOS(
        VxPkt_HS2C_DUNGEON_GUARDIAN_BRIDGE_REWARD_INFOS(reward));
    EXPECT_TRUE(manager->IsHaveGuardianBridgeReward());
    // The same record is pushed again with received set to 1; the manager has to take the newer
    // push over the older one.
    reward.m_received = 1;
    host->OnHS2C_DUNGEON_GUARDIAN_BRIDGE_REWARD_INFOS(
        VxPkt_HS2C_DUNGEON_GUARDIAN_BRIDGE_REWARD_INFOS(reward));
    EXPECT_FALSE(manager->IsHaveGuardianBridgeReward());
}

class GuardianBridgeSeasonWindowsTest : public vx_test::GuiFixture {};

TEST_F(GuardianBridgeSeasonWindowsTest, TheInstalledLinkClosesOnlyTheGuardedBridgeWindows) {
    auto* info = Push<VxGuardianBridgeInfoWindow>("bridge_info");
    auto* reward = Push<VxGuardianBridgeRankRewardInfoWindow>("bridge_reward");
    auto* lobby = AddBase<VxGuardianBridgeWindow>("bridge_lobby");
    // The unrelated window is the control: a link that closed everything would pass the other
    // checks but fail on this one.
    auto* other = Push<VxPvpWindow>("other");
    ASSERT_NE(info, nullptr);
    ASSERT_NE(reward, nullptr);
    ASSERT_NE(lobby, nullptr);
    ASSERT_NE(other, nullptr);
    // The Ref turns false once the window is destroyed, so it can be tested after the frames, when
    // the raw lobby pointer may no longer be used.
    const engine::Ref<VxGuardianBridgeWindow> lobbyRef(lobby);
    VxGuardianBridgeSeasonInfo season;
    season.m_remainMinutes = 0;
    VxGuardianBridgeManager::Instance()->SetSeasonInfo(season);
    ASSERT_TRUE(Step(2));
    EXPECT_EQ(gui->GetWindowByName("VxGuardianBridgeInfoWindow"), nullptr);
    EXPECT_EQ(gui->GetWindowByName("VxGuardianBridgeRankRewardInfoWindow"), nullptr);
    EXPECT_EQ(gui->GetWindowByName("VxPvpWindow"), other) << "another window stays";
    EXPECT_FALSE(lobbyRef) << "the guarded-bridge base window is removed";
}

}  // namespace
