// The client as vxclient runs it: the project's content, the boot scene's application object and the
// real window manager and network facade. Start-up reaches the title scene, loads the language and
// game tables, and asks the agent server for a connection, without a logged error.
#include <gtest/gtest.h>

#include "app/start/app.h"
#include "app/core/config.h"
#include "data/lang/lang_mgr.h"
#include "app/core/scene_manager.h"
#include "app/scenes/title_scene.h"
#include "../core/app_fixture.h"
#include "data/reader/data_manager.h"
#include "engine/scene.h"
#include "net/client/agent_net.h"
#include "net/client/net.h"
#include "ui/framework/gui.h"
#include "ui/windows/title_window.h"

namespace {

class ClientStartTest : public vxtest::AppFixture {
protected:
    ClientStartTest() {
        resourceRoot = vxtest::BuiltContent();
        bootScene = "boot";
        installLinks = false;
    }
};

TEST_F(ClientStartTest, StartUpReachesTheTitleAndAsksForTheAgentServer) {
    ASSERT_GE(RunUntil([] { return VxApp::Instance() && VxApp::Instance()->IsStarted(); }, 200), 0);
    // The title window exists once the start-up has run; the curtain and UI root came first.
    EXPECT_NE(engine::FindObjectOfType<VxTitleWindow>(), nullptr);
    EXPECT_NE(VxGui::Instance()->GuiRoot(), nullptr);
    EXPECT_EQ(VxLangMgr::Instance()->CurrentLangIndex(), 1);
    EXPECT_FALSE(VxLangMgr::Instance()->GetText(6).empty());

    VxTitleScene* title = VxSceneManager::Instance()->GetCurrentSceneAs<VxTitleScene>();
    ASSERT_NE(title, nullptr);
    ASSERT_GE(RunUntil([title] { return title->CurrentState() == VxTitleState::CONNECT_AGENT; }, 400), 0);
    EXPECT_TRUE(VxDataManager::Instance()->IsLoaded());
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "TITLE");

    // The agent connection is trying the configured endpoint of the service target.
    VxNet* net = VxNet::Instance();
    ASSERT_NE(net, nullptr);
    EXPECT_EQ(VxConfig::Instance()->m_targetServer, VxServerTarget::SERVICE);
    EXPECT_EQ(net->m_agentNet->Fsm().CurrentState(), VxConnectionState::TRY_CONNECT);
    EXPECT_TRUE(LoggedErrors().empty());
}

}  // namespace
