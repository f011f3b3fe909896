#pragma once
// Passives that raise their owner's damage against some targets (units holding a state, monsters of
// a race or rank), raise the stats of the owner's whole team at each stage start, or change the
// owner's or the hit unit's stats for a while.
//
// Decisions:
// - The race members skip a MONSTER-type unit that is not a monster actor (no row to compare).
// - RETENTION keeps the modifier ids the hit unit's stat block hands back, so later triggers on the
//   same unit refresh its two modifiers instead of stacking new ones.
// - The protect and cow-summon kinds count hits taken (each hit reported by its attacker), hits dealt
//   (the normal hits the hit-record builder reports), ally kills or dodge ends; a count of the first
//   value fires (a first value of 1 or less fires every time). Their RATE kinds roll an integer from
//   0 to 99 on each hit dealt and fire when the first value reaches the roll, as the state chances do.
// - A protection is only kept and counted down (IsProtected); no damage is turned away by it. A cow
//   summon only works out its damage (m_summonDamage); no cow is made.
// - The _DMG_DOWN kinds keep their first value and leave the damage they are shown untouched.
#include <array>
#include <cstdint>
#include <optional>

#include "combat/buff_factory.h"
#include "combat/stat_kind.h"
#include "data/tables/monster_tables.h"

// Extra PHYSICAL damage of the hit's damage x the first value % against a unit holding the state.
struct VxTargetDmgUpRow {
    VxBuffEffectType kind;
    VxBuffEffectType state;
};

inline constexpr std::array<VxTargetDmgUpRow, 11> kTargetDmgUpRows = [] {
    using K = VxBuffEffectType;
    return std::array<VxTargetDmgUpRow, 11>{{
        {K::EXHAUST_TARGET_DMG_UP, K::EXHAUST},
        {K::IGNITE_TARGET_DMG_UP, K::IGNITE},
        {K::POISON_TARGET_DMG_UP, K::POISON},
        {K::SILENCE_TARGET_DMG_UP, K::SILENCE},
        {K::BLINDS_TARGET_DMG_UP, K::BLINDS},
        {K::STUN_TARGET_DMG_UP, K::STUN},
        {K::FREEZE_TARGET_DMG_UP, K::FREEZE},
        {K::TERROR_TARGET_DMG_UP, K::TERROR},
        {K::AIRBORNE_TARGET_DMG_UP, K::AIRBORNE},
        {K::BINDS_TARGET_DMG_UP, K::BINDS},
        {K::TURNS_TARGET_DMG_UP, K::TURNS},
    }};
}();

class VxStateTargetDmgUpEffect : public VxBuffEffect {
public:
    explicit VxStateTargetDmgUpEffect(const VxTargetDmgUpRow& row) : m_row(row) {}

    void OnStart() override;
    void OnAttack(VxUnitActor* target, VxAttackInfo& hitRecord) override;

    const VxTargetDmgUpRow& m_row;
    double m_percent = 0;
};

// Damage against monsters: any, of one race, or above NORMAL rank (which grows the hit itself).
struct VxMonsterRaceRow {
    enum class Match { ANY, RACE, NOT_NORMAL };

    VxBuffEffectType kind;
    Match match;
    VxMonsterRace race;
};

inline constexpr std::array<VxMonsterRaceRow, 9> kMonsterRaceRows = [] {
    using K = VxBuffEffectType;
    using M = VxMonsterRaceRow::Match;
    using R = VxMonsterRace;
    return std::array<VxMonsterRaceRow, 9>{{
        {K::HUNTER_DMG_UP_HIT_MONSTER_ALL, M::ANY, R::MAX},
        {K::HUNTER_DMG_UP_HIT_MONSTER_GOBLIN, M::RACE, R::GOBLIN},
        {K::HUNTER_DMG_UP_HIT_MONSTER_COMMANDER, M::NOT_NORMAL, R::MAX},
        {K::HUNTER_DMG_UP_HIT_MONSTER_OAK, M::RACE, R::OAK},
        {K::HUNTER_DMG_UP_HIT_MONSTER_UNDEAD, M::RACE, R::UNDEAD},
        {K::HUNTER_DMG_UP_HIT_MONSTER_GOLEM, M::RACE, R::GOLEM},
        {K::HUNTER_DMG_UP_HIT_MONSTER_DRAGON, M::RACE, R::DRAGON},
        {K::HUNTER_DMG_UP_HIT_MONSTER_ANGEL, M::RACE, R::ANGEL},
        {K::HUNTER_DMG_UP_HIT_MONSTER_DEMON, M::RACE, R::DEMON},
    }};
}();

