// The application object: the start-up order (a golden trace), the frame tick order from frame 1,
// the resolution it asks for, play speed, pause and the frame freeze, AppUpdate and Quit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../core/base/app_fixture.h"
#include "app/scenes/title_scene.h"
#include "app/start/app.h"
#include "core/base/scene_manager.h"
#include "data/reader/constants.h"
#include "engine/application.h"
#include "engine/input.h"
#include "engine/scene.h"
#include "engine/time.h"

namespace {

// The client over the project's content with the window and network links faked.
class AppTest : public vxtest::AppFixture {
protected:
    AppTest() {
        resourceRoot = vxtest::BuiltContent();
        bootScene = "boot";
    }
    void TearDown() override {
        VxApp::OnTickStep = nullptr;
        vxtest::AppFixture::TearDown();
    }
    VxApp& App() { return *VxApp::Instance(); }
    // Steps until the start-up routine has finished.
    void StartUp() {
        ASSERT_GE(RunUntil([] { return VxApp::Instance() && VxApp::Instance()->IsStarted(); }, 200), 0);
    }
};

TEST_F(AppTest, StartUpRunsInTheFixedOrder) {
    StartUp();
    std::vector<std::string> trace = vxtest::AppTrace(Trace());
    // Up to the end of the start-up routine.
    const std::vector<std::string> expected = {
        "VxApp.Awake",
        "VxApp.Start",
        "VxConfig.LoadConfig",
        "VxCameraManager.Init",
        "VxSoundManager.Init",
        "VxSettingManager.Init",
        "VxDataManager.InitLoad",
        "VxLangMgr.SetLanguage 1",
        "VxGameInfo.Init",
        "VxIndicator.Init",
        "VxGui.Init",
        "VxScreenCurtainSystem.Init",
        "VxSceneManager.Init",
        "VxSceneManager.ChangeScene TITLE",
        "TITLE.OnEnter",
        "VxTitleScene.OnEnter",
        "VxGui.CreateTitleWindow",
        "VxEnvironmentManager.CoLoadScene TITLE",
        "VxActorManager.Init",
        "VxGameModeManager.Init",
        "VxEnvironmentManager.Init",
        "VxVideoAdsHelper.Init",
        "VxTutorialSystem.Init",
        "VxLogSystem.Init",
        "VxCameraManager.SetCameraStack",
    };
    ASSERT_GE(trace.size(), expected.size());
    trace.resize(expected.size());
    EXPECT_EQ(trace, expected);
    // The language tables took a frame each before the second step.
    EXPECT_GT(App().Tick(), 20u);
    EXPECT_EQ(links->CallsNamed("GuiInit").size(), 1u);

    // The title scene's entry finishes later: the map loads, the network facade initialises, one frame.
    ASSERT_GE(RunUntil([] { return !VxSceneManager::Instance()->IsTransitionScene(); }, 20), 0);
    trace = vxtest::AppTrace(Trace());
    const std::vector<std::string> rest = {"VxNet.Init", "VxSceneManager.ChangeScene done TITLE"};
    std::vector<std::string> tail;
    for (const auto& line : trace)
        if (line == rest[0] || line == rest[1]) tail.push_back(line);
    EXPECT_EQ(tail, rest);
    EXPECT_EQ(VxSceneManager::Instance()->GetCurrentSceneType(), VxSceneType::TITLE);
    EXPECT_EQ(VxSceneManager::Instance()->GetPrevSceneType(), VxSceneType::MAX);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "TITLE");
}

TEST_F(AppTest, TheFrameTickRunsInItsOrderFromTheFirstFrame) {
    std::vector<std::string> steps;
    VxApp::OnTickStep = [&steps](const char* step, std::uint64_t tick) {
        steps.push_back(std::to_string(tick) + " " + step);
    };
    Step(2);
    const std::vector<std::string> expected = {
        "1 VxNet.Tick",          "1 VxIndicator.Tick",    "1 VxGui.Tick",       "1 VxSceneManager.Tick",
        "1 VxSoundManager.Tick", "2 VxNet.Tick",          "2 VxIndicator.Tick", "2 VxGui.Tick",
        "2 VxSceneManager.Tick", "2 VxSoundManager.Tick",
    };
    EXPECT_EQ(steps, expected);
    // They run while the start-up still waits for the language tables.
    EXPECT_FALSE(App().IsStarted());
    EXPECT_EQ(links->netTicks, 2);
    EXPECT_EQ(links->guiTicks, 2);
}

TEST_F(AppTest, CreationFixesFrameRateSleepAndSurvivesLoads) {
    Step();
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);
    EXPECT_EQ(engine::Screen::sleepTimeout(), engine::SleepTimeout::NeverSleep);
    EXPECT_TRUE(App().gameObject().keepAcrossLoads());
    EXPECT_FALSE(engine::Input::multiTouchEnabled());
}

TEST(AppResolution, WidthSevenTwentyAndHeightByIntegerDivision) {
    struct Case {
        int w, h, expectW, expectH;
    };
    const Case cases[] = {{1080, 2400, 720, 1600},
                          {1170, 2532, 720, 1558},
                          {1080, 1920, 720, 1280},
                          {720, 1280, 720, 1280},
                          {0, 0, 0, 0}};
    for (const Case& c : cases) {
        int w = -1, h = -1;
        VxApp::ResolutionFor(c.w, c.h, w, h);
        EXPECT_EQ(w, c.expectW) << c.w << "x" << c.h;
        EXPECT_EQ(h, c.expectH) << c.w << "x" << c.h;
    }
}

