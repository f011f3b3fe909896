// What a unit does with a blow and with the crowd-control calls: the acceptance rules of a state
// request, hit eligibility, resisted damage with its caps, criticals, the rage one-shot, death reported
// once, and the fear flight, the airborne hop and the knockback.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "../combat/hit_fixture.h"
#include "combat/buff_container.h"

namespace {

using buffs_test::RecordingEffect;
using engine::Vector3;
using hits_test::CountingUnit;
using Kind = VxBuffEffectType;
using S = VxUnitState;

// The tests write states, resists and blows straight into the units' fields and then make one
// call, so each rule is seen apart from the rest of a fight.
class UnitHitsTest : public hits_test::HitFixture {
protected:
    static VxAttackInfo Record(double damage, VxElementType element = VxElementType::PHYSICAL,
                               std::int64_t attackerLevel = 10) {
        // Sets just what the resist sum needs; the miss, critical, rage and attacker fields keep
        // their defaults until a test fills them in. Level 10 makes one point of resist worth 10
        // %.
        VxAttackInfo r;
        r.m_damage = damage;
        r.m_element = element;
        r.m_attackerLevel = attackerLevel;
        return r;
    }
};

// Each row reads: current state, pending state, state asked for, state pending afterwards. MAX
// stands for nothing pending, so a refused request leaves MAX or the earlier request in place. A
// pending DIE gives way to REVIVE but not to STAND, and a pending LOSE is not replaced by VICTORY.
TEST_F(UnitHitsTest, StateRequestsFollowTheAcceptanceRules) {
    struct Case {
        S current, next, wanted, expected;
        Kind state;  // a state effect held, NONE for none
    };
    const Case cases[] = {
        {S::STAND, S::MAX, S::ATTACK, S::ATTACK, Kind::NONE},
        {S::STAND, S::TRACE, S::STAND, S::TRACE, Kind::NONE},  // the current state: the pending one stays
        {S::STAND, S::LOSE, S::VICTORY, S::LOSE, Kind::NONE},
        {S::STAND, S::DIE, S::STAND, S::DIE, Kind::NONE},
        {S::STAND, S::DIE, S::REVIVE, S::REVIVE, Kind::NONE},
        {S::DIE, S::DIE, S::CROWD_CTROL, S::DIE, Kind::NONE},
        {S::DISAPEAR, S::DISAPEAR, S::REVIVE, S::DISAPEAR, Kind::NONE},
        {S::DODGE, S::DODGE, S::SKILL, S::DODGE, Kind::NONE},
        {S::STAND, S::DODGE, S::SKILL, S::SKILL, Kind::NONE},  // DODGE only pending
        {S::STAND, S::MAX, S::SKILL, S::MAX, Kind::SILENCE},
        {S::STAND, S::MAX, S::DODGE, S::MAX, Kind::SILENCE},
        {S::STAND, S::MAX, S::ATTACK, S::ATTACK, Kind::SILENCE},
        {S::STAND, S::MAX, S::ATTACK, S::MAX, Kind::STUN},
    };
    for (const Case& c : cases) {
        CountingUnit* unit = Unit(1);
        if (c.state != Kind::NONE) {
            ASSERT_TRUE(unit->AgentBuff()->ApplyState(c.state, unit, 5, nullptr, Vector3{}, 0, 1, 0));
            unit->AgentBuff()->Tick();
        }
        // The fields are written after ApplyState and Tick, so a state those calls may have asked
        // for cannot disturb the row. Writing them directly also allows pairs that SetNextState
        // would refuse to build.
        unit->m_currentState = c.current;
        unit->m_nextState = c.next;
        unit->SetNextState(c.wanted);
        EXPECT_EQ(unit->m_nextState, c.expected)
            << ToString(c.current) << "/" << ToString(c.next) << " asked " << ToString(c.wanted);
    }
}

// The current and the pending state are checked apart: first each barred state is current with
// nothing pending, then a unit in ATTACK is barred by what is pending alone.
TEST_F(UnitHitsTest, OnlyPlayingUnitsCanBeHit) {
    CountingUnit* unit = Unit(1);
    for (S s : {S::DISAPEAR, S::RETURN, S::DODGE, S::RAGE, S::DIE, S::REVIVE, S::CLEAR}) {
        unit->m_currentState = s;
        unit->m_nextState = S::MAX;
        EXPECT_FALSE(unit->IsPossibleHit()) << ToString(s);
    }
    // The pending state is still MAX from the last pass of the loop, so ATTACK is judged by
    // itself.
    unit->m_currentState = S::ATTACK;
    EXPECT_TRUE(unit->IsPossibleHit());
    for (S s : {S::DISAPEAR, S::DIE}) {
        unit->m_nextState = s;
        EXPECT_FALSE(unit->IsPossibleHit()) << "pending " << ToString(s);
    }
}

// The expected values follow resist x 100 / attacker level, capped at 75 %, taken off the damage,
// with the fraction cut and at least 1 dealt. Fire 5 at level 10 is 50 %, so 1000 becomes 500.
// Physical 7.5 is 75 %, so 10 becomes 2.5 and then 2. At level 0 the division has no finite
// result: a positive resist ends at the cap, and a negative one makes the damage endless, which
// gives 1, as NaN does.
TEST_F(UnitHitsTest, ResistedDamageCapsTheResistAndDealsAtLeastOne) {
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        float physical, fire;
        VxElementType element;
        std::int64_t level;
        double damage, expected;
    };
    const Case cases[] = {
        {"fire 30 at level 10: 300 % capped at 75", 0, 30, VxElementType::FIRE, 10, 1000, 250},
        {"physical 7.5 at level 10: 2.5 truncated", 7.5f, 0, VxElementType::PHYSICAL, 10, 10, 2},
        {"fire 5 at level 10: 50 %", 0, 5, VxElementType::FIRE, 10, 1000, 500},
        {"negative resist adds", 0, -5, VxElementType::FIRE, 10, 1000, 1500},
        {"thunder has no resist", 30, 30, VxElementType::THUNDER, 10, 1000, 1000},
        {"level 0 without resist", 0, 0, VxElementType::FIRE, 0, 1000, 1000},
        {"level 0 with resist: capped", 0, 30, VxElementType::FIRE, 0, 1000, 250},
        {"below 1 gives 1", 0, 0, VxElementType::FIRE, 10, 0.4, 1},
        {"NaN gives 1", 0, 0, VxElementType::FIRE, 10, kNaN, 1},
        {"level 0 with a negative resist: endless damage gives 1", 0, -5, VxElementType::FIRE, 0, 1000, 1},
    };
    for (const Case& c : cases) {
        CountingUnit* unit = Unit(1);
        StatsOf(unit).m_physical = c.physical;
        StatsOf(unit).m_fire = c.fire;
        EXPECT_EQ(unit->GetResistedDamage(Record(c.damage, c.element, c.level)), c.expected) << c.name;
    }
}

