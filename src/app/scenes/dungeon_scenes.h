#pragma once
// The dungeon scenes: gateway, treasure, element, chicken world and guarded bridge. So far bare
// scenes: their exit routines cover the screen with the curtain, their enter routines clear it, and
// their ticks do nothing; their flows are added with the scenes themselves.
#include "app/core/scene.h"

class VxGatewayScene : public VxScene {
    ENGINE_COMPONENT(VxGatewayScene, VxScene)

public:
    engine::Routine OnEnter() override;
    void Tick() override {}
    engine::Routine OnExit() override;
};

class VxTreasureScene : public VxScene {
    ENGINE_COMPONENT(VxTreasureScene, VxScene)

public:
    engine::Routine OnEnter() override;
    void Tick() override {}
    engine::Routine OnExit() override;
};

class VxElementScene : public VxScene {
    ENGINE_COMPONENT(VxElementScene, VxScene)

public:
    engine::Routine OnEnter() override;
    void Tick() override {}
    engine::Routine OnExit() override;
};

class VxChickenWoldScene : public VxScene {
    ENGINE_COMPONENT(VxChickenWoldScene, VxScene)

public:
    engine::Routine OnEnter() override;
    void Tick() override {}
    engine::Routine OnExit() override;
};

class VxGuardianBridgeScene : public VxScene {
    ENGINE_COMPONENT(VxGuardianBridgeScene, VxScene)

public:
    engine::Routine OnEnter() override;
    void Tick() override {}
    engine::Routine OnExit() override;
};
