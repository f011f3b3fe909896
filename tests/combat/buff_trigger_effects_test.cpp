// The families that put states on other units: the charged counter-blast on being damaged, the
// every-N-th-hit states and the by-chance states, with the roll boundaries, the extra element damage
// and the knockback hit that keeps its damage.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "buff_family_fixture.h"
#include "combat/buff_state_by_chance_effects.h"
#include "combat/buff_state_on_damaged_effects.h"
#include "combat/buff_state_on_hit_effects.h"
#include "core/util/util.h"
#include "presentation/sound_manager.h"
#include "presentation/visual_fx_manager.h"

namespace buffs_test {
namespace {

using V = std::vector<double>;

class StateOnDamagedTest : public BuffFamilyFixture {
protected:
    void SetUp() override {
        BuffFamilyFixture::SetUp();
        owner = Spawn(1, {0, 0, 0}, VxUnitType::HUNTER, 1000);
    }
    VxStateOnDamagedEffect* Charged(Kind kind, const V& values) {
        auto* e = Give<VxStateOnDamagedEffect>(owner, kind, values);
        owner->AgentBuff()->OnStageStart();
        Frames(*owner->AgentBuff(), 101);
        EXPECT_TRUE(e->m_isReady);
        return e;
    }
    void Damage() { owner->AgentBuff()->OnDamagedBy(99); }
    static VxBuffEffect* State(VxUnitActor* u, Kind k) { return u->AgentBuff()->FindState(k); }
    VxUnitActor* owner = nullptr;
};

TEST_F(StateOnDamagedTest, ChargesTenSecondsAfterTheStageStartsAndReleasesOnTheNextHit) {
    VxUnitActor* near = Spawn(2, {2, 0, 0});
    auto* e = Give<VxStateOnDamagedEffect>(owner, Kind::STUN_CHANGE_STATE_DAMAGED, V{100, 2});
    ASSERT_NE(e, nullptr);
    VxAgentBuff& buff = *owner->AgentBuff();

    // Before the stage starts it never charges, and a hit does nothing.
    Frames(buff, 200);
    EXPECT_FALSE(e->m_isReady);
    EXPECT_EQ(e->m_rechargeTime, 10.0f);
    Damage();
    EXPECT_EQ(State(near, Kind::STUN), nullptr);

    buff.OnStageStart();
    Frames(buff, 98);  // 9.8 s
    EXPECT_FALSE(e->m_isReady);
    const float left = e->m_rechargeTime;
    Damage();  // while recharging: nothing, and the recharge goes on
    EXPECT_EQ(State(near, Kind::STUN), nullptr);
    EXPECT_EQ(e->m_rechargeTime, left);
    Frames(buff, 3);
    ASSERT_TRUE(e->m_isReady);
    ASSERT_NE(e->m_chargeFx.get(), nullptr);
    EXPECT_EQ(e->m_chargeFx->name(), "Attach_VFx");
    EXPECT_EQ(e->m_chargeFx->transform().parent(), &owner->transform());
    EXPECT_FLOAT_EQ(e->m_chargeFx->transform().localPosition().y, 1.0f);  // half the head height of 2
    EXPECT_TRUE(e->IsActive()) << "never runs out by time";
    const engine::Ref<engine::GameObject> charge = e->m_chargeFx;

    Rolls({50});
    Damage();
    VxBuffEffect* stun = State(near, Kind::STUN);
    ASSERT_NE(stun, nullptr);
    EXPECT_FLOAT_EQ(stun->m_remainTime, 2.0f);
    EXPECT_EQ(stun->m_casterId, IdOf(owner));
    EXPECT_EQ(stun->m_casterLevel, 7);
    EXPECT_TRUE(stun->m_values.empty());
    EXPECT_EQ(stun->m_damage, 0.0);
    EXPECT_FALSE(e->m_isReady);
    EXPECT_EQ(e->m_rechargeTime, 10.0f);
    EXPECT_EQ(VxSoundManager::Instance()->PoolSize("sfx_explosion_frost_1"), 1u);
    EXPECT_EQ(VxVisualFxManager::Instance()->TrackedCount(), 3u)
        << "the charge, the nova and the stunned unit's stars";

    // A second hit in the same frame finds the recharge at 10.
    near->AgentBuff()->ClearStates();
    Damage();
    EXPECT_EQ(State(near, Kind::STUN), nullptr);
    // The charge visual goes 0.1 s after the release.
    EXPECT_NE(charge.get(), nullptr);
    Frames(buff, 2);
    EXPECT_EQ(charge.get(), nullptr);

    // Charged again, then taken away: its charge visual goes with it.
    Frames(buff, 101);
    ASSERT_TRUE(e->m_isReady);
    const engine::Ref<engine::GameObject> again = e->m_chargeFx;
    ASSERT_NE(again.get(), nullptr);
    buff.RemoveEffect(Kind::STUN_CHANGE_STATE_DAMAGED);
    Step();
    EXPECT_EQ(again.get(), nullptr);
}

TEST_F(StateOnDamagedTest, OnlyHittableEnemiesWithinThreeMetresAndTheirRadiusAreCandidates) {
    VxUnitActor* edge = Spawn(2, {3.4f, 0, 0});    // 3 + radius 0.5 reaches 3.5
    VxUnitActor* beyond = Spawn(2, {3.6f, 0, 0});  // out of reach
    VxUnitActor* ally = Spawn(1, {1, 0, 0});
    VxUnitActor* dodging = Spawn(2, {0, 0, 1});
    dodging->m_currentState = VxUnitState::DODGE;
    VxUnitActor* dying = Spawn(2, {0, 0, -1});
    dying->m_nextState = VxUnitState::DIE;
    VxUnitActor* tower = Spawn(2, {-1, 0, 0}, VxUnitType::TOWER);  // refuses every state
    VxUnitActor* big = Spawn(2, {0, 0, 4.5f});
    big->Stats()->m_size = 4;  // radius 2
    Charged(Kind::FREEZE_CHANGE_STATE_DAMAGED, V{100, 1});
    Rolls({0, 0, 0});  // edge, tower, big
    Damage();
    EXPECT_NE(State(edge, Kind::FREEZE), nullptr);
    EXPECT_NE(State(big, Kind::FREEZE), nullptr);
    for (VxUnitActor* none : {beyond, ally, dodging, dying, tower, owner})
        EXPECT_EQ(State(none, Kind::FREEZE), nullptr);
    EXPECT_EQ(engine::Random::Shared().ScriptedCount(), 0u) << "one roll per candidate, the tower included";
}

TEST_F(StateOnDamagedTest, TheRollIsAnIntegerFromZeroToNinetyNineAgainstTheChance) {
    const struct {
        double chance;
        int roll;
        bool applied;
    } cases[] = {{0, 0, true}, {0, 1, false}, {100, 99, true}, {50, 50, true}, {50, 51, false}};
    VxUnitActor* near = Spawn(2, {1, 0, 0});
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "chance " << c.chance << " roll " << c.roll);
        owner->AgentBuff()->ClearEffects();
        near->AgentBuff()->ClearStates();
        Charged(Kind::SILENCE_CHANGE_STATE_DAMAGED, V{c.chance, 1});
        Rolls({c.roll});
        Damage();
        EXPECT_EQ(State(near, Kind::SILENCE) != nullptr, c.applied);
    }
}

