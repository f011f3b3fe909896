#pragma once
// VxWorldBossScene: the timed fight against the world boss. It follows the dungeon scenes' pattern on
// the map the main scene left loaded: the enter routine clears the field, enters the world-boss mode,
// switches the world-boss window to its play layout and opens the dungeon play window behind the
// loading window, then forces the mode's READY; the exit routine covers the screen, closes the play
// window, puts the world-boss window back to its lobby layout and knocks once for the world boss. The
// music, the actors and the mode are left to the next scene's entry.
//
// Decisions:
// - The hunter's callbacks are bound to the dungeon play window of this entry, as in the dungeon
//   scenes.
// - With the world-boss window not open (closed during the fight), the play and lobby switches are
//   skipped; the exit's knock opens it again.
#include <string_view>

#include "core/base/scene.h"
#include "engine/math.h"

class VxWorldBossScene : public VxScene {
    ENGINE_COMPONENT(VxWorldBossScene, VxScene)

public:
    static constexpr const char* BGM_BATTLE = "Battle Loop #1";
    static constexpr std::string_view MUSIC[] = {BGM_BATTLE};
    static constexpr float ENTER_MUSIC_FADE = 0.5f;
    static constexpr float LOADING_TARGET = 100.0f;
    static constexpr engine::Vector3 CAMERA_TARGET{0.0f, 0.0f, 0.0f};

    engine::Routine OnEnter() override;
    void Tick() override;
    engine::Routine OnExit() override;

private:
    engine::Routine CoOpenWindows();
    engine::Routine CoCloseWindows();
};
