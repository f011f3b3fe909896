/*
 * Answers VIP level queries from one holding, with the VxDataManager functions forwarding to the
 * VxVipTables ones.
 */
#include "data/tables/vip_tables.h"

#include "data/reader/data_manager.h"
#include "data/tables/table_holdings.h"

const VxVipRewardData* VxVipTables::GetVipRewardData(int level) const {
    return VxFindRow(m_vipRewardTable, level);
}

int VxVipTables::GetVipRewardCount() const {
    return static_cast<int>(m_vipRewardTable.size());
}

// Decision: with no row at all the level is 0.
int VxVipTables::GetVipLevelByPoint(std::int64_t point) const {
    if (m_vipRewardTable.empty()) return 0;
    const VxVipRewardData* previous = nullptr;
    // Relies on the rows standing in rising order of m_pointMin. With minimums 0, 100 and 300, 150
    // points stop at the third row and give the second one's level. Points below the first minimum
    // still give the first row's level, as previous is null there.
    for (const auto& [level, row] : m_vipRewardTable) {
        if (previous && row->m_pointMin > point) return previous->m_level;
        previous = row.get();
    }
    return previous->m_level;
}

// ---- the manager's readers and queries of these tables ------------------------------------------

const VxVipRewardData* VxDataManager::GetVipRewardData(int level) const {
    return m_vipTables->GetVipRewardData(level);
}

int VxDataManager::GetVipRewardCount() const {
    return m_vipTables->GetVipRewardCount();
}

int VxDataManager::GetVipLevelByPoint(std::int64_t point) const {
    return m_vipTables->GetVipLevelByPoint(point);
}