// The percents multiply one another instead of adding up: 100 x 1.5 x 2 is 300, not 350. With
// {150, 0, 300} the 0 ends the chain at 150 and the 300 is not reached. A rage blow ignores all
// this and deals 20000 to a unit of 10000, whose HP stops at 0 and does not go negative.
TEST_F(UnitHitsTest, CriticalsMultiplyUpToTheFirstZeroAndRageTakesTwiceTheMaximum) {
    struct Case {
        const char* name;
        int count;
        std::array<double, 3> percents;
        bool rage;
        double hpLeft;
    };
    const Case cases[] = {
        {"150 then 200", 2, {150, 200, 0}, false, 10000 - 300},
        {"count 0 ignores the percents", 0, {150, 200, 0}, false, 10000 - 100},
        {"stops at the first 0", 3, {150, 0, 300}, false, 10000 - 150},
        {"rage: twice the maximum", 1, {150, 0, 0}, true, 0},
    };
    for (const Case& c : cases) {
        // A fresh unit for each case, so hpLeft reflects one blow and no damage carries over.
        CountingUnit* unit = Unit(2, {}, 10000);
        VxAttackInfo r = Record(100);
        r.m_criticalCount = c.count;
        r.m_criticalDamage = c.percents;
        r.m_isAttackerRage = c.rage;
        unit->AddDamage(r);
        EXPECT_EQ(unit->Stats()->GetHp(), c.hpLeft) << c.name;
    }
}

TEST_F(UnitHitsTest, AMissOrADodgeTakesNothing) {
    CountingUnit* unit = Unit(2);
    int damaged = 0;
    unit->DoDamaged = [&damaged] { ++damaged; };
    // Either flag alone is enough to void the blow, and both together do no more.
    for (auto [miss, dodge] : {std::pair{true, false}, {false, true}, {true, true}}) {
        VxAttackInfo r = Record(100);
        r.m_isMiss = miss;
        r.m_isDodge = dodge;
        unit->AddDamage(r);
    }
    EXPECT_EQ(unit->Stats()->GetHp(), 1000);
    EXPECT_EQ(damaged, 0);
    // A plain blow on the same unit shows that the callback was connected, so the 0 above means it
    // was not called.
    VxAttackInfo r = Record(100);
    unit->AddDamage(r);
    EXPECT_EQ(unit->Stats()->GetHp(), 900);
    EXPECT_EQ(damaged, 1);
}

