#pragma once
// VxOptionEffect: one bonus an item option, a rune, an ability awakening, a mastery or a passive grants
// to a unit. Every option row names its kind by the member name of VxOptionEffectKind; the kind's class
// (VxOptionEffect_<NAME>, option_effect_kinds.h) says what Apply adds to a stat block, and ApplyToUnit
// places the buff of the same name on a unit.
//
// Decisions:
// - An effect without values changes nothing (a short list from the server or a bad row must not
//   stop the stat calculation); ENCHANT_PER_ADD_DAMAGE_RATE also changes nothing for a negative level.
// - MakeOptionEffect and CreateOptionEffect answer null for a number outside 0 to 339.
// - The buff that ApplyToUnit places keeps its own copy of the effect's values: the item model
//   rebuilds an item's options whenever the server resends the item, and a buff must not share a list
//   with an effect that is gone.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/enum_names.h"

class VxOptionData;
class VxUnitActor;
class VxUnitStats;

// clang-format off
#define VX_OPTION_EFFECT_KINDS(X)                                                                            \
    X(ENCHANT_PER_ADD_DAMAGE_RATE, 0) X(PVP_POWER) X(SKILL_POWER) X(DECREASE_MONSTER_COUNT)                  \
    X(ARCADE_HP_COUNT) X(RAND_ATK_POWER) X(RAND_HP_POWER) X(RAND_INCREMENT_FIRE) X(RAND_INCREMENT_WATER)     \
    X(RAND_INCREMENT_WIND) X(RAND_INCREMENT_DARK) X(RAND_INCREMENT_HOLY) X(RAND_ATK_POWER_WEAPON)            \
    X(RAND_ATK_POWER_LEVEL_UP) X(RAND_ADD_DMG_CRITICAL) X(RAND_PVP_POWER) X(RAND_WORLD_BOSS_POWER)           \
    X(RAND_INCREMENT_SKILL) X(RAND_INCREMENT_RAGE_POWER) X(RAND_INCREMENT_ATTACK) X(RAND_INCREASE_TAKE_GOLD) \
    X(RAND_INCREASE_TAKE_EXP) X(COUNT_ADD_ATTACK) X(COUNT_ADD_HP) X(COUNT_ADD_CRITICAL_DAMAGE)               \
    X(COUNT_ADD_ATTACK_SPEED) X(COUNT_INCREMENT_FIRE) X(COUNT_INCREMENT_WATER) X(COUNT_INCREMENT_WIND)       \
    X(COUNT_INCREMENT_DARK) X(COUNT_INCREMENT_HOLY) X(COUNT_INCREMENT_WORLD_BOSS) X(COUNT_INCREMENT_EXP)     \
    X(COUNT_INCREMENT_GOLD) X(COUNT_INCREMENT_ATTACK) X(ENCHANT_COUNT_INCREMENT_FIRE)                        \
    X(ENCHANT_COUNT_INCREMENT_WATER) X(ENCHANT_COUNT_INCREMENT_WIND) X(ENCHANT_COUNT_INCREMENT_DARK)         \
    X(ENCHANT_COUNT_INCREMENT_HOLY) X(ATK_POWER) X(DEF_PHY_POWER) X(DEF_MAGIC_POWER) X(HP) X(HP_RECOVERY)    \
    X(DODGE) X(ATTACK_SPEED) X(HIT_RATE) X(CRITICAL_RATE) X(IGONERE_ANOMALIES) X(IGONERE_GROWD)              \
    X(ADD_DMG_CRITICAL) X(PENETRATION) X(ELASTICITY) X(TRANING) X(SYMPATHY) X(SKILL_COOLTIME_PER_DOWN)       \
    X(DODGE_SKILL_TIME_DOWN) X(ATTACK_SKILL_TIME_DOWN) X(MOVE_SPEED_UP) X(EXHAUST_CHANGE_STATE_HIT)          \
    X(EXHAUST_CHANGE_STATE_RATE) X(EXHAUST_CHANGE_STATE_DAMAGED) X(EXHAUST_TARGET_DMG_UP) X(EXHAUST_IGONRE)  \
    X(EXHAUST_DMG_DOWN) X(EXHAUST_TARGET_MUST_CRITICAL) X(EXHAUST_ADD_TIME) X(IGNITE_CHANGE_STATE_HIT)       \
    X(IGNITE_CHANGE_STATE_RATE) X(IGNITE_CHANGE_STATE_DAMAGED) X(IGNITE_TARGET_DMG_UP) X(IGNITE_IGONRE)      \
    X(IGNITE_DMG_DOWN) X(IGNITE_TARGET_MUST_CRITICAL) X(IGNITE_ADD_TIME) X(POISON_CHANGE_STATE_HIT)          \
    X(POISON_CHANGE_STATE_RATE) X(POISON_CHANGE_STATE_DAMAGED) X(POISON_TARGET_DMG_UP) X(POISON_IGONRE)      \
    X(POISON_DMG_DOWN) X(POISON_TARGET_MUST_CRITICAL) X(POISON_ADD_TIME) X(SILENCE_CHANGE_STATE_HIT)         \
    X(SILENCE_CHANGE_STATE_RATE) X(SILENCE_CHANGE_STATE_DAMAGED) X(SILENCE_TARGET_DMG_UP) X(SILENCE_IGONRE)  \
    X(SILENCE_DMG_DOWN) X(SILENCE_TARGET_MUST_CRITICAL) X(SILENCE_ADD_TIME) X(BLINDS_CHANGE_STATE_HIT)       \
    X(BLINDS_CHANGE_STATE_RATE) X(BLINDS_CHANGE_STATE_DAMAGED) X(BLINDS_TARGET_DMG_UP) X(BLINDS_IGONRE)      \
    X(BLINDS_DMG_DOWN) X(BLINDS_TARGET_MUST_CRITICAL) X(BLINDS_ADD_TIME) X(STUN_CHANGE_STATE_HIT)            \
    X(STUN_CHANGE_STATE_RATE) X(STUN_CHANGE_STATE_DAMAGED) X(STUN_TARGET_DMG_UP) X(STUN_IGONRE)              \
    X(STUN_DMG_DOWN) X(STUN_TARGET_MUST_CRITICAL) X(STUN_ADD_TIME) X(FREEZE_CHANGE_STATE_HIT)                \
    X(FREEZE_CHANGE_STATE_RATE) X(FREEZE_CHANGE_STATE_DAMAGED) X(FREEZE_TARGET_DMG_UP) X(FREEZE_IGONRE)      \
    X(FREEZE_DMG_DOWN) X(FREEZE_TARGET_MUST_CRITICAL) X(FREEZE_ADD_TIME) X(TERROR_CHANGE_STATE_HIT)          \
    X(TERROR_CHANGE_STATE_RATE) X(TERROR_CHANGE_STATE_DAMAGED) X(TERROR_TARGET_DMG_UP) X(TERROR_IGONRE)      \
    X(TERROR_DMG_DOWN) X(TERROR_TARGET_MUST_CRITICAL) X(TERROR_ADD_TIME) X(AIRBORNE_CHANGE_STATE_HIT)        \
    X(AIRBORNE_CHANGE_STATE_RATE) X(AIRBORNE_CHANGE_STATE_DAMAGED) X(AIRBORNE_TARGET_DMG_UP)                 \
    X(AIRBORNE_IGONRE) X(AIRBORNE_DMG_DOWN) X(AIRBORNE_TARGET_MUST_CRITICAL) X(AIRBORNE_ADD_TIME)            \
    X(KNOCKBACK_CHANGE_STATE_HIT) X(KNOCKBACK_CHANGE_STATE_RATE) X(AIRPUSH_CHANGE_STATE_HIT)                 \
    X(AIRPUSH_CHANGE_STATE_RATE) X(AIRPUSH_CHANGE_STATE_DAMAGED) X(BINDS_CHANGE_STATE_HIT)                   \
    X(BINDS_CHANGE_STATE_RATE) X(BINDS_CHANGE_STATE_DAMAGED) X(BINDS_TARGET_DMG_UP) X(BINDS_IGONRE)          \
    X(BINDS_DMG_DOWN) X(BINDS_TARGET_MUST_CRITICAL) X(BINDS_ADD_TIME) X(TURNS_CHANGE_STATE_HIT)              \
    X(TURNS_CHANGE_STATE_RATE) X(TURNS_CHANGE_STATE_DAMAGED) X(TURNS_TARGET_DMG_UP) X(TURNS_IGONRE)          \
    X(TURNS_DMG_DOWN) X(TURNS_TARGET_MUST_CRITICAL) X(TURNS_ADD_TIME) X(ADD_DMG_CRITICAL_CA)                 \
    X(ADD_DMG_CRITICAL_CC) X(DEATH_S_DOOR_ATK_POWER_UP) X(DEATH_S_DOOR_DEF_PHY_POWER_UP)                     \
    X(DEATH_S_DOOR_DEF_MAGIC_POWER_UP) X(DEATH_S_DOOR_HP_RECOVERY_UP) X(DEATH_S_DOOR_DODGE_UP)               \
    X(DEATH_S_DOOR_ATK_SPEED_UP) X(DEATH_S_DOOR_HIT_RATE_UP) X(DEATH_S_DOOR_CRITICAL_RATE_UP)                \
    X(DEATH_S_DOOR_CRITICAL_DMG_UP) X(DEATH_S_DOOR_CA_IGONRE_UP) X(DEATH_S_DOOR_CC_IGONRE_UP)                \
    X(ATK_MAGIC_POWER_UP_ALL) X(ATK_MAGIC_POWER_UP_WIND) X(ATK_MAGIC_POWER_UP_EARTH)                         \
    X(DEF_MAGIC_POWER_UP_FIRE) X(DEF_MAGIC_POWER_UP_ICE) X(DEF_MAGIC_POWER_UP_WIND)                          \
    X(DEF_MAGIC_POWER_UP_EARTH) X(DEF_MAGIC_POWER_UP_DARK) X(DEF_MAGIC_POWER_UP_HOLY)                        \
    X(HUNTER_DMG_UP_HIT_MONSTER_ALL) X(HUNTER_DMG_UP_HIT_MONSTER_GOBLIN)                                     \
    X(HUNTER_DMG_UP_HIT_MONSTER_COMMANDER) X(HUNTER_DMG_UP_HIT_MONSTER_OAK)                                  \
    X(HUNTER_DMG_UP_HIT_MONSTER_UNDEAD) X(HUNTER_DMG_UP_HIT_MONSTER_GOLEM)                                   \
    X(HUNTER_DMG_UP_HIT_MONSTER_DRAGON) X(HUNTER_DMG_UP_HIT_MONSTER_ANGEL)                                   \
    X(HUNTER_DMG_UP_HIT_MONSTER_DEMON) X(TRAP_EXHAUST) X(TRAP_IGNITE) X(TRAP_POISON) X(TRAP_SILENCE)         \
    X(TRAP_BLINDS) X(TRAP_STUN) X(TRAP_FREEZE) X(TRAP_AIRBORNE) X(TRAP_AIRPUSH) X(TRAP_TERROR) X(TRAP_BINDS) \
    X(TRAP_TURNS) X(TRAP_EXPLOSTION) X(CURSE_RESURRECTION) X(CURSE_WEAK) X(CURSE_SHILD) X(CURSE_EXPLOSTION)  \
    X(MUST_CRITICAL_DAMAGED) X(MUST_CRITICAL_HIT) X(MUST_CRITICAL_KILLED_MONSTER)                            \
    X(MUST_CRITICAL_MOVE_SKILL) X(MUST_CRITICAL_MAX_POWER) X(CHAIN_LIGHTNING_DAMAGED) X(CHAIN_LIGHTNING_HIT) \
    X(CHAIN_LIGHTNING_RATE) X(CHAIN_LIGHTNING_KILLED_MONSTER) X(CHAIN_LIGHTNING_MOVE_SKILL)                  \
    X(TORNADO_DAMAGED) X(TORNADO_HIT) X(TORNADO_RATE) X(TORNADO_KILLED_MONSTER) X(TORNADO_MOVE_SKILL)        \
    X(EARTH_QUAKE_DAMAGED) X(EARTH_QUAKE_HIT) X(EARTH_QUAKE_RATE) X(EARTH_QUAKE_KILLED_MONSTER)              \
    X(EARTH_QUAKE_MOVE_SKILL) X(STAR_FALL_DAMAGED) X(STAR_FALL_HIT) X(STAR_FALL_RATE)                        \
    X(STAR_FALL_KILLED_MONSTER) X(STAR_FALL_MOVE_SKILL) X(ICE_PIECE_DAMAGED) X(ICE_PIECE_HIT)                \
    X(ICE_PIECE_RATE) X(ICE_PIECE_KILLED_MONSTER) X(ICE_PIECE_MOVE_SKILL) X(THUNDER_FALL_DAMAGED)            \
    X(THUNDER_FALL_HIT) X(THUNDER_FALL_RATE) X(THUNDER_FALL_KILLED_MONSTER) X(THUNDER_FALL_MOVE_SKILL)       \
    X(FIRE_ARROW_DAMAGED) X(FIRE_ARROW_HIT) X(FIRE_ARROW_RATE) X(FIRE_ARROW_KILLED_MONSTER)                  \
    X(FIRE_ARROW_MOVE_SKILL) X(SHILD_HUNTER_DAMAGED) X(SHILD_HUNTER_HIT) X(SHILD_HUNTER_RATE)                \
    X(SHILD_HUNTER_KILLED_MONSTER) X(SHILD_HUNTER_MOVE_SKILL) X(PROTECT_DAMAGED) X(PROTECT_HIT)              \
    X(PROTECT_RATE) X(PROTECT_KILLED_MONSTER) X(PROTECT_MOVE_SKILL) X(REFLEX_DAMAGED) X(REFLEX_HIT)          \
    X(REFLEX_RATE) X(REFLEX_KILLED_MONSTER) X(REFLEX_MOVE_SKILL) X(COUNTER_ATTACK_DAMAGED)                   \
    X(COUNTER_ATTACK_HIT) X(COUNTER_ATTACK_RATE) X(COUNTER_ATTACK_KILLED_MONSTER)                            \
    X(COUNTER_ATTACK_MOVE_SKILL) X(DMG_REDUCTION_DAMAGED) X(DMG_REDUCTION_HIT) X(DMG_REDUCTION_RATE)         \
    X(DMG_REDUCTION_KILLED_MONSTER) X(DMG_REDUCTION_MOVE_SKILL) X(RAGE_USE_DOWN) X(RAGE_CREATE_UP)           \
    X(RAGE_CRITICAL_CREATE_UP) X(RAGE_MAX_UP) X(DEF_PHY_STAT_UP_MASTERY) X(DEF_MAGIC_STAT_UP_MASTERY)        \
    X(DODGE_STAT_UP_MASTERY) X(CRITICAL_RATE_STAT_UP_MASTERY) X(DODGE_STAT_UP_PASSIVE)                       \
    X(CRITICAL_RATE_STAT_UP_PASSIVE) X(RAGE_CREATE_DOWN) X(RAGE_CLIMB_ADD) X(ADD_GOLD_KILLED_MONSTER)        \
    X(ATTACK_RANGE_UP) X(ATTACK_RANGE_DOWN) X(GOBLIN_MOVE_SPEED_DOWN) X(RESURRECTION_HUNTER) X(FIRE_GROUND)  \
    X(POISION_GROUND) X(TRANSFORM_SKELETON) X(BONUS_ENCHANT_STONE) X(INCREASE_TAKE_GOLD)                     \
    X(INCREASE_TAKE_EXP) X(INCREASE_TAKE_ENCHANT_STONE) X(INCREASE_BERSERK_TIME)                             \
    X(INCREASE_BERSERK_TAKE_POINT) X(LEVEL_STAT_ATTACK) X(LEVEL_STAT_HP) X(LEVEL_ADD_ATTACK) X(LEVEL_ADD_HP) \
    X(LEVEL_INCREMENT_ATTACK) X(LEVEL_INCREMENT_WORLD_BOSS) X(LEVEL_INCREMENT_EXP) X(LEVEL_INCREMENT_GOLD)   \
    X(LEVEL_INCREMENT_FIRE) X(LEVEL_INCREMENT_WATER) X(LEVEL_INCREMENT_WIND) X(LEVEL_INCREMENT_DARK)         \
    X(LEVEL_INCREMENT_HOLY) X(STAT_ATTACK) X(STAT_HP) X(INCREMENT_ATTACK) X(INCREMENT_WORLD_BOSS)            \
    X(INCREMENT_FIRE) X(INCREMENT_WATER) X(INCREMENT_WIND) X(INCREMENT_DARK) X(INCREMENT_HOLY)               \
    X(SOMMON_COW_DAMAGED) X(SOMMON_COW_HIT) X(SOMMON_COW_RATE) X(SOMMON_COW_MOVE_SKILL) X(AS_ARROW_RAIN)     \
    X(AS_SHOT_GUN_PHY) X(AS_SHOT_CANNON) X(AS_ASHE_R) X(AS_FLAME_THROWER) X(AS_POISION_THROWER)              \
    X(AS_VAYNE_R) X(AS_LUCIAN_R) X(AS_BLIZZARD) X(AS_EARTH_QUAKE_LV2) X(AS_IMMEDIATELY_HP_RECOVERY)          \
    X(AS_STRONG_ONE_SHOT) X(AS_DO_NOT_MOVE_ATTACK) X(AS_GRATE_THUNDER_FALL) X(AS_POISION_GROUND)             \
    X(AS_MISS_FORTUNE_R) X(AS_SHOT_PHOENIX) X(AS_SHOT_BLUE_DRAGON) X(AS_TRANSFUSION) X(AS_THUNDER_LIGHT_RAY) \
    X(AS_STAR_FALL) X(AS_TORNADO) X(MAX)
