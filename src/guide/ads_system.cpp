/*
 * A request travels from ShowAd into one shared VxAdRequest and comes back as a provider event.
 * VxAdsSystem loads an ad ahead of use and replaces it when it closes or when ShowAd finds nothing
 * to play. HandleUserEarnedReward and OnFinished both end in RunReward, where the flag in the
 * shared request decides whether the action still runs. Init comes first on both classes: one
 * stores the ad unit id for loading, the other registers the listener for results.
 */
#include "guide/ads_system.h"

#include "core/base/config.h"
#include "core/base/setting_manager.h"
#include "guide/log_system.h"
#include "net/client/net_notice.h"

namespace {

// Developer lines go to the on-screen log, which discards them.
void DevLog(std::string_view line) {
    if (VxLogSystem* log = VxLogSystem::Instance()) log->Log(line);
}

// The first switch holds back the video helper, the second the ad unit; with both on, ShowAd takes
// its not-ready path even if ads are loaded. Without a settings manager neither is held back.
bool CheatOff(bool first) {
    VxSettingManager* settings = VxSettingManager::IfExists();
    if (!settings) return false;
    return first ? settings->GetIsCheatOffAds1() : settings->GetIsCheatOffAds2();
}

}  // namespace

void VxAdRequest::RunReward() {
    if (m_rewarded) return;
    // Set before the action runs, so an action that leads back here finds the request already
    // paid.
    m_rewarded = true;
    if (m_callback.onReward) m_callback.onReward();
}

bool VxAdsSystem::Init(const std::string& adUnitId) {
    m_adUnitId = adUnitId;
    CreateAndLoadRewardedAd();
    return true;
}

void VxAdsSystem::CreateAndLoadRewardedAd() {
    DevLog("CreateAndLoadRewardedAd : Begin");
    m_rewardedAd = engine::platform::RewardedAd::Create(m_adUnitId);
    // The previous ad has been replaced by now, so a failed creation leaves none held until a
    // later ShowAd tries again.
    if (!m_rewardedAd) {
        DevLog("Failed CreateAndLoadRewardedAd null!!");
        return;
    }
    engine::Ref<VxAdsSystem> self(this);
    // The handlers are attached before Load, so an event raised during that call already finds
    // them.
    m_rewardedAd->onLoaded = [self] {
        if (self) self->HandleRewardedAdLoaded();
    };
    m_rewardedAd->onFailedToLoad = [self](const engine::platform::AdError& error) {
        if (self) self->HandleRewardedAdFailedToLoad(error);
    };
    m_rewardedAd->onOpening = [self] {
        if (self) self->HandleRewardedAdOpening();
    };
    m_rewardedAd->onFailedToShow = [self](const engine::platform::AdError& error) {
        if (self) self->HandleRewardedAdFailedToShow(error);
    };
    m_rewardedAd->onClosed = [self] {
        if (self) self->HandleRewardedAdClosed();
    };
    m_rewardedAd->onEarnedReward = [self](const engine::platform::Reward& reward) {
        if (self) self->HandleUserEarnedReward(reward);
    };
    m_rewardedAd->Load();
    DevLog("CreateAndLoadRewardedAd : End");
}

void VxAdsSystem::ShowAd(VxAdCallback request) {
    m_pending = std::make_shared<VxAdRequest>(std::move(request));
    VxVideoAdsHelper* video = VxVideoAdsHelper::Instance();
    if (video && video->IsReadyAd() && !CheatOff(true)) {
        video->ShowAD(m_pending);
        return;
    }
    if (!m_rewardedAd) DevLog("광고 Null");
    if (m_rewardedAd && m_rewardedAd->IsLoaded() && !CheatOff(false)) {
        m_rewardedAd->Show();
        return;
    }
    DevLog("광고가 준비되지 않았습니다.");
    // Dropped so that a late reward event cannot pay a request whose player was told that nothing
    // is ready.
    m_pending.reset();
    CreateAndLoadRewardedAd();
    VxNetNotice::ShowBox(VxMessageBoxType::OK, VxNetNotice::Text(TEXT_NOT_READY), {}, {});
}

void VxAdsSystem::HandleRewardedAdLoaded() {
    DevLog("광고요청이 성공적으로 로드되면 호출됩니다.");
}

void VxAdsSystem::HandleRewardedAdFailedToLoad(const engine::platform::AdError& error) {
    DevLog("광고요청을 로드하지 못했을 때 호출됩니다.");
    DevLog(error.message);
}

void VxAdsSystem::HandleRewardedAdOpening() {
    DevLog("광고가 표시될 때 호출됩니다.");
}

void VxAdsSystem::HandleRewardedAdFailedToShow(const engine::platform::AdError& error) {
    (void)error;
}

void VxAdsSystem::HandleRewardedAdClosed() {
    DevLog("광고가 닫힐 때 호출됩니다.");
    // m_pending is left alone, so a reward event that arrives after the close still pays.
    CreateAndLoadRewardedAd();
}

void VxAdsSystem::HandleUserEarnedReward(const engine::platform::Reward& reward) {
    (void)reward;
    if (!m_pending) return;
    // Taken out of the member before the action runs: if onReward calls ShowAd, the new request
    // stays in m_pending.
    std::shared_ptr<VxAdRequest> request = std::move(m_pending);
    m_pending.reset();
    request->RunReward();
}

bool VxVideoAdsHelper::Init() {
    engine::platform::Services* services = engine::platform::Services::Current();
    if (!services) return true;
    VxConfig* config = VxConfig::Instance();
    const std::string gameId = config ? config->GetSetting(SETTING_GAME_ID) : std::string();
    services->rewardedPlacements().Initialize(gameId, this);
    return true;
}

// The provider holds a bare pointer to this object from Init, so it is withdrawn here.
void VxVideoAdsHelper::OnDestroy() {
    if (engine::platform::Services* services = engine::platform::Services::Current())
        services->rewardedPlacements().SetListener(nullptr);
}

bool VxVideoAdsHelper::IsReadyAd() const {
    engine::platform::Services* services = engine::platform::Services::Current();
    return services && services->rewardedPlacements().IsReady(PLACEMENT_ID);
}

void VxVideoAdsHelper::ShowAD(std::shared_ptr<VxAdRequest> request) {
    m_pending = std::move(request);
    if (engine::platform::Services* services = engine::platform::Services::Current())
        services->rewardedPlacements().Show(PLACEMENT_ID);
}

void VxVideoAdsHelper::OnFinished(const std::string& placement, engine::platform::ShowResult result) {
    (void)placement;
    if (result != engine::platform::ShowResult::Finished || !m_pending) return;
    // Emptied first, so IsPlay is already false while the reward action runs.
    std::shared_ptr<VxAdRequest> request = std::move(m_pending);
    m_pending.reset();
    request->RunReward();
}
