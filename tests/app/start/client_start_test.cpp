// The client as vxclient runs it: the project's content, the boot scene's application object and the
// real window manager and network facade. Start-up reaches the title scene, loads the language and
// game tables, and asks the agent server for a connection, without a logged error.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "../../core/base/app_fixture.h"
#include "app/scenes/title_scene.h"
#include "app/start/app.h"
#include "app/start/game_components.h"
#include "core/base/config.h"
#include "core/base/scene_manager.h"
#include "data/lang/lang_mgr.h"
#include "data/reader/data_manager.h"
#include "engine/host/host.h"
#include "engine/log.h"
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

// The headless main loop with the client's own hooks: the once-a-second status line names the game's
// scene, which the engine's active scene cannot tell (select and standby keep the title's map), and the
// console shows each scene and log-in step as it comes.
TEST(ClientHost, TheStatusLineAfterSelectNamesSelect) {
    engine::host::Hooks hooks;
    VxSetClientHooks(hooks);
    bool asked = false;
    std::string engineScene;
    hooks.afterFrame = [&](engine::Engine&, std::int64_t) {
        // As the log-in would: once the title asks for the agent server.
        VxApp* app = VxApp::Instance();
        VxTitleScene* title =
            app && app->IsStarted() ? VxSceneManager::Instance()->GetCurrentSceneAs<VxTitleScene>() : nullptr;
        if (!asked && title && title->CurrentState() == VxTitleState::CONNECT_AGENT) {
            VxSceneManager::Instance()->ChangeScene(VxSceneType::SELECT);
            asked = true;
        }
        engineScene = engine::SceneManager::GetActiveScene().name;
    };
    std::vector<std::string> info;
    const int sink = engine::Log::AddSink([&](engine::LogLevel level, std::string_view text) {
        if (level == engine::LogLevel::Info || level == engine::LogLevel::Verbose) info.emplace_back(text);
    });
    std::ostringstream out, err;
    const int code = engine::host::Run(
        {"--fast", "--frames", "900", "--resources", vxtest::BuiltContent().string()}, out, err, hooks);
    engine::Log::RemoveSink(sink);
    EXPECT_EQ(code, 0) << err.str();
    ASSERT_TRUE(asked);
    const std::string text = out.str();
    EXPECT_NE(text.find("[vxclient] 1 s: 60 frames, "), std::string::npos) << text;
    EXPECT_NE(text.find("objects, scene 'TITLE'\n"), std::string::npos) << text;
    EXPECT_NE(text.find("objects, scene 'SELECT'\n"), std::string::npos) << text;
    EXPECT_NE(text.find("[vxclient] summary: 15.0 s, 900 frames, scene 'SELECT', "), std::string::npos)
        << "the summary names SELECT: " << text;
    EXPECT_EQ(engineScene, "TITLE") << "the engine's own scene never changed";
    // The console: the scenes and (at the verbose level) the log-in steps, in order.
    auto at = [&](const std::string& line) {
        return std::find(info.begin(), info.end(), line) - info.begin();
    };
    const std::vector<std::string> steps = {"scene TITLE",
                                            "log-in step CI",
                                            "log-in step LOAD_DATA",
                                            "log-in step CONNECT_AGENT",
                                            "AG - ........Try Connect",
                                            "scene SELECT"};
    for (std::size_t i = 0; i < steps.size(); ++i) {
        EXPECT_LT(at(steps[i]), static_cast<long>(info.size())) << steps[i];
        if (i > 0) {
            EXPECT_LT(at(steps[i - 1]), at(steps[i])) << steps[i];
        }
    }
}

}  // namespace