// clang-format on
ENGINE_ENUM(VxOptionEffectKind, std::int32_t, VX_OPTION_EFFECT_KINDS)

// Where an effect's strength comes from: an ordinary option, the owning item's enchant level
// (MASTERY) or a passive.
#define VX_OPTION_SOURCES(X) X(NONE, 0) X(MASTERY) X(PASSIVE)
ENGINE_ENUM(VxOptionSource, std::int32_t, VX_OPTION_SOURCES)

class VxOptionEffect {
public:
    static constexpr std::int32_t KIND_COUNT = static_cast<std::int32_t>(VxOptionEffectKind::MAX);

    VxOptionEffect() = default;
    virtual ~VxOptionEffect() = default;
    VxOptionEffect(const VxOptionEffect&) = delete;
    VxOptionEffect& operator=(const VxOptionEffect&) = delete;

    // The computed value the item texts show for MASTERY and PASSIVE effects; 0 in the base.
    virtual double GetValue() const { return 0; }
    // The kind's change to the stat block; nothing in the base.
    virtual void Apply(VxUnitStats& stats) { (void)stats; }
    // Adds the buff named like the kind, without end and with a copy of m_values, to the unit's buff
    // container. Nothing without a live unit or when no buff kind has this name.
    virtual void ApplyToUnit(VxUnitActor* unit);

