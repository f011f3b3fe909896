// The game view: the render texture it shows, the switch of both widgets that leaves their objects
// alone, and the curtain fades at 6 alpha units per second of game time. The frames here last 1/32 s,
// so each fade step moves the curtain by exactly 0.1875.
#include <gtest/gtest.h>

#include <memory>

#include "engine/present/texture.h"
#include "engine/routine.h"
#include "engine/time.h"
#include "engine/ui/sprite.h"
#include "ui/windows/game_window.h"
#include "window_test_support.h"

namespace vx_test {
namespace {

// A power of two, so 1/32 and the step 6 x 1/32 = 0.1875 are exact in binary and the alphas add up
// with no rounding drift.
constexpr float kDt = 1.0f / 32.0f;

// Opens a fresh game window for each test and drives its fades frame by frame. StartRoutine runs a
// fade's first step at once with the frame time of the last Step, so that time has to be right
// before a fade starts, not only while it runs.
class GameWindowTest : public WindowTest {
public:
    void SetUp() override {
        WindowTest::SetUp();
        // The time scale is static state shared by all tests, so it is set here before the first
        // frame and again in TearDown.
        engine::Time::SetTimeScale(1.0f);
        gui->CreateGameWindow();
        window = gui->GameWindow();
        ASSERT_NE(window, nullptr);
        ASSERT_NE(window->Curtain(), nullptr);
        ASSERT_NE(window->ScreenTexture(), nullptr);
        Step(1, kDt);  // the frame time the fades read is now kDt
    }
    void TearDown() override {
        // The time-scale test ends at half speed; without this the tests after it would inherit
        // that.
        engine::Time::SetTimeScale(1.0f);
        WindowTest::TearDown();
    }
    engine::ui::Sprite& Curtain() { return *window->Curtain(); }
    // Steps one frame at a time until the fade ends; the frames it took after its start.
    int FramesToEnd(engine::RoutineHandle& fade, int limit = 60) {
        // Counts only the Steps made here, not the step StartRoutine has already run; a finished
        // fade gives 0. The limit turns a fade that never ends into a wrong count instead of an
        // endless loop.
        int frames = 0;
        while (!fade.finished() && frames < limit) {
            Step(1, kDt);
            ++frames;
        }
        return frames;
    }

