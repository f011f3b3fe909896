// Dropped items: the drop and landing, the paused game, the life that bursts them, the pick-up
// flights to the hunter and to the collection point; experience orbs flying into a moving hunter.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../core/base/app_fixture.h"
#include "actors/actor_manager.h"
#include "actors/hunter_actor.h"
#include "actors/item_actor.h"
#include "engine/object.h"
#include "engine/random.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "presentation/auto_destroy.h"
#include "presentation/sound_manager.h"
#include "presentation/visual_fx_manager.h"

namespace {

using engine::Vector3;
using IS = VxItemActorState;
using ES = VxExpActorState;

class ItemActorTest : public vxtest::AppFixture {
protected:
    ItemActorTest() { resourceRoot = vxtest::BuiltContent(); }
    void SetUp() override {
        vxtest::AppFixture::SetUp();
        manager = VxActorManager::Instance();
        ASSERT_NE(manager, nullptr);
        ASSERT_TRUE(manager->Init());
        ASSERT_NE(VxVisualFxManager::Instance(), nullptr);
        ASSERT_NE(VxSoundManager::Instance(), nullptr);
        savedLinks = VxItemActorLinks::Installed();
    }
    void TearDown() override {
        VxItemActorLinks::Installed() = savedLinks;
        engine::Random::Shared().ClearScript();
        vxtest::AppFixture::TearDown();
    }

    // One frame of dt, then the manager's tick, as the main scene runs them.
    void Frame(float dt) {
        Step(1, dt);
        manager->Tick();
    }
    // An item at position whose random turn faces +z, sliding at 1 per second, each drop step
    // rising by step (0.05 at u = 0, 0.1 at u = 1).
    VxItemActor* Item(Vector3 position, double stepU) {
        std::vector<double> draws = {0.0, 0.0};
        draws.insert(draws.end(), 200, stepU);
        engine::test::ScriptRandom(engine::Random::Shared(), draws);
        VxItemActor* item = manager->CreateItem(41, 0, position);
        EXPECT_NE(item, nullptr);
        return item;
    }
    VxHunterActor* Hunter(Vector3 position) {
        engine::Ref<engine::GameObject> go = engine::GameObject::Create("hunter");
        auto* hunter = go->AddComponent<VxHunterActor>();
        hunter->transform().SetPosition(position);
        manager->SetMyActor(hunter);
        return hunter;
    }
    void MainWindowOpen(bool open) {
        VxItemActorLinks::Installed().isMainWindowOpen = [open] { return open; };
    }
    // Live spawned effects of that name, by their world positions.
    static std::vector<Vector3> Effects(const char* name) {
        std::vector<Vector3> at;
        for (VxAutoDestroy* fx : engine::FindObjectsOfType<VxAutoDestroy>())
            if (fx->gameObject().name().find(name) != std::string::npos)
                at.push_back(fx->transform().position());
        return at;
    }

