#pragma once
// VxGuardianBridgeManager: what the host reports about the guarded-bridge content: the season with its
// remaining time, the player's own standing, the opponents matching offers, the season reward, the last
// result's ranks and points and the items gained. Each frame it counts the season down in real time;
// once the season has run out it closes the guarded-bridge windows, and keeps closing them every frame
// until a season with time left arrives. The host handlers fill it; the guarded-bridge windows read it.
//
// Decisions:
// - The windows live above this layer, so closing them goes through VxGuardianBridgeManagerLinks; a
//   link that is not installed is logged naming the call.
// - The minutes x 60 are formed in double precision, so no i64 the wire carries overflows.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "core/base/singleton.h"
#include "engine/object.h"
#include "wire/messages/records.h"

// What the manager asks of the window layer; the game's component list installs it.
struct VxGuardianBridgeManagerLinks {
    // Closes the guarded-bridge information and rank reward windows and removes the guarded-bridge
    // window, each only when it is open.
    std::function<void()> closeSeasonWindows;
};

class VxGuardianBridgeManager : public VxMonoSingletonGeneratable<VxGuardianBridgeManager> {
    ENGINE_COMPONENT(VxGuardianBridgeManager, engine::MonoBehaviour)

public:
    static VxGuardianBridgeManagerLinks& Links() {
        static VxGuardianBridgeManagerLinks links;
        return links;
    }

    // Stores the record; the remaining time becomes its minutes x 60 seconds.
    void SetSeasonInfo(const VxGuardianBridgeSeasonInfo& info);
    const std::optional<VxGuardianBridgeSeasonInfo>& GetSeasonInfo() const { return m_seasonInfo; }
    double SeasonRemainTime() const { return m_seasonRemainTime; }

    void SetPersonalInfo(const VxGuardianBridgeNetInfo& info) { m_personalInfo = info; }
    const std::optional<VxGuardianBridgeNetInfo>& PersonalInfo() const { return m_personalInfo; }
    void SetMatchingInfo(const std::vector<VxGuardianBridgeNetInfo>& infos) { m_matchingInfos = infos; }
    const std::optional<std::vector<VxGuardianBridgeNetInfo>>& MatchingInfos() const {
        return m_matchingInfos;
    }
    void SetGuardianBridgeRewardInfo(const VxSeasonRewardInfo& info) { m_rewardInfo = info; }
    const std::optional<VxSeasonRewardInfo>& RewardInfo() const { return m_rewardInfo; }
    // A reward is held and not yet received.
    bool IsHaveGuardianBridgeReward() const { return m_rewardInfo && m_rewardInfo->m_received == 0; }
    void SetGuardianBridgeGetItems(const std::vector<VxGainedItemInfo>& items) { m_getItems = items; }
    const std::optional<std::vector<VxGainedItemInfo>>& GetItems() const { return m_getItems; }

    // The season and the own record dropped, the matching list emptied when held.
    void ClearGuardianBridgeInfo();
    void ClearGuardianBridgeResultInfo() {}

    std::int32_t BeforeRank() const { return m_beforeRank; }
    std::int32_t AfterRank() const { return m_afterRank; }
    std::int32_t CurrentPoint() const { return m_currentPoint; }
    std::int32_t ChangePoint() const { return m_changePoint; }

    // The countdown by the frame's unscaled time.
    void Update() override;

private:
    std::int32_t m_beforeRank = 0;
    std::int32_t m_afterRank = 0;
    std::int32_t m_currentPoint = 0;
    std::int32_t m_changePoint = 0;
    std::optional<std::vector<VxGainedItemInfo>> m_getItems;
    std::optional<VxGuardianBridgeSeasonInfo> m_seasonInfo;
    std::optional<VxGuardianBridgeNetInfo> m_personalInfo;
    std::optional<std::vector<VxGuardianBridgeNetInfo>> m_matchingInfos;
    std::optional<VxSeasonRewardInfo> m_rewardInfo;
    double m_seasonRemainTime = 0;
};
