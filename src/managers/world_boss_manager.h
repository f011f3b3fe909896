#pragma once
// VxWorldBossManager: what the world-boss content leaves behind for its windows: the ranks before and
// after the last fight, the accumulated score, the victory flag, the items gained and the season reward
// held for the character. The host handlers fill it; the world-boss lobby and result windows read it.
//
// Decisions:
// - A rank below 0 means "no rank" (the first fight of a season); the manager keeps it as received.
#include <cstdint>
#include <optional>
#include <vector>

#include "core/base/singleton.h"
#include "engine/object.h"
#include "wire/messages/records.h"

class VxWorldBossManager : public VxMonoSingletonGeneratable<VxWorldBossManager> {
    ENGINE_COMPONENT(VxWorldBossManager, engine::MonoBehaviour)

public:
    // Before and after ranks from the change's two entries, the after entry's score as the accumulated one.
    void SetWorldBossResult(const VxRankChangeInfo& change, bool victory);
    void SetWorldBossGetItems(const std::vector<VxGainedItemInfo>& items) { m_getItems = items; }
    void SetWorldBossRewardInfo(const VxSeasonRewardInfo& info) { m_rewardInfo = info; }
    void ClearAllWorldBossRewardInfo() { m_rewardInfo.reset(); }
    // A reward is held and not yet received.
    bool IsHaveWorldBossReward() const { return m_rewardInfo && m_rewardInfo->m_received == 0; }

    std::int32_t BeforeRank() const { return m_beforeRank; }
    std::int32_t AfterRank() const { return m_afterRank; }
    double AccumScore() const { return m_accumScore; }
    bool IsBestRecored() const { return m_isBestRecored; }
    bool IsVictory() const { return m_isVictory; }
    const std::vector<VxGainedItemInfo>& GetItems() const { return m_getItems; }
    const std::optional<VxSeasonRewardInfo>& RewardInfo() const { return m_rewardInfo; }

private:
    std::int32_t m_beforeRank = 0;
    std::int32_t m_afterRank = 0;
    double m_accumScore = 0;
    bool m_isBestRecored = false;
    std::vector<VxGainedItemInfo> m_getItems;
    bool m_isVictory = false;
    std::optional<VxSeasonRewardInfo> m_rewardInfo;
};
