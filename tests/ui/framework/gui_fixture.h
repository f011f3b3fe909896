#pragma once
// The window framework's test fixture: an engine on the game's own content (content/), the game's and
// the framework's component lists, and a window manager that has been initialised. A driver
// component ticks the window manager once per frame, as the application does.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/scenes/title_scene.h"
#include "app/start/game_app_links.h"
#include "app/start/game_components.h"
#include "core/base/app_links.h"
#include "core/base/scene_manager.h"
#include "core/util/util.h"
#include "engine/engine.h"
#include "engine/layers.h"
#include "engine/object.h"
#include "engine/present/camera.h"
#include "engine/registry.h"
#include "engine/test/fixture.h"
#include "engine/transform.h"
#include "ui/framework/framework_components.h"
#include "ui/framework/gui.h"
#include "ui/framework/window.h"

namespace vx_test {

// Ticks the window manager in its Update, like the application object's frame tick.
class GuiTickDriver : public engine::MonoBehaviour {
    ENGINE_COMPONENT(GuiTickDriver, engine::MonoBehaviour)

public:
    void Update() override {
        if (VxGui* gui = VxGui::Instance()) gui->Tick();
    }
};

// Ticks the scene manager after the window manager (in LateUpdate), as the application does.
class SceneTickDriver : public engine::MonoBehaviour {
    ENGINE_COMPONENT(SceneTickDriver, engine::MonoBehaviour)

public:
    void LateUpdate() override {
        if (VxSceneManager::Exists()) VxSceneManager::Instance()->Tick();
    }
};

// A window that counts the calls the window manager makes.
class CountingWindow : public VxWindow {
    ENGINE_COMPONENT(CountingWindow, VxWindow)

public:
    bool Init() override {
        ++inits;
        return VxWindow::Init();
    }
    void UpdateWindow() override { ++updates; }
    void Complete() override { ++completes; }
    void Release() override {
        ++releases;
        VxWindow::Release();
    }
    void Close() override {
        ++closes;
        VxWindow::Close();
    }

    int inits = 0;
    int updates = 0;
    int completes = 0;
    int releases = 0;
    int closes = 0;
};

// A second class, for the searches by class.
class OtherWindow : public CountingWindow {
    ENGINE_COMPONENT(OtherWindow, CountingWindow)
};

// The application core's links with the network left out, for tests that run the scene manager.
class NoNetworkLinks : public VxGameAppLinks {
public:
    void NetTick() override {}
    bool NetInit() override { return true; }
    void ConnectAgentServer() override {}
    void ConnectFrontServer() override {}
};

class GuiFixture : public engine::test::EngineFixture {
protected:
    void Configure(engine::EngineConfig& config) override {
        config.resourceRoot = std::string(VX_SOURCE_DIR) + "/content";
    }
    void RegisterComponents(engine::Registry& registry) override {
        VxRegisterGameComponents(registry);
        VxRegisterUiFrameworkComponents(registry);
    }
    void SetUp() override {
        EngineFixture::SetUp();
        AddTickDriver();
        gui = VxGui::Instance();
        ASSERT_NE(gui, nullptr);
        if (initGui) {
            ASSERT_TRUE(gui->Init());
        }
    }
    void TearDown() override {
        VxAppLinks::Install(nullptr);
        EngineFixture::TearDown();
    }
    // Kept across scene loads, like the application object.
    void AddTickDriver() {
        engine::Ref<engine::GameObject> driver = engine::GameObject::Create("tick_driver");
        driver->AddComponent<GuiTickDriver>();
        driver->SetKeepAcrossLoads(true);
    }
    void UseNoNetworkLinks() { VxAppLinks::Install(std::make_shared<NoNetworkLinks>()); }
    // Starts the scenes with the scene manager ticked after the window manager and runs the title scene
    // through the logo and the data step to its agent connection (no agent answers in these tests).
    void StartTitleUpToTheAgent() {
        UseNoNetworkLinks();
        engine::Ref<engine::GameObject> driver = engine::GameObject::Create("scene_driver");
        driver->AddComponent<SceneTickDriver>();
        driver->SetKeepAcrossLoads(true);
        scenes = VxSceneManager::Instance();
        scenes->Init();
        ASSERT_GE(RunUntil([&] { return !scenes->IsTransitionScene(); }, 600), 0);
        title = scenes->GetCurrentSceneAs<VxTitleScene>();
        ASSERT_NE(title, nullptr);
        ASSERT_GE(RunUntil([&] { return title->CurrentState() == VxTitleState::CONNECT_AGENT; }, 2400), 0);
    }

    VxSceneManager* scenes = nullptr;
    VxTitleScene* title = nullptr;

public:
    // A bare object with a window-sized tree under the UI root: a panel object with one child.
    engine::GameObject* MakeTree(const std::string& name) {
        engine::GameObject* root = engine::GameObject::Create(name).get();
        engine::GameObject* child = engine::GameObject::Create(name + "_part").get();
        child->transform().SetParent(&root->transform());
        VxUtil::AttachChild(gui->GuiRoot(), root);
        return root;
    }
    template <class T = CountingWindow>
    T* Push(const std::string& name) {
        return gui->PushWindow<T>(MakeTree(name), true);
    }
    template <class T = CountingWindow>
    T* AddBase(const std::string& name) {
        return gui->AddWindow<T>(MakeTree(name), false);
    }

    static int Layer(const char* name) { return engine::LayerMask::NameToLayer(name); }
    // The one layer of every object in the tree, or -2 when they differ.
    static int TreeLayer(const engine::GameObject& root) {
        std::vector<engine::GameObject*> all;
        root.CollectSubtree(all, true);
        int layer = root.layer();
        for (const engine::GameObject* o : all)
            if (o->layer() != layer) return -2;
        return layer;
    }
    static int TreeLayer(const VxWindow* w) { return TreeLayer(w->gameObject()); }
    bool HiddenCameraActive() const { return gui->HiddenGuiCamera()->gameObject().activeSelf(); }

    VxGui* gui = nullptr;
    // SetUp initialises the window manager (a test of Init itself turns it off).
    bool initGui = true;
};

// The game's content without some of its files (paths below content/, such as "gui/root_shop.tmpl"),
// and with some files of its own text instead of the game's.
class PartialContentFixture : public GuiFixture {
protected:
    virtual std::set<std::string> Missing() const = 0;
    virtual std::map<std::string, std::string> Replaced() const { return {}; }

    void Configure(engine::EngineConfig& config) override {
        const std::filesystem::path source = std::filesystem::path(VX_SOURCE_DIR) / "content";
        // A folder of its own: parallel test programs may hold a fixture at the same address.
        std::string pattern = (std::filesystem::temp_directory_path() / "vx_partial_content_XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot create a content folder");
        root_ = pattern;
        const std::set<std::string> missing = Missing();
        for (const auto& entry : std::filesystem::recursive_directory_iterator(source)) {
            if (!entry.is_regular_file()) continue;
            const std::string rel = std::filesystem::relative(entry.path(), source).generic_string();
            if (missing.count(rel)) continue;
            std::filesystem::create_directories((root_ / rel).parent_path());
            std::filesystem::copy_file(entry.path(), root_ / rel);
        }
        for (const auto& [rel, text] : Replaced()) {
            std::filesystem::create_directories((root_ / rel).parent_path());
            std::ofstream(root_ / rel, std::ios::binary | std::ios::trunc) << text;
        }
        config.resourceRoot = root_;
    }
    void TearDown() override {
        GuiFixture::TearDown();
        std::filesystem::remove_all(root_);
    }

private:
    std::filesystem::path root_;
};

}  // namespace vx_test
