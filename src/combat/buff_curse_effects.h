#pragma once
// Two families of passives. The curses keep a CURSE state on one random enemy at a time: while the
// cursed unit lives they wait; once it is gone or dead they wait the retry delay (3 s), then a
// one-second timer, and curse the next one (with no enemy, every second again). They never run out
// by time. The death's-door members give their owner a modifier of the first value for every full 5 %
// of maximum HP it has lost, rewritten at every hit taken; it stays at its last value after the
// effect ends.
//
// Decisions:
// - The cursed unit is held by a weak handle, so a unit whose object was destroyed reads as gone.
// - The random enemy is looked for with the owner's stat-block team index.
// - The attack-speed member's rate is (bonus + 100) x the single-precision 0.01, as the stat buffs'.
#include <array>
#include <optional>

#include "combat/buff_factory.h"
#include "combat/stat_kind.h"
#include "engine/ref.h"

class VxUnitActor;

struct VxCurseRow {
    VxBuffEffectType kind;
    VxCurseType curse;
    bool ownerId;      // the state values hold the owner's unit id
    bool secondValue;  // and m_value2
    bool floatValue;   // m_value is read in single precision
};

inline constexpr std::array<VxCurseRow, 4> kCurseRows = [] {
    using K = VxBuffEffectType;
    using C = VxCurseType;
    return std::array<VxCurseRow, 4>{{
        {K::CURSE_RESURRECTION, C::RESURRECTION, true, true, false},
        {K::CURSE_WEAK, C::WEAK, false, false, false},
        {K::CURSE_SHILD, C::SHILD, true, true, true},
        {K::CURSE_EXPLOSTION, C::EXPLOSTION, true, false, false},
    }};
}();

class VxCurseEffect : public VxBuffEffect {
public:
    static constexpr float kSearchInterval = 1.0f;

    explicit VxCurseEffect(const VxCurseRow& row) : m_row(row) {}

    void OnStart() override;
    // Replaces the countdown: the wait, the delay and the next curse.
    void Tick() override;
    bool HasLiveTarget() const;
    // The CURSE state's values: the curse number, the owner's id, m_value and m_value2 as the row says.
    std::vector<double> StateValues() const;

    const VxCurseRow& m_row;
    double m_value = 0;
    float m_value2 = 0;
    engine::Ref<VxUnitActor> m_target;
    float m_timer = 0;
    float m_retryDelay = 0;
};

template <VxBuffEffectType K>
using VxCurseMember = VxRowMember<K, VxCurseEffect, kCurseRows>;

VX_FAMILY_MEMBER(CURSE_RESURRECTION, VxCurseMember)
VX_FAMILY_MEMBER(CURSE_WEAK, VxCurseMember)
VX_FAMILY_MEMBER(CURSE_SHILD, VxCurseMember)
VX_FAMILY_MEMBER(CURSE_EXPLOSTION, VxCurseMember)

using VxResurrectionCurseEffect = VxCurseMember<VxBuffEffectType::CURSE_RESURRECTION>;
using VxWeakCurseEffect = VxCurseMember<VxBuffEffectType::CURSE_WEAK>;
using VxShieldCurseEffect = VxCurseMember<VxBuffEffectType::CURSE_SHILD>;
using VxExplosionCurseEffect = VxCurseMember<VxBuffEffectType::CURSE_EXPLOSTION>;

struct VxDeathsDoorRow {
    VxBuffEffectType kind;
    std::optional<VxStatKind> stat;  // none: the member does nothing
    bool rate;                       // the modifier is the rate (bonus + 100) %
};

inline constexpr std::array<VxDeathsDoorRow, 11> kDeathsDoorRows = [] {
    using K = VxBuffEffectType;
    using S = VxStatKind;
    return std::array<VxDeathsDoorRow, 11>{{
        {K::DEATH_S_DOOR_ATK_POWER_UP, S::DAMAGE, false},
        {K::DEATH_S_DOOR_DEF_PHY_POWER_UP, S::PHYSICAL_RESIST, false},
        {K::DEATH_S_DOOR_DEF_MAGIC_POWER_UP, S::MAGIC_RESIST, false},
        {K::DEATH_S_DOOR_HP_RECOVERY_UP, S::HP_RECOVERY, false},
        {K::DEATH_S_DOOR_DODGE_UP, S::DODGE, false},
        {K::DEATH_S_DOOR_ATK_SPEED_UP, S::ATTACK_SPEED, true},
        {K::DEATH_S_DOOR_HIT_RATE_UP, S::HIT_CHANCE, false},
        {K::DEATH_S_DOOR_CRITICAL_RATE_UP, S::CRITICAL, false},
        {K::DEATH_S_DOOR_CRITICAL_DMG_UP, S::CRITICAL_DAMAGE, false},
        {K::DEATH_S_DOOR_CA_IGONRE_UP, S::DECREASE_DEBUFF, false},
        {K::DEATH_S_DOOR_CC_IGONRE_UP, std::nullopt, false},
    }};
}();