TEST_F(StateOnDamagedTest, MembersHandOutTheirValuesDamageAndPosition) {
    const struct {
        Kind member;
        V values;
        Kind state;
        float duration;
        V stateValues;
        double damage;
        engine::Vector3 position;
    } cases[] = {
        {Kind::IGNITE_CHANGE_STATE_DAMAGED, {100, 20, 3}, Kind::IGNITE, 3, {20}, 1000, {}},
        {Kind::POISON_CHANGE_STATE_DAMAGED, {100, 15, 4}, Kind::POISON, 4, {15}, 1000, {}},
        {Kind::EXHAUST_CHANGE_STATE_DAMAGED, {100, 2}, Kind::EXHAUST, 2, {30}, 0, {}},
        {Kind::AIRPUSH_CHANGE_STATE_DAMAGED, {100, 9}, Kind::AIRPUSH, 1.5f, {10}, 0, {1, 0, 0}},
        {Kind::TURNS_CHANGE_STATE_DAMAGED, {100, 2}, Kind::TURNS, 2, {}, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ToString(c.member));
        owner->AgentBuff()->ClearEffects();
        // A new unit per member: a state of the case before (the air push carries its unit away) must
        // not decide this one.
        VxUnitActor* near = Spawn(2, {2, 0, 0});
        Charged(c.member, c.values);
        Rolls({0});
        Damage();
        VxBuffEffect* s = State(near, c.state);
        ASSERT_NE(s, nullptr);
        EXPECT_FLOAT_EQ(s->m_remainTime, c.duration);
        EXPECT_EQ(s->m_values, c.stateValues);
        EXPECT_EQ(s->m_damage, c.damage);
        EXPECT_FLOAT_EQ(s->m_position.x, c.position.x);
        EXPECT_FLOAT_EQ(s->m_position.z, c.position.z);
        near->transform().SetPosition({100, 0, 0});
    }
    EXPECT_EQ(VxSoundManager::Instance()->PoolSize("sfx_explosion_fire_1"), 1u) << "IGNITE, then POISON";
}