class VxMonsterRaceDmgEffect : public VxBuffEffect {
public:
    explicit VxMonsterRaceDmgEffect(const VxMonsterRaceRow& row) : m_row(row) {}

    void OnStart() override;
    void OnAttack(VxUnitActor* target, VxAttackInfo& hitRecord) override;

    const VxMonsterRaceRow& m_row;
    double m_percent = 0;
};

// Permanent modifiers of the first value on every unit of the owner's team at each stage start; they
// add up stage after stage until the stat blocks are rebuilt.
struct VxTeamStatRow {
    VxBuffEffectType kind;
    std::array<std::optional<VxStatKind>, 3> stats;
};

inline constexpr std::array<VxTeamStatRow, 8> kTeamStatRows = [] {
    using K = VxBuffEffectType;
    using S = VxStatKind;
    return std::array<VxTeamStatRow, 8>{{
        {K::GUARDIAN_ATTACK, {S::DAMAGE, std::nullopt, std::nullopt}},
        {K::GUARDIAN_HP, {S::MAX_HP, std::nullopt, std::nullopt}},
        {K::GUARDIAN_HP_RECOVERY, {S::HP_RECOVERY, std::nullopt, std::nullopt}},
        {K::GUARDIAN_ATTACK_THREAT, {S::DAMAGE, std::nullopt, std::nullopt}},
        {K::GUARDIAN_HP_HP_RECOVERY, {S::MAX_HP, S::HP_RECOVERY, std::nullopt}},
        {K::GUARDIAN_THREAT, {std::nullopt, std::nullopt, std::nullopt}},
        {K::GUARDIAN_STAT_UP_ALL, {S::DAMAGE, S::MAX_HP, S::HP_RECOVERY}},
        {K::GUARDIAN_STAT_UP_WOLF, {S::DAMAGE, S::MAX_HP, S::HP_RECOVERY}},
    }};
}();

class VxGuardianStatEffect : public VxBuffEffect {
public:
    explicit VxGuardianStatEffect(const VxTeamStatRow& row) : m_row(row) {}

    void OnStart() override;
    void OnStageStart() override;

    const VxTeamStatRow& m_row;
    double m_value = 0;
};

// GUARDIAN_STAT_UP_ALL and _WOLF.
class VxGuardianStatUpEffect : public VxGuardianStatEffect {
public:
    using VxGuardianStatEffect::VxGuardianStatEffect;
};

template <VxBuffEffectType K>
using VxTargetDmgUpMember = VxRowMember<K, VxStateTargetDmgUpEffect, kTargetDmgUpRows>;
template <VxBuffEffectType K>
using VxMonsterRaceMember = VxRowMember<K, VxMonsterRaceDmgEffect, kMonsterRaceRows>;
template <VxBuffEffectType K>
using VxGuardianStatMember = VxRowMember<K, VxGuardianStatEffect, kTeamStatRows>;
template <VxBuffEffectType K>
using VxGuardianStatUpMember = VxRowMember<K, VxGuardianStatUpEffect, kTeamStatRows>;

// WITH_GUARDIAN_HUNTER_DMG_UP_ALL: the owner's own DAMAGE modifier of the first value, set again (not
// added) at each stage start.
class VxWithGuardianEffect final : public VxBuffEffect {
public:
    void OnStart() override;
    void OnStageStart() override;

    double m_value = 0;
};

// IGONERE_ANOMALIES: a DECREASE_DEBUFF modifier of the first value for the effect's time.
class VxIgnoreAnomaliesEffect final : public VxBuffEffect {
public:
    void OnStart() override;
};

// RETENTION_TIME_STAT_UP_CRITICAL_RATE_CRITICAL_DMG: on a hit whose roll (0 to 99) reaches the first
// value, the hit unit gets CRITICAL + the second and CRITICAL_DAMAGE + the third value for 3 s.
class VxCriticalRetentionEffect final : public VxBuffEffect {
public:
    static constexpr float kRetentionTime = 3.0f;

    void OnStart() override;
    void OnAttack(VxUnitActor* target, VxAttackInfo& hitRecord) override;

    double m_threshold = 0;
    double m_criticalAdd = 0;
    double m_criticalDamageAdd = 0;
    int m_criticalModifierId = 0;
    int m_criticalDamageModifierId = 0;
};

// The _DMG_DOWN kinds: the first value is kept, the damage is left as it is.
class VxStateDmgDownEffect : public VxBuffEffect {
public:
    void OnStart() override;
    void OnCalcDamage(float& damage) override;

    double m_percent = 0;
};

template <VxBuffEffectType K>
class VxStateDmgDownMember final : public VxStateDmgDownEffect {};

