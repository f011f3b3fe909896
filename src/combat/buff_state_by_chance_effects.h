#pragma once
// The change-state-by-chance family: a passive on an attacker that, on every non-skill hit, rolls an
// integer from 0 to 99 and tries its state on the hit unit when the roll is at most its chance (a
// chance of 0 still fires on a roll of 0). Most members then add extra element damage of the hit's
// damage x percent % when the state was applied. There is no cool-down between triggers.
//
// Decisions:
// - A triggered KNOCKBACK keeps the hit's damage: the member reads no percent, and scaling by it
//   would zero every triggered hit.
// - The position the KNOCKBACK, AIRPUSH, BINDS and TURNS members hand out is the hit record's
//   direction.
#include <array>

#include "combat/buff_state_on_hit_effects.h"

struct VxStateByChanceRow {
    VxBuffEffectType kind;
    VxBuffEffectType state;
    VxStateHandout handout;
    bool readsChance;  // only the chance: the duration is tuned (KNOCKBACK, AIRPUSH)
};

// clang-format off
inline constexpr std::array<VxStateByChanceRow, 13> kStateByChanceRows = [] {
    using K = VxBuffEffectType;
    using E = VxElementType;
    using V = VxStateValues;
    return std::array<VxStateByChanceRow, 13>{{
        {K::EXHAUST_CHANGE_STATE_RATE, K::EXHAUST, {V::EXHAUST_SLOW, false, false, E::PHYSICAL}, false},
        {K::IGNITE_CHANGE_STATE_RATE, K::IGNITE, {V::STATE_VALUE, false, true, std::nullopt}, false},
        {K::POISON_CHANGE_STATE_RATE, K::POISON, {V::STATE_VALUE, false, true, std::nullopt}, false},
        {K::SILENCE_CHANGE_STATE_RATE, K::SILENCE, {V::NONE, false, false, E::DARK}, false},
        {K::BLINDS_CHANGE_STATE_RATE, K::BLINDS, {V::NONE, false, false, E::DARK}, false},
        {K::STUN_CHANGE_STATE_RATE, K::STUN, {V::NONE, false, false, E::PHYSICAL}, false},
        {K::FREEZE_CHANGE_STATE_RATE, K::FREEZE, {V::NONE, false, false, E::WATER}, false},
        {K::TERROR_CHANGE_STATE_RATE, K::TERROR, {V::NONE, false, false, E::DARK}, false},
        {K::AIRBORNE_CHANGE_STATE_RATE, K::AIRBORNE, {V::NONE, false, false, E::PHYSICAL}, false},
        {K::KNOCKBACK_CHANGE_STATE_RATE, K::KNOCKBACK, {V::KNOCKBACK_POWER, true, false, std::nullopt}, true},
        {K::AIRPUSH_CHANGE_STATE_RATE, K::AIRPUSH, {V::AIRPUSH_POWER, true, false, std::nullopt}, true},
        {K::BINDS_CHANGE_STATE_RATE, K::BINDS, {V::NONE, true, false, E::DARK}, false},
        {K::TURNS_CHANGE_STATE_RATE, K::TURNS, {V::NONE, true, false, E::DARK}, false},
    }};
}();
// clang-format on

class VxStateByChanceEffect : public VxBuffEffect {
public:
    explicit VxStateByChanceEffect(const VxStateByChanceRow& row) : m_row(row) {}

    void OnStart() override;
    void OnAttack(VxUnitActor* target, VxAttackInfo& hitRecord) override;

    const VxStateByChanceRow& m_row;
    float m_chance = 0;
    double m_percent = 0;
    float m_stateDuration = 0;
};

template <VxBuffEffectType K>
using VxStateByChanceMember = VxRowMember<K, VxStateByChanceEffect, kStateByChanceRows>;

VX_FAMILY_MEMBER(EXHAUST_CHANGE_STATE_RATE, VxStateByChanceMember)
VX_FAMILY_MEMBER(IGNITE_CHANGE_STATE_RATE, VxStateByChanceMember)
VX_FAMILY_MEMBER(POISON_CHANGE_STATE_RATE, VxStateByChanceMember)
VX_FAMILY_MEMBER(SILENCE_CHANGE_STATE_RATE, VxStateByChanceMember)
VX_FAMILY_MEMBER(BLINDS_CHANGE_STATE_RATE, VxStateByChanceMember)
VX_FAMILY_MEMBER(STUN_CHANGE_STATE_RATE, VxStateByChanceMember)
VX_FAMILY_MEMBER(FREEZE_CHANGE_STATE_RATE, VxStateByChanceMember)
VX_FAMILY_MEMBER(TERROR_CHANGE_STATE_RATE, VxStateByChanceMember)
VX_FAMILY_MEMBER(AIRBORNE_CHANGE_STATE_RATE, VxStateByChanceMember)
VX_FAMILY_MEMBER(KNOCKBACK_CHANGE_STATE_RATE, VxStateByChanceMember)
VX_FAMILY_MEMBER(AIRPUSH_CHANGE_STATE_RATE, VxStateByChanceMember)
VX_FAMILY_MEMBER(BINDS_CHANGE_STATE_RATE, VxStateByChanceMember)
VX_FAMILY_MEMBER(TURNS_CHANGE_STATE_RATE, VxStateByChanceMember)

// The named classes of the family.
using VxExhaustByChanceEffect = VxStateByChanceMember<VxBuffEffectType::EXHAUST_CHANGE_STATE_RATE>;
using VxIgniteByChanceEffect = VxStateByChanceMember<VxBuffEffectType::IGNITE_CHANGE_STATE_RATE>;
using VxPoisonByChanceEffect = VxStateByChanceMember<VxBuffEffectType::POISON_CHANGE_STATE_RATE>;
using VxSilenceByChanceEffect = VxStateByChanceMember<VxBuffEffectType::SILENCE_CHANGE_STATE_RATE>;
using VxBlindsByChanceEffect = VxStateByChanceMember<VxBuffEffectType::BLINDS_CHANGE_STATE_RATE>;
using VxStunByChanceEffect = VxStateByChanceMember<VxBuffEffectType::STUN_CHANGE_STATE_RATE>;
using VxFreezeByChanceEffect = VxStateByChanceMember<VxBuffEffectType::FREEZE_CHANGE_STATE_RATE>;
using VxTerrorByChanceEffect = VxStateByChanceMember<VxBuffEffectType::TERROR_CHANGE_STATE_RATE>;
using VxAirborneByChanceEffect = VxStateByChanceMember<VxBuffEffectType::AIRBORNE_CHANGE_STATE_RATE>;
using VxKnockbackByChanceEffect = VxStateByChanceMember<VxBuffEffectType::KNOCKBACK_CHANGE_STATE_RATE>;
using VxAirpushByChanceEffect = VxStateByChanceMember<VxBuffEffectType::AIRPUSH_CHANGE_STATE_RATE>;
using VxBindsByChanceEffect = VxStateByChanceMember<VxBuffEffectType::BINDS_CHANGE_STATE_RATE>;
using VxTurnsByChanceEffect = VxStateByChanceMember<VxBuffEffectType::TURNS_CHANGE_STATE_RATE>;
