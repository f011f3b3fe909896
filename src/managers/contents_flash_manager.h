#pragma once
// VxContentsFlashManager: the flash contest's last run (score, best-record flag, ranks before and after,
// items gained) and its season rewards by content kind. The host handlers fill it; the flash windows
// read it.
//
// Decisions:
// - The best score is the larger of the change's two scores, truncated toward zero; a score beyond the
//   i64 range is held at the range's end instead of overflowing, and a score that is not a number
//   gives 0.
// - Records are held by value, copied from the handlers' messages.
#include <cstdint>
#include <map>
#include <vector>

#include "core/base/singleton.h"
#include "engine/object.h"
#include "wire/messages/dungeon_type.h"
#include "wire/messages/records.h"

class VxContentsFlashManager : public VxMonoSingletonGeneratable<VxContentsFlashManager> {
    ENGINE_COMPONENT(VxContentsFlashManager, engine::MonoBehaviour)

public:
    void SetFlashCurrentScore(std::int64_t score, bool best) {
        m_currentScore = score;
        m_isBestRecored = best;
    }
    void SetFlashResult(const VxRankChangeInfo& change);
    void SetFlashGetItems(const std::vector<VxGainedItemInfo>& items) { m_getItems = items; }
    void AddFlashRewardInfo(std::int32_t kind, const VxSeasonRewardInfo& info) { m_rewardInfos[kind] = info; }
    const VxSeasonRewardInfo* GetFlashRewardInfo(std::int32_t kind) const;
    void ClearAllFlashRewardInfo() { m_rewardInfos.clear(); }
    // The kind's reward is held and not yet received.
    bool IsHaveFlashReward(VxDungeonType kind) const;

    std::int32_t BeforeRank() const { return m_beforeRank; }
    std::int32_t AfterRank() const { return m_afterRank; }
    std::int64_t CurrentScore() const { return m_currentScore; }
    std::int64_t BestScore() const { return m_bestScore; }
    bool IsBestRecored() const { return m_isBestRecored; }
    const std::vector<VxGainedItemInfo>& GetItems() const { return m_getItems; }

private:
    std::int32_t m_beforeRank = 0;
    std::int32_t m_afterRank = 0;
    std::int64_t m_currentScore = 0;
    std::int64_t m_bestScore = 0;
    bool m_isBestRecored = false;
    std::vector<VxGainedItemInfo> m_getItems;
    std::map<std::int32_t, VxSeasonRewardInfo> m_rewardInfos;
};
