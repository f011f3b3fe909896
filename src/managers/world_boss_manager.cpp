#include "managers/world_boss_manager.h"

void VxWorldBossManager::SetWorldBossResult(const VxRankChangeInfo& change, bool victory) {
    m_beforeRank = change.m_before.m_rank;
    m_afterRank = change.m_after.m_rank;
    m_accumScore = change.m_after.m_score;
    m_isVictory = victory;
}