// What makes a counted or rolled effect fire.
enum class VxTriggerKind : std::int32_t {
    DAMAGED,         // every hit taken is counted
    HIT,             // every normal hit dealt is counted
    RATE,            // every normal hit dealt rolls against the first value
    KILLED_MONSTER,  // every kill by a unit of the owner's team is counted
    MOVE_SKILL,      // every dodge end is counted
};

struct VxTriggerRow {
    VxBuffEffectType kind;
    VxTriggerKind trigger;
};

// Counts its trigger up to the first value, or rolls against it, and fires OnTrigger.
class VxTriggeredEffect : public VxBuffEffect {
public:
    explicit VxTriggeredEffect(const VxTriggerRow& row) : m_row(row) {}

    void OnStart() override;
    void OnAttack(VxUnitActor* target, VxAttackInfo& hitRecord) override;
    void OnDamagedBy(int attackerId) override;
    void OnAllyKill() override;
    void OnDodgeEnd() override;

    const VxTriggerRow& m_row;
    double m_threshold = 0;  // the count that fires, or the RATE chance in percent
    int m_count = 0;         // counted events since the last firing

protected:
    virtual void OnTrigger() = 0;

private:
    void Count(VxTriggerKind event);
};

inline constexpr std::array<VxTriggerRow, 5> kProtectRows = [] {
    using K = VxBuffEffectType;
    using T = VxTriggerKind;
    return std::array<VxTriggerRow, 5>{{
        {K::PROTECT_DAMAGED, T::DAMAGED},
        {K::PROTECT_HIT, T::HIT},
        {K::PROTECT_RATE, T::RATE},
        {K::PROTECT_KILLED_MONSTER, T::KILLED_MONSTER},
        {K::PROTECT_MOVE_SKILL, T::MOVE_SKILL},
    }};
}();

// PROTECT_*: each firing starts (or restarts) a protection of the tuned protect time, 6 s.
class VxProtectEffect : public VxTriggeredEffect {
public:
    using VxTriggeredEffect::VxTriggeredEffect;

    void Tick() override;
    bool IsProtected() const { return m_protectRemain > 0; }

    float m_protectRemain = 0;  // seconds of protection left

protected:
    void OnTrigger() override;
};

inline constexpr std::array<VxTriggerRow, 4> kSummonCowRows = [] {
    using K = VxBuffEffectType;
    using T = VxTriggerKind;
    return std::array<VxTriggerRow, 4>{{
        {K::SOMMON_COW_DAMAGED, T::DAMAGED},
        {K::SOMMON_COW_HIT, T::HIT},
        {K::SOMMON_COW_RATE, T::RATE},
        {K::SOMMON_COW_MOVE_SKILL, T::MOVE_SKILL},
    }};
}();

// SOMMON_COW_*: each firing works out the cow's damage, ceil(owner's attack x the second value %).
class VxSummonCowEffect : public VxTriggeredEffect {
public:
    using VxTriggeredEffect::VxTriggeredEffect;

    void OnStart() override;

    double m_percent = 0;       // the second value
    double m_summonDamage = 0;  // damage of the last summon; 0 before the first
    int m_summonCount = 0;      // firings so far

protected:
    void OnTrigger() override;
};

template <VxBuffEffectType K>
using VxProtectMember = VxRowMember<K, VxProtectEffect, kProtectRows>;
template <VxBuffEffectType K>
using VxSummonCowMember = VxRowMember<K, VxSummonCowEffect, kSummonCowRows>;

