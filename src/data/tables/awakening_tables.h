#pragma once
// Ability awakening: ABILITY_AWAKENING_GROUP (the groups, each with its cost item), ABILITY_AWAKENING
// (the entries, each in a type of its group, granting one main option and listing three more) and
// ABILITY_AWAKENING_LEVEL (per group and level, the three outcome chances and the progress needed).
// Options are named by OPTION row name. The group table loads before the entries, which attach to
// their group; an entry whose group is missing fails the table.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/reader/ordered_map.h"
#include "data/reader/table_types.h"
#include "data/tables/table_forward.h"

class VxAbilityAwakeningOption {
public:
    std::int32_t Number = 0;  // carried
    std::string OptionName;   // an option shown with the entry
};

// One ABILITY_AWAKENING row.
class VxAbilityAwakeningData {
public:
    std::int32_t GroupId = 0;
    std::int32_t UniqueIndex = 0;
    std::string Text7;                              // carried
    std::string OptionName;                         // the main option, which the stat block applies
    std::vector<VxAbilityAwakeningOption> Options;  // always three, empty names included
};

// The columns of an ABILITY_AWAKENING row: the type id places the entry and is not kept in it.
struct VxAbilityAwakeningRow {
    std::int32_t typeId = 0;
    VxAbilityAwakeningData data;

    static const VxLayout<VxAbilityAwakeningRow>& Layout();
};

// The entries of one type within a group, in table order.
class VxAbilityAwakeningTypeData {
public:
    std::int32_t TypeId = 0;
    std::vector<std::shared_ptr<VxAbilityAwakeningData>> Rows;
};

// One ABILITY_AWAKENING_GROUP row, with the types its entries fill.
class VxAbilityAwakeningGroupData {
public:
    std::int32_t GroupId = 0;
    std::string Name;
    std::int32_t RequiredStage = 0;  // the open request needs the hunter's top stage at least this
    std::int32_t Number5 = 0;        // carried
    std::string CostItemName;        // the item whose icon shows the group's cost
    std::int32_t CostAmount = 0;
    std::int32_t Number8 = 0;  // carried
    VxOrderedMap<std::int32_t, std::shared_ptr<VxAbilityAwakeningTypeData>> Types;

    static const VxLayout<VxAbilityAwakeningGroupData>& Layout();
};

// One ABILITY_AWAKENING_LEVEL row.
class VxAwakeningDetailData {
public:
    std::int32_t GroupId = 0;
    std::int32_t Number3 = 0;  // carried
    std::int32_t Level = 0;
    std::int32_t RequiredCount = 0;  // progress the level needs
    std::vector<float> Chances;      // three chances in percent
    std::string Text9;               // carried
    std::int32_t Number10 = 0;       // carried
    bool Flag11 = false;             // carried

    static const VxLayout<VxAwakeningDetailData>& Layout();
};

// The levels of one group, by level in table order.
class VxAwakeningDetailGroup {
public:
    VxOrderedMap<std::int32_t, std::shared_ptr<VxAwakeningDetailData>> Levels;
};

// The holdings of these tables, the filing of their rows and their queries, in one object.
// VxDataManager owns the one instance (AwakeningTables()); its readers and queries of the same names forward
// here.
class VxAwakeningTables {
public:
    // Row readers: each reads one row at the manager's read position and files it.
    void ReadAbilityAwakeningLevelRow(VxDataManager& dm);
    void ReadAbilityAwakeningGroupRow(VxDataManager& dm);
    void ReadAbilityAwakeningRow(VxDataManager& dm);

    // Queries.
    const VxAbilityAwakeningGroupData* GetAbilityAwakeningGroupData(std::int32_t groupId) const;
    const VxAbilityAwakeningData* GetAbilityAwakeningDataByUniqueIdx(std::int32_t uniqueIndex) const;
    const VxAbilityAwakeningTypeData* GetAbilityAwakeningTypeData(std::int32_t groupId,
                                                                  std::int32_t typeId) const;
    const VxAwakeningDetailGroup* GetAwakeningDetailGroup(std::int32_t groupId) const;
    const VxAwakeningDetailData* GetAwakeningDetailData(std::int32_t groupId, std::int32_t level) const;

    // Holdings (read-only once loaded; every dictionary enumerates in row order).
    VxOrderedMap<std::int32_t, std::shared_ptr<VxAbilityAwakeningGroupData>> m_abilityAwakeningGroupTable;
    VxOrderedMap<std::int32_t, std::shared_ptr<VxAbilityAwakeningData>> m_abilityAwakeningTable;
    VxOrderedMap<std::int32_t, VxAwakeningDetailGroup> m_awakeningDetailTable;
};
