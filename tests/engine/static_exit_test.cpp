// An engine held by a static object ends during static destruction, after the engine's own
// process-wide lists were first used: live scene systems and resource stores, enabled toggles, layer
// names, component types with their fields and message tables, the shared random generator. Those
// must still be there when the engine's teardown, and the components it destroys, reach them.
//
// The scenario runs in a child process that ends with exit(), so static destructors run there;
// under AddressSanitizer a use after free ends it with a report and a failing exit status.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "engine/engine.h"
#include "engine/host/host.h"
#include "engine/layers.h"
#include "engine/named_ops.h"
#include "engine/object.h"
#include "engine/platform/settings.h"
#include "engine/random.h"
#include "engine/registry.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "engine/test/fixture.h"
#include "engine/ui/controls.h"

namespace {

namespace fs = std::filesystem;

// Longer than a string keeps inline, so a destroyed name is freed memory.
constexpr const char* kLongLayer = "a layer name well beyond the short-string size";

// On its way out it does what game components do in OnDestroy: asks for a layer by name, draws a
// random number, reads its type's name (longer than a string keeps inline, too) and one of its
// fields, reads an enumeration's members and the stand-ins' operation names, sends a message to its
// object, and finally throws, so the engine reports it.
class ExitTimeComponentProbe : public engine::MonoBehaviour {
    ENGINE_COMPONENT(ExitTimeComponentProbe, engine::MonoBehaviour)
    ENGINE_FIELDS(ExitTimeComponentProbe, (m_label))
    ENGINE_NAMED_OPS(ExitTimeComponentProbe, engine::MonoBehaviour, void(), (OnExitMessage))
public:
    std::string m_label;
    int messages = 0;
    // An enumeration's member list and the stand-ins' operation names.
    static bool ListsAnswer() {
        const std::vector<engine::ui::ButtonState>& states = engine::EnumValues<engine::ui::ButtonState>();
        return states.size() == 4 && states.back() == engine::ui::ButtonState::Disabled &&
               engine::platform::Settings::IsOperation("VendorGameIdentity.VerifyIdentity");
    }
    void OnExitMessage() { ++messages; }
    void OnDestroy() override {
        if (engine::LayerMask::NameToLayer(kLongLayer) != 9) std::_Exit(3);
        if (engine::Random::Shared().Range(0, 10) != 5) std::_Exit(7);
        if (Type().name != "ExitTimeComponentProbe" || !Type().FindField("m_label")) std::_Exit(8);
        if (!ListsAnswer()) std::_Exit(10);
        SendMessage("OnExitMessage");
        if (messages != 2) std::_Exit(9);
        throw std::runtime_error("thrown while the process exits");
    }
};

// Constructed before main, so it is destroyed after every function-local static made later.
std::unique_ptr<engine::Engine> g_heldEngine;
fs::path g_dataFolder;

[[noreturn]] void RunEngineThenExit() {
    std::string pattern = (fs::temp_directory_path() / "vx-exit-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) std::_Exit(4);
    g_dataFolder = pattern;

    engine::EngineConfig config;
    config.resourceRoot = engine::test::TestResourceRoot();
    config.dataFolder = g_dataFolder;
    config.prefs = engine::EngineConfig::PrefsKind::Memory;
    config.manualClock = true;
    config.bootScene.clear();
    engine::host::RegisterEngineComponents(engine::Registry::Default());
    engine::Registry::Default().Register<ExitTimeComponentProbe>();  // as the client registers its own
    g_heldEngine = std::make_unique<engine::Engine>(config);
    engine::host::InstallEngineModules(*g_heldEngine);
    g_heldEngine->Step(1.0f / 60.0f);
    engine::layers::SetName(9, kLongLayer);

    // Fill the process-wide lists: a scene loaded, a resource read, a toggle enabled, a layer named, a
    // draw scripted, a message sent.
    engine::SceneManager::LoadScene("one");
    g_heldEngine->Step(1.0f / 60.0f);
    if (!engine::Resources::Load<engine::TextAsset>("text/bom")) std::_Exit(5);
    engine::Ref<engine::GameObject> toggle = engine::GameObject::Create("toggle");
    toggle->AddComponent<engine::ui::Toggle>()->group = 1;
    toggle->AddComponent<ExitTimeComponentProbe>();
    engine::Random::Shared().Script({0.55});
    toggle->SendMessage("OnExitMessage");
    if (!ExitTimeComponentProbe::ListsAnswer()) std::_Exit(11);
    g_heldEngine->Step(1.0f / 60.0f);
    if (engine::LayerMask::NameToLayer(kLongLayer) != 9) std::_Exit(6);

    std::error_code ec;
    fs::remove_all(g_dataFolder, ec);
    std::fflush(nullptr);
    std::exit(0);  // static destructors run, the held engine's last
}

TEST(StaticExit, AnEngineHeldByAStaticObjectEndsCleanlyAtExit) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(RunEngineThenExit(), testing::ExitedWithCode(0), "");
}

}  // namespace
