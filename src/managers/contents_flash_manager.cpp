/*
 * Turns a rank change record into the plain ranks and whole-number best score of the last flash
 * run, and answers reward questions from the records held by content kind.
 */
#include "managers/contents_flash_manager.h"

#include <algorithm>
#include <cmath>
#include <limits>

void VxContentsFlashManager::SetFlashResult(const VxRankChangeInfo& change) {
    m_beforeRank = change.m_before.m_rank;
    m_afterRank = change.m_after.m_rank;
    const double best = std::trunc(std::max(change.m_before.m_score, change.m_after.m_score));
    // As a double the i64 maximum rounds up to 2^63, which no i64 can hold, so the test against it
    // must be >= for the final cast to stay in range.
    constexpr double top = static_cast<double>(std::numeric_limits<std::int64_t>::max());
    constexpr double bottom = static_cast<double>(std::numeric_limits<std::int64_t>::min());
    if (std::isnan(best))
        m_bestScore = 0;
    else if (best >= top)
        m_bestScore = std::numeric_limits<std::int64_t>::max();
    else if (best <= bottom)
        m_bestScore = std::numeric_limits<std::int64_t>::min();
    else
        m_bestScore = static_cast<std::int64_t>(best);
}

const VxSeasonRewardInfo* VxContentsFlashManager::GetFlashRewardInfo(std::int32_t kind) const {
    // The pointer returned leads into the map, so it holds only until ClearAllFlashRewardInfo.
    auto it = m_rewardInfos.find(kind);
    return it == m_rewardInfos.end() ? nullptr : &it->second;
}

bool VxContentsFlashManager::IsHaveFlashReward(VxDungeonType kind) const {
    const VxSeasonRewardInfo* info = GetFlashRewardInfo(static_cast<std::int32_t>(kind));
    return info && info->m_received == 0;
}
