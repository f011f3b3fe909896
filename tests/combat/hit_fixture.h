#pragma once
// Shared pieces of the hit tests: units listed in a running actor manager, with a stat block whose
// resists and dodge chance a test sets, a count of the blows each took, and the hit-record builder
// drawing from a scripted source.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "actors/actor_manager.h"
#include "actors/unit_actor.h"
#include "buff_fixture.h"
#include "combat/attack_data_manager.h"
#include "combat/attack_info.h"
#include "combat/unit_stats.h"
#include "engine/random.h"

namespace hits_test {

class TestStats : public VxUnitStats {
public:
    float GetPhysicalResist() const override { return m_physical; }
    float GetFireResist() const override { return m_fire; }
    float GetDodgeChance() const override { return m_dodge; }

    float m_physical = 0;
    float m_fire = 0;
    float m_dodge = 0;
};

// Keeps every record it was handed, then takes it as any unit does.
class CountingUnit : public VxUnitActor {
    ENGINE_COMPONENT(CountingUnit, VxUnitActor)

public:
    void AddDamage(VxAttackInfo& record) override {
        m_records.push_back(record);
        VxUnitActor::AddDamage(record);
    }
    std::vector<VxAttackInfo> m_records;
};

class HitFixture : public buffs_test::BuffFixture {
protected:
    void SetUp() override {
        BuffFixture::SetUp();
        m_actors = VxActorManager::Instance();
        ASSERT_NE(m_actors, nullptr);
        ASSERT_TRUE(m_actors->Init());
        m_builder = VxAttackDataManager::Instance();
        ASSERT_NE(m_builder, nullptr);
        m_builder->SetRandom(&m_rng);
    }
    void TearDown() override {
        if (VxAttackDataManager* builder = VxAttackDataManager::IfExists()) builder->SetRandom(nullptr);
        BuffFixture::TearDown();
    }

    // A listed unit with 100 attack and maxHp at position, on actor team team.
    CountingUnit* Unit(int team, engine::Vector3 position = {}, double maxHp = 1000) {
        CountingUnit* unit = MakeUnit<CountingUnit>(VxUnitType::MONSTER, maxHp);
        auto stats = std::make_unique<TestStats>();
        stats->SetBaseStats(100, maxHp, 1);
        stats->m_unitId = unit->Stats()->m_unitId;
        unit->SetStats(std::move(stats));
        unit->m_teamIdx = team;
        unit->transform().SetPosition(position);
        EXPECT_TRUE(m_actors->AddUnit(unit));
        return unit;
    }
    static TestStats& StatsOf(VxUnitActor* unit) { return static_cast<TestStats&>(*unit->Stats()); }

    engine::Random m_rng{7};
    VxActorManager* m_actors = nullptr;
    VxAttackDataManager* m_builder = nullptr;
};

}  // namespace hits_test
