// The crowd-control and damage-over-time states: the slow and blinding modifiers, the burn and poison
// ticks (which stop on a dead owner), a stun that restarts, the chicken transformation and its way
// back, and dragging toward the caster or, without one, nowhere.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/buff_container.h"
#include "combat/buff_states.h"
#include "hit_fixture.h"

namespace {

using engine::Vector3;
using hits_test::CountingUnit;
using Kind = VxBuffEffectType;

class BuffStatesTest : public hits_test::HitFixture {
protected:
    // A state as a caster would put it: caster id, level 3 and the damage of the applying hit.
    bool Put(VxUnitActor* target, Kind kind, float duration, std::vector<double> values = {},
             int casterId = 0, double damage = 0) {
        return target->AgentBuff()->ApplyState(kind, target, duration, values.empty() ? nullptr : &values,
                                               Vector3{}, casterId, 3, damage);
    }
    // One frame: the clock, then the unit's buffs and its stat block's timers, as a unit's tick runs.
    void Live(VxUnitActor* unit, int frames, float dt) {
        for (int i = 0; i < frames; ++i) {
            Step(1, dt);
            unit->AgentBuff()->Tick();
            unit->Stats()->TickModifiers();
        }
    }
};

TEST_F(BuffStatesTest, ExhaustSlowsAttackAndMoveForItsTime) {
    CountingUnit* unit = Unit(1);
    unit->Stats()->SetMoveSpeed(10, 0);
    ASSERT_TRUE(Put(unit, Kind::EXHAUST, 2, {30}));
    // (100 - 30) x the single-precision 0.01
    EXPECT_NEAR(unit->Stats()->GetAttackSpeed(), 0.7f, 1e-6);
    EXPECT_NEAR(unit->Stats()->GetMoveSpeed(), 7.0f, 1e-5);
    const auto* exhaust = dynamic_cast<VxExhaustState*>(unit->AgentBuff()->FindState(Kind::EXHAUST));
    ASSERT_NE(exhaust, nullptr);
    EXPECT_NE(exhaust->m_attackSpeedModifierId, exhaust->m_moveSpeedModifierId);

    Live(unit, 21, 0.1f);
    EXPECT_EQ(unit->AgentBuff()->FindState(Kind::EXHAUST), nullptr);
    EXPECT_FLOAT_EQ(unit->Stats()->GetAttackSpeed(), 1.0f);
    EXPECT_FLOAT_EQ(unit->Stats()->GetMoveSpeed(), 10.0f);
}

TEST_F(BuffStatesTest, BlindsHalvesTheHitChanceAndTheModifierOutlivesAnEarlyEnd) {
    CountingUnit* unit = Unit(1);
    ASSERT_FLOAT_EQ(unit->Stats()->GetHitChance(), 100);
    ASSERT_TRUE(Put(unit, Kind::BLINDS, 2));
    EXPECT_FLOAT_EQ(unit->Stats()->GetHitChance(), 50);
    EXPECT_NE(unit->AgentBuff()->FindState(Kind::BLINDS)->m_modifierId, 0);
    unit->AgentBuff()->RemoveState(Kind::BLINDS);
    EXPECT_FLOAT_EQ(unit->Stats()->GetHitChance(), 50);  // left to run out in the stat block
    Live(unit, 21, 0.1f);
    EXPECT_FLOAT_EQ(unit->Stats()->GetHitChance(), 100);
}

struct DotCase {
    Kind kind;
    VxElementType element;
};
const DotCase kDots[] = {{Kind::IGNITE, VxElementType::FIRE}, {Kind::POISON, VxElementType::DARK}};

TEST_F(BuffStatesTest, BurnAndPoisonTickOnceASecondForTheirTime) {
    for (const DotCase& c : kDots) {
        CountingUnit* unit = Unit(1, {}, 10000);
        m_rng.Script({1.0, 1.0, 1.0});  // the dodge draw of each tick
        ASSERT_TRUE(Put(unit, c.kind, 3.5f, {20}, 0, 1000));
        EXPECT_EQ(unit->AgentBuff()->FindState(c.kind)->m_tickDamage, 200);

        std::vector<double> hpAfterEachSecond;
        for (int second = 0; second < 5; ++second) {
            Live(unit, 4, 0.25f);
            hpAfterEachSecond.push_back(unit->Stats()->GetHp());
        }
        EXPECT_EQ(hpAfterEachSecond, (std::vector<double>{9800, 9600, 9400, 9400, 9400})) << ToString(c.kind);
        ASSERT_EQ(unit->m_records.size(), 3u);
        const VxAttackInfo& r = unit->m_records[0];
        EXPECT_EQ(r.m_element, c.element);
        EXPECT_EQ(r.m_attackerId, 0);
        EXPECT_EQ(r.m_attackerLevel, 3);
        EXPECT_EQ(r.m_damage, 200);
        EXPECT_EQ(r.m_criticalCount, 0);
        EXPECT_TRUE(r.m_isSkill);
        EXPECT_TRUE(r.m_isAwaysHit);
        EXPECT_EQ(r.m_hitDirection, Vector3{});
        EXPECT_EQ(m_rng.ScriptedCount(), 0u);
    }
}

TEST_F(BuffStatesTest, BurnAndPoisonStopOnADeadOwnerSoTheDeathIsReportedOnce) {
    for (const DotCase& c : kDots) {
        CountingUnit* unit = Unit(1, {}, 300);
        int damaged = 0;
        unit->DoDamaged = [&damaged] { ++damaged; };
        m_rng.Script({1.0, 1.0});
        ASSERT_TRUE(Put(unit, c.kind, 5, {20}, 0, 1000));

        Live(unit, 8, 0.25f);  // two ticks of 200: the second kills
        EXPECT_EQ(unit->Stats()->GetHp(), 0);
        EXPECT_EQ(unit->m_nextState, VxUnitState::DIE);
        unit->m_currentState = VxUnitState::DIE;  // the state change of the unit's next tick
        Live(unit, 8, 0.25f);
        EXPECT_EQ(unit->m_records.size(), 2u) << ToString(c.kind);
        EXPECT_EQ(damaged, 2);
        EXPECT_EQ(m_rng.ScriptedCount(), 0u);
    }
}

TEST_F(BuffStatesTest, ASecondStunRestartsTheStunTimer) {
    CountingUnit* unit = Unit(1);
    ASSERT_TRUE(Put(unit, Kind::STUN, 1));
    EXPECT_EQ(unit->m_nextState, VxUnitState::CROWD_CTROL);
    const engine::RoutineHandle first = unit->m_stunRoutine;
    ASSERT_TRUE(first.running());
    Live(unit, 6, 0.1f);
    EXPECT_FALSE(unit->AgentBuff()->CanControl());

    ASSERT_TRUE(Put(unit, Kind::STUN, 1));
    EXPECT_TRUE(first.stopped());
    Live(unit, 6, 0.1f);  // 1.2 s after the first
    EXPECT_TRUE(unit->m_stunRoutine.running());
    Live(unit, 6, 0.1f);
    EXPECT_TRUE(unit->m_stunRoutine.finished());
    EXPECT_TRUE(unit->AgentBuff()->CanControl());
}

TEST_F(BuffStatesTest, ADeadUnitKeepsItsStateButIgnoresTheOperation) {
    CountingUnit* unit = Unit(1);
    unit->m_currentState = VxUnitState::DIE;
    ASSERT_TRUE(Put(unit, Kind::STUN, 1));
    EXPECT_FALSE(unit->m_stunRoutine.running());
    Live(unit, 1, 0.1f);
    EXPECT_FALSE(unit->AgentBuff()->CanControl());  // it still blocks
}

TEST_F(BuffStatesTest, TurnsAndBackRestoresRangeSpeedAndFolder) {
    enum class End { Expires, RemovedEarly };
    for (End end : {End::Expires, End::RemovedEarly}) {
        CountingUnit* unit = Unit(1);
        unit->SetActionIndex("h_sword");
        unit->Stats()->SetMoveSpeed(10, 0);
        unit->Stats()->m_attackRange = unit->Stats()->m_baseAttackRange = 3;
        unit->m_currentState = VxUnitState::ATTACK;

        ASSERT_TRUE(Put(unit, Kind::TURNS, 1));
        EXPECT_EQ(unit->m_actionIdx, "t_chicken");
        EXPECT_EQ(unit->m_originActionIdx, "h_sword");
        EXPECT_EQ(unit->Stats()->m_attackRange, 1);
        EXPECT_FLOAT_EQ(unit->Stats()->m_moveSpeed, 7);
        EXPECT_EQ(unit->m_nextState, VxUnitState::STAND);
        Live(unit, 1, 0.1f);
        EXPECT_FALSE(unit->AgentBuff()->CanAttack());
        EXPECT_TRUE(unit->AgentBuff()->CanMove());

        unit->m_currentState = VxUnitState::CROWD_CTROL;
        unit->m_nextState = VxUnitState::CROWD_CTROL;
        if (end == End::Expires)
            Live(unit, 10, 0.1f);
        else
            unit->AgentBuff()->RemoveState(Kind::TURNS);
        EXPECT_EQ(unit->AgentBuff()->FindState(Kind::TURNS), nullptr);
        EXPECT_EQ(unit->m_actionIdx, "h_sword");
        EXPECT_EQ(unit->Stats()->m_attackRange, 3);
        EXPECT_FLOAT_EQ(unit->Stats()->m_moveSpeed, 10);
        EXPECT_EQ(unit->m_nextState, VxUnitState::STAND);
    }
}

TEST_F(BuffStatesTest, DraggingPullsTowardTheCasterUntilWithinTwo) {
    CountingUnit* caster = Unit(2, {10, 0, 0});
    CountingUnit* unit = Unit(1, {0, 0, 0});
    ASSERT_TRUE(Put(unit, Kind::DRAGGING, 5, {5}, IdOf(caster)));
    EXPECT_EQ(unit->m_nextState, VxUnitState::CROWD_CTROL);

    Live(unit, 10, 0.1f);  // about 5 along +x
    EXPECT_NEAR(unit->transform().position().x, 5.0f, 0.6f);
    EXPECT_EQ(unit->transform().position().z, 0);
    EXPECT_NE(unit->AgentBuff()->FindState(Kind::DRAGGING), nullptr);
    EXPECT_FALSE(unit->AgentBuff()->CanMove());

    Live(unit, 10, 0.1f);
    EXPECT_EQ(unit->AgentBuff()->FindState(Kind::DRAGGING), nullptr);  // within 2: the drag ended
    EXPECT_GE(unit->transform().position().x, 8.0f);
    EXPECT_LT(unit->transform().position().x, 9.0f);
}

TEST_F(BuffStatesTest, DraggingWithoutItsCasterGoesNowhereAndEndsAtOnce) {
    CountingUnit* unit = Unit(1, {3, 0, 4});
    ASSERT_TRUE(Put(unit, Kind::DRAGGING, 5, {5}, 999));
    EXPECT_EQ(unit->AgentBuff()->FindState(Kind::DRAGGING), nullptr);
    Live(unit, 3, 0.1f);
    EXPECT_EQ(unit->transform().position(), (Vector3{3, 0, 4}));
}

}  // namespace
