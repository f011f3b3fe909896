#pragma once
// VxGatewayMode: the promotion gateway run; its states come with its own work.
#include "modes/game_mode.h"

class VxGatewayMode : public VxGameMode {
    ENGINE_COMPONENT(VxGatewayMode, VxGameMode)
};
