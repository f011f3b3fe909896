#pragma once
// VxMasterScene: the main hunting scene. So far a bare scene: its exit routine covers the screen with the
// curtain, its enter routine clears it, and its tick does nothing; its flow is added with the scene.
#include "app/core/scene.h"

class VxMasterScene : public VxScene {
    ENGINE_COMPONENT(VxMasterScene, VxScene)

public:
    engine::Routine OnEnter() override;
    void Tick() override {}
    engine::Routine OnExit() override;
};
