#pragma once
// VxBattlePassKind: the season pass kinds. BATTLE_PASS_ENTER_HOME has no table and no pass name.
#include <cstdint>

#include "engine/enum_names.h"

#define VX_BATTLE_PASS_KINDS(X)  \
    X(BATTLE_PASS_DAILY, 0)      \
    X(BATTLE_PASS_ACHIEVEMENT)   \
    X(BATTLE_PASS_ENTER_HOME)    \
    X(BATTLE_PASS_MISSION)       \
    X(BATTLE_PASS_TOP_STAGE_LV1) \
    X(BATTLE_PASS_TOP_STAGE_LV2) \
    X(BATTLE_PASS_TOP_STAGE_LV3) X(BATTLE_PASS_TOP_STAGE_LV4) X(BATTLE_PASS_TOP_STAGE_LV5) X(MAX)
ENGINE_ENUM(VxBattlePassKind, std::int32_t, VX_BATTLE_PASS_KINDS)
