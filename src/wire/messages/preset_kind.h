#pragma once
// VxPresetKind: the preset a preset request names (u16 on the wire). The slot-expansion table row has a
// kind of its own with the same members (VxSlotExpansionKind); the two are not converted into each other.
#include <cstdint>

#include "engine/enum_names.h"

#define VX_PRESET_KINDS(X) X(HUNTER, 0) X(SKILL, 1) X(MAX, 2)
ENGINE_ENUM(VxPresetKind, std::int32_t, VX_PRESET_KINDS)
