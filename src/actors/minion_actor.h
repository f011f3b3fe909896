#pragma once
// VxMinionActor: a unit a master hunter summons from a minion row; it fights on its master's team with
// the master's attack values and its hits count as a champion's. It marches toward the nearest enemy,
// plays one skill on its master's behalf, dies and is removed about 4 s later.
//
// Its tick is its own: the state change, the state's update and its actions at plain frame time; no
// path mover step, buffs, stat timers or hit timer.
//
// Decisions:
// - A minion whose master is gone keeps its place when its skill starts (the step back is taken
//   from the master).
#include "actors/unit_actor.h"

class VxMinionActor : public VxUnitActor {
    ENGINE_COMPONENT(VxMinionActor, VxUnitActor)

public:
    static constexpr float SIGHT = 100000.0f;
    static constexpr float DISSOLVE_WAIT = 1.0f;
    static constexpr float REMOVE_WAIT = 3.0f;
    // Behind the master along its facing when the skill starts.
    static constexpr float SKILL_STEP_BACK = 2.0f;

    VxMinionActor() { m_unitType = VxUnitType::MINION; }

    // Unit type MINION, the unit's Init, then the champion's attack kind.
    bool Init() override;
    void Tick() override;
    // The nearest enemy by sight of any type, whatever the current target.
    void FindEnemy() override;

    void SPAWN_ENTER() override;
    void STAND_ENTER() override;
    void STAND_UPDATE() override;
    void PATROL_ENTER() override;
    void PATROL_UPDATE() override;
    void TRACE_ENTER() override;
    void TRACE_UPDATE() override;
    void SKILL_ENTER() override;
    void SKILL_UPDATE() override;
    void DIE_ENTER() override;

private:
    void Play(const char* action, const std::string& targetName = {});
    engine::Routine CoDie();

    engine::RoutineHandle m_dieRoutine;
};
