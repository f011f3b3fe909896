// The development test and tool-action modes: the test stage file (the last "idx" wins, a stage without
// one or with a non-number is skipped) and its shipped resource; the test's target standing still at
// (0, 0, 5) facing the hunter with its HP on the development panel; READY moving on to PLAY at once
// (the tool action one frame later); the automatic boss toggle calling the stage boss and sending the
// rest away, or nothing generated without it; a forced READY rebuilding the target; the tool action's
// camera following from z 0 on; no request to any server.
#include <gtest/gtest.h>

#include "core/base/build_config.h"

#if VX_DEVELOPMENT_TOOLS

#include <memory>
#include <string>
#include <vector>

#include "combat/unit_stats.h"
#include "dungeon_mode_fixture.h"
#include "engine/asset.h"
#include "engine/resources.h"
#include "engine/transform.h"
#include "modes/test_mode.h"
#include "modes/tool_action_mode.h"

namespace {

using namespace dungeon_test;
using Lines = std::vector<std::string>;
using engine::Vector3;

// Monster codes that tie a table row to what the tests later read back: SetUp registers them
// through MonsterRow, and the spawned actors are recognised by m_monsterIndex.
constexpr int ORC = 5, BOSS = 6;

// Swaps the window callbacks for recorders, so a test compares the order and arguments of calls as
// text lines. The per-frame skill tick has its own counter.
class TestModeTest : public DungeonModeFixture {
protected:
    void SetUp() override {
        DungeonModeFixture::SetUp();
        modes->InstallDevelopmentModes();
        MonsterRow(ORC, "orc");
        MonsterRow(BOSS, "orc chief", VxMonsterRarity::BOSS);
        // Edits the last stage entry in place. Its names repeat the strings given to MonsterRow
        // above, so renaming one side without the other breaks the link between stage and monster.
        VxStageData& band = *dm().StageTables().m_stageDataList.back();
        band.monsterNames = {"orc"};
        band.bossMonsterName = "orc chief";
        band.waveName = "STAGE_WAVE_1";
        // The callbacks capture this and use the fixture's members, so they must not be called
        // once the fixture is destroyed.
        VxModeWindowLinks& links = VxModeWindowLinks::Installed();
        links.showDevMonsterHp = [this](double hp) {
            // The cast drops any fraction, so 120.0 is logged as "showDevMonsterHp 120".
            Window("showDevMonsterHp " + std::to_string(static_cast<int>(hp)));
        };
        links.resetDevDamage = [this] { Window("resetDevDamage"); };
        // Reads the flag at call time, so a test may still set autoBoss after SetUp has run.
        links.isAutoBoss = [this] { return autoBoss; };
        links.setBossCallButtonState = [this](VxMenuButtonState s) {
            Window("setBossCallButtonState " + std::to_string(static_cast<int>(s)));
        };
        // Counted instead of logged: a line per frame would break the exact comparisons of the
        // window log.
        links.tickMainSkillCells = [this] { ++mainSkillTicks; };
    }
    // Yields null when the entered mode is not a VxTestMode, hence the null assertion in each
    // caller.
    VxTestMode* EnterTest() { return dynamic_cast<VxTestMode*>(EnterAndReady(VxGameModeType::TEST)); }