    // A new object of the kind's class; null for a number outside 0 to 339.
    static std::unique_ptr<VxOptionEffect> CreateOptionEffect(VxOptionEffectKind kind);
    // CreateOptionEffect, then the kind name, the kind and the source.
    static std::unique_ptr<VxOptionEffect> MakeOptionEffect(VxOptionEffectKind kind);
    static void MakeOptionEffect(VxOptionEffectKind kind, std::unique_ptr<VxOptionEffect>& out) {
        out = MakeOptionEffect(kind);
    }
    // The source a kind's effects get.
    static VxOptionSource GetSourceOfKind(VxOptionEffectKind kind);

    void SetIdAndValue(std::int32_t level, double count) {
        m_level = level;
        m_count = count;
    }
    void SetEnchantScale(double count, double percent) {
        m_enchantCount = count;
        m_enchantPercent = percent;
    }
    void SetPercent(float percent) { m_percent = percent; }

    // Colour tag of a roll percent: 100 "[FF5000]", 85 or more "[FFFF00]", 51 or more "[34A1FD]",
    // else "[FFFFFF]".
    static std::string GetRollColor(float rollPercent);

    // The first value, 0 without values.
    double FirstValue() const { return m_values.empty() ? 0.0 : m_values.front(); }

    std::int32_t m_level = 0;       // the owner's growth level; the index of ENCHANT_PER_ADD_DAMAGE_RATE
    double m_count = 0;             // multiplier of the COUNT_ kinds
    float m_percent = 0;            // percent of the weapon-sum kinds (a rune's enchant percent)
    double m_enchantCount = 0;      // first enchant scale (the item's growth count)
    double m_enchantPercent = 0;    // second enchant scale, a percent (the enchant row's value)
    std::int32_t m_modifierId = 0;  // the stat modifier this effect last added
    std::string m_kindName;
    VxOptionEffectKind m_kind = VxOptionEffectKind::ENCHANT_PER_ADD_DAMAGE_RATE;
    bool m_locked = false;
    std::int32_t m_slot = 0;
    std::int32_t m_optionId = 0;
    std::int32_t m_optionLevel = 0;              // multiplier of the LEVEL_ kinds
    const VxOptionData* m_optionData = nullptr;  // shared table row
    std::vector<double> m_values;                // index 0 is the value most kinds use
    std::vector<std::uint8_t> m_rollPercents;    // one per value, 100 when not rolled
    std::int32_t m_sourceLevel = 0;              // multiplier of the MASTERY and PASSIVE kinds
    VxOptionSource m_source = VxOptionSource::NONE;
};