VX_FAMILY_MEMBER(EXHAUST_TARGET_DMG_UP, VxTargetDmgUpMember)
VX_FAMILY_MEMBER(IGNITE_TARGET_DMG_UP, VxTargetDmgUpMember)
VX_FAMILY_MEMBER(POISON_TARGET_DMG_UP, VxTargetDmgUpMember)
VX_FAMILY_MEMBER(SILENCE_TARGET_DMG_UP, VxTargetDmgUpMember)
VX_FAMILY_MEMBER(BLINDS_TARGET_DMG_UP, VxTargetDmgUpMember)
VX_FAMILY_MEMBER(STUN_TARGET_DMG_UP, VxTargetDmgUpMember)
VX_FAMILY_MEMBER(FREEZE_TARGET_DMG_UP, VxTargetDmgUpMember)
VX_FAMILY_MEMBER(TERROR_TARGET_DMG_UP, VxTargetDmgUpMember)
VX_FAMILY_MEMBER(AIRBORNE_TARGET_DMG_UP, VxTargetDmgUpMember)
VX_FAMILY_MEMBER(BINDS_TARGET_DMG_UP, VxTargetDmgUpMember)
VX_FAMILY_MEMBER(TURNS_TARGET_DMG_UP, VxTargetDmgUpMember)
VX_FAMILY_MEMBER(HUNTER_DMG_UP_HIT_MONSTER_ALL, VxMonsterRaceMember)
VX_FAMILY_MEMBER(HUNTER_DMG_UP_HIT_MONSTER_GOBLIN, VxMonsterRaceMember)
VX_FAMILY_MEMBER(HUNTER_DMG_UP_HIT_MONSTER_COMMANDER, VxMonsterRaceMember)
VX_FAMILY_MEMBER(HUNTER_DMG_UP_HIT_MONSTER_OAK, VxMonsterRaceMember)
VX_FAMILY_MEMBER(HUNTER_DMG_UP_HIT_MONSTER_UNDEAD, VxMonsterRaceMember)
VX_FAMILY_MEMBER(HUNTER_DMG_UP_HIT_MONSTER_GOLEM, VxMonsterRaceMember)
VX_FAMILY_MEMBER(HUNTER_DMG_UP_HIT_MONSTER_DRAGON, VxMonsterRaceMember)
VX_FAMILY_MEMBER(HUNTER_DMG_UP_HIT_MONSTER_ANGEL, VxMonsterRaceMember)
VX_FAMILY_MEMBER(HUNTER_DMG_UP_HIT_MONSTER_DEMON, VxMonsterRaceMember)
VX_FAMILY_MEMBER(GUARDIAN_ATTACK, VxGuardianStatMember)
VX_FAMILY_MEMBER(GUARDIAN_HP, VxGuardianStatMember)
VX_FAMILY_MEMBER(GUARDIAN_HP_RECOVERY, VxGuardianStatMember)
VX_FAMILY_MEMBER(GUARDIAN_ATTACK_THREAT, VxGuardianStatMember)
VX_FAMILY_MEMBER(GUARDIAN_HP_HP_RECOVERY, VxGuardianStatMember)
VX_FAMILY_MEMBER(GUARDIAN_THREAT, VxGuardianStatMember)
VX_FAMILY_MEMBER(GUARDIAN_STAT_UP_ALL, VxGuardianStatUpMember)
VX_FAMILY_MEMBER(GUARDIAN_STAT_UP_WOLF, VxGuardianStatUpMember)

VX_BUFF_CLASS(WITH_GUARDIAN_HUNTER_DMG_UP_ALL, VxWithGuardianEffect)
VX_BUFF_CLASS(IGONERE_ANOMALIES, VxIgnoreAnomaliesEffect)
VX_BUFF_CLASS(RETENTION_TIME_STAT_UP_CRITICAL_RATE_CRITICAL_DMG, VxCriticalRetentionEffect)

VX_FAMILY_MEMBER(EXHAUST_DMG_DOWN, VxStateDmgDownMember)
VX_FAMILY_MEMBER(IGNITE_DMG_DOWN, VxStateDmgDownMember)
VX_FAMILY_MEMBER(POISON_DMG_DOWN, VxStateDmgDownMember)
VX_FAMILY_MEMBER(SILENCE_DMG_DOWN, VxStateDmgDownMember)
VX_FAMILY_MEMBER(BLINDS_DMG_DOWN, VxStateDmgDownMember)
VX_FAMILY_MEMBER(STUN_DMG_DOWN, VxStateDmgDownMember)
VX_FAMILY_MEMBER(FREEZE_DMG_DOWN, VxStateDmgDownMember)
VX_FAMILY_MEMBER(TERROR_DMG_DOWN, VxStateDmgDownMember)
VX_FAMILY_MEMBER(AIRBORNE_DMG_DOWN, VxStateDmgDownMember)
VX_FAMILY_MEMBER(BINDS_DMG_DOWN, VxStateDmgDownMember)
VX_FAMILY_MEMBER(TURNS_DMG_DOWN, VxStateDmgDownMember)
VX_FAMILY_MEMBER(PROTECT_DAMAGED, VxProtectMember)
VX_FAMILY_MEMBER(PROTECT_HIT, VxProtectMember)
VX_FAMILY_MEMBER(PROTECT_RATE, VxProtectMember)
VX_FAMILY_MEMBER(PROTECT_KILLED_MONSTER, VxProtectMember)
VX_FAMILY_MEMBER(PROTECT_MOVE_SKILL, VxProtectMember)
VX_FAMILY_MEMBER(SOMMON_COW_DAMAGED, VxSummonCowMember)
VX_FAMILY_MEMBER(SOMMON_COW_HIT, VxSummonCowMember)
VX_FAMILY_MEMBER(SOMMON_COW_RATE, VxSummonCowMember)
VX_FAMILY_MEMBER(SOMMON_COW_MOVE_SKILL, VxSummonCowMember)
