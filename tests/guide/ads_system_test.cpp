// Rewarded advertisements through the platform stand-ins: which provider plays for each state of the
// two providers and the development switches, box 391 and a fresh load when nothing is ready, and a
// reward that runs exactly once, never for a skipped, failed or closed-early advertisement.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../support/net_fixture.h"
#include "core/base/build_config.h"
#include "core/base/setting_manager.h"
#include "data/reader/data_manager.h"
#include "engine/platform/services.h"
#include "guide/ads_system.h"

namespace {

using engine::platform::Outcome;
using engine::platform::Services;

class AdsSystemTest : public VxNetFixture {
protected:
    static Services& Platform() { return *Services::Current(); }

    // The second provider with its placement ready or not, the first with its ad loaded or not.
    void Start(bool videoReady, bool adLoaded) {
        Platform().settings().Set(
            "RewardedPlacements.Initialize",
            Outcome::Success({{"placements", videoReady ? "Rewarded_Android" : "other"}}));
        if (!adLoaded) Platform().settings().Set("RewardedAd.Load", Outcome::Failure(3, "no fill"));
        ASSERT_TRUE(VxVideoAdsHelper::Instance()->Init());
        ASSERT_TRUE(VxAdsSystem::Instance()->Init("unit-1"));
        Step(2);
        ASSERT_EQ(VxVideoAdsHelper::Instance()->IsReadyAd(), videoReady);
        ASSERT_EQ(VxAdsSystem::Instance()->HasRewardedAd(), true);
        Platform().ClearCalls();
    }
    void SetUp() override {
        VxNetFixture::SetUp();
        VxDataManager::Instance()->m_langTable.GetOrAdd(0).TryAdd(VxAdsSystem::TEXT_NOT_READY,
                                                                  VxTestText(VxAdsSystem::TEXT_NOT_READY));
    }
    // A whole new engine for the next case of a table.
    void Fresh() {
        TearDown();
        m_notices.boxes.clear();
        rewards = closes = 0;
        SetUp();
    }
    void Show() {
        VxAdsSystem::Instance()->ShowAd({[this] { ++rewards; }, [this] { ++closes; }});
    }
    std::size_t Calls(const std::string& prefix) const {
        const auto names = Platform().CallNames();
        return static_cast<std::size_t>(std::count_if(
            names.begin(), names.end(), [&](const std::string& n) { return n.rfind(prefix, 0) == 0; }));
    }

    int rewards = 0;
    int closes = 0;
};

TEST_F(AdsSystemTest, WhoPlaysForEachStateOfTheProviders) {
    struct Case {
        bool videoReady, adLoaded, cheatOff1;
        const char* plays;  // "video", "ad" or "none"
    };
    const Case cases[] = {
        {true, true, false, "video"},  {true, false, false, "video"}, {false, true, false, "ad"},
        {false, false, false, "none"}, {true, true, true, "ad"},      {true, false, true, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "video " << c.videoReady << " ad " << c.adLoaded << " cheat " << c.cheatOff1);
        if (c.cheatOff1 && !kVxDevelopmentBuild) continue;
        Fresh();
        Start(c.videoReady, c.adLoaded);
        VxSettingManager::Instance()->SetIsCheatOffAds1(c.cheatOff1);
        Show();
        const std::string plays = c.plays;
        EXPECT_EQ(Calls("RewardedPlacements.Show Rewarded_Android"), plays == "video" ? 1u : 0u);
        EXPECT_EQ(Calls("RewardedAd.Show"), plays == "ad" ? 1u : 0u);
        if (plays == "none") {
            ASSERT_EQ(m_notices.boxes.size(), 1u);
            EXPECT_EQ(m_notices.boxes.back().message, VxTestText(391));
            EXPECT_EQ(Calls("RewardedAd.Load"), 1u) << "a fresh load starts";
            EXPECT_FALSE(VxAdsSystem::Instance()->HasPendingRequest()) << "the request is dropped";
        } else {
            EXPECT_TRUE(m_notices.boxes.empty());
        }
        Step(3);
        EXPECT_EQ(rewards, plays == "none" ? 0 : 1) << "the reward runs exactly once";
        EXPECT_EQ(closes, 0) << "neither provider runs the close action";
        Show();  // a second request is a request of its own
        Step(3);
        if (plays == "video") {
            EXPECT_EQ(rewards, 2);
        }
        VxSettingManager::Instance()->SetIsCheatOffAds1(false);
    }
}

TEST_F(AdsSystemTest, ASkippedOrFailedVideoAndAnAdClosedEarlyRunNothing) {
    Start(true, false);
    Platform().settings().Set("RewardedPlacements.Show", Outcome::Cancel());
    Show();
    Step(3);
    EXPECT_EQ(rewards, 0) << "skipped";
    EXPECT_TRUE(VxVideoAdsHelper::Instance()->IsPlay()) << "the request stays pending";
    Platform().settings().Set("RewardedPlacements.Show", Outcome::Failure(1, "broken"));
    Show();
    Step(3);
    EXPECT_EQ(rewards, 0) << "failed";

    Fresh();
    Start(false, true);
    Platform().settings().Set("RewardedAd.Show", Outcome::Cancel());
    Show();
    Step(3);
    EXPECT_EQ(rewards, 0) << "closed before the reward";
    EXPECT_TRUE(VxAdsSystem::Instance()->HasPendingRequest());
    EXPECT_EQ(Calls("RewardedAd.Load"), 1u) << "closing starts a new load";
}

TEST_F(AdsSystemTest, ARewardEventAfterTheNotReadyBoxPaysNothing) {
    Start(false, false);
    Show();
    ASSERT_EQ(m_notices.boxes.size(), 1u);
    VxAdsSystem::Instance()->HandleUserEarnedReward({"reward", 1});
    EXPECT_EQ(rewards, 0);
}

TEST_F(AdsSystemTest, TheFirstProvidersRewardPaysOnceAndItsCloseLoadsTheNextAd) {
    Start(false, true);
    Show();
    Step(3);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(Calls("RewardedAd.Load"), 1u) << "the close after the reward loads a fresh ad";
    VxAdsSystem::Instance()->HandleUserEarnedReward({"reward", 1});
    EXPECT_EQ(rewards, 1) << "a second reward event finds no request";
}

}  // namespace
