#pragma once
// VxElementDungeonWindow: a window opened from the template "root_element_dungeon".
// So far the lobby's switch for a run (PlayGame, EndGame); the rest of the window comes with the
// window itself.
#include "ui/framework/window.h"

class VxElementDungeonWindow : public VxWindow {
    ENGINE_COMPONENT(VxElementDungeonWindow, VxWindow)

public:
    // A run hides the lobby's room part; the run's end shows it again.
    void PlayGame() { SetVisibleRoom(false); }
    void EndGame() { SetVisibleRoom(true); }

private:
    void SetVisibleRoom(bool visible) {
        if (engine::GameObject* room = FindChild("pos_room")) room->SetActive(visible);
    }
};
