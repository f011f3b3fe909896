#pragma once
// VxBridgeMonsterActor: the lane minion of the guarded bridge and the base of its guardian and tower.
// It marches on the opposing nexus: while that nexus stands it searches for the nearest enemy of any
// kind, traces and attacks it, and patrols toward its hold position without one; once the nexus is
// gone it stands. Its hits follow the lane rules: damage by attacker kind from the bridge hit table,
// the skill bonus for the player's side, resist, criticals and the development one-hit flag.
//
// Decisions:
// - A nexus at 0 HP counts as dead even before its DIE state is entered, so no minion keeps marching
//   on a nexus that fell this frame.
// - The hit runs through the monster's own intake after the attacker-kind and skill steps, so the
//   1-point floor, the non-finite guards and the one death report per unit are the monster's; a lane
//   unit without a server record reports no kill.
// - Init forgets the nexus and the search clock, so a minion back from the pool marches only on the
//   nexus its new wave gives it.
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
    // Every action the bridge units play by a fixed name (the attack from the row's folder).
    static constexpr std::array<const char*, 5> ACTIONS = {STAND, RUN, SPAWN, DIE, ATTACK_1};

    // The opposing side's nexus, the one the minion marches on.
    void SetNexusActor(VxUnitActor* nexus) { m_nexus = nexus; }
    VxUnitActor* NexusActor() const { return m_nexus.get(); }
    // The nexus is set and not dead.
    bool IsNexusAlive() const { return IsStanding(m_nexus.get()); }
    // A unit that is there, neither dying nor dead, and above 0 HP.
    static bool IsStanding(const VxUnitActor* unit);

    bool Init() override;
    // The monster's tick without the skill roll: only the attack decisions cast.
    void Tick() override;
    void UpdateSkillCoolTime() override {}
    // The nearest living unit of another team, any kind, within SIGHT.
    void FindEnemy() override;
    // The lane hit application (see the header of the file).
    void AddDamage(VxAttackInfo& record) override;

    void SPAWN_ENTER() override;
    void SPAWN_UPDATE() override {}
    void SPAWN_EXIT() override {}
    void STAND_ENTER() override;
    void STAND_UPDATE() override;
    void STAND_EXIT() override {}
    void PATROL_ENTER() override;
    void PATROL_UPDATE() override;
    void PATROL_EXIT() override {}

    engine::Ref<VxUnitActor> m_nexus;
    float m_findTime = 0;

protected:
    // "attack_1" from the monster row's action folder.
    void PlayRowAttack();
    // Unit type kind and the HP bar shown whatever the HP (guardian and tower).
    void InitStructure(VxUnitType kind);
    // In the ATTACK state: once the action ends, the target is dropped and STAND asked for.
    void EndAttackWhenDone();
};
