#pragma once
// VxTrap: a missile that lies where its owner's trap effect put it. Each frame of its flight it waits
// for the first enemy whose body touches its trigger sphere (m_range, on the ground plane); then it
// bursts: every enemy within 2 of it (plus its body radius) gets the kind's effect, the kind's burst
// effect and sound show, and the trap ends. It has no life, wait or start delay of its own.
//
// Decision: TRAP_AIRPUSH bursts with its effect and sound but changes nothing on the units, as its
// row says; AIRPUSH is not applied.
#include <array>
#include <cstdint>

#include "actors/missile.h"
#include "combat/buff_caster_effects.h"
#include "data/kinds/buff_effect_type.h"
#include "engine/enum_names.h"

// The numbers are those of the trap effects, in the order of their kinds.
// clang-format off
#define VX_TRAP_KINDS(X)                                                                              \
    X(TRAP_EXHAUST, 0) X(TRAP_IGNITE) X(TRAP_POISON) X(TRAP_SILENCE) X(TRAP_BLINDS) X(TRAP_STUN)     \
    X(TRAP_FREEZE) X(TRAP_AIRBORNE) X(TRAP_AIRPUSH) X(TRAP_TERROR) X(TRAP_BINDS) X(TRAP_TURNS)       \
    X(TRAP_EXPLOSTION)
// clang-format on
ENGINE_ENUM(VxTrapKind, std::int32_t, VX_TRAP_KINDS)

// What a kind does to each enemy of its burst.
struct VxTrapKindRow {
    enum class Effect { STATE, NOTHING, DAMAGE };
    VxTrapKind kind;
    Effect effect;
    VxBuffEffectType state;  // for STATE
    VxStateValues values;    // the values given with the state
    double stateValue;       // for STATE_VALUE
    const char* burstVFx;
    const char* burstSFx;
};

inline constexpr std::array<VxTrapKindRow, 13> kTrapKindRows = [] {
    using T = VxTrapKind;
    using K = VxBuffEffectType;
    using E = VxTrapKindRow::Effect;
    using V = VxStateValues;
    return std::array<VxTrapKindRow, 13>{{
        {T::TRAP_EXHAUST, E::STATE, K::EXHAUST, V::EXHAUST_SLOW, 0, "vfx_nova_frost_1",
         "sfx_explosion_frost_1"},
        {T::TRAP_IGNITE, E::STATE, K::IGNITE, V::STATE_VALUE, 100, "vfx_nova_fire_1", "sfx_explosion_fire_1"},
        {T::TRAP_POISON, E::STATE, K::POISON, V::STATE_VALUE, 100, "vfx_nova_poison_1",
         "sfx_explosion_fire_1"},
        {T::TRAP_SILENCE, E::STATE, K::SILENCE, V::NONE, 0, "vfx_nova_dark_1", "sfx_explosion_plasma_1"},
        {T::TRAP_BLINDS, E::STATE, K::BLINDS, V::NONE, 0, "vfx_nova_shadow_1", "sfx_explosion_frost_1"},
        {T::TRAP_STUN, E::STATE, K::STUN, V::NONE, 0, "vfx_nova_lightning_1", "sfx_explosion_frost_1"},
        {T::TRAP_FREEZE, E::STATE, K::FREEZE, V::NONE, 0, "vfx_nova_frost_1", "sfx_explosion_frost_1"},
        {T::TRAP_AIRBORNE, E::STATE, K::AIRBORNE, V::NONE, 0, "vfx_nova_wind_1", "sfx_explosion_frost_1"},
        {T::TRAP_AIRPUSH, E::NOTHING, K::NONE, V::NONE, 0, "vfx_nova_wind_1", "sfx_explosion_frost_1"},
        {T::TRAP_TERROR, E::STATE, K::TERROR, V::NONE, 0, "vfx_nova_dark_1", "sfx_explosion_frost_1"},
        {T::TRAP_BINDS, E::STATE, K::BINDS, V::NONE, 0, "vfx_nova_dark_1", "sfx_explosion_frost_1"},
        {T::TRAP_TURNS, E::STATE, K::TURNS, V::NONE, 0, "vfx_nova_holy_1", "sfx_explosion_frost_1"},
        {T::TRAP_EXPLOSTION, E::DAMAGE, K::NONE, V::NONE, 0, "vfx_nova_dark_1", "sfx_explosion_frost_1"},
    }};
}();

class VxTrap : public VxMissile {
    ENGINE_COMPONENT(VxTrap, VxMissile)

public:
    static constexpr float BURST_RANGE = 2.0f;

    // The trigger test: the first enemy touching the trap bursts it.
    void FIXED_UPDATE() override;
    // The kind's effect on every enemy within BURST_RANGE, then the end.
    void Burst();
    void ShowTrapEffect();
    void ApplyTrapEffect(VxUnitActor& unit, engine::Vector3 direction);
    const VxTrapKindRow& Row() const;

    VxTrapKind m_trapType = VxTrapKind::TRAP_EXHAUST;
};
