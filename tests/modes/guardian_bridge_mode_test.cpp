// The guarded-bridge battle: the entry builds both champions, nexuses and towers on their spots with
// stats from the stage row and the settings (percents, reductions by attacker kind, the hit table
// entries of each kind); READY asks for the run and waits for the answer, which starts the waves at once
// and PLAY 2 s plus the champion wait later; the end test (enemy nexus first, then own nexus or the
// time), the leave request 2 s later; the minion rounds and waves; the lane's position marks.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "actors/bridge_hunter_actor.h"
#include "actors/bridge_monster_actor.h"
#include "guardian_bridge_fixture.h"

namespace bridge_test {
namespace {

using M = VxGameModeState;
using engine::Vector3;

// Every battle test drives the mode through the fixture's Enter and Frame. Start adds the two
// steps that follow the entry, the forced READY and the server's answer, and stops there: no frame
// has run since the answer, so the next Frame is frame 1 of the first wave and of the wait for
// PLAY. At 0.25 s a frame, four frames make a second, which is how the frame counts below are
// derived.
class GuardianBridgeModeTest : public BridgeFixture {
protected:
    // READY forced as the scene does, and the server's answer.
    void Start(const Tuning& tuning = {}) {
        Enter(tuning);
        mode->SetNextState(M::READY, true);
        // SetNextState only requests the state; the mode's tick makes the change. Without this
        // frame the answer would arrive before READY was entered.
        Frame();
        ASSERT_EQ(mode->CurrentState(), M::READY);
        mode->StartBattle();
    }
    // Frames until the mode is in the state; the frames used.
    int FramesUntil(M state, int limit) {
        // The state is looked at only after a frame has run, so the result is at least 1 even if
        // the mode was already in the state. Frames a caller ran beforehand are not included and
        // must be added by the caller.
        for (int i = 1; i <= limit; ++i) {
            Frame();
            if (mode->CurrentState() == state) return i;
        }
        ADD_FAILURE() << "never reached " << ToString(state);
        // ADD_FAILURE does not end the test, so callers compare the result with 0 in an ASSERT to
        // stop there.
        return -1;
    }
    // Sets the state field directly, with no damage and no frame run, so a test can kill several
    // units and have the mode meet all the deaths in the same tick. A null unit fails the
    // assertion and returns before it is dereferenced.
    static void Kill(VxUnitActor* unit) {
        ASSERT_NE(unit, nullptr);
        unit->m_currentState = VxUnitState::DIE;
    }
};

TEST_F(GuardianBridgeModeTest, TheEntryBuildsTheLaneUnitsFromTheStageRowAndTheSettings) {
    Enter();
    ASSERT_NE(mode->m_myChamp.get(), nullptr);
    ASSERT_NE(mode->m_enemyChamp.get(), nullptr);
    ASSERT_NE(mode->m_myNexus.get(), nullptr);
    ASSERT_NE(mode->m_enemyNexus.get(), nullptr);
    ASSERT_NE(mode->m_firstEnemyTower.get(), nullptr);
    EXPECT_EQ(mode->m_limitTime, 300.0f);
    EXPECT_EQ(actors->GetUnitsByTeamUnitType(1, VxUnitType::TOWER).size(), 3u);
    EXPECT_EQ(actors->GetUnitsByTeamUnitType(2, VxUnitType::TOWER).size(), 3u);
    EXPECT_EQ(mode->m_myNexus->m_unitType, VxUnitType::GUARDIAN);
    EXPECT_EQ(mode->m_enemyNexus->m_unitType, VxUnitType::GUARDIAN);
    EXPECT_TRUE(Minions(1).empty()) << "no minion before the run is accepted";

    // Lane units: attack and HP are the settings' percents of the stage row's values of the kind.
    struct Case {
        const char* name;
        VxUnitActor* unit;
        double attack, maxHp;
        float attackSpeed;
        VxAttackerKind kind;
        double minionReduce, towerReduce, champReduce;
        // The order is that of the comparison in the loop: champion, tower and minion against a
        // minion; champion and minion against a tower; champion and minion against a nexus; tower
        // and minion against a champion. A unit carries only the entries in which its own kind is
        // the one being hit, and the rest stay 0.
        std::vector<double> hits;  // entries 0..8
        Vector3 at;
    };
    // The own side has 100 percent, the enemy side 50, with HP percents tripled for a nexus and
    // doubled for a tower. Own nexus: 40 attack, 300 percent of 400 = 1200 HP. Enemy nexus: 50
    // percent of 40 = 20 and 150 percent of 400 = 600. Enemy tower: 50 percent of 20 = 10 and 100
    // percent of 200 = 200. The enemy side is mirrored around z 200, so its nexus stands at 200 +
    // 10 and its first tower at 200 - 40.
    const std::vector<Case> cases = {
        {"own nexus",
         mode->m_myNexus.get(),
         40,
         1200,
         0.5f,
         VxAttackerKind::NORMAL,
         14,
         0,
         18,
         {0, 0, 0, 0, 0, 26, 27, 0, 0},
         {0, 0, -10}},
        {"enemy nexus at 50 and 150 percent",
         mode->m_enemyNexus.get(),
         20,
         600,
         0.5f,
         VxAttackerKind::NORMAL,
         14,
         0,
         18,
         {0, 0, 0, 0, 0, 26, 27, 0, 0},
         {0, 0, 210}},
        {"first enemy tower",
         mode->m_firstEnemyTower.get(),
         10,
         200,
         0,
         VxAttackerKind::TOWER,
         12,
         0,
         0,
         {0, 0, 0, 24, 25, 0, 0, 0, 0},
         {0, 0, 160}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.unit, nullptr);
        const VxUnitStats* s = c.unit->Stats();
        ASSERT_NE(s, nullptr);
        EXPECT_DOUBLE_EQ(s->m_baseAttack, c.attack);
        EXPECT_DOUBLE_EQ(s->GetMaxHp(), c.maxHp);
        // The settings text gives towers an attack speed of 0; for them the resulting value is
        // left unchecked.
        if (c.attackSpeed > 0) {
            EXPECT_FLOAT_EQ(s->m_attackSpeed, c.attackSpeed);
        }
        EXPECT_EQ(c.unit->AttackerType(), c.kind);
        // The reductions follow the attacker: 14 and 18 are the settings' minionToNexusReduce and
        // champToNexusReduce, 12 is minionToTowerReduce. The settings have no tower-to-nexus or
        // tower-to-tower value, so those stay 0.
        EXPECT_DOUBLE_EQ(s->m_minionDamageReduce, c.minionReduce);
        EXPECT_DOUBLE_EQ(s->m_towerDamageReduce, c.towerReduce);
        EXPECT_DOUBLE_EQ(s->m_champDamageReduce, c.champReduce);
        const VxBridgeDamagePercents& h = s->m_bridgeDamagePercents;
        EXPECT_EQ((std::vector<double>{h.m_champToMinion, h.m_towerToMinion, h.m_minionToMinion,
                                       h.m_champToTower, h.m_minionToTower, h.m_champToNexus,
                                       h.m_minionToNexus, h.m_towerToChamp, h.m_minionToChamp}),
                  c.hits);
        const Vector3 p = c.unit->transform().position();
        EXPECT_NEAR(p.x, c.at.x, 1e-4);
        EXPECT_NEAR(p.z, c.at.z, 1e-4) << "exactly on the spot";
        // The settings' wind value, 3, is the one that arrives as THUNDER resistance.
        EXPECT_FLOAT_EQ(s->GetElementResist(VxElementType::THUNDER), 3);
        EXPECT_FLOAT_EQ(s->GetElementResist(VxElementType::DARK), 5);
    }

    // Champions.
    const VxUnitStats* own = mode->m_myChamp->Stats();
    const VxUnitStats* enemy = mode->m_enemyChamp->Stats();
    ASSERT_NE(own, nullptr);
    ASSERT_NE(enemy, nullptr);
    EXPECT_EQ(own->m_teamIndex, 1);
    EXPECT_EQ(enemy->m_teamIndex, 2);
    EXPECT_EQ(own->m_unitId, 0) << "the own champion's id is 0 after set-up";
    EXPECT_DOUBLE_EQ(own->m_champToChampDamageReduce, 17);
    EXPECT_DOUBLE_EQ(enemy->m_champToChampDamageReduce, 0) << "only the own champion has it";
    for (const VxUnitStats* s : {own, enemy}) {
        EXPECT_DOUBLE_EQ(s->m_minionDamageReduce, 11);
        EXPECT_DOUBLE_EQ(s->m_towerDamageReduce, 16);
        EXPECT_DOUBLE_EQ(s->m_bridgeDamagePercents.m_towerToChamp, 28);
        EXPECT_DOUBLE_EQ(s->m_bridgeDamagePercents.m_minionToChamp, 29);
        // A champion is the attacker in this entry, not the unit hit, so its own table leaves it
        // at 0.
        EXPECT_DOUBLE_EQ(s->m_bridgeDamagePercents.m_champToMinion, 0);
        EXPECT_FLOAT_EQ(s->GetElementResist(VxElementType::FIRE), 1);
    }
    EXPECT_EQ(mode->m_myChamp->AttackerType(), VxAttackerKind::CHAMP);
    EXPECT_EQ(mode->m_enemyChamp->AttackerType(), VxAttackerKind::CHAMP);
    // The enemy champion: the stage row's attack and HP as they are, full HP, move speed 8 plus 4.
    EXPECT_DOUBLE_EQ(enemy->GetMaxHp(), 300);
    // The settings text gives champions 999 percent, which would turn 300 into 2997. Finding 300
    // shows that these percents are not applied to the enemy champion.
    EXPECT_DOUBLE_EQ(enemy->m_hp, 300);
    EXPECT_FLOAT_EQ(enemy->m_moveSpeed, 8);
    EXPECT_FLOAT_EQ(enemy->m_extraMoveSpeed, 4);
    EXPECT_NE(enemy->m_unitId, 0) << "the enemy champion keeps its id";
    // Each champion marches on the opposing nexus.
    EXPECT_EQ(mode->m_myChamp->NexusActor(), mode->m_enemyNexus.get());
    EXPECT_EQ(mode->m_enemyChamp->NexusActor(), mode->m_myNexus.get());
    // The hold position is the opposing nexus's spot: z 210 for the own champion, z -10 for the
    // enemy one.
    EXPECT_NEAR(mode->m_myChamp->m_holdPos.z, 210, 1e-4);
    EXPECT_NEAR(mode->m_enemyChamp->m_holdPos.z, -10, 1e-4);
    EXPECT_NEAR(mode->m_enemyChamp->transform().position().z, 200, 1e-4);
}

TEST_F(GuardianBridgeModeTest, ReadyWaitsForTheAnswerThenWavesStartAtOnceAndPlayFollows) {
    Enter({.melee = 2, .range = 0, .groupRegen = 30, .regen = 1, .champWait = 3});
    mode->SetNextState(M::READY, true);
    Frame();
    ASSERT_EQ(mode->CurrentState(), M::READY);
    EXPECT_EQ(mode->requests, (std::vector<std::string>{"ready 1"}));
    // Eight frames are 2 s, long enough for a wave or a state change to show if the mode did not
    // wait.
    for (int i = 0; i < 8; ++i) Frame();
    EXPECT_EQ(mode->CurrentState(), M::READY) << "no answer: the mode waits";
    EXPECT_TRUE(Minions(1).empty()) << "no wave before the answer";

    mode->StartBattle();
    Frame();
    // Two melee minions on two minion spots fill a single round, so the whole wave is there at
    // once.
    EXPECT_EQ(Minions(1).size(), 2u) << "the first wave in the first update after the answer";
    EXPECT_EQ(Minions(2).size(), 2u);
    // 2 s, then the champion wait of 3 s: PLAY 5 s after the answer (20 frames of 0.25 s).
    const int frames = FramesUntil(M::PLAY, 40);
    // The one added is the frame run just after StartBattle, which FramesUntil did not count. 2 s
    // + 3 s = 5 s, or 20 frames.
    EXPECT_EQ(frames + 1, 20) << "the request lands in the routine phase at 5 s, the mode's tick changes";
    EXPECT_FLOAT_EQ(mode->m_limitTime, 300 - kDt) << "the entering frame's update counts";
    EXPECT_TRUE(mode->m_myChamp->Stats()->m_tickEnabled) << "in play";
    EXPECT_TRUE(mode->m_enemyChamp->Stats()->m_tickEnabled);
    Frame();
    EXPECT_FLOAT_EQ(mode->m_limitTime, 300 - 2 * kDt) << "the limit time runs only in PLAY";
}

TEST_F(GuardianBridgeModeTest, MinionRoundsFillTheSpotsThenWaitAndWavesOverlap) {
    // Three melee minions on two spots need two rounds, 2 and then 1, and the two ranged ones a
    // third. With rounds 1 s apart and waves 2 s apart, wave 2 begins while wave 1 is still
    // running. The champion wait of 100 s keeps PLAY out of the test.
    Start({.melee = 3, .range = 2, .groupRegen = 2, .regen = 1, .champWait = 100});
    // Round 1 (2 melee) at once, round 2 (1 melee, first spot) after 1 s, the ranged round after 2 s.
    Frame();
    EXPECT_EQ(Minions(1).size(), 2u);
    for (int i = 0; i < 4; ++i) Frame();  // 1 s
    EXPECT_EQ(Minions(1).size(), 3u);
    const std::vector<VxUnitActor*> after2 = Minions(1);
    for (int i = 0; i < 3; ++i) Frame();  // 1.75 s: the next wave is not due yet
    EXPECT_EQ(Minions(1).size(), 3u);
    Frame();  // 2 s: the ranged round of wave 1 and wave 2's first melee round together
    // 3 melee of wave 1, its 2 ranged and the first 2 melee of wave 2 make 7.
    EXPECT_EQ(Minions(1).size(), 7u) << "two waves of one side run together";
    EXPECT_EQ(Minions(2).size(), 7u);

    for (VxUnitActor* unit : Minions(1)) {
        auto* minion = dynamic_cast<VxBridgeMonsterActor*>(unit);
        ASSERT_NE(minion, nullptr);
        EXPECT_EQ(minion->NexusActor(), mode->m_enemyNexus.get()) << "own minions march on the enemy nexus";
        EXPECT_EQ(minion->AttackerType(), VxAttackerKind::MINION);
        const VxUnitStats* s = minion->Stats();
        EXPECT_DOUBLE_EQ(s->m_baseAttack, 10);
        EXPECT_DOUBLE_EQ(s->GetMaxHp(), 100);
        // The settings' minionSpeed of 0.75 does not replace the base speed of 5 but is kept
        // beside it as the extra speed.
        EXPECT_FLOAT_EQ(s->m_moveSpeed, 5);
        EXPECT_FLOAT_EQ(s->m_extraMoveSpeed, 0.75f);
        EXPECT_DOUBLE_EQ(s->m_minionDamageReduce, 13);
        EXPECT_DOUBLE_EQ(s->m_towerDamageReduce, 15);
        EXPECT_DOUBLE_EQ(s->m_bridgeDamagePercents.m_champToMinion, 21);
        EXPECT_DOUBLE_EQ(s->m_bridgeDamagePercents.m_towerToMinion, 22);
        EXPECT_DOUBLE_EQ(s->m_bridgeDamagePercents.m_minionToMinion, 23);
        EXPECT_DOUBLE_EQ(s->m_bridgeDamagePercents.m_champToTower, 0);
        const Vector3 p = minion->transform().position();
        // Minions are scattered around their spot, up to 2 along x and 1 along z, so the test
        // accepts a range around the spots at x -3 and 3, z 5.
        EXPECT_TRUE(std::fabs(p.x - 3) <= 2 || std::fabs(p.x + 3) <= 2) << p.x;
        EXPECT_LE(std::fabs(p.z - 5), 1) << p.z;
        EXPECT_EQ(p.y, 0) << "at the spot's height";
        EXPECT_NEAR(minion->m_holdPos.z, p.z + 210, 1e-3) << "210 ahead along the spot's facing";
        EXPECT_NEAR(minion->m_holdPos.x, p.x, 1e-3);
    }
    for (VxUnitActor* unit : Minions(2)) {
        auto* minion = dynamic_cast<VxBridgeMonsterActor*>(unit);
        ASSERT_NE(minion, nullptr);
        EXPECT_EQ(minion->NexusActor(), mode->m_myNexus.get());
        EXPECT_DOUBLE_EQ(minion->Stats()->m_baseAttack, 5) << "the enemy side's 50 percent";
        // Enemy spots face -z, so 210 ahead means a smaller z here.
        EXPECT_NEAR(minion->m_holdPos.z, minion->transform().position().z - 210, 1e-3);
    }
}

TEST_F(GuardianBridgeModeTest, NoMeleeStartsWithTheRangedRoundAtOnce) {
    // A wave without melee must not spend a round interval on an empty round. The 100 s between
    // waves rules out a second wave, so the count after 2 s, twice the round interval, can only
    // grow through an extra round of this one.
    Start({.melee = 0, .range = 1, .groupRegen = 100, .regen = 1, .champWait = 100});
    Frame();
    ASSERT_EQ(Minions(1).size(), 1u);
    for (int i = 0; i < 8; ++i) Frame();
    EXPECT_EQ(Minions(1).size(), 1u) << "one ranged minion, no other round";
}

TEST_F(GuardianBridgeModeTest, TheEndTestDecidesAndTheLeaveFollowsTwoSecondsLater) {
    // The flags are applied together before a single frame, so the rows with two flags pin the
    // order of the end test: a fallen enemy nexus wins even if the own nexus or the time goes in
    // the same tick.
    struct Case {
        const char* name;
        bool enemyNexusDies, ownNexusDies, timeUp;
        M state;
        const char* leave;
    };
    const std::vector<Case> cases = {
        {"the enemy nexus falls", true, false, false, M::CLEAR, "leave VICTORY 1"},
        {"the own nexus falls", false, true, false, M::FAIL, "leave DEFEAT 1"},
        {"the time runs out", false, false, true, M::FAIL, "leave DEFEAT 1"},
        {"the enemy nexus falls as the time runs out", true, false, true, M::CLEAR, "leave VICTORY 1"},
        {"both nexuses fall in one frame", true, true, false, M::CLEAR, "leave VICTORY 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one mode and one actor manager. Units left from the previous case would
        // be counted by Minions, and old requests would remain in the list checked below.
        actors->Clear(false);
        mode->Stop();
        mode->requests.clear();
        // Waves every 0.5 s and rounds every 0.25 s make sure that a wave started after the end
        // test would show within the frames waited below.
        Start({.melee = 2, .range = 0, .groupRegen = 0.5f, .regen = 0.25f, .champWait = 0});
        ASSERT_GT(FramesUntil(M::PLAY, 20), 0);
        if (c.enemyNexusDies) Kill(mode->m_enemyNexus.get());
        if (c.ownNexusDies) Kill(mode->m_myNexus.get());
        // One frame's worth of time is left, so the next tick brings the limit to 0.
        if (c.timeUp) mode->m_limitTime = kDt;
        Frame();  // the end test fires; the waves stop
        EXPECT_EQ(mode->NextState(), c.state);
        EXPECT_FALSE(mode->m_myChamp->IsUsingRevive());
        EXPECT_FALSE(mode->m_enemyChamp->IsUsingRevive());
        // Taken after the frame of the end test, because that frame may still have placed minions
        // before the waves stopped.
        const std::size_t minions = Minions(1).size();
        Frame();
        EXPECT_EQ(mode->CurrentState(), c.state);
        EXPECT_FALSE(mode->m_myChamp->Stats()->m_tickEnabled) << "out of play";
        for (int i = 0; i < 7; ++i) Frame();  // 1.75 s after CLEAR or FAIL was entered
        EXPECT_EQ(Minions(1).size(), minions) << "no minion after the end test";
        EXPECT_EQ(mode->requests.back(), "ready 1") << "nothing before 2 s";
        Frame();  // 2 s
        EXPECT_EQ(mode->requests.back(), c.leave);
    }
}

TEST_F(GuardianBridgeModeTest, TheLanePositionMarkCountsOnlyTheDistanceAlongZ) {
    // The mark is (200 - |z - target|) / 200. Overshooting lowers it again, 250 against 200 giving
    // 150 / 200 = 0.75, and nothing clamps it: -20 against 200 gives -20 / 200 = -0.1.
    struct Case {
        float z, target, mark;
    };
    for (const Case& c : {Case{0, 200, 0}, Case{200, 200, 1}, Case{100, 200, 0.5f}, Case{250, 200, 0.75f},
                          Case{-20, 200, -0.1f}, Case{200, 0, 0}}) {
        EXPECT_FLOAT_EQ(VxGuardianBridgeMode::PositionMark(c.z, c.target), c.mark)
            << c.z << " to " << c.target;
    }
}

TEST_F(GuardianBridgeModeTest, ARefusedSettingsFileStopsTheEntryBeforeAnyUnit) {
    mode->settingsText = "<test><stage level=\"1\"/></test>";
    ExpectError(
        "the battle settings are refused: test/test_guardian_bridge: line 1: \"stage\" lacks "
        "\"minionMeleeCount\"");
    // The routine is started directly because the fixture's Enter would overwrite settingsText
    // with a complete text.
    engine::RoutineHandle run = mode->StartRoutine(mode->OnEnter());
    ASSERT_GE(RunUntil([&] { return !run.running(); }, 10, kDt), 0);
    EXPECT_EQ(mode->m_myChamp.get(), nullptr);
    EXPECT_EQ(mode->m_myNexus.get(), nullptr);
    EXPECT_TRUE(actors->GetUnitsByTeamIdx(1).empty());
    // Played on regardless, it reports no result for a battle that was never built.
    mode->SetNextState(M::PLAY, true);
    // Twelve frames are 3 s, longer than the 2 s between a result and its leave request, so a
    // request would have been recorded by then.
    for (int i = 0; i < 12; ++i) Frame();
    EXPECT_EQ(mode->CurrentState(), M::PLAY);
    EXPECT_TRUE(mode->requests.empty());
}

TEST_F(GuardianBridgeModeTest, TheCameraFollowsTheFirstLivingOfOwnChampionEnemyChampionOwnMinion) {
    Start({.melee = 1, .range = 0, .groupRegen = 100, .regen = 1, .champWait = 100});
    // No frame runs between these checks: the target is worked out from the units' present states
    // on each call.
    EXPECT_EQ(mode->CameraTarget(), mode->m_myChamp.get());
    Kill(mode->m_myChamp.get());
    EXPECT_EQ(mode->CameraTarget(), mode->m_enemyChamp.get()) << "own champion dead, enemy alive";
    Kill(mode->m_enemyChamp.get());
    // With nobody alive to follow, the target falls back to the own champion instead of becoming
    // null.
    EXPECT_EQ(mode->CameraTarget(), mode->m_myChamp.get()) << "both dead, no own minion yet";
    Frame();  // the first wave
    const std::vector<VxUnitActor*> own = Minions(1);
    ASSERT_EQ(own.size(), 1u);
    EXPECT_EQ(mode->CameraTarget(), own.front()) << "both dead: the own lane minion";
}

TEST_F(GuardianBridgeModeTest, GivingUpStopsTheClocksAndTheNewWavesButRunningRoundsFinish) {
    // Wave 1: rounds of 2 at frames 1, 9 and 17 after the answer; wave 2 would start at frame 13;
    // PLAY comes at frame 9 (2 s, then a zero wait that resumes the next frame).
    Start({.melee = 6, .range = 0, .groupRegen = 3, .regen = 2, .champWait = 0});
    ASSERT_EQ(FramesUntil(M::PLAY, 20), 9);
    // The rounds of frames 1 and 9 have been placed; the one of frame 17 is still to come when the
    // battle is given up.
    EXPECT_EQ(Minions(1).size(), 4u);
    mode->SetNextState(M::GIVE_UP);
    Frame();
    ASSERT_EQ(mode->CurrentState(), M::GIVE_UP);
    EXPECT_FALSE(mode->m_myChamp->Stats()->m_tickEnabled) << "PLAY_EXIT took the champions out of play";
    EXPECT_FALSE(mode->m_enemyChamp->Stats()->m_tickEnabled);
    // Read once GIVE_UP is current, so the comparison after the loop covers only frames spent in
    // that state.
    const float limit = mode->m_limitTime;
    const float wave = mode->m_waveTimer;
    for (int i = 0; i < 16; ++i) Frame();  // to frame 26
    EXPECT_EQ(mode->m_limitTime, limit);
    EXPECT_EQ(mode->m_waveTimer, wave);
    // Frame 26 lies past frame 17, the last round of wave 1. A second wave from frame 13 would
    // have added rounds at frames 13 and 21, making 10.
    EXPECT_EQ(Minions(1).size(), 6u) << "the running wave's last round, and no second wave";
    EXPECT_EQ(Minions(2).size(), 6u);
}

TEST_F(GuardianBridgeModeTest, ARebuildInPlaceReadsTheSettingsLevelsStageAndReEntersReadyOnlyFromPlay) {
    Start({.melee = 1, .range = 0, .groupRegen = 100, .regen = 1, .champWait = 0});
    // In READY: the rebuild asks for READY again, which is not entered again: no new request.
    mode->ResetGuardianBridge();
    Frame();
    EXPECT_EQ(mode->CurrentState(), M::READY);
    EXPECT_EQ(mode->requests, (std::vector<std::string>{"ready 1"}));
    ASSERT_NE(mode->m_enemyChamp.get(), nullptr);
    // The entry used stage row 1, where the champion has 300 HP. The rebuild takes the level from
    // the settings text, 2, whose row doubles HP to 600.
    EXPECT_DOUBLE_EQ(mode->m_enemyChamp->Stats()->GetMaxHp(), 600)
        << "the stage row of the settings' level 2";
    // Enemy tower HP is 100 percent of the doubled 400; row 1 gave 200.
    EXPECT_DOUBLE_EQ(mode->m_firstEnemyTower->Stats()->GetMaxHp(), 400) << "tower HP 400 at 100 percent";
    EXPECT_EQ(mode->m_limitTime, 300.0f);

    // The earlier answer's start routine still brings PLAY.
    ASSERT_GT(FramesUntil(M::PLAY, 20), 0);
    mode->ResetGuardianBridge();
    Frame();
    EXPECT_EQ(mode->CurrentState(), M::READY);
    // The request still carries the entered stage, 1, although the units were rebuilt from row 2.
    EXPECT_EQ(mode->requests, (std::vector<std::string>{"ready 1", "ready 1"}))
        << "READY entered again from PLAY";
    EXPECT_FALSE(mode->m_isStarted);
}

TEST_F(GuardianBridgeModeTest, TheTickShowsBothChampionsPositionMarksOnAnOpenHud) {
    std::vector<std::pair<int, float>> marks;
    std::vector<float> limits;
    // The links are shared by all modes, and the functions set here capture this test's locals by
    // reference. The fixture's TearDown empties the links so that none of them outlives the test
    // in use.
    VxGuardianBridgeHudLinks& hud = VxGuardianBridgeMode::HudLinks();
    hud.isOpen = [] { return true; };
    hud.setPositionMark = [&](std::int32_t team, float mark) { marks.emplace_back(team, mark); };
    hud.setLimitTime = [&](float seconds) { limits.push_back(seconds); };
    Start({.melee = 0, .range = 0, .groupRegen = 100, .regen = 1, .champWait = 0});
    mode->m_myChamp->transform().SetPosition({0, 0, 150});
    mode->m_enemyChamp->transform().SetPosition({0, 0, 20});
    // Start has already run a frame with these links in place; its marks are dropped so that the
    // next frame's two are the only ones.
    marks.clear();
    Frame();
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_EQ(marks[0].first, 1);
    EXPECT_FLOAT_EQ(marks[0].second, 0.75f) << "(200 - |150 - 200|) / 200";
    EXPECT_EQ(marks[1].first, 2);
    EXPECT_FLOAT_EQ(marks[1].second, 0.9f) << "(200 - |20 - 0|) / 200";
    EXPECT_TRUE(limits.empty()) << "no limit time before PLAY";
    ASSERT_GT(FramesUntil(M::PLAY, 20), 0);
    ASSERT_FALSE(limits.empty());
    // The frame that enters PLAY already counts down before the value is shown, hence 299.75.
    EXPECT_FLOAT_EQ(limits.back(), 300 - kDt);
}

TEST_F(GuardianBridgeModeTest, ASecondEntryStartsTheClocksAndTheSettingsAfresh) {
    // The wave size and wave interval differ from those of the second entry, so settings kept from
    // the first would be noticed.
    Start({.melee = 1, .range = 0, .groupRegen = 7, .regen = 1, .champWait = 0});
    ASSERT_GT(FramesUntil(M::PLAY, 20), 0);
    Frame();
    // Both clocks must have moved before the second entry, or finding them at their starting
    // values afterwards would prove nothing.
    ASSERT_LT(mode->m_limitTime, 300.0f);
    ASSERT_GT(mode->m_waveTimer, 0.0f);
    mode->StartRoutine(mode->OnExit());
    actors->Clear(false);
    Enter({.melee = 4, .range = 0, .groupRegen = 9, .regen = 1, .champWait = 0});
    EXPECT_EQ(mode->m_limitTime, 300.0f);
    EXPECT_EQ(mode->m_waveTimer, 0.0f);
    EXPECT_EQ(mode->m_settingInfo.m_minionMeleeCount, 4);
    EXPECT_FLOAT_EQ(mode->m_settingInfo.m_minionGroupRegenTime, 9);
}

TEST_F(GuardianBridgeModeTest, TheWorldBossResultOpensTwoSecondsLater) {
    // Checked before the link is replaced by the counter below; an unset function would make this
    // false.
    ASSERT_TRUE(VxGuardianBridgeMode::HudLinks().showWorldBossResult) << "installed with the game's links";
    int shown = 0;
    VxGuardianBridgeMode::HudLinks().showWorldBossResult = [&] { ++shown; };
    mode->ShowWorldBossResult();
    // Seven frames are 1.75 s; the eighth completes the 2 s. No battle has been entered, so the
    // delay does not depend on one.
    for (int i = 0; i < 7; ++i) Frame();
    EXPECT_EQ(shown, 0);
    Frame();
    EXPECT_EQ(shown, 1);
}

TEST_F(GuardianBridgeModeTest, TheShippedSettingsBuildTheBattle) {
    // settingsText stays empty, which makes LoadSettings read the shipped file. The fixture's
    // Enter would fill it in, so the entry routine is run directly.
    engine::RoutineHandle run = mode->StartRoutine(mode->OnEnter());
    ASSERT_GE(RunUntil([&] { return !run.running(); }, 10, kDt), 0);
    ASSERT_NE(mode->m_myNexus.get(), nullptr);
    ASSERT_NE(mode->m_enemyNexus.get(), nullptr);
    // Only positive values are asked for, so retuning the shipped numbers does not break the test,
    // while a missing or zero percent does.
    EXPECT_GT(mode->m_myNexus->Stats()->GetMaxHp(), 0);
    EXPECT_GT(mode->m_firstEnemyTower->Stats()->GetMaxHp(), 0);
    EXPECT_GT(mode->m_settingInfo.m_minionGroupRegenTime, 0);
}

}  // namespace
}  // namespace bridge_test
