#pragma once
// The state-on-hit family: a passive on an attacker that puts its state on the target of every N-th
// counted (non-skill) hit, and most members add extra element damage to the hit that applied it. The
// count belongs to the effect, whatever the targets; a refused state still resets it. N of 1, 0 or
// less fires on every counted hit.
//
// Decision: the position the KNOCKBACK and AIRPUSH members hand to their states is the hit record's
// direction, the only point the record carries.
#include <array>
#include <optional>

#include "combat/buff_caster_effects.h"
#include "data/kinds/element_type.h"

// The four columns the on-hit and by-chance families share.
struct VxStateHandout {
    VxStateValues values;
    bool atHitDirection;  // else the zero position
    bool hitDamage;       // the hit's damage goes to the state (IGNITE, POISON); else 0
    std::optional<VxElementType> extraElement;
};

struct VxStateOnHitRow {
    VxBuffEffectType kind;
    VxBuffEffectType state;
    VxStateHandout handout;
    bool readsInterval;  // only N: the duration is tuned (KNOCKBACK, AIRPUSH)
};

// clang-format off
inline constexpr std::array<VxStateOnHitRow, 13> kStateOnHitRows = [] {
    using K = VxBuffEffectType;
    using E = VxElementType;
    using V = VxStateValues;
    return std::array<VxStateOnHitRow, 13>{{
        {K::EXHAUST_CHANGE_STATE_HIT, K::EXHAUST, {V::EXHAUST_SLOW, false, false, E::PHYSICAL}, false},
        {K::IGNITE_CHANGE_STATE_HIT, K::IGNITE, {V::STATE_VALUE, false, true, std::nullopt}, false},
        {K::POISON_CHANGE_STATE_HIT, K::POISON, {V::STATE_VALUE, false, true, std::nullopt}, false},
        {K::SILENCE_CHANGE_STATE_HIT, K::SILENCE, {V::NONE, false, false, E::DARK}, false},
        {K::BLINDS_CHANGE_STATE_HIT, K::BLINDS, {V::NONE, false, false, E::DARK}, false},
        {K::STUN_CHANGE_STATE_HIT, K::STUN, {V::NONE, false, false, E::PHYSICAL}, false},
        {K::FREEZE_CHANGE_STATE_HIT, K::FREEZE, {V::NONE, false, false, E::WATER}, false},
        {K::TERROR_CHANGE_STATE_HIT, K::TERROR, {V::NONE, false, false, E::DARK}, false},
        {K::AIRBORNE_CHANGE_STATE_HIT, K::AIRBORNE, {V::NONE, false, false, E::PHYSICAL}, false},
        {K::KNOCKBACK_CHANGE_STATE_HIT, K::KNOCKBACK, {V::KNOCKBACK_POWER, true, false, std::nullopt}, true},
        {K::AIRPUSH_CHANGE_STATE_HIT, K::AIRPUSH, {V::AIRPUSH_POWER, true, false, std::nullopt}, true},
        {K::BINDS_CHANGE_STATE_HIT, K::BINDS, {V::NONE, false, false, E::DARK}, false},
        {K::TURNS_CHANGE_STATE_HIT, K::TURNS, {V::NONE, false, false, E::DARK}, false},
    }};
}();
// clang-format on

// Puts the row's state on target for a hit, with the record's attacker as caster; adds the extra
// element damage (the record's damage x percent %) when the state was applied. Shared with the
// by-chance family.
bool VxHandOutState(const VxStateHandout& handout, VxBuffEffectType state, VxUnitActor* target,
                    VxAttackInfo& hitRecord, float duration, double percent, std::int64_t casterLevel);

class VxStateOnHitEffect : public VxBuffEffect {
public:
    explicit VxStateOnHitEffect(const VxStateOnHitRow& row) : m_row(row) {}

    void OnStart() override;
    void OnAttack(VxUnitActor* target, VxAttackInfo& hitRecord) override;

    const VxStateOnHitRow& m_row;
    int m_hitInterval = 0;
    double m_stateValue = 0;
    float m_stateDuration = 0;
    int m_hitCount = 0;
};

template <VxBuffEffectType K>
using VxStateOnHitMember = VxRowMember<K, VxStateOnHitEffect, kStateOnHitRows>;

VX_FAMILY_MEMBER(EXHAUST_CHANGE_STATE_HIT, VxStateOnHitMember)
VX_FAMILY_MEMBER(IGNITE_CHANGE_STATE_HIT, VxStateOnHitMember)
VX_FAMILY_MEMBER(POISON_CHANGE_STATE_HIT, VxStateOnHitMember)
VX_FAMILY_MEMBER(SILENCE_CHANGE_STATE_HIT, VxStateOnHitMember)
VX_FAMILY_MEMBER(BLINDS_CHANGE_STATE_HIT, VxStateOnHitMember)
VX_FAMILY_MEMBER(STUN_CHANGE_STATE_HIT, VxStateOnHitMember)
VX_FAMILY_MEMBER(FREEZE_CHANGE_STATE_HIT, VxStateOnHitMember)
VX_FAMILY_MEMBER(TERROR_CHANGE_STATE_HIT, VxStateOnHitMember)
VX_FAMILY_MEMBER(AIRBORNE_CHANGE_STATE_HIT, VxStateOnHitMember)
VX_FAMILY_MEMBER(KNOCKBACK_CHANGE_STATE_HIT, VxStateOnHitMember)
VX_FAMILY_MEMBER(AIRPUSH_CHANGE_STATE_HIT, VxStateOnHitMember)
VX_FAMILY_MEMBER(BINDS_CHANGE_STATE_HIT, VxStateOnHitMember)
VX_FAMILY_MEMBER(TURNS_CHANGE_STATE_HIT, VxStateOnHitMember)
