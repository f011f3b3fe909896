#pragma once
// VxElementMode: the element dungeon floor; its states come with its own work.
#include "modes/game_mode.h"

class VxElementMode : public VxGameMode {
    ENGINE_COMPONENT(VxElementMode, VxGameMode)
};
