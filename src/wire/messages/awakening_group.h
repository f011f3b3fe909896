#pragma once
// VxAwakeningGroup and VxAwakeningType: the ability-awakening group a request opens, and the type within
// a group that it executes or resets; both travel as i32.
#include <cstdint>

#include "engine/enum_names.h"

#define VX_AWAKENING_GROUPS(X) \
    X(ABILITY_AWAKENING_GROUP_1, 1) X(ABILITY_AWAKENING_GROUP_2, 2) X(ABILITY_AWAKENING_GROUP_3, 3) X(MAX, 4)
ENGINE_ENUM(VxAwakeningGroup, std::int32_t, VX_AWAKENING_GROUPS)

#define VX_AWAKENING_TYPES(X)      \
    X(ABILITY_AWAKENING_TYPE_1, 1) \
    X(ABILITY_AWAKENING_TYPE_2, 2) \
    X(ABILITY_AWAKENING_TYPE_3, 3) X(ABILITY_AWAKENING_TYPE_4, 4) X(ABILITY_AWAKENING_TYPE_5, 5) X(MAX, 6)
ENGINE_ENUM(VxAwakeningType, std::int32_t, VX_AWAKENING_TYPES)
