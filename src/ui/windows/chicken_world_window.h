#pragma once
// VxChickenWorldWindow: a window opened from the template "root_chicken_world". So far the lobby's
// switch for a run (PlayGame, EndGame); the rest of the window comes with the window itself.
#include "ui/framework/window.h"

class VxChickenWorldWindow : public VxWindow {
    ENGINE_COMPONENT(VxChickenWorldWindow, VxWindow)

public:
    // A run hides the lobby, whose room is the window's own object; the run's end shows it again.
    void PlayGame() { gameObject().SetActive(false); }
    void EndGame() { gameObject().SetActive(true); }
};
