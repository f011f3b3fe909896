#pragma once
// Rewarded advertisements: VxAdsSystem (the first provider, ad units) and VxVideoAdsHelper (the
// second provider, placements). A caller hands ShowAd a VxAdCallback; the second provider plays when
// it has its placement ready, else the first when its ad has loaded, else box 391 says that nothing
// is ready and a fresh ad starts loading. The reward action runs once the player has earned the
// reward. The ad unit id and the game id are settings of VxConfig ("AD_UNIT_ID",
// "VIDEO_ADS_GAME_ID").
//
// Decisions:
// - Both providers hold the same request, and its reward runs at most once whichever provider
//   reports first: a request handed to the second provider is also the first provider's pending one,
//   and a stray reward event of the first must not pay it twice.
// - The close action is kept but neither provider runs it.
#include <functional>
#include <memory>
#include <string>

#include "core/base/singleton.h"
#include "engine/object.h"
#include "engine/platform/services.h"

// One advertisement request, made by its caller.
struct VxAdCallback {
    std::function<void()> onReward;
    std::function<void()> onClose;
};

// The request as the providers hold it: its reward runs once.
class VxAdRequest {
public:
    explicit VxAdRequest(VxAdCallback callback) : m_callback(std::move(callback)) {}
    // Runs the reward action unless it already ran.
    void RunReward();
    bool Rewarded() const { return m_rewarded; }

private:
    VxAdCallback m_callback;
    bool m_rewarded = false;
};

class VxAdsSystem : public VxMonoSingletonGeneratable<VxAdsSystem> {
    ENGINE_COMPONENT(VxAdsSystem, engine::MonoBehaviour)

public:
    static constexpr const char* SETTING_AD_UNIT_ID = "AD_UNIT_ID";
    static constexpr int TEXT_NOT_READY = 391;

    // Takes the ad unit id and starts loading an advertisement; returns true.
    bool Init(const std::string& adUnitId);
    // Replaces the rewarded ad by a new one for the ad unit id and starts loading it.
    void CreateAndLoadRewardedAd();
    // Plays an advertisement for the request (see the header comment).
    void ShowAd(VxAdCallback request);

    const std::string& AdUnitId() const { return m_adUnitId; }
    bool HasRewardedAd() const { return m_rewardedAd != nullptr; }
    bool HasPendingRequest() const { return m_pending != nullptr; }

    // The first provider's events.
    void HandleRewardedAdLoaded();
    void HandleRewardedAdFailedToLoad(const engine::platform::AdError& error);
    void HandleRewardedAdOpening();
    void HandleRewardedAdFailedToShow(const engine::platform::AdError& error);
    void HandleRewardedAdClosed();
    void HandleUserEarnedReward(const engine::platform::Reward& reward);

private:
    std::string m_adUnitId;
    std::shared_ptr<engine::platform::RewardedAd> m_rewardedAd;
    std::shared_ptr<VxAdRequest> m_pending;
};

class VxVideoAdsHelper : public VxMonoSingletonGeneratable<VxVideoAdsHelper>,
                         public engine::platform::PlacementListener {
    ENGINE_COMPONENT(VxVideoAdsHelper, engine::MonoBehaviour)

public:
    static constexpr const char* PLACEMENT_ID = "Rewarded_Android";
    static constexpr const char* SETTING_GAME_ID = "VIDEO_ADS_GAME_ID";

    // Registers the listener and initialises the provider with the game id; returns true.
    bool Init();
    void OnDestroy() override;

    bool IsReadyAd() const;
    // Keeps the request and asks the provider to show the placement.
    void ShowAD(std::shared_ptr<VxAdRequest> request);
    bool IsPlay() const { return m_pending != nullptr; }

    // Only a finished video pays; a failed or skipped one leaves the request pending.
    void OnFinished(const std::string& placement, engine::platform::ShowResult result) override;

private:
    std::shared_ptr<VxAdRequest> m_pending;
};
