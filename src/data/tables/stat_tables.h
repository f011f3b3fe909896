#pragma once
// Holdings with queries but no table: stat rows by level, hunter mastery, guardians, missions and
// dungeon guardians. Nothing fills them, so every query over them answers with nothing; the records
// are declared so that their callers can be built.
//
// Decisions:
// - The guardian stat rows are unit stat rows (attack, HP, HP regeneration, aggro) and the monster stat
//   rows normal stat rows (normal attack, normal HP): VxGuardianStatData and VxMonsterStatData are
//   the table's names of VxUnitStatData and VxNormalStatData.
// - A stat row answers 0 for a kind outside its enumeration and ignores a Set of one.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/kinds/buff_effect_type.h"
#include "data/reader/entries.h"
#include "data/reader/ordered_map.h"
#include "data/tables/table_forward.h"
#include "engine/enum_names.h"

#define VX_MISSION_CONDITIONS(X) \
    X(CLEAR, 0)                  \
    X(DEFENCE)                   \
    X(NO_DAMAGED)                \
    X(NO_DAMAGED_SKILL)          \
    X(NO_DAMAGED_DEBUFF)         \
    X(NO_DIE_GURDIAN) X(NOT_MOUNT_GUARDIAN) X(EQUIP_BOW) X(EQUIP_PISTOL) X(EQUIP_RIFLE) X(EQUIP_ITEM) X(MAX)
ENGINE_ENUM(VxMissionCondition, std::int32_t, VX_MISSION_CONDITIONS)

#define VX_HUNTER_STAT_KINDS(X) \
    X(ATTACK, 0)                \
    X(PHYSICAL_RESIST)          \
    X(MAGIC_RESIST)             \
    X(HP)                       \
    X(HP_REGEN)                 \
    X(CRITICAL)                 \
    X(DODGE)                    \
    X(PVP_ATK)                  \
    X(PVP_DEF)                  \
    X(MAX)
ENGINE_ENUM(VxHunterStatKind, std::int32_t, VX_HUNTER_STAT_KINDS)

#define VX_ITEM_STAT_KINDS(X) \
    X(ATK_DAMAGE, 0)          \
    X(ATK_DAMAGE_ACCUM)       \
    X(BOW_ACCUM)              \
    X(RIFLE_ACCUM)            \
    X(PISTOL_ACCUM)           \
    X(PHYSICAL_RESIST)        \
    X(PHYSICAL_RESIST_ACCUM)  \
    X(MAGIC_RESIST)           \
    X(MAGIC_RESIST_ACCUM)     \
    X(MAX)
ENGINE_ENUM(VxItemStatKind, std::int32_t, VX_ITEM_STAT_KINDS)

#define VX_UNIT_STAT_KINDS(X) X(ATK_DAMAGE, 0) X(HP) X(HP_REGEN) X(AGRO) X(MAX)
ENGINE_ENUM(VxUnitStatKind, std::int32_t, VX_UNIT_STAT_KINDS)

#define VX_NORMAL_STAT_KINDS(X) X(NORMAL_ATK, 0) X(NORMAL_HP) X(MAX)
ENGINE_ENUM(VxNormalStatKind, std::int32_t, VX_NORMAL_STAT_KINDS)

// 64-bit values by a stat kind of the row's own: exactly Kind::MAX entries, 0 until set.
template <class Kind>
struct VxStatRow {
    static constexpr std::size_t kCount = static_cast<std::size_t>(Kind::MAX);

    void Set(Kind kind, std::int64_t value) {
        if (InRange(kind)) stats[static_cast<std::size_t>(kind)] = value;
    }
    std::int64_t Get(Kind kind) const { return InRange(kind) ? stats[static_cast<std::size_t>(kind)] : 0; }

    std::array<std::int64_t, kCount> stats{};

private:
    static bool InRange(Kind kind) {
        const auto i = static_cast<std::int32_t>(kind);
        return i >= 0 && static_cast<std::size_t>(i) < kCount;
    }
};

struct VxHunterStatData : VxStatRow<VxHunterStatKind> {
    std::int32_t level = 0;
};

struct VxItemStatData : VxStatRow<VxItemStatKind> {
    std::int32_t id = 0;
    std::vector<VxMaterialCost> costs;
};

struct VxUnitStatData : VxStatRow<VxUnitStatKind> {
    std::int32_t level = 0;
};

