#pragma once
// VxBuffScope: whose buffs a buff push (HS2C_BUFF_INFOS, HS2C_BUFF_END) changes; travels as i32.
#include <cstdint>

#include "engine/enum_names.h"

#define VX_BUFF_SCOPES(X) \
    X(GLOBAL, 0) X(GLOBAL_DAY_OF_WEEK, 1) X(ACCOUNT, 2) X(HUNTER, 3) X(GUILD, 4) X(MAX, 5)
ENGINE_ENUM(VxBuffScope, std::int32_t, VX_BUFF_SCOPES)
