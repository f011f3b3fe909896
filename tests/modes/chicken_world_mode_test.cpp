// The chicken world mode at a fixed frame time: the entry makes chickens of the records and a hunter
// that stands instead of patrolling; READY sends the index; PLAY follows at once; kills are reported
// 200 at a time, at most once a frame; the hunter's death ends nothing; the clear wins over the time
// out, and a time out still reports kills in its frame; both ends send VICTORY (at once, 2 s after
// FAIL); the re-challenge enters again only with the switch on and a ticket.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dungeon_mode_fixture.h"
#include "engine/transform.h"
#include "modes/chicken_world_mode.h"

namespace {

using namespace dungeon_test;
using Lines = std::vector<std::string>;

// Every test here runs on the base fixture's managers and goes in through Enter or Play, except
// the re-challenge test, which takes the mode from the manager without entering it.
class ChickenWorldModeTest : public DungeonModeFixture {
protected:
    // The base SetUp must run first, since it creates the character used here. The two rows have
    // neighbouring ids, so the entry test can check a chicken's code as 1000011 <= code < 1000013.
    // The id 4 comes back in the ready and leave requests.
    void SetUp() override {
        DungeonModeFixture::SetUp();
        MonsterRow(1000011, "chicken A");
        MonsterRow(1000012, "chicken B");
        character->m_dungeonInfo.ChickenWorldId() = 4;
    }
    // The records go in before the entry routine runs, because the entry turns them into chickens.
    // The cast gives null when another mode is current, so callers assert the result before using
    // it.
    VxChickenWorldMode* Enter(int records) {
        ServerRecords(records);
        return dynamic_cast<VxChickenWorldMode*>(EnterAndReady(VxGameModeType::CHICKEN_WORLD));
    }
    // Clearing bossBar after READY makes its front the first rate of the battle. StartBattle only
    // asks for PLAY; the one frame after it enters the state, so a test starts with one PLAY frame
    // already spent.
    VxChickenWorldMode* Play(int records) {
        VxChickenWorldMode* mode = Enter(records);
        if (!mode) return nullptr;
        bossBar.clear();
        mode->StartBattle();
        Frame();
        return mode;
    }
    // Replaces the list of unreported kills with the ids 1 to n; earlier leftovers do not add up.
    void Pending(int n) {
        game->ClearHuntingMonsterId();
        for (int i = 0; i < n; ++i) game->AddHuntingMonsterId(static_cast<std::uint32_t>(i + 1));
    }
    // Adds the comparison as 0 or 1, so only whole lines equal to this one count.
    int Reports() const {
        int n = 0;
        for (const std::string& line : requests.sent) n += line == "NextMonsterInfo CHICKEN_WORLD";
        return n;
    }
};

TEST_F(ChickenWorldModeTest, EntryMakesChickensAndPlayFollowsTheHunterAtOnce) {
    VxChickenWorldMode* mode = Enter(5);
    ASSERT_NE(mode, nullptr);
    ASSERT_NE(Hunter(), nullptr);
    EXPECT_TRUE(Hunter()->m_isIgnorePatrol);
    EXPECT_EQ(Hunter()->transform().position(), engine::Vector3(0, 0, 0));
    for (const VxMonsterNetInfo& info : modes->MonsterInfos()) {
        EXPECT_GE(info.m_monsterCode, 1000011);
        EXPECT_LT(info.m_monsterCode, 1000013);
    }
    EXPECT_EQ(hunts, (std::vector<std::int32_t>{0}));
    EXPECT_EQ(requests.sent, (Lines{"ReadyDungeon CHICKEN_WORLD 4"}));
    EXPECT_FLOAT_EQ(mode->LimitTime(), 60);
    EXPECT_FALSE(Following());

    mode->StartBattle();
    Frame();
    EXPECT_EQ(Current(), State::PLAY);
    EXPECT_TRUE(Following()) << "no wait for a start line";
    ASSERT_FALSE(bossBar.empty());
    EXPECT_FLOAT_EQ(bossBar.front(), 1.0f);
    EXPECT_EQ(window, (Lines{"setPlaying true", "setVisibleBossHp true"}));
    EXPECT_TRUE(VxInputSystem::Instance()->IsActive()) << "the touch input is on";
    EXPECT_EQ(skillTicks, 1) << "the PLAY frame ticks the skill cells";
}

TEST_F(ChickenWorldModeTest, KillsAreReportedTwoHundredAtATimeAtMostOnceAFrame) {
    struct Case {
        int pending;
        std::vector<int> reportsAfterFrame;
        int left;
    };
    // With 450 kills, frame one reports 200 and leaves 250, frame two leaves 50, and frame three
    // sends nothing because 50 is below 200. The cases 199 and 200 sit on either side of the
    // threshold.
    for (const Case& c : {Case{450, {1, 2, 2}, 50}, Case{199, {0}, 199}, Case{200, {1, 1}, 0}}) {
        SCOPED_TRACE(c.pending);
        requests.sent.clear();
        VxChickenWorldMode* mode = Play(30);
        ASSERT_NE(mode, nullptr);
        requests.sent.clear();
        Pending(c.pending);
        for (std::size_t frame = 0; frame < c.reportsAfterFrame.size(); ++frame) {
            Frame();
            EXPECT_EQ(Reports(), c.reportsAfterFrame[frame]) << "frame " << frame + 1;
        }
        EXPECT_EQ(game->GetHuntingMonsterCount(), c.left) << "left for the leave request";
        // Ends the run so that the next case enters the mode afresh.
        modes->StopGameMode();
    }
}

TEST_F(ChickenWorldModeTest, TheHuntersDeathEndsNothing) {
    VxChickenWorldMode* mode = Play(30);
    ASSERT_NE(mode, nullptr);
    Hunter()->SetStateImmediate(VxUnitState::DIE);
    // Eight frames are 2 s, long enough for a state change to show, as a request made in one frame
    // is entered in the next.
    Frame(8);
    EXPECT_EQ(Current(), State::PLAY);
    EXPECT_EQ(mode->NextState(), State::PLAY);
}

TEST_F(ChickenWorldModeTest, TheTimeOutFailsAndStillReportsKillsInItsFrame) {
    VxChickenWorldMode* mode = Play(30);
    ASSERT_NE(mode, nullptr);
    // The limit of 60 s is 240 frames. Play has used one, so 238 more make 59.75 s, and the next
    // frame is the one that runs out.
    Frame(238);
    EXPECT_EQ(mode->NextState(), State::PLAY);
    requests.sent.clear();
    Pending(200);
    Frame();
    EXPECT_EQ(mode->NextState(), State::FAIL);
    EXPECT_EQ(Reports(), 1);
    // The frame before only set the next state; this one enters FAIL and sends the hunter back.
    Frame();
    EXPECT_EQ(Current(), State::FAIL);
    EXPECT_EQ(Hunter()->m_reserveState, VxUnitState::RETURN);
    // Seven frames are 1.75 s of the 2 s wait, so the leave request may come only with the eighth.
    Frame(7);
    EXPECT_FALSE(Sent("LeaveChickenWorld 4 VICTORY"));
    Frame();
    EXPECT_EQ(requests.sent.back(), "LeaveChickenWorld 4 VICTORY") << "a timed-out run is reported as won";
}

TEST_F(ChickenWorldModeTest, TheLastChickenDyingWithAnEmptyListClearsEvenAsTheTimeRunsOut) {
    VxChickenWorldMode* mode = Play(3);
    ASSERT_NE(mode, nullptr);
    Frame(238);
    // The clear needs both an empty record list and no living enemy. This shows that the first
    // half holds before KillAll brings about the second.
    ASSERT_EQ(modes->GetCountMonsterInfo(), 0) << "every chicken appeared";
    ASSERT_FALSE(Enemies().empty());
    KillAll();
    requests.sent.clear();
    // 250 kills would be enough for a report, so the zero reports below come from the clear and
    // not from a short list.
    Pending(250);
    Frame();
    EXPECT_EQ(mode->NextState(), State::CLEAR);
    EXPECT_EQ(Reports(), 0) << "the clear stops the update";
    Frame();
    EXPECT_EQ(requests.sent, (Lines{"LeaveChickenWorld 4 VICTORY"})) << "at once";
}

TEST_F(ChickenWorldModeTest, TheReChallengeNeedsTheSwitchAndATicket) {
    struct Case {
        bool on;
        std::int64_t tickets;
        const char* sent;
    };
    VxChickenWorldMode* mode = modes->ChickenWorldMode();
    ASSERT_NE(mode, nullptr);
    EXPECT_FALSE(mode->IsAutoChallenge()) << "off at construction";
    for (const Case c : {Case{true, 1, "EnterDungeon CHICKEN_WORLD 1"}, Case{true, 0, "EnterStage"},
                         Case{false, 1, "EnterStage"}}) {
        SCOPED_TRACE(std::to_string(c.on) + " " + std::to_string(c.tickets));
        requests.sent.clear();
        // All cases use the code 7001, so they set the amount of one item, and the 0 of the second
        // case has to replace the 1 of the first.
        OwnGoods(VxChickenWorldMode::TICKET_GOODS, 7001, c.tickets);
        mode->SetAutoChallenge(c.on);
        mode->AutoChallenge();
        EXPECT_EQ(requests.sent, (Lines{c.sent}));
        EXPECT_EQ(mode->IsAutoChallenge(), c.on) << "the switch does not change";
    }
}

}  // namespace
