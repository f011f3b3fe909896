#pragma once
// VxOptionChangeKind: what an item option change request rolls; travels as i32 (C2HS_ITEM_OPTION_ALLOC).
#include <cstdint>

#include "engine/enum_names.h"

#define VX_OPTION_CHANGE_KINDS(X) X(TRANSCEND, 0) X(MAX, 1)
ENGINE_ENUM(VxOptionChangeKind, std::int32_t, VX_OPTION_CHANGE_KINDS)
