#pragma once
// VxRankType: the ranking kind of the rank request and the ranking pushes (i32 on the wire). CURR and
// PREV are the current and previous season; STAGE_IRON to STAGE_GRAND_MASTER_S4 are the stage ranking's
// promotion grades.
#include <cstdint>

#include "engine/enum_names.h"

// clang-format off
#define VX_RANK_TYPES(X)                                                                                    \
    X(STAGE, 0)                                                                                             \
    X(LEVEL, 1)                                                                                             \
    X(ARENA_CURR, 2) X(ARENA_PREV, 3) X(CHALLENGE_TOWER, 4) X(FLASH_CURR, 5) X(FLASH_PREV, 6) X(ARCADE, 7)  \
        X(WORLD_BOSS_CURR, 8) X(WORLD_BOSS_PREV, 9) X(GUARDIAN_BRIDGE_CURR, 10) X(GUARDIAN_BRIDGE_PREV, 11) \
            X(STAGE_IRON, 12) X(STAGE_BRONZE, 13) X(STAGE_SILVER, 14) X(STAGE_GOLD, 15)                     \
                X(STAGE_PLATINUM, 16) X(STAGE_DIAMOND, 17) X(STAGE_MASTER, 18) X(STAGE_GRAND_MASTER, 19)    \
                    X(STAGE_GRAND_MASTER_S1, 20) X(STAGE_GRAND_MASTER_S2, 21) X(STAGE_GRAND_MASTER_S3, 22)  \
                        X(STAGE_GRAND_MASTER_S4, 23) X(MAX, 24)
// clang-format on
ENGINE_ENUM(VxRankType, std::int32_t, VX_RANK_TYPES)
