#pragma once
// VxDungeonTreasureWindow: a window opened from the template "root_treasure_dungeon".
// So far the lobby's switch for a run (PlayGame, EndGame); the rest of the window comes with the
// window itself.
#include "ui/framework/window.h"

class VxDungeonTreasureWindow : public VxWindow {
    ENGINE_COMPONENT(VxDungeonTreasureWindow, VxWindow)

public:
    // A run hides the lobby, whose room is the window's own object; the run's end shows it again.
    void PlayGame() { gameObject().SetActive(false); }
    void EndGame() { gameObject().SetActive(true); }
};
