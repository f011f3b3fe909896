#pragma once
// VxWorldBossScene: the world-boss scene. So far a bare scene: its exit routine covers the screen with the
// curtain, its enter routine clears it, and its tick does nothing.
#include "app/core/scene.h"

class VxWorldBossScene : public VxScene {
    ENGINE_COMPONENT(VxWorldBossScene, VxScene)

public:
    engine::Routine OnEnter() override;
    void Tick() override {}
    engine::Routine OnExit() override;
};
