#pragma once
// VxChickenWorldMode: the chicken world hunt; its states come with its own work.
#include "modes/game_mode.h"

class VxChickenWorldMode : public VxGameMode {
    ENGINE_COMPONENT(VxChickenWorldMode, VxGameMode)
};
