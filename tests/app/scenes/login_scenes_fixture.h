#pragma once
// The scenes between the title and the main scene, on the project's content with the real window
// manager, curtain and sound manager; the network facade queues its requests and never connects, so
// the queued transactions are what the scenes sent. The creation window's name rules and its create
// request, the scenario's pages and its end, the selection with one and several hunters, the STAGE
// knock once per entry, and the curtain cleared (or left) after each scene has entered.
// The fixture of login_scenes_test.cpp and login_create_scenes_test.cpp: the two files are one test
// split in two, which each need less than 1 GB of compiler memory.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../../core/base/app_fixture.h"
#include "../../support/scene_support.h"
#include "app/scenes/create_scene.h"
#include "app/scenes/scenario_scene.h"
#include "app/scenes/select_scene.h"
#include "app/scenes/standby_scene.h"
#include "app/scenes/title_scene.h"
#include "app/start/game_app_links.h"
#include "core/base/app_links.h"
#include "core/base/config.h"
#include "core/base/scene_manager.h"
#include "core/util/behaviour.h"
#include "core/util/util.h"
#include "data/lang/lang_mgr.h"
#include "data/reader/data_manager.h"
#include "engine/layers.h"
#include "engine/object.h"
#include "engine/scene.h"
#include "engine/transform.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/world.h"
#include "model/character_info.h"
#include "model/game_info.h"
#include "model/my.h"
#include "net/client/host_transactions.h"
#include "net/client/transaction_queue.h"
#include "presentation/animation_system.h"
#include "presentation/model.h"
#include "presentation/sound_manager.h"
#include "ui/framework/gui.h"
#include "ui/framework/screen_curtain_system.h"
#include "ui/windows/create_window.h"
#include "ui/windows/loading_window.h"
#include "ui/windows/scenario_window.h"

namespace {

// The real window manager and curtain, no network.
class NoNetworkLinks : public VxGameAppLinks {
public:
    void NetTick() override {}
    bool NetInit() override { return true; }
    void ConnectAgentServer() override {}
    void ConnectFrontServer() override {}
};

// The application's frame tick as far as these scenes need it.
using SceneDriver = VxTestSceneDriver;

std::string Text(int id) {
    return "T" + std::to_string(id);
}

template <class T>
std::vector<T*> Queued() {
    std::vector<T*> out;
    for (const auto& t : VxTransactionQueue::Instance().Transactions())
        if (auto* member = dynamic_cast<T*>(t.get())) out.push_back(member);
    return out;
}

class LoginScenesTest : public vxtest::AppFixture {
protected:
    LoginScenesTest() {
        resourceRoot = vxtest::BuiltContent();
        installLinks = false;
    }
    void SetUp() override {
        vxtest::AppFixture::SetUp();
        VxAppLinks::Install(std::make_shared<NoNetworkLinks>());
        VxTransactionQueue::Instance().ResetState();
        ASSERT_TRUE(VxConfig::Instance()->Init());
        ASSERT_TRUE(VxGui::Instance()->Init());
        curtain = VxScreenCurtainSystem::Instance();
        ASSERT_TRUE(curtain->Init());
        ASSERT_TRUE(VxSoundManager::Instance()->Init());
        auto& general = VxDataManager::Instance()->m_langTable.GetOrAdd(0);
        for (int id : {6, 102, 103, 104}) general.TryAdd(id, Text(id));
        VxLangMgr::Instance()->SetLanguage(0);
        engine::Ref<engine::GameObject> driver = engine::GameObject::Create("driver");
        driver->AddComponent<SceneDriver>();
        driver->SetKeepAcrossLoads(true);
        scenes = VxSceneManager::Instance();
        ASSERT_TRUE(scenes->Init());
        // The title's data step loads the game-data tables; the agent connection is left out.
        auto* title = static_cast<VxTitleScene*>(scenes->GetScene(VxSceneType::TITLE));
        ASSERT_NE(title, nullptr);
        ASSERT_GE(RunUntil([title] { return title->CurrentState() == VxTitleState::CONNECT_AGENT; }, 1500),
                  0);
    }
    void TearDown() override {
        vxtest::AppFixture::TearDown();
        VxTransactionQueue::Instance().ResetState();
    }

    // Changes the scene and runs until the change has ended; returns the frame (counted from the
    // request) in which the target became current, -1 if it never did.
    int ChangeTo(VxSceneType target, const std::function<void()>& eachFrame = {}) {
        scenes->ChangeScene(target, false);
        int enteredAt = scenes->GetCurrentSceneType() == target ? 0 : -1;
        int frame = 0;
        while (scenes->IsTransitionScene() && frame < 3000) {
            Step();
            ++frame;
            if (eachFrame) eachFrame();
            if (enteredAt < 0 && scenes->GetCurrentSceneType() == target) enteredAt = frame;
        }
        EXPECT_FALSE(scenes->IsTransitionScene()) << ToString(target);
        EXPECT_EQ(scenes->GetCurrentSceneType(), target);
        return enteredAt;
    }
    bool CurtainClear() const { return !curtain->IsShown() && curtain->Alpha() <= 0.0f; }
    bool CurtainOpaque() const { return curtain->IsShown() && curtain->Alpha() >= 1.0f; }

    static VxCreateWindow* CreateWindow() { return engine::FindObjectOfType<VxCreateWindow>(); }
    static VxScenarioWindow* ScenarioWindow() { return engine::FindObjectOfType<VxScenarioWindow>(); }
    // The message text of the top message box ("" without one).
    static std::string TopBoxMessage() {
        std::vector<VxWindow*> pushed = VxGui::Instance()->PushWindows();
        if (pushed.empty()) return {};
        auto* label = VxUtil::FindChildComponent<engine::ui::Label>(&pushed.back()->gameObject(), "lab_msg");
        return label ? label->text : std::string();
    }

    static void AddCharacter(std::uint64_t id) {
        auto character = std::make_shared<VxCharacterInfo>();
        character->m_characterId = id;
        VxMy::Instance()->m_myInfo.m_characterInfos.push_back(character);
    }

    VxScreenCurtainSystem* curtain = nullptr;
    VxSceneManager* scenes = nullptr;
};

}  // namespace