    bool autoBoss = false;
    int mainSkillTicks = 0;
};

TEST_F(TestModeTest, TheLastStageWithANumberWinsAndOthersAreSkipped) {
    struct Case {
        const char* text;
        std::uint64_t stage;
    };
    const std::vector<Case> cases{
        {R"(<test><stage idx="3"/><stage idx="7"/></test>)", 7},
        {R"(<test><stage/></test>)", 1},
        {R"(<test><stage idx="9"/><stage/></test>)", 9},
        {R"(<test><stage idx="x"/></test>)", 1},
        {R"(<test/>)", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Reset for each case, because a file without a number leaves the value alone: the 7 from
        // the first case would otherwise survive into the second, which wants 1.
        std::uint64_t stage = 1;
        EXPECT_TRUE(VxTestMode::ParseTestStage(c.text, stage));
        EXPECT_EQ(stage, c.stage);
    }
    ExpectError("test/test");
    // Starts at 4, which differs from the idx 2 in the broken text. The tag before the break is
    // readable, so a 4 afterwards shows that a failed parse leaves the output untouched.
    std::uint64_t stage = 4;
    EXPECT_FALSE(VxTestMode::ParseTestStage("<test><stage idx=\"2\">", stage));
    EXPECT_EQ(stage, 4u);
}

TEST_F(TestModeTest, EveryResourceTheModesNameLoadsFromTheContent) {
    for (const char* name : VxTestMode::RESOURCES) {
        SCOPED_TRACE(name);
        const auto text = engine::Resources::Load<engine::TextAsset>(name);
        // Must stop the test here, since the text is dereferenced below.
        ASSERT_NE(text, nullptr);
        // Parsing succeeds even without a number, so only a start value of 0 lets the check for at
        // least 1 prove that one was read.
        std::uint64_t stage = 0;
        EXPECT_TRUE(VxTestMode::ParseTestStage(text->text(), stage));
        EXPECT_GE(stage, 1u) << "the shipped file names a stage";
    }
}

TEST_F(TestModeTest, TheTargetStandsStillFacingTheHunterWithItsHpOnThePanel) {
    VxTestMode* mode = EnterTest();
    ASSERT_NE(mode, nullptr);
    EXPECT_EQ(mode->TestStage(), 1u);
    EXPECT_EQ(character->m_dungeonInfo.m_stage, 1u);
    ASSERT_NE(Hunter(), nullptr);
    EXPECT_EQ(Hunter()->transform().position(), Vector3(0, 0, 0));
    EXPECT_FALSE(Hunter()->IsAuto());
    VxMonsterActor* target = mode->TestMonster();
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->Stats()->m_monsterIndex, ORC);
    EXPECT_EQ(target->Stats()->m_level, 1);
    EXPECT_EQ(target->transform().position(), Vector3(0, 0, 5));
    // Compared by distance because a direction derived from a rotation carries float error. From z
    // 5, facing the hunter at the origin means looking along -z.
    EXPECT_LT(Vector3::Distance(target->transform().forward(), {0, 0, -1}), 1e-5f);
    EXPECT_FALSE(target->IsAuto());
    // Once by the rebuild, once more by READY.
    EXPECT_EQ(window,
              (Lines{"showDevMonsterHp 120", "resetDevDamage", "showDevMonsterHp 120", "resetDevDamage"}));
    EXPECT_EQ(mode->NextState(), State::PLAY);

    window.clear();
    Hunter()->Stats()->m_hpRecovery = 5;  // recovers, so the timed recovery runs
    Frame();
    EXPECT_EQ(Current(), State::PLAY);
    EXPECT_TRUE(Hunter()->Stats()->m_tickEnabled);
    EXPECT_EQ(window, (Lines{"setBossCallButtonState 0"}));
    Frame(40);
    EXPECT_EQ(Enemies().size(), 1u) << "the stage generator never runs";
    // One tick from the frame that entered PLAY plus 40 from the frames after it.
    EXPECT_EQ(mainSkillTicks, 41);
    EXPECT_TRUE(Hunter()->IsHpRecoveryActive());
    EXPECT_TRUE(requests.sent.empty());

    // Leaving PLAY takes the hunter and the main window's limit bar out of play.
    window.clear();
    modes->SetNextState(State::READY, true);
    Frame();
    ASSERT_FALSE(window.empty());
    // Only the first entry is checked, as the rebuild in READY may log more lines after it.
    EXPECT_EQ(window.front(), "setPlaying false");
    EXPECT_FALSE(Hunter()->Stats()->m_tickEnabled);
    EXPECT_EQ(mode->NextState(), State::PLAY) << "READY goes on to PLAY at once";
}

TEST_F(TestModeTest, TheAutomaticBossCallsTheStageBossAndSendsTheRestAway) {
    autoBoss = true;
    VxMonsterNetInfo boss;
    boss.m_monsterCode = BOSS;
    boss.m_level = 1;
    // Set before the mode is entered, so the boss record is in place when the first PLAY frame
    // calls for it.
    modes->SetStageBossMonsterInfo(boss);
    VxTestMode* mode = EnterTest();
    ASSERT_NE(mode, nullptr);
    VxMonsterActor* target = mode->TestMonster();
    ASSERT_NE(target, nullptr);
    window.clear();
    Frame();
    // The target is only told to disappear and is still listed after this frame, which is why two
    // enemies are counted and the boss is the last.
    EXPECT_EQ(target->m_nextState, VxUnitState::DISAPEAR);
    ASSERT_EQ(Enemies().size(), 2u);
    EXPECT_EQ(Enemies().back()->Stats()->m_monsterIndex, BOSS);
    EXPECT_EQ(window, (Lines{"setBossCallButtonState 2"}));
}

TEST_F(TestModeTest, AForcedReadyRebuildsTheTarget) {
    VxTestMode* mode = EnterTest();
    ASSERT_NE(mode, nullptr);
    Frame();
    VxMonsterActor* first = mode->TestMonster();
    ASSERT_NE(first, nullptr);
    // Moved off its spot so that finding (0, 0, 5) again proves a fresh placement.
    first->transform().SetPosition({3, 0, 9});
    modes->SetNextState(State::READY, true);
    Frame();
    // Fetched again because the rebuild replaces the actor; the first pointer must not be used
    // past this point.
    VxMonsterActor* second = mode->TestMonster();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->transform().position(), Vector3(0, 0, 5));
    EXPECT_EQ(Enemies().size(), 1u) << "the old target is gone";
    EXPECT_TRUE(requests.sent.empty());
}

