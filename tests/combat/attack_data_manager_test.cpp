// The hit-record builder: what it copies, the scripted critical and dodge draws, the attack hooks of
// ordinary hits (skill hits skip them), a hook that replaces the record, rage as miss and as the
// attacker's flag, and the history of twenty.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "combat/buff_container.h"
#include "combat/critical_table.h"
#include "hit_fixture.h"

namespace {

using hits_test::CountingUnit;
using Kind = VxBuffEffectType;
using engine::Vector3;

// An attack hook: adds 5 FIRE damage to the record, or replaces the record with one of its own.
class HookEffect : public VxBuffEffect {
public:
    // Works on the builder's own record through the reference, so both ways of changing it reach
    // the record that Build returns: the first adds to it in place, the second assigns over the
    // whole of it.
    void OnAttack(VxUnitActor* target, VxAttackInfo& record) override {
        ++m_calls;
        m_target = target;
        if (!m_replace) {
            record.AddElementDamage(VxElementType::FIRE, 5);
            return;
        }
        // Starts from a default record, so the assignment below also wipes what the builder had
        // already filled in, such as the critical count.
        VxAttackInfo other;
        other.m_damage = 777;
        other.m_isDodge = true;  // the builder decides these afresh
        other.m_isMiss = true;
        record = other;
    }
    // Set by Hook before the effect is handed over; it picks between the two behaviours of
    // OnAttack.
    bool m_replace = false;
    int m_calls = 0;
    VxUnitActor* m_target = nullptr;
};

class AttackDataTest : public hits_test::HitFixture {
protected:
    // The buff container takes ownership, so the raw pointer has to be read before the move. It
    // stays usable only while the effect object lives, and the tests read m_calls and m_target
    // through it.
    HookEffect* Hook(VxUnitActor* attacker, bool replace = false) {
        auto hook = std::make_unique<HookEffect>();
        hook->m_replace = replace;
        HookEffect* raw = hook.get();
        attacker->AgentBuff()->AddEffect(std::move(hook), Kind::NONE, attacker, -1, nullptr);
        return raw;
    }
    // Fixes every argument the tests do not vary. The two amounts, 100 for an ordinary hit and 250
    // for a skill hit, differ so that m_damage shows which one was taken. Script the random draws
    // before calling it.
    VxAttackInfo Build(VxUnitActor* attacker, VxUnitActor* target, const VxCriticalTable* table,
                       bool isSkill) {
        // A null attacker is passed as id 0, the id that stands for no attacker.
        return m_builder->GetAttackData(VxElementType::WATER, attacker ? IdOf(attacker) : 0, 12, table,
                                        *target, 100, 250, VxCriticalType::NORMAL, true, Vector3{1, 0, 0},
                                        isSkill);
    }
};

TEST_F(AttackDataTest, CopiesTheArgumentsAndTheTargetsStatBlock) {
    CountingUnit* attacker = Unit(1);
    CountingUnit* target = Unit(2);
    // The target's level comes from this stat field. 34 differs from the attacker's 12, so swapped
    // levels would show.
    target->Stats()->m_setUpValue = 34;
    engine::test::ScriptRandom(m_rng, {1.0});  // the dodge draw only: no table, no critical draws

    const VxAttackInfo r = Build(attacker, target, nullptr, false);
    EXPECT_EQ(r.m_element, VxElementType::WATER);
    EXPECT_EQ(r.m_attackerId, IdOf(attacker));
    EXPECT_EQ(r.m_targetUnitId, IdOf(target));
    EXPECT_EQ(r.m_attackerLevel, 12);
    EXPECT_EQ(r.m_targetLevel, 34);
    EXPECT_TRUE(r.m_isAwaysHit);
    EXPECT_FALSE(r.m_isSkill);
    EXPECT_EQ(r.m_hitDirection, (Vector3{1, 0, 0}));
    EXPECT_EQ(r.m_damage, 100);
    EXPECT_EQ(r.m_criticalCount, 0);
    EXPECT_FALSE(r.m_isDodge);
    EXPECT_FALSE(r.m_isMiss);
    // No scripted draw is left over, so the dodge draw was really taken.
    EXPECT_EQ(m_rng.ScriptedCount(), 0u);
    EXPECT_TRUE(m_builder->History().empty());  // only AddAttackData records
}

// Tiers 0, 1, 2 with damage 150, 200 and 300; one draw per tier, then the dodge draw.
TEST_F(AttackDataTest, RollsEveryTierInOrderAndPacksThePercents) {
    struct Case {
        std::array<float, 3> chances;
        std::vector<double> draws;  // three tier draws (x 100), then dodge
        // The count is the highest tier that succeeded plus one, not the number of successes: in
        // the second case only tier 2 succeeds and the count is 3.
        int count;
        // Percents of the tiers that succeeded, moved to the front in tier order with 0 behind
        // them. With tiers 0 and 2 successful this is 150, 300, 0, so a reader that stops at the
        // first 0 misses none.
        std::array<double, 3> percents;
    };
    const Case cases[] = {
        {{100, 100, 0}, {0.5, 0.5, 0.5, 1.0}, 2, {150, 200, 0}},
        {{0, 0, 100}, {0.5, 0.5, 0.5, 1.0}, 3, {300, 0, 0}},
        {{0, 0, 0}, {0.0, 0.5, 0.0, 1.0}, 3, {150, 300, 0}},  // a draw of exactly 0 meets chance 0
        {{50, 0, 0}, {0.5, 0.5, 0.5, 1.0}, 1, {150, 0, 0}},   // chance == draw succeeds
        {{49, 0, 0}, {0.5, 0.5, 0.5, 1.0}, 0, {0, 0, 0}},
    };
    CountingUnit* attacker = Unit(1);
    CountingUnit* target = Unit(2);
    for (const Case& c : cases) {
        VxCriticalTable table;
        table.Reset();
        table.Set(0, c.chances[0], 150);
        table.Set(1, c.chances[1], 200);
        table.Set(2, c.chances[2], 300);
        engine::test::ScriptRandom(m_rng, c.draws);
        const VxAttackInfo r = Build(attacker, target, &table, false);
        EXPECT_EQ(r.m_criticalCount, c.count) << c.chances[0] << " " << c.chances[1] << " " << c.chances[2];
        EXPECT_EQ(r.m_criticalDamage[0], c.percents[0]);
        EXPECT_EQ(r.m_criticalDamage[1], c.percents[1]);
        EXPECT_EQ(r.m_criticalDamage[2], c.percents[2]);
        // All four draws are used in every case: a tier that fails, or one that succeeds, does not
        // stop the later tiers from drawing.
        EXPECT_EQ(m_rng.ScriptedCount(), 0u);
    }
}

// The draw is scaled by 100 before it is compared with the chance: 0.25 becomes 25 and meets a
// chance of 25, while 0.26 becomes 26 and does not.
TEST_F(AttackDataTest, DodgesWhenTheDrawIsAtMostTheChance) {
    struct Case {
        float chance;
        double draw;
        bool dodge;
    };
    // The edges matter here: a chance above 100 acts like 100, a chance of 0 still dodges on a
    // draw of exactly 0, and a negative chance does not dodge even then.
    const Case cases[] = {
        {25, 0.25, true}, {25, 0.26, false}, {100, 1.0, true},
        {150, 1.0, true}, {-1, 0.0, false},  {0, 0.0, true},
    };
    CountingUnit* attacker = Unit(1);
    CountingUnit* target = Unit(2);
    for (const Case& c : cases) {
        StatsOf(target).m_dodge = c.chance;
        engine::test::ScriptRandom(m_rng, {c.draw});
        const VxAttackInfo r = Build(attacker, target, nullptr, false);
        EXPECT_EQ(r.m_isDodge, c.dodge) << c.chance << " at " << c.draw;
    }
    EXPECT_EQ(m_rng.ScriptedCount(), 0u);
}

TEST_F(AttackDataTest, OrdinaryHitsRunTheAttackersHooksAndSkillHitsSkipThem) {
    CountingUnit* attacker = Unit(1);
    CountingUnit* target = Unit(2);
    HookEffect* hook = Hook(attacker);

    // One dodge draw for each of the two Build calls; a skill hit draws for dodge as well.
    engine::test::ScriptRandom(m_rng, {1.0, 1.0});
    const VxAttackInfo skill = Build(attacker, target, nullptr, true);
    EXPECT_EQ(skill.m_damage, 250);  // the skill amount
    EXPECT_EQ(hook->m_calls, 0);
    EXPECT_TRUE(skill.m_elementDamage.empty());

    const VxAttackInfo plain = Build(attacker, target, nullptr, false);
    EXPECT_EQ(plain.m_damage, 100);
    EXPECT_EQ(hook->m_calls, 1);
    EXPECT_EQ(hook->m_target, target);
    // The hook's 5 goes into the element map and leaves m_damage at 100. The count is asserted
    // first because at() throws on a missing key.
    ASSERT_EQ(plain.m_elementDamage.count(VxElementType::FIRE), 1u);
    EXPECT_EQ(plain.m_elementDamage.at(VxElementType::FIRE), 5);
}

TEST_F(AttackDataTest, AHookThatReplacesTheRecordIsKeptButCannotDecideDodgeOrMiss) {
    CountingUnit* attacker = Unit(1);
    CountingUnit* target = Unit(2);
    Hook(attacker, true);
    VxCriticalTable table;
    table.Reset();
    table.Set(0, 100, 150);
    // Tier 0 has chance 100, so the roll alone would give a critical count of 1. The last draw,
    // 100 after scaling, keeps the target from dodging.
    engine::test::ScriptRandom(m_rng, {0.5, 0.5, 0.5, 1.0});

    const VxAttackInfo r = Build(attacker, target, &table, false);
    EXPECT_EQ(r.m_damage, 777);
    EXPECT_EQ(r.m_criticalCount, 0);  // the replacement's, not the roll's
    // The hook set both flags to true. Reading false here means the builder writes them after the
    // hooks have run, whereas the criticals are settled before.
    EXPECT_FALSE(r.m_isDodge);
    EXPECT_FALSE(r.m_isMiss);
}

TEST_F(AttackDataTest, RageOnTheTargetIsAMissAndOnTheAttackerItsFlag) {
    CountingUnit* attacker = Unit(1);
    CountingUnit* target = Unit(2);
    target->AgentBuff()->AddEffect(Kind::RAGE, target, -1, nullptr);
    StatsOf(target).m_dodge = 100;
    // One dodge draw for each Build call. The first, 50 after scaling, is within the target's
    // chance of 100.
    engine::test::ScriptRandom(m_rng, {0.5, 0.5});

    const VxAttackInfo onTarget = Build(attacker, target, nullptr, false);
    EXPECT_TRUE(onTarget.m_isMiss);
    EXPECT_TRUE(onTarget.m_isDodge);  // both can be set
    EXPECT_FALSE(onTarget.m_isAttackerRage);

    // The roles are swapped, so the same RAGE effect now sits on the attacker and sets the other
    // flag.
    const VxAttackInfo byTarget = Build(target, attacker, nullptr, false);
    EXPECT_TRUE(byTarget.m_isAttackerRage);
    EXPECT_FALSE(byTarget.m_isMiss);
}

TEST_F(AttackDataTest, AnAttackerIdThatNamesNoUnitRunsNoHookAndNoRage) {
    CountingUnit* target = Unit(2);
    CountingUnit* gone = Unit(1);
    gone->AgentBuff()->AddEffect(Kind::RAGE, gone, -1, nullptr);
    HookEffect* hook = Hook(gone);
    m_actors->RemoveUnit(gone);  // out of the list; its object goes at the end of the frame
    // Both calls below still make their dodge draw although neither has an attacker that can be
    // found.
    engine::test::ScriptRandom(m_rng, {1.0, 1.0});

    const VxAttackInfo r = m_builder->GetAttackData(VxElementType::FIRE, IdOf(gone), 1, nullptr, *target, 10,
                                                    10, VxCriticalType::NORMAL, false, Vector3{}, false);
    EXPECT_FALSE(r.m_isAttackerRage);
    EXPECT_EQ(hook->m_calls, 0);
    const VxAttackInfo dot = m_builder->GetAttackData(VxElementType::DARK, 0, 1, nullptr, *target, 10, 10,
                                                      VxCriticalType::NOT, true, Vector3{}, false);
    EXPECT_EQ(dot.m_attackerId, 0);
    EXPECT_FALSE(dot.m_isAttackerRage);
}

TEST_F(AttackDataTest, TheHistoryKeepsTheLastTwentyUntilCleared) {
    // Damage doubles as a serial number: after 21 additions, record 1 has been dropped and 2 to 21
    // remain in order.
    for (int i = 1; i <= 21; ++i) {
        VxAttackInfo r;
        r.m_damage = i;
        m_builder->AddAttackData(r);
    }
    // Must be an ASSERT: front() and back() on an empty container are undefined behaviour.
    ASSERT_EQ(m_builder->History().size(), 20u);
    EXPECT_EQ(m_builder->History().front().m_damage, 2);  // the first one left
    EXPECT_EQ(m_builder->History().back().m_damage, 21);
    m_builder->ClearAttackData();
    EXPECT_TRUE(m_builder->History().empty());
}

}  // namespace
