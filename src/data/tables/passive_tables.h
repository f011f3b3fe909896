#pragma once
// Passives: the PASSIVE table (permanent hunter bonuses, keyed by passive type) and the seven hunter
// passive groups, built in code at the start of the game-data load with Korean labels and no level
// data.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/reader/entries.h"
#include "data/reader/ordered_map.h"
#include "data/reader/table_types.h"
#include "data/tables/table_forward.h"
#include "engine/enum_names.h"

// clang-format off
#define VX_PASSIVE_TYPES(X)                                                                               \
    X(UNKNOWNUNKNOWN, -1) X(GO_ATTACK, 0) X(GO_HP) X(GO_CRITICAL_CHANCE) X(GO_CRITICAL_DAMAGE)             \
    X(GO_SUPER_CHANCE) X(GO_SUPER_DAMAGE) X(GO_ULTRA_CHANCE) X(GO_ULTRA_DAMAGE) X(GO_EXP) X(GO_GOLD)       \
    X(ST_ATTACK) X(ST_HP) X(ST_CRITICAL_DAMAGE) X(ST_EXP) X(ST_GOLD) X(ST_DODGE) X(CW_ATTACK) X(CW_HP)     \
    X(CW_CRITICAL_DAMAGE) X(CW_EXP) X(CW_GOLD) X(MAX)
// clang-format on
ENGINE_ENUM(VxPassiveType, std::int32_t, VX_PASSIVE_TYPES)

// The WIND members add to the THUNDER element.
// clang-format off
#define VX_PASSIVE_EFFECT_TYPES(X)                                                                        \
    X(NONE, 0) X(ATTACK) X(HP) X(HP_RECOVERY) X(CRITICAL_CHANCE) X(CRITICAL_DAMAGE) X(SUPER_CHANCE)        \
    X(SUPER_DAMAGE) X(ULTRA_CHANCE) X(ULTRA_DAMAGE) X(ATTACK_SPEED) X(MOVE_SPEED) X(DODGE) X(ADD_ATTACK)   \
    X(ADD_HP) X(ADD_PASSIVE_ATTACK) X(ADD_PASSIVE_HP) X(COUNT_ADD_ATTACK) X(COUNT_ADD_HP)                  \
    X(COUNT_ADD_CRITICAL_DAMAGE) X(COUNT_ADD_ATTACK_SPEED) X(COUNT_INCREMENT_FIRE)                         \
    X(COUNT_INCREMENT_WATER) X(COUNT_INCREMENT_WIND) X(COUNT_INCREMENT_HOLY) X(COUNT_INCREMENT_DARK)       \
    X(COUNT_INCREMENT_WORLD_BOSS) X(COUNT_INCREMENT_EXP) X(COUNT_INCREMENT_GOLD)                           \
    X(COUNT_INCREMENT_ATTACK) X(ENCHANT_COUNT_INCREMENT_FIRE) X(ENCHANT_COUNT_INCREMENT_WATER)             \
    X(ENCHANT_COUNT_INCREMENT_WIND) X(ENCHANT_COUNT_INCREMENT_DARK) X(ENCHANT_COUNT_INCREMENT_HOLY)        \
    X(LEVEL_STAT_ATTACK) X(LEVEL_STAT_HP) X(LEVEL_INCREMENT_ATTACK) X(LEVEL_INCREMENT_WORLD_BOSS)          \
    X(LEVEL_INCREMENT_EXP) X(LEVEL_INCREMENT_GOLD) X(LEVEL_INCREMENT_FIRE) X(LEVEL_INCREMENT_WATER)        \
    X(LEVEL_INCREMENT_WIND) X(LEVEL_INCREMENT_DARK) X(LEVEL_INCREMENT_HOLY) X(INCREMENT_ATTACK)            \
    X(INCREMENT_FIRE) X(INCREMENT_WATER) X(INCREMENT_WIND) X(INCREMENT_DARK) X(INCREMENT_HOLY)             \
    X(INCREMENT_HP) X(INCREMENT_ARENA) X(INCREMENT_WB) X(INCREMENT_SKILL) X(INCREMENT_RAGE)                \
    X(INCREMENT_EXP) X(INCREMENT_GOLD) X(INCREMENT_ENCHANT_STONE) X(INCREMENT_RAGE_POINT)                  \
    X(SUPPLY_DEPOT_TIME) X(ARENA_TICKET) X(RAGE_TIME) X(MONSTER_COUNT_DOWN) X(INCREMENT_HP_ARCADE)         \
    X(SUPPLY_DEPOT_ADD) X(MAX)
