#pragma once
// VxGameModeType: the game-mode kinds, also the index into the mode manager's mode table. The dungeon
// kind and the scene type number and spell the same kinds differently (this one spells WOLRD_BOSS);
// never convert between the three by value.
#include <cstdint>

#include "engine/enum_names.h"

#define VX_GAME_MODE_TYPES(X) \
    X(NONE, 0)                \
    X(STAGE, 1)               \
    X(GATEWAY, 2)             \
    X(TREASURE, 3)            \
    X(ELEMENT, 4)             \
    X(WOLRD_BOSS, 5)          \
    X(CHICKEN_WORLD, 6)       \
    X(GUARDIAN_BRIDGE, 7)     \
    X(TOOL_ACTION, 8)         \
    X(TEST, 9)                \
    X(MAX, 10)
ENGINE_ENUM(VxGameModeType, std::int32_t, VX_GAME_MODE_TYPES)
