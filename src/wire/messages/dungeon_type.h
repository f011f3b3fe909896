#pragma once
// VxDungeonType: the dungeon kinds of the host messages, kept with the message catalogue. The scene
// type and the game-mode type number and spell the same kinds differently; never convert between the
// three by value. On the wire the kind is a u16 in most dungeon messages and an i32 in
// C2HS_DUNGEON_ARENA_RESULT_GET and C2HS_DUNGEON_MONSTER_KILL_UPDATE; the bodies hold the plain integer.
#include <cstdint>

#include "engine/enum_names.h"

// clang-format off
#define VX_DUNGEON_TYPES(X)                                                                           \
    X(STAGE, 0) X(MISSION, 1) X(MINE, 2) X(SUPPLY_DEPOT, 3) X(ARENA, 4) X(CHALLENGE_TOWER, 5) X(FLASH, 6) \
    X(ARCADE, 7) X(WORLD_BOSS, 8) X(GOBLIN, 9) X(GATEWAY, 10) X(ELEMENT, 11) X(TREASURE, 12)            \
    X(CHICKEN_WORLD, 13) X(GURDIAN_BRIDGE, 14) X(DUNGEON_MAX, 15)
// clang-format on
ENGINE_ENUM(VxDungeonType, std::int32_t, VX_DUNGEON_TYPES)
