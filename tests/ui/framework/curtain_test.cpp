// The screen curtain: creation, the fades on the game's clock, the time scale, a missing UI root, and
// the scenes that cover it on leaving and clear it once entered.
#include <gtest/gtest.h>

#include <functional>

#include "app/scenes/title_scene.h"
#include "core/base/scene_manager.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "engine/time.h"
#include "engine/ui/sprite.h"
#include "gui_fixture.h"
#include "presentation/sound_manager.h"
#include "ui/framework/screen_curtain_system.h"
#include "ui/windows/title_window.h"

namespace vx_test {
namespace {

// Hosts a curtain routine the way a scene's routine does, and notes when it has ended.
class CurtainCaller : public engine::MonoBehaviour {
    ENGINE_COMPONENT(CurtainCaller, engine::MonoBehaviour)

public:
    bool done = false;
    engine::RoutineHandle Run(engine::Routine routine) {
        done = false;
        return StartRoutine(Wrap(std::move(routine)));
    }

private:
    engine::Routine Wrap(engine::Routine routine) {
        co_await std::move(routine);
        done = true;
    }
};

class CurtainTest : public GuiFixture {
public:
    void SetUp() override {
        GuiFixture::SetUp();
        curtain = VxScreenCurtainSystem::Instance();
        caller = engine::GameObject::Create("caller")->AddComponent<CurtainCaller>();
    }
    // Frames until the routine has ended (-1 when it runs past the limit).
    int FramesToEnd(engine::Routine routine, int limit = 600) {
        caller->Run(std::move(routine));
        if (caller->done) return 0;
        for (int frame = 1; frame <= limit; ++frame) {
            Step();
            if (caller->done) return frame;
        }
        return -1;
    }

