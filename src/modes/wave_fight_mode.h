#pragma once
// VxWaveFightMode: the PLAY update and the PLAY and FAIL exits that the gateway, element and treasure
// runs share: the wave fight's update (VxDungeonMode::UpdateWaveFight with the mode's generation step),
// then switching play off, and automatic control back on after a lost run.
#include "modes/dungeon_mode.h"

class VxWaveFightMode : public VxDungeonMode {
    ENGINE_COMPONENT(VxWaveFightMode, VxDungeonMode)

public:
    void PLAY_UPDATE() override { UpdateWaveFight(); }
    void PLAY_EXIT() override { ExitPlay(); }
    void FAIL_EXIT() override { ExitFail(); }
};
