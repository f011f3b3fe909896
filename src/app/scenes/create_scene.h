#pragma once
// VxCreateScene: the character creation scene. Its enter routine loads the creation map behind the
// loading window, opens the creation window and puts a preview hunter on the map's stand; the
// creation window sends the create request, and the server's answer changes the scene to SCENARIO.
//
// Decisions:
// - The scene waits for the loading window itself rather than through the window's own routine, so a
//   loading window closed by someone else ends the wait instead of holding the scene change.
// - A hunter id without a hunter row, or a hunter row whose default weapon names no item, leaves the
//   preview model as it is (built, but without a new weapon).
#include <cstdint>

#include "core/base/scene.h"
#include "engine/ref.h"
#include "presentation/model.h"

class VxCreateScene : public VxScene {
    ENGINE_COMPONENT(VxCreateScene, VxScene)

public:
    static constexpr const char* MAP_NAME = "CHARACTER_CREATE";
    static constexpr const char* CHARACTER_POS = "pos_character";
    static constexpr const char* MODEL_LAYER = "HUNTER";
    static constexpr const char* READY_ANIMATION = "ready";
    static constexpr float READY_FADE = 0.08f;
    static constexpr std::int32_t FIRST_HUNTER = 1;
    static constexpr const char* BGM = "Dreams of Glory";
    static constexpr float LOADING_TARGET = 100.0f;
    static constexpr float EXIT_FADE = 1.0f;

    engine::Routine OnEnter() override;
    void Tick() override;
    engine::Routine OnExit() override;

    // Shows that hunter (a hunter table id) on the preview model; nothing without the stand.
    void SetCurrentCharacter(std::int32_t hunterId);

    engine::GameObject* CharacterPos() const { return m_characterPos.get(); }
    VxModel* Model() const { return m_model.get(); }

private:
    engine::Routine CoOpenWindows();
    engine::Routine CoCloseWindows();
    engine::Routine CoSetupCharacter();

    engine::Ref<engine::GameObject> m_characterPos;
    engine::Ref<VxModel> m_model;
};
