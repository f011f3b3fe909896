#pragma once
// Side dungeon rows: the five element dungeons (DUNGEON_ELEMENT_FIRE, _WATER, _WIND, _HOLY, _DARK; one
// reader for all five, each row filed by its unique index and appended to the list of its element),
// the treasure dungeon, the promotion gateway, the guarded bridge, the world boss and the arcade.
// In every dungeon row a reward pair whose amount is 0 or below is dropped.
//
// Decisions:
// - A guarded-bridge row carries all eight lane values as decimal-text columns, the attacks of the
//   minions, towers and guardians (valueA, valueC, valueG) included, so that lane units hit; a row
//   has 20 columns.
// - GetRandomMonsterId answers 0 while a row holds no resolved monster id, where the tables are
//   expected to name at least one ordinary monster per element row.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/kinds/element_type.h"
#include "data/reader/entries.h"
#include "data/reader/ordered_map.h"
#include "data/reader/table_types.h"
#include "data/tables/table_forward.h"

class VxDataManager;

// One row of an element dungeon table.
struct VxDungeonElementData {
    std::uint32_t uniqueIndex = 0;
    VxElementType element = VxElementType::PHYSICAL;
    std::uint32_t stage = 0;  // stage number within the element dungeon
    std::int64_t numberA = 0;
    std::int64_t numberB = 0;
    std::int32_t numberC = 0;
    std::int32_t numberD = 0;
    bool flagA = false;
    std::uint32_t numberH = 0;
    std::string textA;
    std::vector<VxRewardItem> rewards;
    std::string waveName;
    std::string bossMonsterName;
    std::vector<std::string> monsterNames;  // empty texts are not added

    // A cache of the names, resolved as for stage rows (data/tables/stage_tables.h).
    mutable std::int32_t bossMonsterId = 0;
    mutable std::vector<std::int32_t> monsterIds;

    // The run's values: numberA the monsters' level, numberB the boss's level, numberC the monster
    // count, numberD the time limit in seconds.
    std::int64_t GetMonsterLevel() const { return numberA; }
    std::int64_t GetBossLevel() const { return numberB; }
    std::int32_t GetMonsterCount() const { return numberC; }
    std::int32_t GetLimitTime() const { return numberD; }

    bool ResolveMonsterIds() const;
    bool ResolveMonsterIds(const VxDataManager& dm) const;
    // A uniformly drawn entry of monsterIds; 0 when there is none.
    std::int32_t GetRandomMonsterId() const;
    // FIRE -> WATER -> THUNDER -> FIRE, HOLY <-> DARK; any other value FIRE.
    static VxElementType GetCounterElement(VxElementType element);

    static const VxLayout<VxDungeonElementData>& Layout();
};

// The rows of one element, in file order.
struct VxDungeonElementList {
    std::vector<std::shared_ptr<VxDungeonElementData>> rows;
};

// One DUNGEON_TREASURE row, keyed by id (the treasure step).
struct VxDungeonTreasureData {
    std::uint32_t id = 0;
    std::uint32_t stage = 0;
    std::int32_t numberA = 0;
    std::int32_t numberB = 0;
    std::int32_t numberC = 0;
    std::int32_t numberD = 0;
    std::vector<VxRewardItem> rewards;

    static const VxLayout<VxDungeonTreasureData>& Layout();
};

// One DUNGEON_GATEWAY row: a promotion step, keyed by id (also the key of its PROMOTION title text).
struct VxDungeonGatewayData {
    std::uint32_t id = 0;
    std::string textA;
    std::int64_t numberA = 0;
    std::int64_t numberB = 0;
    double statValueA = 0;  // base stat values of the hunter at this promotion step
    double statValueB = 0;
    std::int32_t numberC = 0;
    std::int32_t numberD = 0;
    std::int32_t numberI = 0;
    std::string textB;
    std::vector<VxRewardItem> rewards;

    // The run's values: numberA the monsters' level, numberC the monster count, numberD the time limit
    // in seconds, textB the monster's name.
    std::int64_t GetLevel() const { return numberA; }
    std::int32_t GetMonsterCount() const { return numberC; }
    std::int32_t GetLimitTime() const { return numberD; }
    const std::string& GetMonsterName() const { return textB; }

    static const VxLayout<VxDungeonGatewayData>& Layout();
};

// One DUNGEON_GUARDIANBRIDGE row, keyed by id (the bridge stage number).
struct VxDungeonGuardianBridgeData {
    std::uint32_t id = 0;
    std::uint32_t stage = 0;
    std::vector<VxRewardItem> rewardsA;
    std::vector<VxRewardItem> rewardsB;
    std::int32_t intA = 0;
    std::int32_t intB = 0;
    // Attack and HP of the lane units: minion, tower, champion, guardian, eight decimal-text columns in
    // this order (the lane attacks valueA, valueC and valueG have their own columns, so lane units hit).
    double valueA = 0;
    double valueB = 0;
    double valueC = 0;
    double valueD = 0;
    double valueE = 0;
    double valueF = 0;
    double valueG = 0;
    double valueH = 0;

