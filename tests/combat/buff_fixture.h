#pragma once
// Shared pieces of the buff tests: an engine whose frames set the game clock, units made on fresh
// objects with a plain stat block, a caster look-up over those units, and a recording effect.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "actors/monster_actor.h"
#include "actors/unit_actor.h"
#include "combat/buff_container.h"
#include "combat/unit_stats.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/test/fixture.h"
#include "engine/time.h"

namespace buffs_test {

using Kind = VxBuffEffectType;

// Every hook call as "Name tag", appended to a shared log.
class RecordingEffect : public VxBuffEffect {
public:
    RecordingEffect(std::string tag, std::vector<std::string>* log) : m_tag(std::move(tag)), m_log(log) {}

    void OnStart() override { Note("OnStart"); }
    void OnEnd() override { Note("OnEnd"); }
    void OnStageStart() override { Note("OnStageStart"); }
    VxMissile* GetOverrideMissile() override { return m_missile; }
    void OnCalcDamage(float& damage) override {
        Note("OnCalcDamage");
        damage += 1;
    }
    void OnDamagedBy(int attackerId) override { Note("OnDamagedBy " + std::to_string(attackerId)); }
    void OnDamaged(VxUnitActor*) override { Note("OnDamaged"); }
    void OnDodgeStart() override { Note("OnDodgeStart"); }
    void OnDodgeEnd() override { Note("OnDodgeEnd"); }
    void OnAllyKill() override { Note("OnAllyKill"); }
    void OnDie() override { Note("OnDie"); }

    VxMissile* m_missile = nullptr;

protected:
    void Note(const std::string& what) {
        if (m_log) m_log->push_back(what + " " + m_tag);
    }
    std::string m_tag;
    std::vector<std::string>* m_log;
};

class BuffFixture : public engine::test::EngineFixture {
protected:
    static constexpr float kDt = 0.1f;

    void TearDown() override {
        VxAgentBuff::SetUnitFinder(nullptr);
        s_units = nullptr;
        engine::test::EngineFixture::TearDown();
    }

    template <class T = VxUnitActor>
    T* MakeUnit(VxUnitType type = VxUnitType::HUNTER, double maxHp = 1000) {
        engine::Ref<engine::GameObject> go = engine::GameObject::Create("unit");
        m_objects.push_back(go);
        T* unit = go->template AddComponent<T>();
        unit->m_unitType = type;
        auto stats = std::make_unique<VxUnitStats>();
        stats->SetBaseStats(100, maxHp, 1);
        stats->m_unitId = ++m_nextUnitId;
        unit->SetStats(std::move(stats));
        unit->m_currentState = VxUnitState::STAND;
        m_units.push_back(unit);
        return unit;
    }

    // Casters are found among the units this test made.
    void UseUnitFinder() {
        s_units = &m_units;
        VxAgentBuff::SetUnitFinder([](int id) -> VxUnitActor* {
            for (VxUnitActor* u : *s_units)
                if (u->Stats() && u->Stats()->m_unitId == id) return u;
            return nullptr;
        });
    }

    static int IdOf(VxUnitActor* unit) { return unit->Stats()->m_unitId; }

    // One frame of dt game seconds, then the container's tick (the unit's tick runs after the clock).
    void Frame(VxAgentBuff& buff, float dt = kDt) {
        Step(1, dt);
        buff.Tick();
    }
    void Frames(VxAgentBuff& buff, int n, float dt = kDt) {
        for (int i = 0; i < n; ++i) Frame(buff, dt);
    }

    // Without values the state gets one value of 1, as its appliers always give one.
    static bool Apply(VxUnitActor* target, Kind kind, float duration, int casterId = 0,
                      const std::vector<double>* values = nullptr) {
        static const std::vector<double> kOneValue{1};
        return target->AgentBuff()->ApplyState(kind, target, duration, values ? values : &kOneValue,
                                               engine::Vector3{}, casterId, 1, 0);
    }

    inline static std::vector<VxUnitActor*>* s_units = nullptr;
    std::vector<engine::Ref<engine::GameObject>> m_objects;
    std::vector<VxUnitActor*> m_units;
    int m_nextUnitId = 0;
};

}  // namespace buffs_test