    VxScreenCurtainSystem* curtain = nullptr;
    CurtainCaller* caller = nullptr;
};

TEST_F(CurtainTest, InitMakesAnOpaqueCurtainUnderTheUiRoot) {
    ASSERT_TRUE(curtain->Init());
    engine::GameObject* root = curtain->CurtainRoot();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->name(), "root_screen");
    EXPECT_EQ(root->transform().parent(), &gui->GuiRoot()->transform());
    ASSERT_NE(curtain->Curtain(), nullptr);
    EXPECT_EQ(curtain->Curtain()->gameObject().name(), "curtain");
    EXPECT_FLOAT_EQ(curtain->Alpha(), 1.0f);
    EXPECT_EQ(TreeLayer(*root), Layer("UI"));
    ASSERT_TRUE(curtain->Init());
    EXPECT_EQ(curtain->CurtainRoot(), root) << "made once";
}

TEST_F(CurtainTest, DissolveOutFromOpaqueHidesAfterAQuarterSecond) {
    curtain->Init();
    const double start = engine::Time::timeAsDouble();
    const int frames = FramesToEnd(curtain->CoScreenDissolveOut());
    EXPECT_FALSE(curtain->IsShown());
    EXPECT_LE(curtain->Alpha(), 0.0f);
    // 4 x 1/60 per frame: 15 frames to clear, then one frame after hiding.
    EXPECT_GE(frames, 15);
    EXPECT_LE(frames, 17);
    EXPECT_NEAR(engine::Time::timeAsDouble() - start, 0.25, 2.5 / 60);
}

TEST_F(CurtainTest, FadeOutFromClearTakesAQuarterSecondAndCapturesFromOpaqueAtOnce) {
    curtain->Init();
    curtain->ScreenOut();
    EXPECT_FALSE(curtain->IsShown());
    const int frames = FramesToEnd(curtain->CoScreenFadeOut());
    EXPECT_TRUE(curtain->IsShown());
    EXPECT_FLOAT_EQ(curtain->Alpha(), 1.0f);
    EXPECT_GE(frames, 15);
    EXPECT_LE(frames, 17);
    EXPECT_EQ(FramesToEnd(curtain->CoCapture()), 1) << "already opaque: shown, one frame, done";
}

TEST_F(CurtainTest, TheFirstFadeWaitsThreeFramesWhenItMakesTheCurtain) {
    ASSERT_EQ(curtain->CurtainRoot(), nullptr);
    caller->Run(curtain->CoScreenFadeIn(4));
    EXPECT_NE(curtain->CurtainRoot(), nullptr);
    Step(2);
    EXPECT_FLOAT_EQ(curtain->Alpha(), 1.0f) << "no change while it waits";
    Step();
    EXPECT_LT(curtain->Alpha(), 1.0f) << "the third frame after the creation changes it";
}

TEST_F(CurtainTest, ATimeScaleOfZeroHoldsTheFade) {
    curtain->Init();
    engine::Time::SetTimeScale(0.0f);
    Step();
    caller->Run(curtain->CoScreenDissolveOut());
    Step(120);
    EXPECT_FALSE(caller->done);
    EXPECT_FLOAT_EQ(curtain->Alpha(), 1.0f);
    EXPECT_TRUE(curtain->IsShown());
    engine::Time::SetTimeScale(1.0f);
    Step(20);
    EXPECT_TRUE(caller->done);
    EXPECT_FALSE(curtain->IsShown());
}

TEST_F(CurtainTest, TheOtherRoutinesWaitOneFrame) {
    curtain->Init();
    EXPECT_EQ(FramesToEnd(curtain->CoScreenDissolveIn()), 1);
    EXPECT_EQ(FramesToEnd(curtain->End()), 1);
    EXPECT_FLOAT_EQ(curtain->Alpha(), 1.0f);
}

// Scene changes with the real curtain: the manager never touches it; the title's logo sequence clears
// it, and each scene with a picture of its own covers it on leaving and clears it once entered.
// Ticks the scene manager and the sound manager after the window manager, as the application does.
class SceneTickDriver : public engine::MonoBehaviour {
    ENGINE_COMPONENT(SceneTickDriver, engine::MonoBehaviour)

public:
    void LateUpdate() override {
        if (VxSceneManager::Exists()) VxSceneManager::Instance()->Tick();
        if (VxSoundManager::Exists()) VxSoundManager::Instance()->Tick();
    }
};

class SceneCurtainTest : public GuiFixture {
public:
    void SetUp() override {
        GuiFixture::SetUp();
        UseNoNetworkLinks();
        engine::Ref<engine::GameObject> driver = engine::GameObject::Create("scene_driver");
        driver->AddComponent<SceneTickDriver>();
        driver->SetKeepAcrossLoads(true);
        curtain = VxScreenCurtainSystem::Instance();
        ASSERT_TRUE(curtain->Init());
        VxSoundManager::Instance()->Init();
        scenes = VxSceneManager::Instance();
        scenes->Init();
        ASSERT_GE(RunUntil([&] { return !scenes->IsTransitionScene(); }, 600), 0);
    }
    void TitleIntroToEnd() {
        VxTitleScene* title = scenes->GetCurrentSceneAs<VxTitleScene>();
        ASSERT_NE(title, nullptr);
        ASSERT_GE(RunUntil(
                      [&] {
                          const VxTitleState state = title->CurrentState();
                          return state != VxTitleState::NONE && state != VxTitleState::CI;
                      },
                      1200),
                  0);
    }