TEST_F(TestModeTest, TheToolActionPlaysOneFrameAfterReadyAndFollowsFromZeroOn) {
    auto* mode = dynamic_cast<VxToolActionMode*>(EnterAndReady(VxGameModeType::TOOL_ACTION));
    ASSERT_NE(mode, nullptr);
    ASSERT_NE(Hunter(), nullptr);
    EXPECT_EQ(Hunter()->transform().position(), Vector3(0, 0, 0));
    EXPECT_FALSE(Hunter()->IsAuto());
    EXPECT_EQ(Current(), State::READY);
    // Unlike the test mode, READY has not yet asked for PLAY here; the next frame does that.
    EXPECT_EQ(mode->NextState(), State::READY);
    // Starts behind the threshold, so the four frames at z -2 show the camera staying put before
    // the move to exactly 0 starts it.
    Hunter()->transform().SetPosition({0, 0, -2});
    Hunter()->Stats()->m_hpRecovery = 5;  // recovers, so the timed recovery runs
    Frame();
    EXPECT_EQ(Current(), State::PLAY);
    EXPECT_EQ(Hunter()->m_nextState, VxUnitState::SPAWN);
    EXPECT_FALSE(Following());
    Frame(3);
    EXPECT_FALSE(Following());
    Hunter()->transform().SetPosition({0, 0, 0});
    Frame();
    EXPECT_TRUE(Following());
    EXPECT_TRUE(Enemies().empty());
    EXPECT_TRUE(requests.sent.empty());
    EXPECT_TRUE(Hunter()->Stats()->m_tickEnabled);
    EXPECT_TRUE(Hunter()->IsHpRecoveryActive());
    // 1 + 3 + 1 frames, counting the one that entered PLAY.
    EXPECT_EQ(mainSkillTicks, 5) << "every PLAY frame ticks the skill cells";

    // Leaving PLAY takes the hunter out of play.
    modes->SetNextState(State::READY, true);
    Frame();
    EXPECT_EQ(Current(), State::READY);
    EXPECT_FALSE(Hunter()->Stats()->m_tickEnabled);
}

}  // namespace

#endif
