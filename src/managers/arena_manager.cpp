/*
 * Holds the duel data the host reports and answers look-ups with pointers into its own containers,
 * null when nothing matches. Clearing the hunter tables leaves the last result, the history and
 * the season rewards untouched.
 */
#include "managers/arena_manager.h"

namespace {

// A miss adds no entry, unlike operator[]. The pointer survives later insertions into the map but
// not a clear.
template <class Map>
const typename Map::mapped_type* Find(const Map& map, std::int32_t key) {
    auto it = map.find(key);
    return it == map.end() ? nullptr : &it->second;
}

}  // namespace

void VxArenaManager::ClearArenaInfoTable() {
    m_battleHunterInfos.clear();
    m_myHunterInfos.clear();
    m_hunterInfosByType.clear();
}

void VxArenaManager::SetArenaResult(double myDps, double enemyDps, std::int32_t beforeRank,
                                    std::int32_t afterRank, std::int32_t currentPoint,
                                    std::int32_t changePoint) {
    m_myDPS = myDps;
    m_enemyDPS = enemyDps;
    m_beforeRank = beforeRank;
    m_afterRank = afterRank;
    m_currentPoint = currentPoint;
    m_changePoint = changePoint;
}

// The pointer leads into a vector, so the next AddArenaResultInfo may invalidate it.
const VxArenaResultInfo* VxArenaManager::GetArenaResultInfo(const VxArenaResultInfo& like) const {
    for (const VxArenaResultInfo& held : m_arenaResultInfos)
        if (held.m_firstId == like.m_firstId) return &held;
    return nullptr;
}

const VxArenaHunterInfo* VxArenaManager::GetBattleHunterInfo(std::int32_t slot) const {
    return Find(m_battleHunterInfos, slot);
}

const VxArenaHunterInfo* VxArenaManager::GetMyArenaHunterInfo(std::int32_t slot) const {
    return Find(m_myHunterInfos, slot);
}

const std::vector<VxArenaHunterInfo>* VxArenaManager::GetHunterInfosByType(std::int32_t type) const {
    return Find(m_hunterInfosByType, type);
}

const VxSeasonRewardInfo* VxArenaManager::GetArenaRewardInfo(std::int32_t kind) const {
    return Find(m_rewardInfos, kind);
}

// False also when no reward is held for the kind.
bool VxArenaManager::IsHaveArenaReward(VxDungeonType kind) const {
    const VxSeasonRewardInfo* info = GetArenaRewardInfo(static_cast<std::int32_t>(kind));
    return info && info->m_received == 0;
}

float VxArenaManager::GetWinnerDPS() const {
    const double larger = m_myDPS < m_enemyDPS ? m_enemyDPS : m_myDPS;
    const double smaller = m_myDPS < m_enemyDPS ? m_myDPS : m_enemyDPS;
    if (larger <= 0) return 0.0f;
    // Figures of 200 and 50 give 100 - 100 x 0.25 = 75, whichever side won; equal figures give 0.
    return static_cast<float>(100.0 - 100.0 * (smaller / larger));
}