// Both units carry an effect that writes its calls to one shared log, which fixes the order across
// them: the victim's damage callbacks come first and the killer's OnAllyKill last.
TEST_F(UnitHitsTest, AKillingBlowIsReportedOnceAndALaterOneTakesNothing) {
    CountingUnit* killer = Unit(1);
    CountingUnit* victim = Unit(2, {}, 100);
    std::vector<std::string> log;
    killer->AgentBuff()->AddEffect(std::make_unique<RecordingEffect>("killer", &log), Kind::NONE, killer, -1,
                                   nullptr);
    victim->AgentBuff()->AddEffect(std::make_unique<RecordingEffect>("victim", &log), Kind::NONE, victim, -1,
                                   nullptr);
    // Drops whatever adding the two effects has logged, so the comparison below holds the blow's
    // calls alone.
    log.clear();

    VxAttackInfo blow = Record(100);
    // The kill is credited through this id: it is what leads from the blow back to the killer's
    // effects.
    blow.m_attackerId = IdOf(killer);
    victim->AddDamage(blow);  // exactly 0 HP kills
    EXPECT_EQ(victim->Stats()->GetHp(), 0);
    EXPECT_EQ(victim->m_nextState, S::DIE);
    EXPECT_EQ(log, (std::vector<std::string>{"OnCalcDamage victim",
                                             "OnDamagedBy " + std::to_string(IdOf(killer)) + " victim",
                                             "OnDamaged victim", "OnAllyKill killer"}));

    // No frame runs between the two blows, so the victim has not entered DIE yet and it is the
    // pending state that must turn the second one away.
    log.clear();
    VxAttackInfo late = Record(100);
    late.m_attackerId = IdOf(killer);
    victim->AddDamage(late);  // DIE still pending: no second kill
    EXPECT_TRUE(log.empty());
}

// The z part gives a sign and not a length: -2 moves the unit 2 back in ten steps of 0.2, where
// scaling by it would give 4. The x part is dropped, so a direction along x leaves the unit in
// place, though it still enters crowd control.
TEST_F(UnitHitsTest, TerrorFleesAlongTheZPartOfItsDirection) {
    struct Case {
        Vector3 direction;
        float z;
    };
    for (const Case& c : {Case{{1, 0, 0}, 0}, Case{{0.3f, 0, -2}, -2}}) {
        CountingUnit* unit = Unit(1);
        // Set before Terror, whose first step already uses the speed; the flight runs at half of
        // it, 2 of the 4.
        unit->Stats()->SetMoveSpeed(4, 0);
        Step(1, 0.1f);  // the frame time the first step sees
        unit->Terror(c.direction, 1);
        EXPECT_EQ(unit->m_nextState, S::CROWD_CTROL);
        Step(9, 0.1f);  // the first step ran in the call: ten steps of 2 x 0.1
        const Vector3 p = unit->transform().position();
        EXPECT_EQ(p.x, 0);
        EXPECT_NEAR(p.z, c.z, 1e-4);
    }
}

TEST_F(UnitHitsTest, DamagedIsIgnoredWhileTheUnitIsInTerror) {
    CountingUnit* unit = Unit(1);
    ASSERT_TRUE(unit->AgentBuff()->ApplyState(Kind::TERROR, unit, 2, nullptr, Vector3{}, 0, 1, 0));
    // Clears whatever applying the state has requested, so a change seen afterwards could only
    // come from Damaged.
    unit->m_nextState = S::MAX;
    unit->Damaged(1);
    EXPECT_EQ(unit->m_nextState, S::MAX);
    EXPECT_FALSE(unit->m_damagedRoutine.running());
}

// The peak is g x t x t / 8, about 1.226 for a hop of 1 s. Steps of 0.05 s land on the half-way
// moment, so the highest sample is the true peak, and 25 of them run 1.25 s, past the landing. The
// height must then be exactly 0, with no rounding left over.
TEST_F(UnitHitsTest, AirborneHopsToItsPeakAtHalfTheTimeAndLands) {
    CountingUnit* unit = Unit(1);
    Step(1, 0.05f);  // the frame time the first step sees
    unit->Airborne(1);
    float peak = 0;
    for (int i = 0; i < 25; ++i) {
        Step(1, 0.05f);
        peak = std::max(peak, unit->transform().position().y);
    }
    EXPECT_NEAR(peak, 9.80665f / 8, 1e-4);  // reached at 0.5 s
    EXPECT_EQ(unit->transform().position().y, 0);
    EXPECT_FALSE(unit->m_airborneRoutine.running());
}

TEST_F(UnitHitsTest, KnockbackMovesEvenADeadUnitButOnlyALivingOneEntersCrowdControl) {
    CountingUnit* unit = Unit(1);
    unit->m_currentState = S::DIE;
    unit->m_nextState = S::DIE;
    Step(1, 0.1f);
    // The direction has length 2 but counts as a unit vector: two steps of 3 give 6, where using
    // its length would give 12.
    unit->Knockback({0, 0, 2}, 30, 0.2f, true);
    // Runs longer than the 0.2 s of the push, so a step too many would show as 9.
    Step(3, 0.1f);
    EXPECT_NEAR(unit->transform().position().z, 6, 1e-4);  // two steps of 30 x 0.1
    EXPECT_EQ(unit->m_nextState, S::DIE);
}

}  // namespace
