#pragma once
// VxElementType: the element of a hit, a skill, a monster and an element dungeon. Tables name the
// elements by these member names. Member 3 is THUNDER: the data's WIND names (the DUNGEON_ELEMENT_WIND
// table, the *_WIND option and passive kinds) all mean THUNDER.
#include <cstdint>

#include "engine/enum_names.h"

#define VX_ELEMENT_TYPES(X) X(PHYSICAL, 0) X(FIRE) X(WATER) X(THUNDER) X(HOLY) X(DARK) X(MAX)
ENGINE_ENUM(VxElementType, std::int32_t, VX_ELEMENT_TYPES)
