#pragma once
// VxStandbyScene: the standby scene before the main scene. It passes through like the select scene.
// Two frames after entry it loads the advertisement cool-down and sends the STAGE knock; the knock
// answer sends the stage enter request, and the enter answer changes the scene to MASTER.
#include "core/base/scene.h"

class VxStandbyScene : public VxScene {
    ENGINE_COMPONENT(VxStandbyScene, VxScene)

public:
    engine::Routine OnEnter() override;
    void Tick() override {}
    engine::Routine OnExit() override;

private:
    engine::Routine CoKnockStage();
};