class AppTallScreenTest : public AppTest {
protected:
    AppTallScreenTest() {
        screenWidth = 1170;
        screenHeight = 2532;
    }
};

TEST_F(AppTallScreenTest, TheResolutionIsAskedForAtCreation) {
    Step(2);  // set in the first frame, applied at the next frame's begin
    EXPECT_EQ(engine::Screen::width(), 720);
    EXPECT_EQ(engine::Screen::height(), 1558);
}

// ---- play speed, pause, freeze ----

class AppFreezeTest : public AppTest {
protected:
    // Frames of dt until the time scale reads `scale` again.
    int FramesUntilScale(float scale, float dt) {
        int frames = 0;
        while (engine::Time::timeScale() != scale && frames < 1000) {
            Step(1, dt);
            ++frames;
        }
        return frames;
    }
};

TEST_F(AppFreezeTest, AFreezeLastsItsDurationTimesThePlaySpeedOnRealTime) {
    Step();
    struct Case {
        float playSpeed;
        float duration;
        float realSeconds;  // unscaled time of the frames run at time scale 0
    };
    const float dt = 0.0625f;
    const Case cases[] = {{1.0f, 0.5f, 0.5f}, {2.0f, 0.5f, 0.25f}, {0.5f, 0.25f, 0.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.playSpeed);
        App().SetPlaySpeed(c.playSpeed);
        Step(1, dt);
        App().SetFrameFreeze(c.duration);
        EXPECT_EQ(engine::Time::timeScale(), 0.0f);
        const int frames = FramesUntilScale(c.playSpeed, dt);
        EXPECT_FLOAT_EQ(frames * dt, c.realSeconds);
    }
    // A freeze of 0 or less is over in the same step.
    App().SetFrameFreeze(0);
    EXPECT_EQ(engine::Time::timeScale(), 0.5f);
}

// At 60 frames a second the remaining time must not drift: each freeze ends after exactly the frames
// its duration over the play speed gives, never one frame more.
TEST_F(AppFreezeTest, AFreezeAtSixtyFramesASecondEndsOnItsFrame) {
    Step();
    struct Case {
        float playSpeed;
        float duration;
        int frames;  // frames of 1/60 s run at time scale 0
    };
    const float dt = 1.0f / 60.0f;
    const Case cases[] = {
        {2.0f, 0.5f, 15},  // 0.25 s of real time
        {1.0f, 0.5f, 30}, {1.0f, 1.0f, 60}, {1.0f, 0.25f, 15}, {1.5f, 0.5f, 20}, {0.5f, 0.25f, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.playSpeed << " x " << c.duration);
        App().SetPlaySpeed(c.playSpeed);
        Step(1, dt);
        App().SetFrameFreeze(c.duration);
        EXPECT_EQ(engine::Time::timeScale(), 0.0f);
        EXPECT_EQ(FramesUntilScale(c.playSpeed, dt), c.frames);
    }
}

TEST_F(AppFreezeTest, ASecondFreezeReplacesTheFirstAndEndsItsDurationAfterItsOwnCall) {
    Step();
    const float dt = 0.125f;
    App().SetPlaySpeed(1.0f);
    Step(1, dt);
    App().SetFrameFreeze(0.5f);
    Step(2, dt);  // 0.25 s later
    App().SetFrameFreeze(0.5f);
    // The first would have ended two frames from here; the game stays frozen.
    Step(2, dt);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    Step(1, dt);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    // 0.5 s after the second call.
    Step(1, dt);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(AppFreezeTest, PauseDuringAFreezeStillEndsAtThePlaySpeed) {
    Step();
    const float dt = 0.125f;
    App().SetPlaySpeed(1.5f);
    Step(1, dt);
    App().SetFrameFreeze(0.5f);
    Step(1, dt);
    App().Pause();
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    // The freeze keeps its own schedule (0.5 / 1.5 s, three frames of 0.125 s in all) and restores
    // the play speed, not the pause.
    EXPECT_EQ(FramesUntilScale(1.5f, dt), 2);
    App().Pause();
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    App().Play();
    EXPECT_EQ(engine::Time::timeScale(), 1.5f);
}

TEST_F(AppTest, AppUpdateOpensTheStorePageOnceAndEndsTheApplication) {
    Step(3);
    const std::uint64_t tick = App().Tick();
    App().AppUpdate();
    const std::vector<std::string> urls = engine::Application::OpenedUrls();
    ASSERT_EQ(urls.size(), 1u);
    EXPECT_EQ(urls[0], "market://details?id=" + VxGameConstants::APP_ID());
    EXPECT_TRUE(engine::Application::isQuitting());
    EXPECT_FALSE(Step());
    // Every object went with the quit; nothing ran a further tick.
    EXPECT_EQ(VxApp::Instance(), nullptr);
    (void)tick;
}

TEST_F(AppTest, QuitEndsTheApplicationWithoutOpeningAnything) {
    Step(3);
    App().Quit();
    EXPECT_TRUE(engine::Application::OpenedUrls().empty());
    EXPECT_FALSE(Step());
}

}  // namespace
