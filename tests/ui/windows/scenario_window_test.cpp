// The scenario window from its template: a restarted page routine replaces the running one, so the
// buttons come up only once the new fade has ended; a second Init binds no second click handler, so
// one click on next shows one page more.
#include <gtest/gtest.h>

#include "../framework/gui_fixture.h"
#include "ui/windows/scenario_window.h"

namespace vx_test {
namespace {

class ScenarioWindowTest : public GuiFixture {
public:
    void SetUp() override {
        GuiFixture::SetUp();
        gui->CreateScenarioWindow();
        window = gui->ScenarioWindow();
        ASSERT_NE(window, nullptr);
        ASSERT_EQ(window->PageCount(), 3);
    }
    VxScenarioWindow* window = nullptr;
};

TEST_F(ScenarioWindowTest, PlayingAgainRestartsTheFadeInsteadOfRunningTwo) {
    // Frames of 1/32 s: each fade is 16 steps of 0.0625. Before the first frame the clock reads 0, so
    // the first step inside the call leaves the curtain at 0.
    window->PlayScenario();
    Step(8, 0.03125f);
    EXPECT_FLOAT_EQ(window->CurtainAlpha(), 0.5f);
    window->PlayScenario();
    EXPECT_FLOAT_EQ(window->CurtainAlpha(), 0.0625f) << "the new fade starts over";
    // 15 more frames close the curtain, the page shows on the 16th, 16 frames open it again and the
    // 32nd offers the buttons; the first routine would have offered them after 25.
    Step(30, 0.03125f);
    EXPECT_FALSE(window->IsButtonsShown());
    EXPECT_FLOAT_EQ(window->CurtainAlpha(), 0.0625f);
    Step(2, 0.03125f);
    EXPECT_TRUE(window->IsButtonsShown());
    EXPECT_FLOAT_EQ(window->CurtainAlpha(), 0.0f);
    ASSERT_NE(window->ShownPage(), nullptr);
    EXPECT_EQ(window->ShownPage()->name(), "page_0");
}

TEST_F(ScenarioWindowTest, ASecondInitStillAdvancesOnePageAClick) {
    ASSERT_TRUE(window->Init());
    window->PlayScenario();
    ASSERT_GE(RunUntil([this] { return window->IsButtonsShown(); }, 120), 0);
    engine::GameObject* next = window->TryFindChild("btn_next");
    ASSERT_NE(next, nullptr);
    const engine::test::UiResult clicked = SendClick(next);
    EXPECT_TRUE(clicked.ok()) << clicked;
    EXPECT_EQ(window->SceneIndex(), 1);
    ASSERT_GE(RunUntil([this] { return window->IsButtonsShown(); }, 120), 0);
    ASSERT_NE(window->ShownPage(), nullptr);
    EXPECT_EQ(window->ShownPage()->name(), "page_1");
}

}  // namespace
}  // namespace vx_test