// What a member puts on the hit unit and adds to a hit of 1000.
struct HandoutCase {
    Kind member;
    V values;
    Kind state;
    float duration;
    V stateValues;
    bool atHitDirection;
    double damage;
    VxElementType element;
    double extra;
};

class StateOnHitTest : public BuffFamilyFixture {
protected:
    void SetUp() override {
        BuffFamilyFixture::SetUp();
        owner = Spawn(1, {0, 0, 0}, VxUnitType::HUNTER);
        a = Spawn(2, {1, 0, 0});
        b = Spawn(2, {2, 0, 0});
    }
    // The member on the owner, one hit on a by an attacker of level, then the state and the hit.
    template <class Family>
    void ExpectHandout(const HandoutCase& c, std::int64_t level, std::int64_t stateLevel) {
        SCOPED_TRACE(ToString(c.member));
        owner->AgentBuff()->ClearEffects();
        a->AgentBuff()->ClearStates();
        Give<Family>(owner, c.member, c.values);
        Rolls({0});
        VxAttackInfo hit = Hit(owner, 1000);
        hit.m_attackerLevel = level;
        owner->AgentBuff()->OnAttack(a, hit);
        engine::Random::Shared().ClearScript();
        VxBuffEffect* s = a->AgentBuff()->FindState(c.state);
        ASSERT_NE(s, nullptr);
        EXPECT_FLOAT_EQ(s->m_remainTime, c.duration);
        EXPECT_EQ(s->m_values, c.stateValues);
        EXPECT_FLOAT_EQ(s->m_position.z, c.atHitDirection ? 1.0f : 0.0f);
        EXPECT_EQ(s->m_damage, c.damage);
        EXPECT_EQ(s->m_casterId, IdOf(owner));
        EXPECT_EQ(s->m_casterLevel, stateLevel);
        EXPECT_DOUBLE_EQ(Extra(hit, c.element), c.extra);
        EXPECT_EQ(hit.m_damage, 1000.0);
    }
    VxUnitActor* owner = nullptr;
    VxUnitActor* a = nullptr;
    VxUnitActor* b = nullptr;
};