class VxDeathsDoorEffect : public VxBuffEffect {
public:
    explicit VxDeathsDoorEffect(const VxDeathsDoorRow& row) : m_row(row) {}

    // m_stepValue := the first value.
    void OnStart() override;
    // The owner's modifier := the bonus at its HP rate (permanent, kept in m_modifierId).
    void OnDamaged(VxUnitActor* owner) override;
    // m_stepValue for every full step of HP lost (hpRate 1 is full HP).
    float StepBonus(float hpRate) const;

    const VxDeathsDoorRow& m_row;
    float m_stepValue = 0;
};

template <VxBuffEffectType K>
using VxDeathsDoorMember = VxRowMember<K, VxDeathsDoorEffect, kDeathsDoorRows>;

VX_FAMILY_MEMBER(DEATH_S_DOOR_ATK_POWER_UP, VxDeathsDoorMember)
VX_FAMILY_MEMBER(DEATH_S_DOOR_DEF_PHY_POWER_UP, VxDeathsDoorMember)
VX_FAMILY_MEMBER(DEATH_S_DOOR_DEF_MAGIC_POWER_UP, VxDeathsDoorMember)
VX_FAMILY_MEMBER(DEATH_S_DOOR_HP_RECOVERY_UP, VxDeathsDoorMember)
VX_FAMILY_MEMBER(DEATH_S_DOOR_DODGE_UP, VxDeathsDoorMember)
VX_FAMILY_MEMBER(DEATH_S_DOOR_ATK_SPEED_UP, VxDeathsDoorMember)
VX_FAMILY_MEMBER(DEATH_S_DOOR_HIT_RATE_UP, VxDeathsDoorMember)
VX_FAMILY_MEMBER(DEATH_S_DOOR_CRITICAL_RATE_UP, VxDeathsDoorMember)
VX_FAMILY_MEMBER(DEATH_S_DOOR_CRITICAL_DMG_UP, VxDeathsDoorMember)
VX_FAMILY_MEMBER(DEATH_S_DOOR_CA_IGONRE_UP, VxDeathsDoorMember)
VX_FAMILY_MEMBER(DEATH_S_DOOR_CC_IGONRE_UP, VxDeathsDoorMember)

using VxDeathsDoorAttackEffect = VxDeathsDoorMember<VxBuffEffectType::DEATH_S_DOOR_ATK_POWER_UP>;
using VxDeathsDoorPhysicalResistEffect = VxDeathsDoorMember<VxBuffEffectType::DEATH_S_DOOR_DEF_PHY_POWER_UP>;
using VxDeathsDoorMagicResistEffect = VxDeathsDoorMember<VxBuffEffectType::DEATH_S_DOOR_DEF_MAGIC_POWER_UP>;
using VxDeathsDoorHpRecoveryEffect = VxDeathsDoorMember<VxBuffEffectType::DEATH_S_DOOR_HP_RECOVERY_UP>;
using VxDeathsDoorDodgeEffect = VxDeathsDoorMember<VxBuffEffectType::DEATH_S_DOOR_DODGE_UP>;
using VxDeathsDoorAttackSpeedEffect = VxDeathsDoorMember<VxBuffEffectType::DEATH_S_DOOR_ATK_SPEED_UP>;
using VxDeathsDoorHitChanceEffect = VxDeathsDoorMember<VxBuffEffectType::DEATH_S_DOOR_HIT_RATE_UP>;
using VxDeathsDoorCriticalEffect = VxDeathsDoorMember<VxBuffEffectType::DEATH_S_DOOR_CRITICAL_RATE_UP>;
using VxDeathsDoorCriticalDamageEffect = VxDeathsDoorMember<VxBuffEffectType::DEATH_S_DOOR_CRITICAL_DMG_UP>;
using VxDeathsDoorDebuffEffect = VxDeathsDoorMember<VxBuffEffectType::DEATH_S_DOOR_CA_IGONRE_UP>;
using VxDeathsDoorCrowdControlEffect = VxDeathsDoorMember<VxBuffEffectType::DEATH_S_DOOR_CC_IGONRE_UP>;
