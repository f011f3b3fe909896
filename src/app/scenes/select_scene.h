#pragma once
// VxSelectScene: the character select scene. It passes through: no map, window or music of its own,
// and the curtain stays as the previous scene left it. Two frames after entry it sends the selection
// of the account's current character; the select answer changes the scene to STANDBY.
//
// Decision: an account without any character sends nothing (the log-in answer leads here only with
// one), rather than a selection of hunter 0.
#include "app/scenes/standby_scene.h"
#include "core/base/scene.h"

class VxSelectScene : public VxScene {
    ENGINE_COMPONENT(VxSelectScene, VxScene)

public:
    engine::Routine OnEnter() override;
    void Tick() override {}
    engine::Routine OnExit() override;

private:
    engine::Routine CoSelectCharacter();
};
