#pragma once
// VxStageMode: the stage hunt; its states come with its own work.
#include "modes/game_mode.h"

class VxStageMode : public VxGameMode {
    ENGINE_COMPONENT(VxStageMode, VxGameMode)
};
