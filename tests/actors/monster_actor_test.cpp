// The monster actor: the hunt of a moving hunter through its states, the reserved skill's range and
// choice, the blow table, the guarded-bridge reduction, the patrol square, the rage turn, and the death
// with its drops, its kill report and its way back to the pool.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "actors/item_actor.h"
#include "core/base/build_config.h"
#include "core/base/setting_manager.h"
#include "monster_fixture.h"

namespace {

using monster_test::MonsterFixture;
using monster_test::S;
using monster_test::Vector3;

// GoogleTest makes a new fixture object and runs SetUp for each test, so a hunter or monster
// pointer is good for one test only. The empty class gives these tests a suite name of their own.
class MonsterActorTest : public MonsterFixture {};

// Runs the loop by frames of 0.05 s and compares whole lists of entered states, so an extra state
// between two expected ones fails as well as a missing one.
TEST_F(MonsterActorTest, AMovingHunterIsTracedAttackedAndLetGo) {
    VxHunterActor* hunter = Hunter({0, 0, 10});
    VxMonsterActor* monster = Monster(kMonster, {0, 0, 0});
    ASSERT_NE(monster, nullptr);
    EXPECT_EQ(monster->m_unitType, VxUnitType::MONSTER);
    EXPECT_FLOAT_EQ(monster->m_effectScale, 1.5f);  // the row's object scale
    EXPECT_FLOAT_EQ(monster->m_headupHeight, 2.5f);
    monster->SetNextState(S::STAND);

    // The hunter walks away at 1 per second; the monster runs at 2.5 and stops within 1.5 + 0.5.
    std::vector<S> seen;
    // The gap closes by 2.5 - 1 = 1.5 per second, so going from 10 down to 2 takes about 5.3 s, or
    // 107 frames. The limit of 200 ends the loop if the monster does not arrive.
    for (int i = 0; i < 200 && monster->GetState() != S::ATTACK_READY; ++i) {
        hunter->transform().SetPosition(hunter->Position() + Vector3{0, 0, 0.05f});
        Frame(monster, 0.05f);
        // Notes changes only: many frames of TRACE give one entry.
        if (seen.empty() || seen.back() != monster->GetState()) seen.push_back(monster->GetState());
    }
    EXPECT_EQ(seen, (std::vector<S>{S::STAND, S::TRACE, S::ATTACK_READY}));
    EXPECT_EQ(monster->TargetUnit(), hunter);
    // While both move, one frame shortens the gap by 0.075. A monster that stops on the first
    // frames inside 2.0 is therefore still more than 1.8 away.
    const float gap = hunter->Position().z - monster->Position().z;
    EXPECT_LE(gap, 2.0f);
    EXPECT_GT(gap, 1.8f);  // it stopped as soon as it reached, not on top of the hunter

    // The hit timer has run on the way (1 s at attack speed 1): the attack follows, with the base
    // slot's action from the row's folder and its cool time started.
    ASSERT_TRUE(RunUntil(monster, S::ATTACK, 30));
    EXPECT_EQ(monster->m_lastActionFolder, "monster_mon_orc");
    EXPECT_EQ(monster->m_lastActionName, "attack_01");
    // SkillRow gives the slot a cool time of 2, so it cannot be ready again on the frame that
    // starts the attack.
    EXPECT_FALSE(monster->BaseSkill().IsReady());
    EXPECT_FALSE(monster->IsCastingSkill());

    // Still in range when the action ends: ready again.
    seen.clear();
    // RunUntil does not note the starting state, so the single entry proves that ATTACK led to
    // ATTACK_READY without a STAND between them.
    ASSERT_TRUE(RunUntil(monster, S::ATTACK_READY, 60, &seen));
    EXPECT_EQ(seen, (std::vector<S>{S::ATTACK_READY}));

    // The hunter steps away during the next attack: the monster stands, then traces again.
    ASSERT_TRUE(RunUntil(monster, S::ATTACK, 30));
    // At 30 the hunter is far outside the reach of 2, so the end of the action leads through STAND
    // instead of back to ATTACK_READY.
    hunter->transform().SetPosition(Vector3{0, 0, 30});
    seen.clear();
    ASSERT_TRUE(RunUntil(monster, S::TRACE, 80, &seen));
    EXPECT_EQ(seen, (std::vector<S>{S::STAND, S::TRACE}));
}

TEST_F(MonsterActorTest, BeforeItsHitIsReadyAMonsterFollowsAHunterThatLeavesUnlessItsSkillWaitsInPlace) {
    // Both passes take the same steps and differ in the skill's no-trace flag. Each files its own
    // skill key and monster id, so neither depends on the row of the other.
    for (bool noTrace : {false, true}) {
        SCOPED_TRACE(noTrace ? "no-trace skill" : "plain skill");
        VxHunterActor* hunter = Hunter({0, 0, 1.5f});
        SkillRow(noTrace ? "T_WAIT" : "T_GO", "attack_01", 0, noTrace);
        VxMonsterData* row = MonsterRow(noTrace ? 911 : 910, "", "", VxMonsterRarity::NORMAL,
                                        "monster_mon_orc", "mon_orc", noTrace ? "T_WAIT" : "T_GO");
        VxMonsterActor* monster = Monster(row->id);
        ASSERT_NE(monster, nullptr);
        monster->SetTargetUnit(hunter);
        monster->SetStateImmediate(S::ATTACK_READY);
        // With the ready flag and the timer both cleared, no attack can come in the next two
        // frames (0.5 s against a hit time of 1 s). What is left is the choice between following
        // and waiting.
        monster->m_isHitReady = false;
        monster->m_isHitTimer = false;
        hunter->transform().SetPosition(Vector3{0, 0, 8});
        // Two frames, because a state asked for in one tick may be entered only in the next.
        Frame(monster);
        Frame(monster);
        EXPECT_EQ(monster->GetState(), noTrace ? S::ATTACK_READY : S::TRACE);
        monster->m_isHitReady = true;
        monster->SetStateImmediate(S::ATTACK_READY);
        Frame(monster);
        Frame(monster);
        EXPECT_EQ(monster->GetState(), S::ATTACK);  // a ready hit attacks, whatever the range
        // Both units must go before the next pass, which makes a new hunter and names it the
        // manager's own actor.
        manager->Clear(false);
    }
}

TEST_F(MonsterActorTest, TheReservedSkillsRangeAndSlotCountOnlyWhileSkillsAreAllowed) {
    VxHunterActor* hunter = Hunter({0, 0, 5});
    // The base skill T_HIT has range 0, which leaves the block's attack range of 1.5 in force. A
    // range above 0, as here, takes its place once the slot is reserved.
    VxSkillData* far = SkillRow("T_FAR", "attack_01", 6, false);
    VxMonsterActor* monster = Monster();
    ASSERT_NE(monster, nullptr);
    monster->SetTargetUnit(hunter);
    EXPECT_FALSE(monster->IsInAttackRange(0));  // 1.5 + 0.5 against 5
    // 1.5 + 0.5 + 3 is exactly the distance of 5, so the limit itself counts as in range.
    EXPECT_TRUE(monster->IsInAttackRange(3));   // the extra range counts
    monster->AddSkill(far);
    ASSERT_NE(monster->GetSkill(0), nullptr);
    ASSERT_EQ(monster->GetSkill(0)->m_skillData, far);
    // The range check and the choice of skill both go by this pointer. It is set by hand so that
    // no state has to run first.
    monster->m_reservedSkill = monster->GetSkill(0);
    EXPECT_TRUE(monster->IsInAttackRange(0));  // 6 + 0.5 replaces it
    // The argument decides whether the reservation is used up: false only looks, while true takes
    // it and marks the monster as casting.
    EXPECT_EQ(monster->TakeAttackSkill(false), monster->GetSkill(0));
    EXPECT_EQ(monster->m_reservedSkill, monster->GetSkill(0));  // not consumed

    ASSERT_TRUE(
        monster->AgentBuff()->ApplyState(VxBuffEffectType::SILENCE, monster, 10, nullptr, {}, 0, 0, 0));
    // No Frame runs in this test, so the buffs are ticked by hand before the skill lock is read.
    // The same goes for ClearStates below.
    monster->AgentBuff()->Tick();
    ASSERT_FALSE(monster->AgentBuff()->CanUseSkill());
    EXPECT_FALSE(monster->IsInAttackRange(0));
    // A silenced monster falls back on its base slot, even with the argument that would otherwise
    // use up the reservation.
    EXPECT_EQ(monster->TakeAttackSkill(true), &monster->BaseSkill());
    EXPECT_EQ(monster->m_reservedSkill, monster->GetSkill(0));  // kept for later
    EXPECT_FALSE(monster->IsCastingSkill());

    monster->AgentBuff()->ClearStates();
    monster->AgentBuff()->Tick();
    ASSERT_TRUE(monster->AgentBuff()->CanUseSkill());
    EXPECT_EQ(monster->TakeAttackSkill(true), monster->GetSkill(0));
    EXPECT_EQ(monster->m_reservedSkill, nullptr);
    EXPECT_TRUE(monster->IsCastingSkill());
    EXPECT_FALSE(monster->IsInAttackRange(0));  // back to its own range
}

TEST_F(MonsterActorTest, ABossPlaysItsSkillsUnderTheBossPrefix) {
    // SetUp files no row for kBoss. The skill is the same T_HIT row that the normal monster plays
    // as attack_01, so the prefix is not part of the skill row.
    MonsterRow(kBoss, "", "", VxMonsterRarity::BOSS, "monster_boss_orc", "boss_orc", "T_HIT");
    VxHunterActor* hunter = Hunter({0, 0, 1});
    VxMonsterActor* boss = Monster(kBoss);
    ASSERT_NE(boss, nullptr);
    boss->SetTargetUnit(hunter);
    // Called directly, with no state run before it. The timer for the next hit starts from 0
    // together with the attack.
    boss->StartAttack();
    EXPECT_EQ(boss->m_lastActionFolder, "monster_boss_orc");
    EXPECT_EQ(boss->m_lastActionName, "boss_attack_01");
    EXPECT_TRUE(boss->m_isHitTimer);
    EXPECT_EQ(boss->m_hitAccumTime, 0);
}

// Each case is one fire blow on a monster with 10000 HP, checked for HP, sums, hook calls, flash
// and the number shown.
TEST_F(MonsterActorTest, TheBlowTable) {
    struct Case {
        const char* name;
        double damage;
        float fireResist;
        int criticalCount;
        // Percent factors, applied one after the other: 150 and 120 turn 100 into 100 * 1.5 * 1.2
        // = 180.
        std::array<double, 3> percents;
        bool miss;
        // Serves for the damage sum too: 10000 less this value is what m_accumDamage must hold.
        double hpLeft;
        int hits;
        int damagedCalls;
        const char* shown;  // the number or text over the monster, none when null
    };
    // The lower limit of 1 works on what the resist leaves: 1000 at 150 % would be -500 and is
    // dealt as 1, as 0.4 is. Exactly 0 and NaN are not raised to 1. In the row with a 0 in the
    // middle, 300 would be dealt if the 200 behind it counted.
    const Case cases[] = {
        {"fire resist 30 takes 70 %", 1000, 30, 0, {0, 0, 0}, false, 10000 - 700, 1, 1, "700"},
        {"resist over 100 % gives 1", 1000, 150, 0, {0, 0, 0}, false, 10000 - 1, 1, 1, "1"},
        {"0.4 is dealt as 1", 0.4, 0, 0, {0, 0, 0}, false, 10000 - 1, 1, 1, "1"},
        {"exactly 0: no number and no hit, but the flash and the hook",
         0,
         0,
         0,
         {0, 0, 0},
         false,
         10000,
         0,
         1,
         nullptr},
        {"criticals stop at the first 0", 100, 0, 1, {150, 0, 200}, false, 10000 - 150, 1, 1, "150"},
        {"criticals 150 then 120", 100, 0, 2, {150, 120, 0}, false, 10000 - 180, 1, 1, "180"},
        {"a critical count of 0 ignores the percents",
         100,
         0,
         0,
         {150, 120, 0},
         false,
         10000 - 100,
         1,
         1,
         "100"},
        {"a miss takes nothing and calls nothing", 500, 0, 0, {0, 0, 0}, true, 10000, 0, 0, "Miss"},
        {"endless damage takes what is left",
         std::numeric_limits<double>::infinity(),
         0,
         0,
         {0, 0, 0},
         false,
         0,
         1,
         1,
         "1만"},  // 10000 in the number labels' unit text
        {"NaN damage takes nothing",
         std::numeric_limits<double>::quiet_NaN(),
         0,
         0,
         {0, 0, 0},
         false,
         10000,
         0,
         1,
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VxMonsterActor* monster = Monster(kMonster, {}, 10000);
        ASSERT_NE(monster, nullptr);
        monster->Stats()->SetElementResist(VxElementType::FIRE, c.fireResist);
        int damaged = 0;
        // The hook refers to this pass's counter, so the monster must be out of play before the
        // pass ends. The removal at the bottom sees to that.
        monster->DoDamaged = [&damaged] { ++damaged; };
        VxAttackInfo r = Blow(c.damage, VxElementType::FIRE);
        r.m_criticalCount = c.criticalCount;
        r.m_criticalDamage = c.percents;
        r.m_isMiss = c.miss;
        // A flash already on before the blow would make the check after it meaningless.
        ASSERT_FALSE(Flashing(monster));
        monster->AddDamage(r);
        // The flash depends on the miss flag alone, so blows of 0 and NaN light it too.
        EXPECT_EQ(Flashing(monster), !c.miss);
        EXPECT_DOUBLE_EQ(monster->Stats()->GetHp(), c.hpLeft);
        EXPECT_EQ(monster->m_accumHitCount, c.hits);
        // The sum counts the HP really lost: the endless blow adds 10000, not infinity.
        EXPECT_DOUBLE_EQ(monster->m_accumDamage, 10000 - c.hpLeft);
        EXPECT_EQ(damaged, c.damagedCalls);
        const auto shown = Numbers();
        if (c.shown) {
            // An assertion, not an expectation, because the next line reads element 0.
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_EQ(shown[0].first, c.shown);
        } else {
            EXPECT_TRUE(shown.empty());
        }
        // Numbers() would still find this blow's number in the next pass and count two instead of
        // one.
        VxDamageFontManager::Instance()->Clear();
        manager->RemoveUnit(monster);
        manager->ClearMonsterActorPool();  // a pooled monster would keep its sums
    }
}

TEST_F(MonsterActorTest, TheReadoutsGetTheSumsTheLastBlowAndTheBridgeSideOfTheTeam) {
    // The recorders must be in place before the first blow, because each call is noted as it
    // happens.
    RecordReadouts();
    VxMonsterActor* monster = Monster(kMonster, {}, 10000);
    ASSERT_NE(monster, nullptr);
    VxAttackInfo r = Blow(300);
    monster->AddDamage(r);
    r = Blow(200);
    monster->AddDamage(r);
    r = Blow(0);
    monster->AddDamage(r);  // exactly 0: nothing to read out
    // Block puts the monster on team 2, whose last blow goes to the first bridge read-out. On team
    // 1 it goes to the second.
    monster->m_teamIdx = 1;
    r = Blow(50);
    monster->AddDamage(r);
    // The order within a blow is checked too: sum, hit count, last blow, bridge side. The sum runs
    // 300, 500, 550, while the last two lines carry the single blow. The blow of 0 does not raise
    // the hit count either.
    EXPECT_EQ(Readouts(), (std::vector<std::string>{"accum 300", "hits 1", "last 300", "bridge1 300",  //
                                                    "accum 500", "hits 2", "last 200", "bridge1 200",  //
                                                    "accum 550", "hits 3", "last 50", "bridge2 50"}));
    monster->ResetAccumDamage();
    EXPECT_EQ(monster->m_accumDamage, 0);
    EXPECT_EQ(monster->m_accumHitCount, 0);
}

TEST_F(MonsterActorTest, TheDevelopmentOnePunchKillsWhateverTheResist) {
    if (!kVxDevelopmentBuild) GTEST_SKIP() << "the switch is off in release builds";
    VxSettingManager* settings = VxSettingManager::Instance();
    ASSERT_NE(settings, nullptr);
    settings->SetIsOnCheatOnePunch(true);
    VxMonsterActor* monster = Monster(kMonster, {}, 5000);
    ASSERT_NE(monster, nullptr);
    // Against full resist a blow of 1 would take no more than the minimum of 1, so a loss of 5000
    // can only come from the switch.
    monster->Stats()->SetElementResist(VxElementType::PHYSICAL, 100);
    VxAttackInfo r = Blow(1);
    monster->AddDamage(r);
    // The switch sits in a shared settings object, so it goes off before the results are checked.
    settings->SetIsOnCheatOnePunch(false);
    EXPECT_EQ(monster->Stats()->GetHp(), 0);
    // Death is only asked for here. The state is entered by a later tick, which this test does not
    // run.
    EXPECT_EQ(monster->m_nextState, S::DIE);
    EXPECT_DOUBLE_EQ(monster->m_accumDamage, 5000);
}

TEST_F(MonsterActorTest, TheGuardedBridgeReductionByAttackerKind) {
    VxMonsterActor* monster = Monster(kMonster, {}, 2000);
    ASSERT_NE(monster, nullptr);
    VxUnitStats& s = *monster->Stats();
    // These are percents of the monster's 2000 HP: 200 for a champion, 400 for a tower and 100 for
    // a minion. Each kind's own reduction is then taken off.
    s.m_bridgeDamagePercents.m_champToMinion = 10;
    s.m_bridgeDamagePercents.m_towerToMinion = 20;
    s.m_bridgeDamagePercents.m_minionToMinion = 5;
    s.SetMinionDamageReduce(50);
    s.SetTowerDamageReduce(25);
    s.SetChampDamageReduce(10);
    // The side matters for champions: on team 2 the blow's own damage is reduced, on team 1 the
    // share of the HP takes its place.
    monster->m_teamIdx = 2;
    // The 999 passed in has no influence for minions and towers, whose damage comes from the HP
    // share alone.
    EXPECT_DOUBLE_EQ(monster->GetReducedDamage(VxAttackerKind::MINION, 999), 50);   // 100 less 50 %
    EXPECT_DOUBLE_EQ(monster->GetReducedDamage(VxAttackerKind::TOWER, 999), 300);   // 400 less 25 %
    EXPECT_DOUBLE_EQ(monster->GetReducedDamage(VxAttackerKind::CHAMP, 1000), 900);  // the blow less 10 %
    // Attackers of these two kinds have neither a share nor a reduction, so the blow comes back
    // unchanged.
    EXPECT_DOUBLE_EQ(monster->GetReducedDamage(VxAttackerKind::NORMAL, 999), 999);
    EXPECT_DOUBLE_EQ(monster->GetReducedDamage(VxAttackerKind::NEXUS, 999), 999);
    monster->m_teamIdx = 1;
    EXPECT_DOUBLE_EQ(monster->GetReducedDamage(VxAttackerKind::CHAMP, 1000), 180);  // 200 less 10 %
}

TEST_F(MonsterActorTest, APatrolStaysInTheSquareAroundHomeAndWaitsFiveSecondsBetweenLegs) {
    VxMonsterActor* monster = Monster(kMonster, {20, 0, -4});
    ASSERT_NE(monster, nullptr);
    // This test skips SPAWN, the state that takes home from the position, so home is set by hand.
    monster->SetHoldPos(Vector3{20, 0, -4});
    monster->SetStateImmediate(S::PATROL);
    int legs = 0;
    float waitSeen = 0;
    // 2000 frames of 0.05 s make 100 s, which leaves room for three legs and the 5 s waits between
    // them.
    for (int i = 0; i < 2000; ++i) {
        // Read before the frame, so that comparing it afterwards finds the very frame in which a
        // leg starts or ends.
        const bool wasMoving = monster->m_isPatrolMoving;
        Frame(monster, 0.05f);
        ASSERT_EQ(monster->GetState(), S::PATROL) << "no hunter: it keeps patrolling";
        const Vector3 p = monster->Position();
        // The limit holds on x and z separately, so a corner may lie further than 5 from home. The
        // 1e-3 allows for float rounding.
        EXPECT_LE(std::fabs(p.x - 20), 5.0f + 1e-3f);
        EXPECT_LE(std::fabs(p.z + 4), 5.0f + 1e-3f);
        if (!wasMoving && monster->m_isPatrolMoving) ++legs;
        // Taken in the frame that ends the leg, while the wait is still whole.
        if (wasMoving && !monster->m_isPatrolMoving) waitSeen = monster->m_patrolWaitTime;
    }
    EXPECT_GE(legs, 3);
    EXPECT_FLOAT_EQ(waitSeen, 5.0f);
    // This is 24 from home and at least 19 from any point of the square, so the monster has to
    // trace before it can attack.
    VxHunterActor* hunter = Hunter({20, 0, 20});
    Frame(monster);
    Frame(monster);
    EXPECT_EQ(monster->GetState(), S::TRACE);
    EXPECT_EQ(monster->TargetUnit(), hunter);
}

TEST_F(MonsterActorTest, TheRageTurnsTowardTheTargetAndEndsInStand) {
    // The hunter stands straight along x, so forward.x alone tells how far the turn has come.
    VxHunterActor* hunter = Hunter({10, 0, 0});
    VxMonsterActor* monster = Monster();
    ASSERT_NE(monster, nullptr);
    monster->SetTargetUnit(hunter);
    monster->SetStateImmediate(S::RAGE);
    // Entering the state applies the buff and starts the action at once, before any frame has run.
    EXPECT_NE(monster->AgentBuff()->FindEffect(VxBuffEffectType::RAGE), nullptr);
    EXPECT_EQ(monster->m_lastActionName, "rage");
    Frame(monster, 0.05f);  // half of the way at a factor of 0.5
    // The two bounds rule out both no turn and a turn made in one jump.
    const Vector3 halfway = monster->transform().forward();
    EXPECT_GT(halfway.x, 0.1f);
    EXPECT_LT(halfway.x, 0.99f);
    // If each frame halves what is left of the turn, eleven frames leave 1/2048 of it. Of a
    // quarter turn that is about 0.04 degrees, well within the tolerance.
    for (int i = 0; i < 10; ++i) Frame(monster, 0.05f);
    EXPECT_NEAR(monster->transform().forward().x, 1.0f, 1e-3f);
    EXPECT_TRUE(RunUntil(monster, S::STAND, 200));
}

TEST_F(MonsterActorTest, AMonsterSpawnsAtHomeComesOutOfControlRefreshedAndWalksOffInVictory) {
    VxHunterActor* hunter = Hunter({0, 0, 30});
    VxMonsterActor* monster = Monster(kMonster, {3, 0, 4});
    ASSERT_NE(monster, nullptr);
    // Home is taken from where the monster stands when SPAWN is entered, so it has to be placed
    // before this call.
    monster->SetStateImmediate(S::SPAWN);
    EXPECT_EQ(monster->m_holdPos, (Vector3{3, 0, 4}));
    EXPECT_EQ(monster->m_lastActionName, "spawn");

    // The player's hunter is its enemy only while it lives.
    monster->FindEnemy();
    EXPECT_EQ(monster->TargetUnit(), hunter);
    // Written straight into the field, so none of the hunter's own dying runs. FindEnemy must then
    // drop the target it already had.
    hunter->m_currentState = S::DIE;
    monster->FindEnemy();
    EXPECT_EQ(monster->TargetUnit(), nullptr);

    // Stunned for half a second: in crowd control until the stun ends, then standing with its
    // targetable, crowd-control and damage flags back.
    monster->SetStateImmediate(S::STAND);
    ASSERT_TRUE(
        monster->AgentBuff()->ApplyState(VxBuffEffectType::STUN, monster, 0.5f, nullptr, {}, 0, 0, 0));
    Frame(monster, 0.05f);
    EXPECT_EQ(monster->GetState(), S::CROWD_CTROL);
    // The three flags are set wrong by hand, so that leaving crowd control has something to
    // restore.
    monster->m_isPossibleTarget = false;
    monster->m_isIgnoreCC = true;
    monster->m_isIgnoreDamaged = true;
    // With the frame above this makes 0.3 s, still short of the stun's 0.5 s. The ten frames
    // allowed below reach 0.8 s.
    for (int i = 0; i < 5; ++i) Frame(monster, 0.05f);
    EXPECT_EQ(monster->GetState(), S::CROWD_CTROL);
    ASSERT_TRUE(RunUntil(monster, S::STAND, 10));
    EXPECT_TRUE(monster->m_isPossibleTarget);
    EXPECT_FALSE(monster->m_isIgnoreCC);
    EXPECT_FALSE(monster->m_isIgnoreDamaged);

    // Victory: it runs 100 back along z from where it stands and stands there.
    monster->SetNextState(S::VICTORY);
    // Entering the state moves home: z goes from 4 to 4 - 100 = -96, and x stays at 3.
    Frame(monster, 0.05f);
    EXPECT_EQ(monster->m_lastActionName, "run");
    EXPECT_EQ(monster->m_holdPos, (Vector3{3, 0, -96}));
    // 100 at 2.5 per second takes 40 s, or 800 frames of 0.05 s, so the limit of 1000 leaves some
    // room.
    ASSERT_TRUE(RunUntil(monster, S::STAND, 1000));
    EXPECT_LE(Vector3::Distance(monster->Position(), Vector3{3, 0, -96}), 0.5f);
}

// Adds the record that a death works from: the serial to report and the drops to hand out.
class MonsterDeathTest : public MonsterFixture {
protected:
    static VxMonsterNetInfo Record() {
        VxMonsterNetInfo info;
        info.m_uniqueId = 4242;
        info.m_monsterCode = 1000009;  // the row id: never the kill report
        const auto drop = [](std::uint64_t id, std::uint32_t code, std::int64_t amount) {
            VxDropItemNetInfo d;
            d.m_dropId = id;
            d.m_itemCode = code;
            d.m_amount = amount;
            return d;
        };
        // Codes 4, 5 and 7 have item rows but are only counted, 1001 has a row and becomes an item
        // actor, and 99999 has no row filed in SetUp.
        info.m_drops = {drop(71, 4, 100), drop(72, 5, 50), drop(73, 7, 3), drop(74, 1001, 1),
                        drop(75, 99999, 1)};
        return info;
    }
};

TEST_F(MonsterDeathTest, DeathRecordsEveryDropMakesItemsForAllButTheGoodsReportsTheSerialAndPools) {
    VxHunterActor* hunter = Hunter({0, 0, 3});
    VxMonsterActor* monster = Monster(kMonster, {0, 0, 0}, 100);
    ASSERT_NE(monster, nullptr);
    // Has to be set before the fatal blow, because the kill report is made inside AddDamage with
    // this serial.
    monster->SetMonsterNetInfo(Record());
    // The target gives the slide of the body its direction.
    monster->SetTargetUnit(hunter);
    monster->SetStateImmediate(S::STAND);
    std::vector<std::uint32_t> reports;
    int dies = 0;
    // Collected in a list, so that a second report of the same death would show.
    monster->DoDieRecord = [&reports](std::uint32_t serial) { reports.push_back(serial); };
    monster->DoDie = [&dies] { ++dies; };
    VxGameInfo* game = VxGameInfo::Instance();
    ASSERT_NE(game, nullptr);
    // The drop counts live in a shared object, so earlier ones are cleared before counting.
    game->ClearDropInfo();

    VxAttackInfo r = Blow(100);
    monster->AddDamage(r);
    EXPECT_EQ(monster->Stats()->GetHp(), 0);  // exactly 0 is death
    // DIE is only requested here and entered by the tick below, yet the kill report is already
    // out.
    EXPECT_EQ(monster->m_nextState, S::DIE);
    r = Blow(100);
    monster->AddDamage(r);  // a late blow, a poison tick
    EXPECT_EQ(reports, (std::vector<std::uint32_t>{4242}));
    EXPECT_EQ(monster->m_accumHitCount, 1);

    Frame(monster);
    ASSERT_EQ(monster->GetState(), S::DIE);
    EXPECT_EQ(monster->m_lastActionName, "die");
    EXPECT_EQ(dies, 1);
    EXPECT_EQ(game->DropInfoCount(), 4);  // the item without a row is skipped
    for (const auto& [code, amount] :
         std::vector<std::pair<int, double>>{{4, 100}, {5, 50}, {7, 3}, {1001, 1}}) {
        const VxDropInfo* info = game->GetDropItemInfo(code);
        ASSERT_NE(info, nullptr) << code;
        EXPECT_EQ(info->m_amount, amount) << code;
    }
    ASSERT_EQ(manager->ItemCount(), 1);  // gold, experience and enchant stones are only counted
    const VxItemActor* item = nullptr;
    // Item actors hang under the manager's item root. With a count of one asserted above, the
    // match found is that item.
    for (engine::Transform* child : manager->RootItem()->transform().children())
        if (auto* found = child->gameObject().GetComponent<VxItemActor>()) item = found;
    ASSERT_NE(item, nullptr);
    // The actor's unit id is the drop id (74), while the item code (1001) goes into its item info.
    // The two must not be swapped.
    EXPECT_EQ(item->m_unitID, 74u);
    ASSERT_EQ(item->m_itemInfos.size(), 1u);
    EXPECT_EQ(item->m_itemInfos[0].m_itemCode, 1001u);
    ASSERT_NE(monster->AIPath()->Capsule(), nullptr);
    // The capsule goes off as DIE is entered, long before the body reaches the pool.
    EXPECT_FALSE(monster->AIPath()->Capsule()->enabled());

    // The body slides back from the hunter for 0.1 s at 30.
    EXPECT_LT(monster->Position().z, -1.0f);

    // 1 s, the dissolve, 3 s, two frames: then it waits in the pool of its monster id.
    Step(17, kDt);
    // After 17 frames (4.25 s) the body is still out, and the two units are the hunter and the
    // monster. Step does not call the monster's Tick as Frame does.
    EXPECT_EQ(manager->PooledCount(kMonster), 0);
    EXPECT_EQ(manager->UnitCount(), 2);
    // One more frame makes the change, so the delay is checked to the exact frame.
    Step(1, kDt);
    EXPECT_EQ(manager->PooledCount(kMonster), 1);
    EXPECT_EQ(manager->UnitCount(), 1);
    // The pointer may still be read, because a pooled monster is set aside and not destroyed.
    EXPECT_FALSE(monster->m_isUsing);
    EXPECT_EQ(dies, 1);
}

TEST_F(MonsterDeathTest, WithoutARecordThereAreNoDropsAndNoDeathHookAndWithoutATargetNoSlide) {
    VxMonsterActor* monster = Monster(kMonster, {0, 0, 0}, 100);
    ASSERT_NE(monster, nullptr);
    int dies = 0;
    monster->DoDie = [&dies] { ++dies; };
    VxGameInfo::Instance()->ClearDropInfo();
    // A Ref turns false when its object is destroyed, which is how the test sees the stars go.
    engine::Ref<engine::GameObject> stars = engine::GameObject::Create("stun stars");
    monster->m_stunEffect = stars;  // struck down while stunned
    // Goes straight into DIE without a blow, so the HP stays at 100 and only the work of the state
    // itself is tested.
    monster->SetStateImmediate(S::DIE);
    Step(1, kDt);
    EXPECT_FALSE(stars) << "the stun stars go with the stun";
    EXPECT_EQ(dies, 0);
    EXPECT_EQ(VxGameInfo::Instance()->DropInfoCount(), 0);
    EXPECT_EQ(manager->ItemCount(), 0);
    EXPECT_EQ(monster->Position(), (Vector3{0, 0, 0}));
}

TEST_F(MonsterDeathTest, APooledMonsterKeepsItsDamageSumsUntilTheyAreResetButNotItsRecord) {
    VxMonsterActor* monster = Monster(kMonster, {}, 1000);
    ASSERT_NE(monster, nullptr);
    monster->SetMonsterNetInfo(Record());
    VxAttackInfo r = Blow(120);
    monster->AddDamage(r);
    // Sent to the pool alive, so whatever is cleared is cleared by the pooling or the next use,
    // not by a death.
    manager->RemoveUnit(monster);
    ASSERT_EQ(manager->PooledCount(kMonster), 1);
    VxMonsterActor* again = Monster(kMonster, {}, 1000);
    // The checks below mean something only if the pool hands back the same object.
    ASSERT_EQ(again, monster);
    // The old sums show up in the next life, so whoever needs a fresh count must call
    // ResetAccumDamage.
    EXPECT_DOUBLE_EQ(again->m_accumDamage, 120);
    EXPECT_EQ(again->m_accumHitCount, 1);
    EXPECT_EQ(again->Stats()->GetHp(), 1000);           // the new block
    EXPECT_FALSE(again->MonsterNetInfo().has_value());  // the last life's drops and serial are gone
    again->ResetAccumDamage();
    EXPECT_EQ(again->m_accumDamage, 0);
}

TEST_F(MonsterActorTest, ATurnedMonstersBodyTakesTheRowsObjectScale) {
    VxMonsterActor* monster = Monster();
    ASSERT_NE(monster, nullptr);
    // The new body is a separate model in m_transformModel, so it needs the row's scale applied as
    // well: 1 * 1.5 on each axis.
    monster->TransformsIntoOther("Chicken", "t_chicken");
    ASSERT_NE(monster->m_transformModel.get(), nullptr);
    // The fixture's row has the object scale 1.5; the chicken body's own scale is 1.
    EXPECT_EQ(monster->m_transformModel->transform().localScale(), (engine::Vector3{1.5f, 1.5f, 1.5f}));
}

}  // namespace
