#pragma once
// VxTreasureMode: the treasure chest run; its states come with its own work.
#include "modes/game_mode.h"

class VxTreasureMode : public VxGameMode {
    ENGINE_COMPONENT(VxTreasureMode, VxGameMode)
};
