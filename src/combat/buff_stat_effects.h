#pragma once
// The stat buffs: passives that change their owner's stat block for their time, or start its heal
// routine. Each reads its first value once, when it starts; the time of the modifier is the effect's
// starting duration (-1, endless, gives a permanent modifier).
#include "combat/buff_factory.h"
#include "combat/stat_kind.h"

// Keeps one modifier of the owner's stat block under m_modifierId.
class VxStatBuffEffect : public VxBuffEffect {
protected:
    // Adds (or, for an id the block holds, updates) a modifier of kind; keeps the id it gets.
    void AddModifier(VxStatKind kind, double value, int id);
    void RemoveModifier(VxStatKind kind);
};

// HEAL: the owner's heal routine for the effect's time, one heal a second of the first value percent.
class VxHealEffect final : public VxBuffEffect {
public:
    void OnStart() override;
};

// INCREASE_CRITICAL: a CRITICAL modifier of the value.
class VxIncreaseCriticalEffect final : public VxStatBuffEffect {
public:
    void OnStart() override;
};

// INCREASE_CRITICAL_DAMAGE: a CRITICAL_DAMAGE modifier of the value.
class VxIncreaseCriticalDamageEffect final : public VxStatBuffEffect {
public:
    void OnStart() override;
};

// INCREASE_ATTACK_SPEED: an ATTACK_SPEED rate of (value + 100) %, taken away when the effect ends.
class VxIncreaseAttackSpeedEffect final : public VxStatBuffEffect {
public:
    void OnStart() override;
    void OnEnd() override;
};

// INCREASE_MOVE_SPEED: a MOVEMENT_SPEED rate of (value + 100) %, taken away when the effect ends.
class VxIncreaseMoveSpeedEffect final : public VxStatBuffEffect {
public:
    void OnStart() override;
    void OnEnd() override;
};

// DECREASE_USE_RP: a DECREASE_DODGE_COOLTIME modifier of the value.
class VxDecreaseUseRpEffect final : public VxStatBuffEffect {
public:
    void OnStart() override;
};

// ATTACK_SPEED: like INCREASE_ATTACK_SPEED, but always a new modifier.
class VxAttackSpeedEffect final : public VxStatBuffEffect {
public:
    void OnStart() override;
    void OnEnd() override;
};

// The class of each stat kind.
VX_BUFF_CLASS(HEAL, VxHealEffect)
VX_BUFF_CLASS(INCREASE_CRITICAL, VxIncreaseCriticalEffect)
VX_BUFF_CLASS(INCREASE_CRITICAL_DAMAGE, VxIncreaseCriticalDamageEffect)
VX_BUFF_CLASS(INCREASE_ATTACK_SPEED, VxIncreaseAttackSpeedEffect)
VX_BUFF_CLASS(INCREASE_MOVE_SPEED, VxIncreaseMoveSpeedEffect)
VX_BUFF_CLASS(DECREASE_USE_RP, VxDecreaseUseRpEffect)
VX_BUFF_CLASS(ATTACK_SPEED, VxAttackSpeedEffect)
