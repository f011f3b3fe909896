#pragma once
// Experience and hunter rows: BALANCE_LEVEL_HUNTER (the experience needed per level), UNIT_HUNTER (the
// hunter bodies) and UNIT_HUNTER_HEAD. The load sequence adds a level-0 experience row after the last
// table when the file has none, so the row before level 1 always exists once loading has ended.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/reader/ordered_map.h"
#include "data/reader/table_types.h"
#include "data/tables/table_forward.h"

// One BALANCE_LEVEL_HUNTER row; the experience table keys it by level.
struct VxExpData {
    std::int64_t level = 0;
    std::int64_t requiredExp = 0;  // experience needed to complete this level

    static const VxLayout<VxExpData>& Layout();
};

// One UNIT_HUNTER row, keyed by id. Id 1 is the hunter whose default items the previews show.
struct VxHunterData {
    std::int32_t id = 0;
    std::string textA;
    std::string textB;
    std::string actionName;  // action set used when the equipped weapon names none
    float valueA = 0;
    float hpBarHeight = 0;
    float valueC = 0;
    float moveSpeed = 0;  // base and current move speed of the hunter's stat block
    float attackSpeed = 0;
    float valueF = 0;
    float valueG = 0;
    std::string defaultWeapon;  // item names (GetItemDataByString) of the previews' default equipment
    std::string defaultItem2;
    std::string defaultItem3;
    std::string defaultItem4;
    std::string defaultItem5;

    static const VxLayout<VxHunterData>& Layout();
};

// One UNIT_HUNTER_HEAD row, keyed by id.
struct VxHunterHeadData {
    std::int32_t id = 0;
    std::string kindText;
    std::string textA;
    std::string textB;
    float valueA = 0;

    static const VxLayout<VxHunterHeadData>& Layout();
};

// The holdings of these tables, the filing of their rows and their queries, in one object.
// VxDataManager owns the one instance (HunterTables()); its readers and queries of the same names forward
// here.
class VxHunterTables {
public:
    // Row readers: each reads one row at the manager's read position and files it.
    void ReadExpRow(VxDataManager& dm);
    void ReadHunterRow(VxDataManager& dm);
    void ReadHunterHeadRow(VxDataManager& dm);

    // The add the experience reader uses: refuses a level it holds (VxTableParseError).
    void AddExpData(std::shared_ptr<VxExpData> data);
    // The load's last step: a level-0 row unless the table had one.
    void AddZeroLevelExp();

    // Queries.
    const VxExpData* GetExpData(int level) const;
    const VxHunterData* GetHunterData(int id) const;
    const VxHunterHeadData* GetHunterHeadData(int id) const;

    // Holdings (read-only once loaded; every dictionary enumerates in row order).
    VxOrderedMap<std::int64_t, std::shared_ptr<VxExpData>> m_expTable;
    VxOrderedMap<std::int32_t, std::shared_ptr<VxHunterData>> m_hunterDataTable;
    VxOrderedMap<std::int32_t, std::shared_ptr<VxHunterHeadData>> m_hunterHeadDataTable;
};
