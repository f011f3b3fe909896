#pragma once
// Reward rows of the ranking contents and the challenge tower: DUNGEON_CHALLENGE_TOWER_REWARD (per
// floor), DUNGEON_STAGE_REWARD (rank bands by group) and the rank bands of the world boss, the guarded
// bridge, the flash contest and the arena (one row shape, four lists). Unlike the dungeon rows these
// keep all four reward pairs, amounts of 0 included. The dungeon rewards by id and by floor are
// declared with their queries but no table fills them.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/reader/entries.h"
#include "data/reader/ordered_map.h"
#include "data/reader/table_types.h"
#include "data/tables/table_forward.h"

// A rank band: rankTo 0 means every rank from rankFrom on; equal to rankFrom for a single rank.
struct VxRankRewardData {
    std::int32_t id = 0;
    std::int32_t rankFrom = 0;
    std::int32_t rankTo = 0;
    std::vector<VxRewardItem> rewards;  // four entries

    // Rows of the world boss, guarded bridge, flash contest and arena tables.
    static const VxLayout<VxRankRewardData>& Layout();
};

// The bands of one list, in file order, are a VxRankRewardList (table_forward.h).

// One DUNGEON_STAGE_REWARD row: a rank band and the group whose list it joins.
struct VxStageRankRewardRow {
    std::int32_t group = 0;
    std::shared_ptr<VxRankRewardData> reward = std::make_shared<VxRankRewardData>();

    static const VxLayout<VxStageRankRewardRow>& Layout();
};

// One DUNGEON_CHALLENGE_TOWER_REWARD row.
struct VxChallengeTowerRewardData {
    std::int32_t id = 0;
    std::string textA;
    std::vector<VxRewardItem> rewards;  // four entries

    static const VxLayout<VxChallengeTowerRewardData>& Layout();
};

// Reward by floor (never filled).
struct VxDungeonRewardData {
    std::int32_t id = 0;
    std::int32_t floor = 0;
    std::int32_t checkFloor = 0;
    std::int64_t value = 0;
    std::vector<VxRewardItem> rewards;

    // True when any reward has an amount above 0.
    bool HasPositiveReward() const {
        for (const auto& r : rewards)
            if (r.amount > 0) return true;
        return false;
    }
};

// The holdings of these tables, the filing of their rows and their queries, in one object.
// VxDataManager owns the one instance (RewardTables()); its readers and queries of the same names forward
// here.
class VxRewardTables {
public:
    // Row readers: each reads one row at the manager's read position and files it.
    void ReadChallengeTowerRewardRow(VxDataManager& dm);
    void ReadStageRewardRow(VxDataManager& dm);
    void ReadWorldBossRewardRow(VxDataManager& dm);
    void ReadGuardianBridgeRewardRow(VxDataManager& dm);
    void ReadFlashRewardRow(VxDataManager& dm);
    void ReadArenaRewardRow(VxDataManager& dm);

    // Queries.
    const VxRankRewardList* GetStageRewardData(int group) const;
    const VxDungeonRewardData* GetDungeonRewardData(int id) const;
    const VxDungeonRewardData* GetDungeonRewardDataByCheckFloor(int floor) const;

    // Holdings (read-only once loaded; every dictionary enumerates in row order).
    std::vector<std::shared_ptr<VxChallengeTowerRewardData>> m_challengeTowerRewardTable;
    VxOrderedMap<std::int32_t, VxRankRewardList> m_stageRankRewardTable;
    VxRankRewardList m_worldBossRankRewardTable;
    VxRankRewardList m_guardianBridgeRankRewardTable;
    VxRankRewardList m_flashRankRewardTable;
    VxRankRewardList m_arenaRankRewardTable;
    VxOrderedMap<std::int32_t, std::shared_ptr<VxDungeonRewardData>> m_dungeonRewardTable;       // no table
    VxOrderedMap<std::int32_t, std::shared_ptr<VxDungeonRewardData>> m_dungeonRewardFloorTable;  // no table

private:
    void ReadRankRewardRow(VxDataManager& dm, VxRankRewardList& list);
};
