// The duel window shows the duel model view: its "rtt_dual_info" texture widget takes the view's render
// texture, and takes it again once the view was cleared and built anew.
#include <gtest/gtest.h>

#include "contest_test_support.h"
#include "engine/present/texture.h"
#include "engine/ui/sprite.h"
#include "presentation/rtt_view_duel_info.h"
#include "ui/windows/pvp_window.h"
#include "window_test_support.h"

namespace vx_test {
namespace {

class DuelModelViewTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        SelectNewCharacter(5);
    }
};

TEST_F(DuelModelViewTest, TheDuelWindowShowsTheDuelViewsTexture) {
    gui->CreatePvpWindow();
    VxPvpWindow* window = gui->PvpWindow();
    ASSERT_NE(window, nullptr);
    auto* widget =
        VxUtil::FindChildComponent<engine::ui::Texture>(Child(window, "rtt_dual_info"), "rtt_dual_info");
    ASSERT_NE(widget, nullptr) << "the panel's view is a texture widget";
    VxRttViewDuelInfo* view = VxRttViewDuelInfo::Instance();
    ASSERT_NE(view, nullptr);
    view->SetVisibleTown(true);
    ASSERT_NE(view->RTT(), nullptr);
    window->UpdateRtt();
    EXPECT_EQ(widget->mainTexture, view->RTT());

    view->Clear();
    view->SetVisibleTown(true);
    ASSERT_NE(view->RTT(), nullptr);
    EXPECT_NE(widget->mainTexture, view->RTT()) << "a new texture after the clear";
    window->UpdateRtt();
    EXPECT_EQ(widget->mainTexture, view->RTT());
}

}  // namespace
}  // namespace vx_test
