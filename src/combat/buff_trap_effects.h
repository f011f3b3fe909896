#pragma once
// The trap family: a passive that leaves a trap at its owner's feet each time the owner starts a
// dodge. The trap carries the owner's team, id and level, a damage of the owner's attack x the first
// value %, and the duration of the state it applies (the second value; none for TRAP_EXPLOSTION).
// Each dodge start removes the effect's previous trap first; the last trap stays on the field when
// the effect ends and goes when the trap itself ends.
//
// Decision: the effect holds its trap by a weak handle, so a trap that burst (and was destroyed) in
// the meantime is simply not there to remove.
#include <array>
#include <string_view>

#include "actors/trap.h"
#include "combat/buff_factory.h"
#include "engine/ref.h"

struct VxTrapRow {
    VxBuffEffectType kind;
    std::string_view model;  // "model/missile/{0}"
    VxTrapKind trap;
    bool readsDuration;
};

inline constexpr std::array<VxTrapRow, 13> kTrapRows = [] {
    using K = VxBuffEffectType;
    using T = VxTrapKind;
    // TRAP_AIRPUSH lays the AIRBORNE trap's model with its own trap kind.
    return std::array<VxTrapRow, 13>{{
        {K::TRAP_EXHAUST, "m_trap_EXHAUST", T::TRAP_EXHAUST, true},
        {K::TRAP_IGNITE, "m_trap_IGNITE", T::TRAP_IGNITE, true},
        {K::TRAP_POISON, "m_trap_POISON", T::TRAP_POISON, true},
        {K::TRAP_SILENCE, "m_trap_SILENCE", T::TRAP_SILENCE, true},
        {K::TRAP_BLINDS, "m_trap_BLINDS", T::TRAP_BLINDS, true},
        {K::TRAP_STUN, "m_trap_STUN", T::TRAP_STUN, true},
        {K::TRAP_FREEZE, "m_trap_FREEZE", T::TRAP_FREEZE, true},
        {K::TRAP_AIRBORNE, "m_trap_AIRBORNE", T::TRAP_AIRBORNE, true},
        {K::TRAP_AIRPUSH, "m_trap_AIRBORNE", T::TRAP_AIRPUSH, true},
        {K::TRAP_TERROR, "m_trap_TERROR", T::TRAP_TERROR, true},
        {K::TRAP_BINDS, "m_trap_BINDS", T::TRAP_BINDS, true},
        {K::TRAP_TURNS, "m_trap_TURNS", T::TRAP_TURNS, true},
        {K::TRAP_EXPLOSTION, "m_trap_EXPLOSTION", T::TRAP_EXPLOSTION, false},
    }};
}();

class VxTrapEffect : public VxBuffEffect {
public:
    static constexpr float kTrapRange = 1.0f;

    explicit VxTrapEffect(const VxTrapRow& row) : m_row(row) {}

    void OnStart() override;
    // Removes the previous trap, lays a new one at the owner's position.
    void OnDodgeStart() override;

    VxTrap* Trap() const { return m_trap.get(); }

    const VxTrapRow& m_row;
    engine::Ref<VxTrap> m_trap;
    double m_damageRate = 0;
    float m_debuffDuration = 0;
};

template <VxBuffEffectType K>
using VxTrapMember = VxRowMember<K, VxTrapEffect, kTrapRows>;

VX_FAMILY_MEMBER(TRAP_EXHAUST, VxTrapMember)
VX_FAMILY_MEMBER(TRAP_IGNITE, VxTrapMember)
VX_FAMILY_MEMBER(TRAP_POISON, VxTrapMember)
VX_FAMILY_MEMBER(TRAP_SILENCE, VxTrapMember)
VX_FAMILY_MEMBER(TRAP_BLINDS, VxTrapMember)
VX_FAMILY_MEMBER(TRAP_STUN, VxTrapMember)
VX_FAMILY_MEMBER(TRAP_FREEZE, VxTrapMember)
VX_FAMILY_MEMBER(TRAP_AIRBORNE, VxTrapMember)
VX_FAMILY_MEMBER(TRAP_AIRPUSH, VxTrapMember)
VX_FAMILY_MEMBER(TRAP_TERROR, VxTrapMember)
VX_FAMILY_MEMBER(TRAP_BINDS, VxTrapMember)
VX_FAMILY_MEMBER(TRAP_TURNS, VxTrapMember)
VX_FAMILY_MEMBER(TRAP_EXPLOSTION, VxTrapMember)

// The named classes of the family.
using VxExhaustTrapEffect = VxTrapMember<VxBuffEffectType::TRAP_EXHAUST>;
using VxIgniteTrapEffect = VxTrapMember<VxBuffEffectType::TRAP_IGNITE>;
using VxPoisonTrapEffect = VxTrapMember<VxBuffEffectType::TRAP_POISON>;
using VxSilenceTrapEffect = VxTrapMember<VxBuffEffectType::TRAP_SILENCE>;
using VxBlindsTrapEffect = VxTrapMember<VxBuffEffectType::TRAP_BLINDS>;
using VxStunTrapEffect = VxTrapMember<VxBuffEffectType::TRAP_STUN>;
using VxFreezeTrapEffect = VxTrapMember<VxBuffEffectType::TRAP_FREEZE>;
using VxAirborneTrapEffect = VxTrapMember<VxBuffEffectType::TRAP_AIRBORNE>;
using VxAirpushTrapEffect = VxTrapMember<VxBuffEffectType::TRAP_AIRPUSH>;
using VxTerrorTrapEffect = VxTrapMember<VxBuffEffectType::TRAP_TERROR>;
using VxBindsTrapEffect = VxTrapMember<VxBuffEffectType::TRAP_BINDS>;
using VxTurnsTrapEffect = VxTrapMember<VxBuffEffectType::TRAP_TURNS>;
using VxExplosionTrapEffect = VxTrapMember<VxBuffEffectType::TRAP_EXPLOSTION>;