// clang-format on
ENGINE_ENUM(VxPassiveEffectType, std::int32_t, VX_PASSIVE_EFFECT_TYPES)

// One PASSIVE row, keyed by passiveType.
struct VxPassiveData {
    std::int32_t id = 0;  // key of the passive's name text
    VxPassiveType passiveType = VxPassiveType::UNKNOWNUNKNOWN;
    VxPassiveEffectType effectType = VxPassiveEffectType::NONE;
    std::string name;
    std::string textA;
    std::string textB;
    std::int32_t intA = 0;
    VxPassiveType requiredPassive = VxPassiveType::UNKNOWNUNKNOWN;  // the passive to raise first
    std::string costItem;  // item paid per level of the special passives CW_ATTACK to CW_GOLD
    std::int32_t intB = 0;
    double valueA = 0;
    double baseValue = 0;      // value at level 0
    double valuePerLevel = 0;  // added once per level
    std::int64_t maxLevel = 0;

    static const VxLayout<VxPassiveData>& Layout();
};

#define VX_PASSIVE_GROUP_STAT_KINDS(X) \
    X(ATTACK, 0) X(PHYSICAL_RESIST) X(MAGIC_RESIST) X(DODGE) X(CRITICAL) X(HP) X(HP_REGEN) X(MAX)
ENGINE_ENUM(VxPassiveGroupStatKind, int, VX_PASSIVE_GROUP_STAT_KINDS)

struct VxPassiveGroupStat {
    std::string statName;
    VxPassiveGroupStatKind kind = VxPassiveGroupStatKind::ATTACK;
};

struct VxPassiveGroupLevel {
    std::int64_t level = 0;
    std::vector<VxMaterialCost> costs;
};

struct VxHunterPassiveGroupData {
    int id = 0;
    std::string name;
    std::vector<VxPassiveGroupStat> stats;
    std::vector<VxPassiveGroupLevel> levels;  // nothing fills it, so GetLevelData finds nothing

    // The first entry of `levels` of that level; null when none.
    const VxPassiveGroupLevel* GetLevelData(std::int64_t level) const {
        for (const auto& l : levels)
            if (l.level == level) return &l;
        return nullptr;
    }
};

// The holdings of these tables, the filing of their rows and their queries, in one object.
// VxDataManager owns the one instance (PassiveTables()); its readers and queries of the same names forward
// here.
class VxPassiveTables {
public:
    // Row readers: each reads one row at the manager's read position and files it.
    void ReadPassiveRow(VxDataManager& dm);

    // The load's first step: the seven groups, built in code.
    void InitPassiveGroups();

    // Queries.
    const VxHunterPassiveGroupData* GetHunterPassiveGroupData(int id) const;
    const VxPassiveGroupLevel* GetHunterPassiveData(int group, int level) const;
    const VxPassiveData* GetPassiveDataByType(VxPassiveType type) const;

    // Holdings (read-only once loaded; every dictionary enumerates in row order).
    VxOrderedMap<int, std::shared_ptr<VxHunterPassiveGroupData>> m_hunterPassiveGroupTable;
    VxOrderedMap<VxPassiveType, std::shared_ptr<VxPassiveData>> m_passiveTable;
};
