#pragma once
// VxBuffEffect: one buff or crowd-control effect of one kind on one unit. It lives in the unit's buff
// container (VxAgentBuff), in the passive or the state list, counts its time down on the game clock
// and offers the combat hooks through which the container reports the owner's events. Every hook
// does nothing here; each kind is a subclass that overrides what it needs.
//
// Decisions:
// - A kind that reads a value it was not given reads 0 (FirstValue also logs an error naming the
//   kind), so a short value list changes nothing instead of reading past its end.
#include <cstdint>
#include <vector>

#include "data/kinds/buff_effect_type.h"
#include "engine/math.h"

class VxUnitActor;
class VxMissile;
class VxAttackInfo;

class VxBuffEffect {
public:
    // Remaining time that never counts down.
    static constexpr float kEndless = -1.0f;

    VxBuffEffect() = default;
    virtual ~VxBuffEffect() = default;
    VxBuffEffect(const VxBuffEffect&) = delete;
    VxBuffEffect& operator=(const VxBuffEffect&) = delete;

    // Sets the owner and the remaining time, appends a copy of values (none when null) and becomes
    // active. Not overridden by the kinds.
    void Init(VxUnitActor* owner, float duration, const std::vector<double>* values);
    // Counts the remaining time down by the game's frame time unless endless; at 0 or less the effect
    // is no longer active.
    virtual void Tick();
    // Once, right after Init (for states after the caster data were set).
    virtual void OnStart() {}
    // Once, when the effect leaves its container.
    virtual void OnEnd() {}

    // Hooks that reach passive effects only.
    virtual void OnStageStart() {}
    // A missile to launch instead of the one the owner's missile event would make; none by default.
    virtual VxMissile* GetOverrideMissile() { return nullptr; }
    virtual void OnAttack(VxUnitActor* target, VxAttackInfo& hitRecord) { (void)target, (void)hitRecord; }
    virtual void OnCalcDamage(float& damage) { (void)damage; }
    virtual void OnDamagedBy(int attackerId) { (void)attackerId; }
    // The owner applies a state of kind to some unit; duration may be changed.
    virtual void AdjustStateDuration(VxBuffEffectType kind, float& duration) { (void)kind, (void)duration; }
    virtual void OnDamaged(VxUnitActor* owner) { (void)owner; }
    virtual void OnDodgeStart() {}
    virtual void OnDodgeEnd() {}
    virtual void OnAllyKill() {}
    virtual void OnDie() {}

    bool IsActive() const { return m_isActive; }
    // The first value; an effect given none logs an error and reads 0, which changes nothing.
    double FirstValue() const;

    int m_modifierId = 0;  // the owner's stat modifier this effect keeps; 0 until it adds one
    VxBuffEffectType m_kind = VxBuffEffectType::NONE;
    int m_casterId = 0;  // unit that applied the state; 0 for passives
    std::int64_t m_casterLevel = 0;
    double m_damage = 0;             // damage of the hit that applied the state
    double m_tickDamage = 0;         // damage per tick of damage-over-time states
    VxUnitActor* m_owner = nullptr;  // not owned
    float m_tickTime = 0;
    float m_remainTime = 0;  // seconds; kEndless never runs out
    std::vector<double> m_values;
    engine::Vector3 m_position{};
    bool m_isActive = false;
};
