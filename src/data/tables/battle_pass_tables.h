#pragma once
// Season pass step rows: BATTLEPASS_MISSION, BATTLEPASS_ACHIEVEMENT, BATTLEPASS_DAILY and
// BATTLEPASS_TOPSTAGE_LV1 to _LV5, one VxBattlePassData (model/battle_pass_data.h) per row, grouped by
// VxBattlePassKind in table order. The first three tables fix their kind; a top-stage row takes its kind
// from its pass name, so a top-stage table may hold rows of several kinds (an unknown name files the
// row under MAX). A kind's list exists only once it has a row.
#include <memory>
#include <string>
#include <vector>

#include "data/kinds/battle_pass_kind.h"
#include "data/reader/ordered_map.h"
#include "data/tables/battle_pass_data.h"
#include "data/tables/table_forward.h"

// The steps of one pass kind, in table order, are a VxBattlePassList (table_forward.h).

// The holdings of these tables, the filing of their rows and their queries, in one object.
// VxDataManager owns the one instance (BattlePassTables()); its readers and queries of the same names forward
// here.
class VxBattlePassTables {
public:
    // Row readers: each reads one row at the manager's read position and files it.
    void ReadBattlePassMissionRow(VxDataManager& dm);
    void ReadBattlePassAchievementRow(VxDataManager& dm);
    void ReadBattlePassDailyRow(VxDataManager& dm);
    void ReadBattlePassTopStageRow(VxDataManager& dm);

    // Queries.
    int GetBattlePassDataCount(VxBattlePassKind kind) const;
    const VxBattlePassList* GetBattlePassGroup(VxBattlePassKind kind) const;
    const VxBattlePassData* GetLastCompleteBattlePassData(VxBattlePassKind kind) const;
    const VxBattlePassData* GetCompleteBattlePassDataByQuestCount(VxBattlePassKind kind,
                                                                  int questCount) const;
    const VxBattlePassData* GetBattlePassDataByQuestCount(VxBattlePassKind kind, int questCount) const;
    const VxBattlePassData* GetBattlePassData(VxBattlePassKind kind, int step) const;

    // Holdings (read-only once loaded; every dictionary enumerates in row order).
    VxOrderedMap<VxBattlePassKind, VxBattlePassList> m_battlePassGroupTable;

private:
    void ReadBattlePassRow(VxDataManager& dm, VxBattlePassKind kind, bool kindFromName);
};
