#pragma once
// The mode hunters: the arena's scripted duel figure, the defense hunter that attacks from where it
// stands, the tower hunter that only plays its skill level and never loses HP, the world-boss hunter
// that runs forward to its attack line, and the flash hunter that runs forward at a fixed pace.
//
// Decisions:
// - The flash hunter's attack move runs along its own forward direction, as its other moves do.
#include "actors/hunter_actor.h"

class VxArenaActor : public VxHunterActorEx {
    ENGINE_COMPONENT(VxArenaActor, VxHunterActorEx)

public:
    // Path mover, state change and UPDATE, actions by the plain frame time: no buffs, stats, marker,
    // skills or hit timer.
    void Tick() override;

    void STAND_ENTER() override;
    void STAND_UPDATE() override {}
    void STAND_EXIT() override {}
    void ATTACK_ENTER() override;
    void ATTACK_UPDATE() override;
    void ATTACK_EXIT() override {}
    void VICTORY_ENTER() override;
    void LOSE_ENTER() override;
};

class VxDefenseHunterActor : public VxHunterActor {
    ENGINE_COMPONENT(VxDefenseHunterActor, VxHunterActor)

public:
    // Along the z axis alone: attack range + margin + the target's size.
    bool IsInAttackRange(float margin) override;

    void STAND_ENTER() override;
    void STAND_UPDATE() override;
    void STAND_EXIT() override {}
    void ATTACK_ENTER() override;
    void ATTACK_UPDATE() override;
};

class VxTowerHunterActor : public VxHunterActorEx {
    ENGINE_COMPONENT(VxTowerHunterActor, VxHunterActorEx)

public:
    // Stores the level and asks for ATTACK.
    void SetSkillLevel(int level);
    void Tick() override;
    // Only the hit flash: HP never changes.
    void AddDamage(VxAttackInfo& record) override;

    void STAND_ENTER() override;
    void STAND_UPDATE() override {}
    void STAND_EXIT() override {}
    void ATTACK_ENTER() override;
    void ATTACK_UPDATE() override;
    void ATTACK_EXIT() override {}
    void LOSE_ENTER() override;

    int m_skillLevel = 0;
};

class VxWorldBossHunterActor : public VxHunterActorEx {
    ENGINE_COMPONENT(VxWorldBossHunterActor, VxHunterActorEx)

public:
    static constexpr float ATTACK_LINE_Z = 3.0f;
    static constexpr float PUSH_SECONDS = 0.1f;
    static constexpr float PUSH_SPEED = 50.0f;

    // At or past the attack line (z of 3 or more); the margin is not used.
    bool IsInAttackRange(float margin) override;

    void STAND_ENTER() override;
    void STAND_UPDATE() override;
    void TRACE_ENTER() override;
    void TRACE_UPDATE() override;
    void TRACE_EXIT() override {}
    void ATTACK_ENTER() override;
    void ATTACK_UPDATE() override;
    void CROWD_CTROL_ENTER() override;
    void CROWD_CTROL_UPDATE() override;

    float m_pushTime = 0;
};

class VxFlashHunterActor : public VxHunterActorEx {
    ENGINE_COMPONENT(VxFlashHunterActor, VxHunterActorEx)

public:
    static constexpr float RUN_SPEED = 12.0f;
    static constexpr float ANIMATION_RATE = 2.0f;

    // State change and UPDATE, "MoveSpeed" 2, actions at twice the frame time, the attack move.
    void Tick() override;
    void UpdateAttackMove(float delta) override;

    void TRACE_ENTER() override;
    void TRACE_UPDATE() override;
    void TRACE_EXIT() override {}
    void ATTACK_ENTER() override;
    void ATTACK_UPDATE() override;
    void ATTACK_EXIT() override {}
    void SKILL_ENTER() override;
    void SKILL_UPDATE() override;
    void SKILL_EXIT() override {}
};
