#pragma once
// VxUnitActor: base of every fighting actor (hunters, monsters, minions, summons, guarded-bridge
// units). So far it holds what the buff system reads: the unit kind, the stat block, the buff
// container made on first use, the current and requested states and the heal routine; the state
// machine, movement, damage and the rest come with the unit actor's own work.
#include <cstdint>
#include <functional>
#include <memory>

#include "actors/actor.h"
#include "actors/unit_type.h"
#include "engine/routine.h"

class VxAgentBuff;
class VxUnitStats;

class VxUnitActor : public VxActor {
    ENGINE_COMPONENT(VxUnitActor, VxActor)

public:
    VxUnitActor();
    ~VxUnitActor() override;

    // The buff container, made (empty, every action flag set) on first use and kept for the unit's
    // life.
    VxAgentBuff* AgentBuff();
    // The stat block given by the creator (owned by the unit from then on); none until then.
    VxUnitStats* Stats() const { return m_stats.get(); }
    void SetStats(std::unique_ptr<VxUnitStats> stats);

    // The current or the requested state is SKILL: new state effects are refused.
    bool IsInvincible() const;
    // The current state is DIE or DISAPEAR.
    bool IsDie() const;

    // Ignored in DISAPEAR or DIE; otherwise (re)starts the heal routine: every tick seconds of the
    // duration, hpRate percent of the maximum HP, the first at once.
    void Heal(float duration, float tick, float hpRate);
    void StopHeal();
    // Adds HP (capped at the maximum) and raises DoHeal.
    virtual void AddHp(std::int64_t amount);

    // What the buff effects read of the unit's place and state.
    // False while the current state is DISAPEAR, RETURN, DODGE, RAGE, DIE, REVIVE or CLEAR, or the next
    // state is DISAPEAR or DIE.
    bool IsPossibleHit() const;
    float HeadupHeight() const { return m_headupHeight; }
    engine::Vector3 Position() const;

    VxUnitType m_unitType = VxUnitType::HUNTER;
    std::unique_ptr<VxUnitStats> m_stats;
    std::unique_ptr<VxAgentBuff> m_agentBuff;
    VxUnitState m_currentState = VxUnitState::MAX;
    VxUnitState m_nextState = VxUnitState::MAX;
    float m_headupHeight = 2.0f;  // head height above the unit's origin
    std::function<void()> DoHeal;

private:
    engine::Routine CoHeal(float duration, float tick, float hpRate);

    engine::RoutineHandle m_healRoutine;
};
