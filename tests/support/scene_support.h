#pragma once
// Helpers for the tests that change scenes: the application's frame tick as far as the scenes need it,
// and a scene that enters and leaves at once (so a test can stand in any scene type).
#include "core/base/scene.h"
#include "core/base/scene_manager.h"
#include "engine/object.h"
#include "presentation/sound_manager.h"
#include "ui/framework/gui.h"

// The window manager in Update; the scene manager, then the sound manager, in LateUpdate.
class VxTestSceneDriver : public engine::MonoBehaviour {
public:
    void Update() override {
        if (VxGui::Exists()) VxGui::Instance()->Tick();
    }
    void LateUpdate() override {
        if (VxSceneManager::Exists()) VxSceneManager::Instance()->Tick();
        if (VxSoundManager::Exists()) VxSoundManager::Instance()->Tick();
    }
};

class VxStubScene : public VxScene {
    ENGINE_COMPONENT(VxStubScene, VxScene)

public:
    engine::Routine OnEnter() override { co_return; }
    void Tick() override {}
    engine::Routine OnExit() override { co_return; }
};
