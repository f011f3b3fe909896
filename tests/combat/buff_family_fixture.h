#pragma once
// The buff family tests' fixture: the game's content as resources, the actor manager with units of
// two teams placed on the ground, scripted 0..99 rolls and a plain hit record.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "actors/actor_manager.h"
#include "buff_fixture.h"
#include "combat/attack_info.h"
#include "engine/random.h"
#include "engine/transform.h"

namespace buffs_test {

class BuffFamilyFixture : public BuffFixture {
protected:
    void Configure(engine::EngineConfig& config) override {
        config.resourceRoot = std::string(VX_SOURCE_DIR) + "/content";
    }
    void SetUp() override {
        BuffFixture::SetUp();
        actors = VxActorManager::Instance();
        ASSERT_NE(actors, nullptr);
        ASSERT_TRUE(actors->Init());
    }

    // A unit of team (actor and stat block) at position, listed in the actor manager.
    template <class T = VxUnitActor>
    T* Spawn(int team, engine::Vector3 position, VxUnitType type = VxUnitType::MONSTER, double attack = 100) {
        T* unit = MakeUnit<T>(type);
        unit->Stats()->SetBaseStats(attack, 1000, 1);
        unit->Stats()->m_teamIndex = team;
        unit->m_teamIdx = team;
        unit->Stats()->m_setUpValue = 7;
        unit->transform().SetPosition(position);
        EXPECT_TRUE(actors->AddUnit(unit));
        return unit;
    }

    // The next integer rolls from 0 to 99, in order.
    static void Rolls(std::initializer_list<int> rolls) {
        std::vector<double> u;
        for (int r : rolls) u.push_back((r + 0.5) / 100.0);
        engine::test::ScriptRandom(engine::Random::Shared(), u);
    }

    // A normal hit of damage by attacker.
    static VxAttackInfo Hit(VxUnitActor* attacker, double damage, bool skill = false) {
        VxAttackInfo hit;
        hit.m_attackerId = IdOf(attacker);
        hit.m_attackerLevel = attacker->Stats()->m_setUpValue;
        hit.m_damage = damage;
        hit.m_isSkill = skill;
        hit.m_hitDirection = engine::Vector3{0, 0, 1};
        return hit;
    }

    static double Extra(const VxAttackInfo& hit, VxElementType element) {
        const auto it = hit.m_elementDamage.find(element);
        return it == hit.m_elementDamage.end() ? 0.0 : it->second;
    }

    template <class E>
    static E* Give(VxUnitActor* owner, VxBuffEffectType kind, const std::vector<double>& values,
                   float duration = -1) {
        owner->AgentBuff()->AddEffect(kind, owner, duration, values);
        auto* effect = dynamic_cast<E*>(owner->AgentBuff()->Passives().back().get());
        EXPECT_NE(effect, nullptr) << ToString(kind);
        return effect;
    }

    VxActorManager* actors = nullptr;
};

}  // namespace buffs_test
