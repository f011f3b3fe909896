// The mode hunters, each by its own rule: the arena figure plays its duel script and never hunts, the
// defense hunter measures its range along z alone and never walks, the tower hunter plays its skill
// level and keeps its HP whatever hits it, the world-boss hunter attacks from its attack line and runs
// forward again when pushed back, and the flash hunter runs forward at its fixed pace with its actions
// at twice the frame time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/hunter_subclasses.h"
#include "combat/attack_info.h"
#include "combat/buff_container.h"
#include "combat/unit_stats.h"
#include "engine/transform.h"
#include "hunter_fixture.h"

namespace {

using engine::Vector3;
using S = VxUnitState;
using VariantTest = hunter_test::HunterFixture;

TEST_F(VariantTest, TheArenaFigurePlaysItsDuelAndNeverHunts) {
    auto* arena = Hunter<VxArenaActor>();
    Unit(2, Vector3{0, 0, 1.5f});
    arena->m_isHitTimer = true;
    arena->SetNextState(S::STAND);
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(arena->m_currentState, S::STAND) << "an enemy in range changes nothing";
    EXPECT_EQ(arena->m_hitAccumTime, 0.0f) << "no hit timer";
    EXPECT_EQ(arena->TargetUnit(), nullptr);
    arena->SetNextState(S::ATTACK);
    Frame();
    EXPECT_EQ(arena->m_lastActionName, "pvp_slash");
    for (int i = 0; i < 30 && arena->m_currentState == S::ATTACK; ++i) Frame();
    EXPECT_EQ(arena->m_currentState, S::STAND) << "back to STAND when the slash ends";

    struct Case {
        S state;
        const char* action;
        double hp;
    };
    for (const Case& c : {Case{S::VICTORY, "pvp_victory", 1000}, Case{S::LOSE, "pvp_die", 0}}) {
        auto* figure = Hunter<VxArenaActor>();
        figure->SetActiveHpRecovery(true);
        engine::Ref<engine::GameObject> stars = engine::GameObject::Create("stun stars");
        figure->m_stunEffect = stars;  // still stunned when the duel ends
        figure->SetNextState(c.state);
        Frame();
        EXPECT_EQ(figure->m_lastActionName, c.action);
        EXPECT_EQ(figure->Stats()->GetHp(), c.hp) << c.action;
        EXPECT_FALSE(figure->IsHpRecoveryActive()) << c.action;
        Frame();
        EXPECT_FALSE(stars) << c.action << ": the stun stars go with the duel";
        EXPECT_EQ(figure->m_stunEffect.get(), nullptr) << c.action;
    }
}

TEST_F(VariantTest, TheDefenseHunterMeasuresAlongZAndNeverWalks) {
    struct Case {
        const char* name;
        Vector3 enemy;
        bool inRange;
    };
    // Attack range 1 plus the enemy's size 1.
    const Case cases[] = {
        {"far aside but level on z", {40, 0, 1}, true},
        {"exactly 2 ahead", {0, 0, 2}, true},
        {"2.5 ahead", {0, 0, 2.5f}, false},
        {"behind by 1.5", {0, 0, -1.5f}, true},
    };
    for (const Case& c : cases) {
        auto* hunter = Hunter<VxDefenseHunterActor>();
        auto* enemy = Unit(2, c.enemy);
        hunter->SetTargetUnit(enemy);
        EXPECT_EQ(hunter->IsInAttackRange(0), c.inRange) << c.name;
        m_actors->RemoveUnit(enemy);
        m_actors->RemoveUnit(hunter);
    }
    auto* hunter = Hunter<VxDefenseHunterActor>();
    auto* enemy = Unit(2, Vector3{0, 0, 6});
    hunter->SetNextState(S::STAND);
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(hunter->m_currentState, S::STAND) << "out of range: no TRACE, no PATROL";
    EXPECT_EQ(hunter->Position(), (Vector3{0, 0, 0}));
    enemy->transform().SetPosition(Vector3{30, 0, 1});
    hunter->m_isHitReady = true;
    for (int i = 0; i < 3 && hunter->m_lastActionName == "stand"; ++i) Frame();
    EXPECT_EQ(hunter->m_currentState, S::ATTACK);
    EXPECT_EQ(hunter->m_lastActionName, "attack_1");
}

TEST_F(VariantTest, TheTowerHunterPlaysItsSkillLevelAndItsHpNeverFalls) {
    auto* tower = Hunter<VxTowerHunterActor>();
    tower->SetNextState(S::STAND);
    Frame();
    tower->SetSkillLevel(2);
    EXPECT_EQ(tower->m_nextState, S::ATTACK);
    Frame();
    EXPECT_EQ(tower->m_lastActionName, "tower_skill_2");
    for (int i = 0; i < 60 && tower->m_currentState == S::ATTACK; ++i) Frame();
    EXPECT_EQ(tower->m_currentState, S::STAND);
    for (double damage : {1.0, 999.0, 1e12}) {
        VxAttackInfo r;
        r.m_damage = damage;
        r.m_isAttackerRage = true;
        tower->AddDamage(r);
        EXPECT_EQ(tower->Stats()->GetHp(), 1000) << damage;
        EXPECT_NE(tower->m_nextState, S::DIE) << damage;
    }
    tower->SetNextState(S::LOSE);
    Frame();
    EXPECT_EQ(tower->m_lastActionName, "pvp_die");
    EXPECT_EQ(tower->Stats()->GetHp(), 0);
}

TEST_F(VariantTest, TheWorldBossHunterAttacksFromItsLineAndRunsBackToItWhenPushed) {
    auto* boss = Unit(2, Vector3{0, 0, 10});
    auto* hunter = Hunter<VxWorldBossHunterActor>(Vector3{0, 0, 3}, 1, 10);
    hunter->SetTargetUnit(boss);
    hunter->m_isHitReady = true;
    hunter->SetNextState(S::STAND);
    Frame();
    Frame();
    EXPECT_EQ(hunter->m_currentState, S::ATTACK) << "at z 3 it attacks at once";
    EXPECT_EQ(hunter->m_lastActionName, "attack_1");

    // Pushed back below the line: 0.1 s at 50 per second.
    hunter->SetNextState(S::CROWD_CTROL);
    Frame(0.1f);
    ASSERT_EQ(hunter->m_currentState, S::CROWD_CTROL);
    EXPECT_LT(hunter->Position().z, 3.0f);
    const std::vector<S> seen = StatesOver(hunter, 12);
    EXPECT_TRUE(hunter_test::InOrder(seen, {S::STAND, S::TRACE, S::ATTACK}))
        << ::testing::PrintToString(seen);
    EXPECT_GE(hunter->Position().z, 3.0f) << "ran forward to the line";
    EXPECT_LT(hunter->Position().z, 4.5f) << "and stopped there";
}

TEST_F(VariantTest, TheFlashHunterRunsForwardAtItsPaceAndReturnsToIt) {
    auto* flash = Hunter<VxFlashHunterActor>(Vector3{}, 1, 3);
    flash->SetNextState(S::TRACE);
    Frame(0.25f);
    EXPECT_EQ(flash->m_lastActionName, "run");
    EXPECT_FLOAT_EQ(flash->Position().z, 3.0f) << "12 per second whatever its move speed";
    // The attack's script is 0.4 s long; at twice the frame time it is over within 0.3 s of game time.
    flash->SetNextState(S::ATTACK);
    Frame(0.05f);
    EXPECT_EQ(flash->m_lastActionName, "flash_attack");
    Frame(0.05f);
    EXPECT_EQ(flash->m_nextState, S::ATTACK);
    for (int i = 0; i < 4; ++i) Frame(0.05f);  // 0.3 s: at the plain frame time it would still run
    EXPECT_EQ(flash->m_nextState, S::TRACE);
    EXPECT_NEAR(flash->Position().z, 6.6f, 1e-4f) << "it keeps running while it attacks";
    EXPECT_EQ(flash->m_hitAccumTime, 0.0f) << "no hit timer";
    flash->SetNextState(S::SKILL);
    Frame();
    Frame();
    EXPECT_EQ(flash->m_lastActionName, "flash_thunder");
    for (int i = 0; i < 30 && flash->m_currentState == S::SKILL; ++i) Frame();
    EXPECT_EQ(flash->m_currentState, S::TRACE);
}

}  // namespace