TEST_F(StateOnHitTest, EveryNthCountedHitFiresWhateverTheTarget) {
    const struct {
        double n;
        std::vector<int> firing;  // counted hits (1-based) that stun
    } cases[] = {{3, {3, 6, 9}},
                 {1, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
                 {0, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
                 {-1, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
                 {3.9, {3, 6, 9}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        owner->AgentBuff()->ClearEffects();
        Give<VxStateOnHitEffect>(owner, Kind::STUN_CHANGE_STATE_HIT, V{c.n, 50, 1.5});
        std::vector<int> fired;
        for (int i = 1; i <= 9; ++i) {
            VxUnitActor* target = i % 2 ? a : b;
            target->AgentBuff()->ClearStates();
            VxAttackInfo skill = Hit(owner, 200, true);  // skill hits between change nothing
            owner->AgentBuff()->OnAttack(target, skill);
            EXPECT_TRUE(skill.m_elementDamage.empty());
            VxAttackInfo hit = Hit(owner, 200);
            owner->AgentBuff()->OnAttack(target, hit);
            if (target->AgentBuff()->FindState(Kind::STUN) == nullptr) continue;
            fired.push_back(i);
            EXPECT_DOUBLE_EQ(Extra(hit, VxElementType::PHYSICAL), 100.0) << "200 x 50 %";
            EXPECT_FLOAT_EQ(target->AgentBuff()->FindState(Kind::STUN)->m_remainTime, 1.5f);
        }
        EXPECT_EQ(fired, c.firing);
    }
}

TEST_F(StateOnHitTest, ARefusedStateResetsTheCountAndAddsNoDamage) {
    VxUnitActor* tower = Spawn(2, {1, 0, 1}, VxUnitType::TOWER);
    Give<VxStateOnHitEffect>(owner, Kind::FREEZE_CHANGE_STATE_HIT, V{2, 50, 1});
    VxAttackInfo h1 = Hit(owner, 200), h2 = Hit(owner, 200), h3 = Hit(owner, 200), h4 = Hit(owner, 200);
    owner->AgentBuff()->OnAttack(tower, h1);
    owner->AgentBuff()->OnAttack(tower, h2);  // fires, refused
    EXPECT_TRUE(h2.m_elementDamage.empty());
    owner->AgentBuff()->OnAttack(a, h3);  // the count started again: first
    EXPECT_EQ(a->AgentBuff()->FindState(Kind::FREEZE), nullptr);
    owner->AgentBuff()->OnAttack(a, h4);
    EXPECT_NE(a->AgentBuff()->FindState(Kind::FREEZE), nullptr);
    EXPECT_DOUBLE_EQ(Extra(h4, VxElementType::WATER), 100.0);
}

TEST_F(StateOnHitTest, MembersHandOutTheirStateValuesPositionDamageAndElement) {
    const HandoutCase cases[] = {
        {Kind::EXHAUST_CHANGE_STATE_HIT,
         {1, 10, 2},
         Kind::EXHAUST,
         2,
         {30},
         false,
         0,
         VxElementType::PHYSICAL,
         100},
        {Kind::IGNITE_CHANGE_STATE_HIT,
         {1, 20, 3},
         Kind::IGNITE,
         3,
         {20},
         false,
         1000,
         VxElementType::FIRE,
         0},
        {Kind::POISON_CHANGE_STATE_HIT,
         {1, 20, 3},
         Kind::POISON,
         3,
         {20},
         false,
         1000,
         VxElementType::DARK,
         0},
        {Kind::SILENCE_CHANGE_STATE_HIT,
         {1, 10, 2},
         Kind::SILENCE,
         2,
         {},
         false,
         0,
         VxElementType::DARK,
         100},
        {Kind::TURNS_CHANGE_STATE_HIT, {1, 10, 2}, Kind::TURNS, 2, {}, false, 0, VxElementType::DARK, 100},
        {Kind::KNOCKBACK_CHANGE_STATE_HIT,
         {1, 10, 2},
         Kind::KNOCKBACK,
         0.2f,
         {30},
         true,
         0,
         VxElementType::PHYSICAL,
         0},
        {Kind::AIRPUSH_CHANGE_STATE_HIT,
         {1, 10, 2},
         Kind::AIRPUSH,
         1.5f,
         {10},
         true,
         0,
         VxElementType::PHYSICAL,
         0},
    };
    for (const auto& c : cases) ExpectHandout<VxStateOnHitEffect>(c, 7, 7);
}

class StateByChanceTest : public StateOnHitTest {};

TEST_F(StateByChanceTest, TriesTheStateWhenTheRollIsAtMostTheChance) {
    const struct {
        double chance;
        int roll;
        bool applied;
    } cases[] = {{20, 20, true}, {20, 21, false}, {20, 0, true},    {0, 0, true},
                 {0, 1, false},  {99, 99, true},  {99.5, 99, true}, {19.5, 20, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "chance " << c.chance << " roll " << c.roll);
        owner->AgentBuff()->ClearEffects();
        a->AgentBuff()->ClearStates();
        Give<VxStateByChanceEffect>(owner, Kind::STUN_CHANGE_STATE_RATE, V{c.chance, 50, 1.5});
        Rolls({c.roll});
        VxAttackInfo hit = Hit(owner, 1000);
        owner->AgentBuff()->OnAttack(a, hit);
        VxBuffEffect* stun = a->AgentBuff()->FindState(Kind::STUN);
        EXPECT_EQ(stun != nullptr, c.applied);
        EXPECT_DOUBLE_EQ(Extra(hit, VxElementType::PHYSICAL), c.applied ? 500.0 : 0.0);
        if (stun) {
            EXPECT_FLOAT_EQ(stun->m_remainTime, 1.5f);
        }
    }
}

TEST_F(StateByChanceTest, SkillHitsRollNothingAndRefusedStatesAddNoDamage) {
    VxUnitActor* tower = Spawn(2, {1, 0, 1}, VxUnitType::TOWER);
    Give<VxStateByChanceEffect>(owner, Kind::BLINDS_CHANGE_STATE_RATE, V{100, 50, 1});
    Rolls({0});
    VxAttackInfo skill = Hit(owner, 1000, true);
    owner->AgentBuff()->OnAttack(a, skill);
    EXPECT_EQ(engine::Random::Shared().ScriptedCount(), 1u);
    EXPECT_EQ(a->AgentBuff()->FindState(Kind::BLINDS), nullptr);
    VxAttackInfo refused = Hit(owner, 1000);
    owner->AgentBuff()->OnAttack(tower, refused);
    EXPECT_TRUE(refused.m_elementDamage.empty());
}

TEST_F(StateByChanceTest, ATriggeredKnockbackKeepsTheHitsDamage) {
    Give<VxStateByChanceEffect>(owner, Kind::KNOCKBACK_CHANGE_STATE_RATE, V{100, 50, 3});
    Rolls({0});
    VxAttackInfo hit = Hit(owner, 1000);
    owner->AgentBuff()->OnAttack(a, hit);
    VxBuffEffect* kb = a->AgentBuff()->FindState(Kind::KNOCKBACK);
    ASSERT_NE(kb, nullptr);
    EXPECT_EQ(hit.m_damage, 1000.0);
    EXPECT_TRUE(hit.m_elementDamage.empty());
    EXPECT_FLOAT_EQ(kb->m_remainTime, 0.2f);  // the tuned knockback time, not the values
    EXPECT_EQ(kb->m_values, V{30});
    EXPECT_FLOAT_EQ(kb->m_position.z, 1.0f);
}

TEST_F(StateByChanceTest, MembersHandOutTheirStateValuesPositionDamageAndElement) {
    const HandoutCase cases[] = {
        {Kind::EXHAUST_CHANGE_STATE_RATE,
         {100, 25, 2},
         Kind::EXHAUST,
         2,
         {30},
         false,
         0,
         VxElementType::PHYSICAL,
         250},
        {Kind::IGNITE_CHANGE_STATE_RATE,
         {100, 25, 2},
         Kind::IGNITE,
         2,
         {25},
         false,
         1000,
         VxElementType::FIRE,
         0},
        {Kind::POISON_CHANGE_STATE_RATE,
         {100, 25, 2},
         Kind::POISON,
         2,
         {25},
         false,
         1000,
         VxElementType::DARK,
         0},
        {Kind::FREEZE_CHANGE_STATE_RATE,
         {100, 25, 2},
         Kind::FREEZE,
         2,
         {},
         false,
         0,
         VxElementType::WATER,
         250},
        {Kind::TERROR_CHANGE_STATE_RATE,
         {100, 25, 2},
         Kind::TERROR,
         2,
         {},
         false,
         0,
         VxElementType::DARK,
         250},
        {Kind::AIRBORNE_CHANGE_STATE_RATE,
         {100, 25, 2},
         Kind::AIRBORNE,
         2,
         {},
         false,
         0,
         VxElementType::PHYSICAL,
         250},
        {Kind::AIRPUSH_CHANGE_STATE_RATE,
         {100, 25, 2},
         Kind::AIRPUSH,
         1.5f,
         {10},
         true,
         0,
         VxElementType::PHYSICAL,
         0},
        {Kind::BINDS_CHANGE_STATE_RATE, {100, 25, 2}, Kind::BINDS, 2, {}, true, 0, VxElementType::DARK, 250},
        {Kind::TURNS_CHANGE_STATE_RATE, {100, 25, 2}, Kind::TURNS, 2, {}, true, 0, VxElementType::DARK, 250},
    };
    // The caster level goes through 32 bits.
    for (const auto& c : cases) ExpectHandout<VxStateByChanceEffect>(c, (std::int64_t{1} << 32) + 5, 5);
}

}  // namespace
}  // namespace buffs_test
