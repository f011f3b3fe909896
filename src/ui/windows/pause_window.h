#pragma once
// VxPauseWindow: freezes a running dungeon. While it is open the engine's time scale is 0 (from Init
// to Release); "btn_continue" asks the server to resume a stage run, "btn_gameout" gives the run up.
//
// Decisions:
// - Without the application object the time scale goes to 0 and back to 1.
// - Giving the run up stops the current mode (its state becomes NONE at once), then sends the defeat.
#include "engine/object.h"
#include "ui/framework/window.h"
#include "wire/messages/dungeon_type.h"

class VxPauseWindow : public VxWindow {
    ENGINE_COMPONENT(VxPauseWindow, VxWindow)

public:
    bool Init() override;
    void Release() override;

    void SetCurrentDungeonType(VxDungeonType type) { m_dungeonType = type; }
    VxDungeonType CurrentDungeonType() const { return m_dungeonType; }

    void OnClickGameOut();
    void OnClickContinue();

private:
    VxDungeonType m_dungeonType = VxDungeonType::STAGE;
};