struct VxNormalStatData : VxStatRow<VxNormalStatKind> {
    std::int32_t level = 0;
};

struct VxHunterEvoStatData {
    std::int32_t level = 0;
    std::vector<double> stats;
};

struct VxHunterMasteryData {
    std::int32_t id = 0;
    std::vector<VxMaterialCost> costs;
};

// A guardian: its texts and its float stats in the monster row's field order.
struct VxGuardianData {
    std::int32_t id = 0;
    std::string name;
    bool flag = false;
    std::string actionName;
    std::string modelName;
    std::vector<std::string> texts;
    std::vector<float> stats;
    std::int32_t intA = 0;
    float valueA = 0;
};

struct VxMissionData {
    std::int32_t id = 0;
    std::string waveName;
    std::vector<std::int32_t> values;
    std::vector<std::string> texts;
    std::vector<std::string> conditionNames;  // VxMissionCondition member names
    VxBuffEffectType buffA = VxBuffEffectType::NONE;
    VxBuffEffectType buffB = VxBuffEffectType::NONE;
    std::vector<std::string> names;
    std::vector<std::int32_t> numbers;
    std::vector<VxRewardItem> rewards;

    // True when a condition name is NOT_MOUNT_GUARDIAN; names that are no member are skipped.
    bool IsGuardianForbidden() const {
        for (const auto& name : conditionNames) {
            VxMissionCondition condition{};
            if (TryParse(name, condition) && condition == VxMissionCondition::NOT_MOUNT_GUARDIAN) return true;
        }
        return false;
    }
};

struct VxDungeonGuardianData {
    std::int32_t id = 0;
    std::int32_t group = 0;
    std::int32_t valueA = 0;
    std::int32_t valueB = 0;
    std::int32_t valueC = 0;
    std::int32_t valueD = 0;
};

struct VxDungeonGuardianGroup {
    std::vector<std::shared_ptr<VxDungeonGuardianData>> rows;
};

// The holdings of these tables, the filing of their rows and their queries, in one object.
// VxDataManager owns the one instance (StatTables()); its readers and queries of the same names forward here.
class VxStatTables {
public:
    // Queries.
    const VxHunterStatData* GetHunterStatData(int level) const;
    const VxItemStatData* GetItemStatData(int id) const;
    const VxHunterEvoStatData* GetHunterEvoStatData(int level) const;
    const VxGuardianStatData* GetGuardianStatData(int level) const;
    const VxMonsterStatData* GetMonsterStatData(int level) const;
    const VxHunterMasteryData* GetHunterMasteryData(int id) const;
    const VxGuardianData* GetGuardianData(int id) const;
    const VxMissionData* GetMissionData(int id) const;
    const VxDungeonGuardianData* GetDungeonGuardianData(int id) const;
    const VxDungeonGuardianGroup* GetDungeonGuardianGroupData(int group) const;

    // Holdings (read-only once loaded; every dictionary enumerates in row order).
    VxOrderedMap<std::int32_t, std::shared_ptr<VxHunterStatData>> m_hunterStatTable;        // no table
    VxOrderedMap<std::int32_t, std::shared_ptr<VxItemStatData>> m_itemStatTable;            // no table
    VxOrderedMap<std::int32_t, std::shared_ptr<VxHunterMasteryData>> m_hunterMasteryTable;  // no table
    std::vector<std::shared_ptr<VxHunterMasteryData>> m_hunterMasteryList;                  // no table
    VxOrderedMap<std::int32_t, std::shared_ptr<VxHunterEvoStatData>> m_hunterEvoStatTable;  // no table
    VxOrderedMap<std::int32_t, std::shared_ptr<VxGuardianStatData>> m_guardianStatTable;    // no table
    VxOrderedMap<std::int32_t, std::shared_ptr<VxMonsterStatData>> m_monsterStatTable;      // no table
    VxOrderedMap<std::int32_t, std::shared_ptr<VxGuardianData>> m_guardianDataTable;        // no table
    VxOrderedMap<std::int32_t, std::shared_ptr<VxDungeonGuardianGroup>> m_dungeonGuardianGroupTable;  // none
    VxOrderedMap<std::int32_t, std::shared_ptr<VxDungeonGuardianData>> m_dungeonGuardianTable;        // none
    std::vector<std::shared_ptr<VxMissionData>> m_missionTable;  // no table
};