    VxActorManager* manager = nullptr;
    VxItemActorLinks savedLinks;
};

TEST_F(ItemActorTest, AnItemMadeAtHeightOneRisesThenLandsAtPointSixAndFlashes) {
    VxItemActor* item = Item({0, 1, 0}, 1.0);  // each frame +0.1 - 0.2 x drop time
    ASSERT_NE(item, nullptr);
    float highest = 1;
    // Frame k: height 1 + 0.1k - 0.005k(k+1): the top 1.45 at k = 9 and 10, 0.67 at k = 22, and
    // at k = 23 it would be 0.54: it lands at 0.6.
    for (int k = 1; k <= 22; ++k) {
        Frame(0.05f);
        highest = std::max(highest, item->transform().position().y);
    }
    EXPECT_EQ(item->m_currentState, IS::DROP);
    EXPECT_NEAR(highest, 1.45f, 1e-4);
    EXPECT_NEAR(item->transform().position().y, 0.67f, 1e-4);
    EXPECT_NEAR(item->transform().position().z, 22 * 0.05f, 1e-4);  // sliding along its turn
    EXPECT_TRUE(Effects(VxItemActor::LAND_EFFECT).empty());
    Frame(0.05f);
    EXPECT_FLOAT_EQ(item->transform().position().y, 0.6f);
    EXPECT_NEAR(item->transform().position().z, 23 * 0.05f, 1e-4);
    EXPECT_EQ(item->m_nextState, IS::STAY);
    EXPECT_FLOAT_EQ(item->m_dropTime, 0);
    Frame(0.05f);
    EXPECT_EQ(item->m_currentState, IS::STAY);
    EXPECT_FLOAT_EQ(item->transform().position().y, 0.6f);  // STAY has no update
    ASSERT_EQ(Effects(VxItemActor::LAND_EFFECT).size(), 1u);
    EXPECT_NEAR(Effects(VxItemActor::LAND_EFFECT)[0].y, 0.6f, 1e-4);
}

TEST_F(ItemActorTest, APausedGameStillDropsTheItemButNeitherSlidesItNorRunsItsLife) {
    VxItemActor* item = Item({0, 1, 0}, 1.0);
    ASSERT_NE(item, nullptr);
    engine::Time::SetTimeScale(0);  // from the next frame on
    for (int k = 1; k <= 23; ++k) Frame(0.05f);
    EXPECT_FLOAT_EQ(item->transform().position().y, 0.6f);  // the drop ran on the unscaled clock
    EXPECT_FLOAT_EQ(item->transform().position().z, 0);     // no slide
    for (int k = 0; k < 60; ++k) Frame(0.05f);              // 3 s unscaled
    EXPECT_EQ(manager->ItemCount(), 1);
    engine::Time::SetTimeScale(1);              // from the next frame on
    for (int k = 0; k < 38; ++k) Frame(0.05f);  // 1.9 s of game time
    EXPECT_EQ(manager->ItemCount(), 1);
    EXPECT_TRUE(Effects(VxItemActor::BURST_EFFECT).empty());
    for (int k = 0; k < 4; ++k) Frame(0.05f);  // 2.1 s: the life has ended
    EXPECT_EQ(manager->ItemCount(), 0);
    const std::vector<Vector3> bursts = Effects(VxItemActor::BURST_EFFECT);
    ASSERT_EQ(bursts.size(), 1u);
    EXPECT_NEAR(bursts[0].y, 0.6f + 1.5f, 1e-4);
}

TEST_F(ItemActorTest, ALaterLifeTimeChangesNothing) {
    VxItemActor* item = Item({0, 1, 0}, 1.0);
    ASSERT_NE(item, nullptr);
    item->SetLifeTime(5);
    for (int k = 0; k < 38; ++k) Frame(0.05f);  // 1.9 s
    EXPECT_EQ(manager->ItemCount(), 1);
    for (int k = 0; k < 4; ++k) Frame(0.05f);  // 2.1 s
    EXPECT_EQ(manager->ItemCount(), 0);
}

TEST_F(ItemActorTest, AnItemChasesTheHunterFasterEachFrameAndIsCollectedWithinHalfAUnit) {
    MainWindowOpen(false);
    VxItemActor* item = Item({0, 1, 0}, 1.0);
    ASSERT_NE(item, nullptr);
    Frame(0.05f);                    // dropping: at (0, 1.09, 0.05)
    Hunter({0, 1.09f, 3.05f});       // 3 ahead
    item->SetNextState(IS::PICKUP);  // straight from DROP
    // The progress grows by 0.1 a frame and each frame closes that share of what is left:
    // 3 x 0.9 = 2.7, x 0.8 = 2.16, x 0.7 = 1.512, x 0.6 = 0.9072, x 0.5 = 0.4536.
    const float left[] = {2.7f, 2.16f, 1.512f, 0.9072f, 0.4536f};
    for (float expected : left) {
        Frame(0.05f);
        ASSERT_EQ(item->m_currentState, IS::PICKUP);
        EXPECT_NEAR(3.05f - item->transform().position().z, expected, 1e-4);
        EXPECT_NEAR(item->transform().position().y, 1.09f, 1e-4);
    }
    EXPECT_EQ(item->m_nextState, IS::DESTROY);
    EXPECT_TRUE(Effects(VxItemActor::COLLECT_EFFECT).empty());
    Frame(0.05f);
    EXPECT_EQ(manager->ItemCount(), 0);
    EXPECT_EQ(Effects(VxItemActor::COLLECT_EFFECT).size(), 1u);
    EXPECT_TRUE(Effects(VxItemActor::BURST_EFFECT).empty());
}

TEST_F(ItemActorTest, AFarHunterCollectsTheItemAfterHalfASecond) {
    MainWindowOpen(false);
    VxItemActor* item = Item({0, 1, 0}, 1.0);
    ASSERT_NE(item, nullptr);
    Hunter({0, 1, 10000});
    item->SetNextState(IS::PICKUP);
    for (int k = 1; k <= 9; ++k) Frame(0.05f);  // 10000 x 0.9 x ... x 0.1 = 3.6 left
    EXPECT_EQ(item->m_nextState, IS::PICKUP);
    Frame(0.05f);  // the progress reaches 1
    EXPECT_EQ(item->m_nextState, IS::DESTROY);
    EXPECT_FLOAT_EQ(item->m_pickupTime, 1);
}

TEST_F(ItemActorTest, WithoutAHunterTheItemStaysUntilItsLifeEnds) {
    MainWindowOpen(false);
    VxItemActor* item = Item({0, 1, 0}, 1.0);
    ASSERT_NE(item, nullptr);
    Frame(0.05f);
    item->SetNextState(IS::PICKUP);
    Frame(0.05f);
    const Vector3 at = item->transform().position();
    for (int k = 0; k < 10; ++k) Frame(0.05f);
    EXPECT_EQ(item->m_currentState, IS::PICKUP);
    EXPECT_EQ(item->transform().position(), at);
    for (int k = 0; k < 30; ++k) Frame(0.05f);
    EXPECT_EQ(manager->ItemCount(), 0);
    EXPECT_EQ(Effects(VxItemActor::BURST_EFFECT).size(), 1u);
}

TEST_F(ItemActorTest, WithTheMainWindowOpenItemsFlyToTheCollectionPointInAFifthOfASecond) {
    MainWindowOpen(true);
    Hunter({0, 0, 50});  // not the goal while the window is open
    VxItemActor* item = Item({4, 1, 0}, 1.0);
    ASSERT_NE(item, nullptr);
    item->SetNextState(IS::PICKUP);
    Step(1, 0.03f);
    item->Tick();  // PICKUP from where it was made: ratio 0.06 / 0.4
    EXPECT_TRUE(VxItemActor::s_isPickupFrame);
    VxItemActor::Next();
    EXPECT_FALSE(VxItemActor::s_isPickupFrame);
    EXPECT_NEAR(item->transform().position().x, 4 * 0.85f, 1e-4);
    for (int k = 2; k <= 6; ++k) Frame(0.03f);  // ratio 0.9
    EXPECT_EQ(item->m_nextState, IS::PICKUP);
    EXPECT_NEAR(item->transform().position().x, 4 * 0.1f, 1e-4);
    EXPECT_NEAR(item->transform().position().y, 0.1f, 1e-4);
    Frame(0.03f);  // ratio 1.05: at the origin
    EXPECT_EQ(item->m_nextState, IS::DESTROY);
    EXPECT_EQ(item->transform().position(), Vector3::zero);
    Frame(0.03f);
    EXPECT_EQ(manager->ItemCount(), 0);
}

TEST_F(ItemActorTest, TheGamesWindowLinkIsInstalledAndAMissingOneIsNamed) {
    ASSERT_TRUE(savedLinks.isMainWindowOpen);
    EXPECT_FALSE(savedLinks.isMainWindowOpen());  // no window manager, so no main window
    VxItemActorLinks::Installed().isMainWindowOpen = nullptr;
    VxItemActor* item = Item({0, 1, 0}, 1.0);
    ASSERT_NE(item, nullptr);
    Hunter({0, 1, 3});
    item->SetNextState(IS::PICKUP);
    ExpectError("VxItemActorLinks.isMainWindowOpen is not installed");
    Frame(0.05f);
    EXPECT_NEAR(item->transform().position().z, 0.3f, 1e-4);  // read as closed: towards the hunter
}

TEST_F(ItemActorTest, AFlightStartedLateBurstsInTheAirWhenTheLifeEnds) {
    MainWindowOpen(true);
    VxItemActor* item = Item({0, 1, 0}, 1.0);
    ASSERT_NE(item, nullptr);
    for (int k = 0; k < 38; ++k) Frame(0.05f);  // 1.9 s
    item->ActivePickup(0.0f);
    Frame(0.05f);  // 1.95 s: flying, a quarter of the way
    ASSERT_EQ(manager->ItemCount(), 1);
    EXPECT_EQ(item->m_currentState, IS::PICKUP);
    Frame(0.05f);
    Frame(0.05f);  // 2.05 s: the life has ended before the flight's 0.2 s
    EXPECT_EQ(manager->ItemCount(), 0);
    EXPECT_EQ(Effects(VxItemActor::BURST_EFFECT).size(), 1u);
    EXPECT_TRUE(Effects(VxItemActor::COLLECT_EFFECT).empty());
}

TEST_F(ItemActorTest, TheManagersPickUpSendsAnItemToPickUpAfterItsDelayEvenWhileDropping) {
    VxItemActor* item = Item({0, 1, 0}, 1.0);
    ASSERT_NE(item, nullptr);
    manager->PickupItem(41, 0.5f);
    for (int k = 0; k < 9; ++k) Frame(0.05f);  // 0.45 s
    EXPECT_EQ(item->m_currentState, IS::DROP);
    EXPECT_EQ(item->m_nextState, IS::DROP);
    for (int k = 0; k < 3; ++k) Frame(0.05f);  // 0.6 s
    EXPECT_EQ(item->m_currentState, IS::PICKUP);
}

TEST_F(ItemActorTest, AnOrbFollowsAMovingHunterAndArrivesAfterAFifthOfASecond) {
    VxExpActor* orb = manager->CreateExp(7, Vector3{0, 0, 0});
    ASSERT_NE(orb, nullptr);
    VxHunterActor* hunter = Hunter({0, 0, 4});
    manager->PickupAllExp();
    for (int k = 1; k <= 3; ++k) Frame(0.03f);  // ratio 0.45
    EXPECT_NEAR(orb->transform().position().z, 4 * 0.45f, 1e-4);
    hunter->transform().SetPosition({2, 0, 4});
    Frame(0.03f);  // ratio 0.6 toward where the hunter is now
    EXPECT_NEAR(orb->transform().position().x, 2 * 0.6f, 1e-4);
    EXPECT_NEAR(orb->transform().position().z, 4 * 0.6f, 1e-4);
    for (int k = 5; k <= 6; ++k) Frame(0.03f);
    EXPECT_EQ(orb->m_nextState, ES::PICKUP);
    Frame(0.03f);  // ratio 1.05
    EXPECT_EQ(orb->m_nextState, ES::DESTROY);
    EXPECT_EQ(orb->transform().position(), (Vector3{2, 0, 4}));
    Frame(0.03f);
    EXPECT_EQ(manager->ExpCount(), 0);
    EXPECT_EQ(Effects(VxItemActor::COLLECT_EFFECT).size(), 1u);
}

TEST_F(ItemActorTest, OnlyTheFirstOrbOfAnIdFliesAndWithoutAHunterItWaits) {
    VxExpActor* first = manager->CreateExp(7, Vector3{1, 0, 0});
    VxExpActor* second = manager->CreateExp(7, Vector3{2, 0, 0});
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    manager->PickupExp(9, 0.1f);  // no such orb
    manager->PickupExp(7, 0.1f);  // before the orbs' first rest: kept across it
    for (int k = 0; k < 10; ++k) Frame(0.05f);
    EXPECT_EQ(first->m_currentState, ES::PICKUP);
    EXPECT_EQ(second->m_currentState, ES::STAY);
    EXPECT_EQ(first->transform().position(), (Vector3{1, 0, 0}));  // no hunter: it waits
    EXPECT_FLOAT_EQ(first->m_pickupTime, 0);
    EXPECT_EQ(manager->ExpCount(), 2);
}

}  // namespace