    static const VxLayout<VxDungeonGuardianBridgeData>& Layout();
};

// One DUNGEON_WORLD_BOSS row, keyed by id.
struct VxDungeonWorldBossData {
    std::int32_t id = 0;
    std::string textA;
    std::string textB;
    std::int32_t intA = 0;
    std::int32_t intB = 0;
    std::vector<VxRewardItem> rewards;

    static const VxLayout<VxDungeonWorldBossData>& Layout();
};

// One DUNGEON_ARCADE row: filed by id and in the list of its group.
struct VxDungeonArcadeData {
    std::int32_t id = 0;
    std::string textA;
    std::int32_t group = 0;
    std::int32_t stage = 0;  // stage within the group
    std::int32_t intA = 0;
    bool flagA = false;
    std::int32_t numberH = 0;
    std::string textB;
    std::string textC;
    std::int32_t intB = 0;
    std::int32_t intC = 0;
    float valueA = 0;
    std::vector<VxRewardItem> rewards;

    static const VxLayout<VxDungeonArcadeData>& Layout();
};

// The rows of one arcade group, in file order.
struct VxDungeonArcadeGroup {
    std::vector<std::shared_ptr<VxDungeonArcadeData>> rows;
};

// The holdings of these tables, the filing of their rows and their queries, in one object.
// VxDataManager owns the one instance (DungeonTables()); its readers and queries of the same names forward
// here.
class VxDungeonTables {
public:
    // Row readers: each reads one row at the manager's read position and files it.
    void ReadDungeonElementRow(VxDataManager& dm);
    void ReadDungeonTreasureRow(VxDataManager& dm);
    void ReadDungeonGatewayRow(VxDataManager& dm);
    void ReadDungeonGuardianBridgeRow(VxDataManager& dm);
    void ReadDungeonWorldBossRow(VxDataManager& dm);
    void ReadDungeonArcadeRow(VxDataManager& dm);

    // Queries.
    const VxDungeonElementData* GetDungeonElementDataByIdx(std::uint32_t uniqueIndex) const;
    const VxDungeonElementData* GetDungeonElementData(VxElementType element, int stage) const;
    const VxDungeonTreasureData* GetDungeonTreasureData(std::uint32_t id) const;
    const VxDungeonGatewayData* GetDungeonGatewayData(std::uint32_t id) const;
    std::string GetPromotionName(int step) const;
    int GetPromotionMaxLevel() const;
    const VxDungeonGuardianBridgeData* GetDungeonGuardianBridgeData(std::uint32_t id) const;
    int GetMaxGuardianBridgeStage() const;
    const VxDungeonWorldBossData* GetDungeonWorldBossData(int id) const;
    const VxDungeonArcadeGroup* GetDungeonArcadeGroupData(int group) const;
    const VxDungeonArcadeData* GetDungeonArcadeDataByIndex(int id) const;
    const VxDungeonArcadeData* GetDungeonArcadeData(int group, int stage) const;

    // Holdings (read-only once loaded; every dictionary enumerates in row order).
    VxOrderedMap<std::int32_t, std::shared_ptr<VxDungeonArcadeGroup>> m_dungeonArcadeGroupTable;
    VxOrderedMap<std::int32_t, std::shared_ptr<VxDungeonArcadeData>> m_dungeonArcadeTable;  // group -> first
    VxOrderedMap<std::int32_t, std::shared_ptr<VxDungeonArcadeData>> m_dungeonArcadeIndexTable;
    VxOrderedMap<std::int32_t, std::shared_ptr<VxDungeonWorldBossData>> m_dungeonWorldBossTable;
    VxOrderedMap<VxElementType, VxDungeonElementList> m_dungeonElementGroupTable;
    VxOrderedMap<std::uint32_t, std::shared_ptr<VxDungeonElementData>> m_dungeonElementTable;
    VxOrderedMap<std::uint32_t, std::shared_ptr<VxDungeonTreasureData>> m_dungeonTreasureTable;
    VxOrderedMap<std::uint32_t, std::shared_ptr<VxDungeonGatewayData>> m_dungeonGatewayTable;
    VxOrderedMap<std::uint32_t, std::shared_ptr<VxDungeonGuardianBridgeData>> m_dungeonGuardianBridgeTable;
    std::vector<std::shared_ptr<VxDungeonGuardianBridgeData>> m_dungeonGuardianBridgeListTable;
};
