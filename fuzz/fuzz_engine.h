#pragma once
// For the targets that feed the game's own code: one engine for the whole run, started as the client
// starts it (every engine and game component, the content's layer names, the memory preference store,
// a manual clock, no boot scene), so the game's singletons have a world to live in. Never stopped: the
// process ends with it.
#include <filesystem>

#include "app/start/game_components.h"
#include "engine/engine.h"
#include "engine/host/host.h"
#include "engine/registry.h"
#include "fuzz_support.h"

namespace vxfuzz {

inline engine::Engine& GameEngine() {
    static engine::Engine* const started = [] {
        engine::host::RegisterEngineComponents(engine::Registry::Default());
        VxRegisterGameComponents(engine::Registry::Default());
        engine::EngineConfig config;
        config.resourceRoot = std::filesystem::path(VX_SOURCE_DIR) / "content";
        config.prefs = engine::EngineConfig::PrefsKind::Memory;
        config.manualClock = true;
        config.seed = 1;
        config.bootScene.clear();
        auto* e = new engine::Engine(config);
        engine::host::InstallEngineModules(*e);
        return e;
    }();
    return *started;
}

}  // namespace vxfuzz
