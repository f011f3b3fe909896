#pragma once
// VxBridgeMonsterActor: the lane minion of the guarded bridge and the base of its guardian and tower.
// It marches on the opposing nexus: while that nexus stands it searches for the nearest enemy of any
// kind, traces and attacks it, and patrols toward its hold position without one; once the nexus is
// gone it stands. Its hits follow the lane rules: damage by attacker kind from the bridge hit table,
// the skill bonus for the player's side, resist, criticals and the development one-hit flag.
#include <array>

#include "actors/monster_actor.h"
#include "engine/ref.h"

class VxBridgeMonsterActor : public VxMonsterActor {
    ENGINE_COMPONENT(VxBridgeMonsterActor, VxMonsterActor)

public:
    static constexpr float SIGHT = 15.0f;
    static constexpr float FIND_PERIOD = 0.5f;
    static constexpr float ARRIVE_DISTANCE = 0.5f;
    static constexpr const char* ATTACK_1 = "attack_1";
    // Every action the bridge units play by a fixed name.
    static constexpr std::array<const char*, 5> ACTIONS = {STAND, RUN, SPAWN, DIE, ATTACK_1};

    // The opposing side's nexus, the one the minion marches on.
    void SetNexusActor(VxUnitActor* nexus) { m_nexus = nexus; }
    VxUnitActor* NexusActor() const { return m_nexus.get(); }
    // The nexus is set and not dead.
    bool IsNexusAlive() const;

    bool Init() override;
    // Path mover, distance check, buffs, state change and UPDATE, stat block, path speed, actions at
    // the attack-speed factor, the hit timer; no skill roll.
    void Tick() override;
    // The nearest living unit of another team, any kind, within SIGHT.
    void FindEnemy() override;
    // The lane hit application (see the header of the file).
    void AddDamage(VxAttackInfo& record) override;

    void SPAWN_ENTER() override;
    void SPAWN_UPDATE() override;
    void SPAWN_EXIT() override;
    void STAND_ENTER() override;
    void STAND_UPDATE() override;
    void STAND_EXIT() override;
    void PATROL_ENTER() override;
    void PATROL_UPDATE() override;
    void PATROL_EXIT() override;
    void TRACE_ENTER() override;

    engine::Ref<VxUnitActor> m_nexus;
    float m_findTime = 0;

protected:
    // "attack_1" from the monster row's action folder.
    void PlayRowAttack();
};