    VxScreenCurtainSystem* curtain = nullptr;
    VxSceneManager* scenes = nullptr;
};

TEST_F(SceneCurtainTest, TheTitleStaysCoveredThroughItsEntryAndItsLogoSequenceClearsIt) {
    EXPECT_TRUE(curtain->IsShown());
    EXPECT_FLOAT_EQ(curtain->Alpha(), 1.0f);
    TitleIntroToEnd();
    EXPECT_FALSE(curtain->IsShown());
    EXPECT_LE(curtain->Alpha(), 0.0f);
    EXPECT_TRUE(VxSoundManager::Instance()->IsPlayBGM(VxTitleWindow::TITLE_BGM));
}

TEST_F(SceneCurtainTest, EachChangeIsCoveredOnLeavingAndClearedOnceEntered) {
    TitleIntroToEnd();
    // CREATE, MASTER and the battle scenes clear only after their loading windows complete (over a
    // second), so only their clearing is bounded by the loop.
    constexpr int kAfterLoading = 600;
    const struct {
        VxSceneType target;
        bool clears;
        int clearedWithin;  // frames after entry
    } cases[] = {
        {VxSceneType::CREATE, true, kAfterLoading},
        {VxSceneType::SELECT, false, 0},  // passes through: left as the previous scene left it
        {VxSceneType::STANDBY, false, 0},
        {VxSceneType::MASTER, true, kAfterLoading},
        {VxSceneType::GATEWAY, true, kAfterLoading},
        {VxSceneType::WOLRD_BOSS, true, kAfterLoading},
    };
    constexpr float dt = 0.05f;
    for (const auto& c : cases) {
        SCOPED_TRACE(ToString(c.target));
        scenes->ChangeScene(c.target, false);
        // Alpha when the new scene is current: a scene that clears has taken at most one step off 1.
        float alphaAtEntry = -1.0f;
        int frames = 0;
        int enteredAt = -1;
        auto noteEntry = [&] {
            if (enteredAt >= 0 || scenes->GetCurrentSceneType() != c.target) return;
            enteredAt = frames;
            alphaAtEntry = curtain->IsShown() ? curtain->Alpha() : 0.0f;
        };
        noteEntry();
        while (scenes->IsTransitionScene() && frames < 600) {
            Step(1, dt);
            ++frames;
            noteEntry();
        }
        ASSERT_FALSE(scenes->IsTransitionScene());
        ASSERT_GE(enteredAt, 0);
        EXPECT_GE(alphaAtEntry, 1.0f - 4 * dt - 1e-4f) << "the new scene is entered behind an opaque curtain";
        if (c.clears) {
            EXPECT_FALSE(curtain->IsShown());
            EXPECT_LE(curtain->Alpha(), 0.0f);
            // 1 / (4 per second) = 0.25 s = 5 frames of 0.05 s, plus the frame that hides it.
            EXPECT_GE(frames - enteredAt, 4);
            EXPECT_LE(frames - enteredAt, c.clearedWithin);
        } else {
            EXPECT_TRUE(curtain->IsShown());
            EXPECT_FLOAT_EQ(curtain->Alpha(), 1.0f);
        }
    }
}

// Without a UI root the curtain stays an unattached clone without a sprite; the fades still end.
class CurtainWithoutUiRootTest : public engine::test::EngineFixture {
protected:
    void Configure(engine::EngineConfig& config) override {
        config.resourceRoot = std::string(VX_SOURCE_DIR) + "/content";
    }
    void RegisterComponents(engine::Registry& registry) override {
        VxRegisterGameComponents(registry);
        VxRegisterUiFrameworkComponents(registry);
    }
};

TEST_F(CurtainWithoutUiRootTest, FadesEndWithoutASprite) {
    VxScreenCurtainSystem* curtain = VxScreenCurtainSystem::Instance();
    ASSERT_TRUE(curtain->Init());
    ASSERT_NE(curtain->CurtainRoot(), nullptr);
    EXPECT_EQ(curtain->CurtainRoot()->transform().parent(), nullptr);
    EXPECT_EQ(curtain->Curtain(), nullptr);
    auto* caller = engine::GameObject::Create("caller")->AddComponent<CurtainCaller>();
    caller->Run(curtain->CoCapture());
    Step(3);
    EXPECT_TRUE(caller->done);
    caller->Run(curtain->CoScreenDissolveOut());
    Step(3);
    EXPECT_TRUE(caller->done);
}

}  // namespace
}  // namespace vx_test
