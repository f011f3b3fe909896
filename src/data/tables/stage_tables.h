#pragma once
// Stage rows: DUNGEON_STAGE holds one row per band of stage levels, in file order (a list, not a
// dictionary): the wave to play, the monsters of the ordinary spots and of the boss spot, and the
// attack and HP of monsters and bosses. The ordered stage list by id and chapter (VxStageListData) is
// declared with its queries but no table fills it.
//
// Monster ids are resolved from the names after loading, by ResolveMonsterIds, which the stage mode
// and the spawn code call before they use the ids. The ids are a cache of the names, so they are
// written through a const row (mutable fields).
//
// Decisions:
// - A name without a UNIT_MONSTER row resolves to id 0 (the error is logged and the call answers
//   false), and GetMonsterIdAt answers 0 for an empty id list or a negative position, where the
//   tables are expected to name existing monsters only.
// - A stage row keeps no single monster id beside its lists: whoever needs one monster of the row
//   (the test mode's target) takes the first resolved id, GetMonsterIdAt (0).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/reader/entries.h"
#include "data/reader/table_types.h"
#include "data/tables/table_forward.h"

class VxDataManager;

// Fills bossId and ids (cleared first, in the order of names) from the monsters' rows; false when a
// name has no row (its id is then 0).
bool VxResolveMonsterIds(const VxDataManager& dm, const std::string& bossName,
                         const std::vector<std::string>& names, std::int32_t& bossId,
                         std::vector<std::int32_t>& ids);

// One DUNGEON_STAGE row.
struct VxStageData {
    std::uint64_t startLevel = 0;  // lowest stage level of the band (an i32, widened with its sign)
    std::int64_t numberA = 0;
    std::int64_t numberB = 0;
    std::int32_t numberC = 0;
    std::int64_t numberE = 0;
    std::int64_t numberF = 0;
    std::int64_t numberG = 0;
    std::string waveName;  // "wave/{0}"
    std::string bossMonsterName;
    std::vector<std::string> monsterNames;  // ordinary spots; empty texts are not added
    double monsterAttack = 0;
    double monsterHp = 0;
    double bossAttack = 0;
    double bossHp = 0;

    mutable std::int32_t bossMonsterId = 0;
    mutable std::vector<std::int32_t> monsterIds;

    // Resolves against the data manager's monster rows (the running one without an argument).
    bool ResolveMonsterIds() const;
    bool ResolveMonsterIds(const VxDataManager& dm) const;
    std::int32_t GetBossMonsterId() const { return bossMonsterId; }
    // The id at position modulo the number of ids.
    std::int32_t GetMonsterIdAt(int position) const;

    static const VxLayout<VxStageData>& Layout();
};

// An entry of the ordered stage list (never filled); only id and chapter are read by the queries.
struct VxStageListData {
    std::int32_t id = 0;
    std::int32_t chapter = 0;
    std::vector<std::int32_t> values;
    std::vector<std::string> texts;
    std::vector<std::string> monsterNames;
    std::vector<std::int32_t> numbers;
    std::vector<VxCostItem> costs;
};

// The holdings of these tables, the filing of their rows and their queries, in one object.
// VxDataManager owns the one instance (StageTables()); its readers and queries of the same names forward
// here.
class VxStageTables {
public:
    // Row readers: each reads one row at the manager's read position and files it.
    void ReadStageRow(VxDataManager& dm);

    // Queries.
    const VxStageData* GetContentsStageData(std::uint64_t level) const;
    const VxStageListData* GetStageData(int id) const;
    std::vector<const VxStageListData*> GetStageDatasByChapter(int chapter) const;
    int GetStageCount() const;

    // Holdings (read-only once loaded; every dictionary enumerates in row order).
    std::vector<std::shared_ptr<VxStageData>> m_stageDataList;
    std::vector<std::shared_ptr<VxStageListData>> m_stageListTable;  // no table
};
