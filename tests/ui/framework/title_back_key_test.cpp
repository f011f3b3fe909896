// The back key in the title scene's WAITING state with the real window manager: a press that closes
// a window does not also open the quit box, and the quit box itself closes with the next press
// instead of being opened again.
#include <gtest/gtest.h>

#include "app/scenes/title_scene.h"
#include "core/base/scene_manager.h"
#include "data/lang/lang_mgr.h"
#include "data/reader/data_manager.h"
#include "engine/input.h"
#include "gui_fixture.h"
#include "ui/windows/server_select_window.h"

namespace vx_test {
namespace {

class TitleBackKeyTest : public GuiFixture {
public:
    void SetUp() override {
        GuiFixture::SetUp();
        VxDataManager* data = VxDataManager::Instance();
        data->m_langTable.GetOrAdd(0).GetOrAdd(6) = "알림";
        data->m_langTable.GetOrAdd(0).GetOrAdd(157) = "게임을 종료하시겠습니까?";
        VxLangMgr::Instance()->SetLanguage(0);
        StartTitleUpToTheAgent();
    }
    void PressBack() {
        Key(engine::KeyCode::Escape);
        Step();
    }
    bool QuitBoxShown() { return gui->GetWindowByName("VxWindow") != nullptr; }
};

TEST_F(TitleBackKeyTest, APressIsHandledOnceAndTheQuitBoxClosesWithTheNextPress) {
    // No stored server: WAITING opens the server selection.
    title->SetNextSate(VxTitleState::WAITING);
    Step();
    ASSERT_EQ(title->CurrentState(), VxTitleState::WAITING);
    ASSERT_NE(gui->ServerSelectWindow(), nullptr);

    PressBack();  // closes the server selection only
    EXPECT_TRUE(gui->IsNothingPushWindow());
    EXPECT_FALSE(QuitBoxShown());

    PressBack();  // nothing open: the scene asks whether to quit
    ASSERT_TRUE(QuitBoxShown());

    PressBack();  // closes the box, and no new one opens
    Step();
    EXPECT_FALSE(QuitBoxShown());
    EXPECT_TRUE(gui->IsNothingPushWindow());
    EXPECT_EQ(title->CurrentState(), VxTitleState::WAITING);
}

TEST_F(TitleBackKeyTest, OutsideWaitingTheSceneOpensNoQuitBox) {
    PressBack();
    Step();
    EXPECT_FALSE(QuitBoxShown());
    EXPECT_TRUE(gui->IsNothingPushWindow());
}

}  // namespace
}  // namespace vx_test
