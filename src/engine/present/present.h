// The presentation and audio module's hook into the engine: its component list and the subsystem
// that advances animators, animation and timeline players, particles and audio sources in phase 4a.
//
// InstallPresent adds the subsystem to an engine (once) and makes its resource store load Texture2D,
// Shader and Material descriptors as this module's classes (so Resources::Load<Material> works).
// The host and the test fixture call it right after creating the engine. As a fallback (an engine
// made elsewhere) the module installs itself into the running engine the first time one of its
// components wakes or one of its engine-wide settings is touched; descriptors loaded before that
// stay plain descriptor assets.
//
// Phase 4a order: animators, legacy animations, timeline players, particle systems, audio sources,
// each in find order (objects active in hierarchy, depth first), from the world's live lists (so
// inactive objects cost nothing); components disabled or marked for destruction by an earlier callback
// in the same phase are skipped.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"

namespace engine {

class Registry;

namespace detail {
struct PresentState;
}

// Every component of the presentation and audio modules, so templates can name them.
void RegisterPresentComponents(Registry& registry);

class PresentSystem : public Subsystem {
public:
    PresentSystem();
    ~PresentSystem() override;

    void OnAdvance(float dt, float unscaledDt) override;
    void OnShutdown() override;
    std::string name() const override { return "present"; }

    detail::PresentState& state() { return *state_; }
    // Phase 4a passes run so far.
    int advanceCount() const { return advances_; }

private:
    std::unique_ptr<detail::PresentState> state_;
    std::vector<Component*> scratch_;  // the pass's copy of a live list
    int advances_ = 0;
};

// Idempotent; returns the engine's subsystem.
PresentSystem& InstallPresent(Engine& engine);
// Registers the module's descriptor kinds with a store (InstallPresent does it for the engine's).
void RegisterPresentAssetKinds(ResourceStore& store);

}  // namespace engine