    // Not owned by the fixture; SetUp fetches it again for each test.
    VxGameWindow* window = nullptr;
};

TEST_F(GameWindowTest, TheTemplateStartsCoveredAndFadingInClearsTheCurtainThenHidesIt) {
    EXPECT_FLOAT_EQ(Curtain().alpha(), 1.0f);
    EXPECT_TRUE(Curtain().gameObject().activeSelf());
    // The first step reads the frame time left by SetUp's Step: 1 - 0.1875 = 0.8125 before any
    // further frame.
    engine::RoutineHandle fade = window->StartRoutine(window->CoScreenFadeIn());
    EXPECT_FLOAT_EQ(Curtain().alpha(), 0.8125f) << "the first step runs at once";
    // Five more steps of 0.1875. The last would give 0.0625 - 0.1875 = -0.125 and is held at 0,
    // with the curtain object still active in that frame.
    const float expected[] = {0.625f, 0.4375f, 0.25f, 0.0625f, 0.0f};
    for (float alpha : expected) {
        Step(1, kDt);
        EXPECT_FLOAT_EQ(Curtain().alpha(), alpha);
        EXPECT_TRUE(Curtain().gameObject().activeSelf());
    }
    // Alpha 0 was reached one frame ago. Hiding the object takes a frame of its own, and the
    // routine ends only in the frame after that.
    Step(1, kDt);
    EXPECT_FALSE(Curtain().gameObject().activeSelf()) << "clear: the curtain object goes";
    EXPECT_FALSE(fade.finished()) << "one more frame before the end";
    Step(1, kDt);
    EXPECT_TRUE(fade.finished());
}

TEST_F(GameWindowTest, FadingOutShowsTheCurtainWaitsAFrameAndCoversFromWhereItWas) {
    // The state a finished fade in leaves behind: clear and inactive. The fade out has to activate
    // the object itself.
    Curtain().SetAlpha(0.0f);
    Curtain().gameObject().SetActive(false);
    engine::RoutineHandle fade = window->StartRoutine(window->CoScreenFadeOut());
    EXPECT_TRUE(Curtain().gameObject().activeSelf());
    EXPECT_FLOAT_EQ(Curtain().alpha(), 0.0f) << "the activating frame changes no alpha";
    // Six steps, the last held at the top: 0.9375 + 0.1875 = 1.125 becomes 1.
    const float expected[] = {0.1875f, 0.375f, 0.5625f, 0.75f, 0.9375f, 1.0f};
    for (float alpha : expected) {
        Step(1, kDt);
        EXPECT_FLOAT_EQ(Curtain().alpha(), alpha);
    }
    // Reaching 1 does not end the routine in the same frame; the next frame finds the curtain
    // opaque and ends it.
    EXPECT_FALSE(fade.finished());
    Step(1, kDt);
    EXPECT_TRUE(fade.finished());

    // The alpha is not reset: half covered, the fade out takes the rest only.
    Curtain().SetAlpha(0.5f);
    engine::RoutineHandle again = window->StartRoutine(window->CoScreenFadeOut());
    EXPECT_EQ(FramesToEnd(again), 4) << "0.5 -> 0.6875 -> 0.875 -> 1, then the end";
}

TEST_F(GameWindowTest, AFadeOnACurtainAlreadyAtItsEndTakesOneFrame) {
    {
        Curtain().SetAlpha(1.0f);
        // The start activates the curtain and waits. The next frame finds alpha 1 already there
        // and ends with no fade step, so the count is 1.
        engine::RoutineHandle fade = window->StartRoutine(window->CoScreenFadeOut());
        EXPECT_EQ(FramesToEnd(fade), 1) << "opaque: ends after the activating frame";
        EXPECT_FLOAT_EQ(Curtain().alpha(), 1.0f);
    }
    {
        Curtain().SetAlpha(0.0f);
        // Unlike the fade out, the fade in has no waiting frame at its start: with alpha 0 there
        // is nothing to fade, and the object is hidden inside StartRoutine.
        engine::RoutineHandle fade = window->StartRoutine(window->CoScreenFadeIn());
        EXPECT_FALSE(Curtain().gameObject().activeSelf()) << "clear: deactivated in the first step";
        EXPECT_EQ(FramesToEnd(fade), 1);
    }
}

TEST_F(GameWindowTest, TheFadesFollowTheGameTimeAndHoldWhileItStands) {
    engine::Time::SetTimeScale(0.0f);
    // Makes the current frame time 0 before the fade starts. Without this Step the immediate first
    // step would still use the old 1/32 s and move the curtain to 0.8125.
    Step(1, kDt);
    engine::RoutineHandle fade = window->StartRoutine(window->CoScreenFadeIn());
    Step(10, kDt);
    EXPECT_FLOAT_EQ(Curtain().alpha(), 1.0f);
    EXPECT_FALSE(fade.finished());
    engine::Time::SetTimeScale(0.5f);
    Step(1, kDt);
    // 6 x 1/32 x 0.5 = 0.09375, taken once from 1. The ten frames at scale 0 added nothing to
    // catch up on.
    EXPECT_FLOAT_EQ(Curtain().alpha(), 0.90625f) << "half speed: 0.09375 a frame";
}

TEST_F(GameWindowTest, TheGameTextureShowsOnTheScreenAndSetVisibleSwitchesOnlyTheWidgets) {
    // Inactive at first, so that the check below shows SetGameTexture itself activates the object.
    window->ScreenTexture()->gameObject().SetActive(false);
    auto texture = std::make_shared<engine::RenderTexture>(720, 1280, 24);
    window->SetGameTexture(texture);
    EXPECT_TRUE(window->ScreenTexture()->gameObject().activeSelf());
    EXPECT_EQ(window->ScreenTexture()->mainTexture, texture);

    // Enabled belongs to the widget and active to its object. SetVisible must change the first and
    // leave the second, since the fades use the curtain object's active state for themselves.
    window->SetVisible(false);
    EXPECT_FALSE(window->ScreenTexture()->enabled());
    EXPECT_FALSE(Curtain().enabled());
    EXPECT_TRUE(window->ScreenTexture()->gameObject().activeSelf());
    EXPECT_TRUE(Curtain().gameObject().activeSelf());
    window->SetVisible(true);
    EXPECT_TRUE(window->ScreenTexture()->enabled());
    EXPECT_TRUE(Curtain().enabled());
    // Compares addresses: a second create call must hand back the same object, not build another
    // window.
    EXPECT_EQ(gui->CreateGameWindow().get(), &window->gameObject()) << "the live window is returned";
}

}  // namespace
}  // namespace vx_test
