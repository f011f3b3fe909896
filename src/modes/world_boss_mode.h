#pragma once
// VxWorldBossMode: the world boss fight; its states come with its own work.
#include "modes/game_mode.h"

class VxWorldBossMode : public VxGameMode {
    ENGINE_COMPONENT(VxWorldBossMode, VxGameMode)
};
