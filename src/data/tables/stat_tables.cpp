/*
 * Answers look-ups of stat, mastery, guardian and mission records by a level, id or group number.
 * Most go through VxFindRow on an ordered map, while missions sit in a plain list and are searched
 * one by one. The manager's methods below only forward to this object, which shares ownership of
 * the records, so callers get plain pointers they must not delete.
 */
#include "data/tables/stat_tables.h"

#include "data/reader/data_manager.h"
#include "data/tables/table_holdings.h"

const VxHunterStatData* VxStatTables::GetHunterStatData(int level) const {
    return VxFindRow(m_hunterStatTable, level);
}
const VxItemStatData* VxStatTables::GetItemStatData(int id) const {
    return VxFindRow(m_itemStatTable, id);
}
// The stats of this row are a plain vector of doubles, so a caller has to check its size before
// indexing. The hunter and item stat rows check the range of the kind in their Get instead.
const VxHunterEvoStatData* VxStatTables::GetHunterEvoStatData(int level) const {
    return VxFindRow(m_hunterEvoStatTable, level);
}
const VxGuardianStatData* VxStatTables::GetGuardianStatData(int level) const {
    return VxFindRow(m_guardianStatTable, level);
}
const VxMonsterStatData* VxStatTables::GetMonsterStatData(int level) const {
    return VxFindRow(m_monsterStatTable, level);
}
// Reads the map only; m_hunterMasteryList is a separate holding and is not consulted.
const VxHunterMasteryData* VxStatTables::GetHunterMasteryData(int id) const {
    return VxFindRow(m_hunterMasteryTable, id);
}
const VxGuardianData* VxStatTables::GetGuardianData(int id) const {
    return VxFindRow(m_guardianDataTable, id);
}

// A linear search, so the cost grows with the list and no order is needed. If two missions shared
// an id, the earlier one would be returned; an unmatched id gives null.
const VxMissionData* VxStatTables::GetMissionData(int id) const {
    for (const auto& mission : m_missionTable)
        if (mission->id == id) return mission.get();
    return nullptr;
}

const VxDungeonGuardianData* VxStatTables::GetDungeonGuardianData(int id) const {
    return VxFindRow(m_dungeonGuardianTable, id);
}
// Keyed by group number, not by guardian id: the result holds a list of guardian rows, where
// GetDungeonGuardianData gives a single one.
const VxDungeonGuardianGroup* VxStatTables::GetDungeonGuardianGroupData(int group) const {
    return VxFindRow(m_dungeonGuardianGroupTable, group);
}

// ---- the manager's readers and queries of these tables ------------------------------------------

const VxHunterStatData* VxDataManager::GetHunterStatData(int level) const {
    return m_statTables->GetHunterStatData(level);
}

const VxItemStatData* VxDataManager::GetItemStatData(int id) const {
    return m_statTables->GetItemStatData(id);
}

const VxHunterEvoStatData* VxDataManager::GetHunterEvoStatData(int level) const {
    return m_statTables->GetHunterEvoStatData(level);
}

const VxGuardianStatData* VxDataManager::GetGuardianStatData(int level) const {
    return m_statTables->GetGuardianStatData(level);
}

const VxMonsterStatData* VxDataManager::GetMonsterStatData(int level) const {
    return m_statTables->GetMonsterStatData(level);
}

const VxHunterMasteryData* VxDataManager::GetHunterMasteryData(int id) const {
    return m_statTables->GetHunterMasteryData(id);
}

const VxGuardianData* VxDataManager::GetGuardianData(int id) const {
    return m_statTables->GetGuardianData(id);
}

const VxMissionData* VxDataManager::GetMissionData(int id) const {
    return m_statTables->GetMissionData(id);
}

const VxDungeonGuardianData* VxDataManager::GetDungeonGuardianData(int id) const {
    return m_statTables->GetDungeonGuardianData(id);
}

const VxDungeonGuardianGroup* VxDataManager::GetDungeonGuardianGroupData(int group) const {
    return m_statTables->GetDungeonGuardianGroupData(group);
}
