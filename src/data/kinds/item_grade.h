#pragma once
// VxItemGrade: the grade of an owned item, which is not its tier (1 to 7).
#include "engine/enum_names.h"

#define VX_ITEM_GRADES(X) \
    X(UNKNOWN, -1)        \
    X(NORMAL, 0) X(PREMIUM) X(RARE) X(LEGEND) X(MYTH) X(IMMORTAL) X(EXTENSION) X(MAX) X(ALL_CLASS)
ENGINE_ENUM(VxItemGrade, int, VX_ITEM_GRADES)
