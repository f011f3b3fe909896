#pragma once
// VxGuardianBridgeMode: the guarded-bridge lane battle; its states come with its own work.
#include "modes/game_mode.h"

class VxGuardianBridgeMode : public VxGameMode {
    ENGINE_COMPONENT(VxGuardianBridgeMode, VxGameMode)
};
