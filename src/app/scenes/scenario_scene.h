#pragma once
// VxScenarioScene: the introductory story, shown once after a hunter has been created. Behind the
// curtain left by the creation scene it loads the empty map and opens the scenario window; once the
// curtain has cleared it starts the story, whose end (or skip) changes the scene to SELECT.
#include "core/base/scene.h"

class VxScenarioScene : public VxScene {
    ENGINE_COMPONENT(VxScenarioScene, VxScene)

public:
    static constexpr const char* MAP_NAME = "EMPTY";
    static constexpr const char* BGM = "Battle Theme 3 Forward!";
    static constexpr float EXIT_FADE = 1.0f;

    engine::Routine OnEnter() override;
    void Tick() override {}
    engine::Routine OnExit() override;

private:
    engine::Routine CoOpenWindows();
    engine::Routine CoCloseWindows();
};
