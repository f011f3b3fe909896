#pragma once
// VxSkillSlotIndex: the hunter's skill slot positions. Skill slot displays key their cells by it and
// name each cell after its member ("SKILL_SLOT_1" .. "SKILL_SLOT_10").
#include <cstdint>

#include "engine/enum_names.h"

#define VX_SKILL_SLOT_INDEXES(X) \
    X(NOTUSE, -1)                \
    X(SKILL_SLOT_1, 0)           \
    X(SKILL_SLOT_2)              \
    X(SKILL_SLOT_3)              \
    X(SKILL_SLOT_4)              \
    X(SKILL_SLOT_5)              \
    X(SKILL_SLOT_6) X(SKILL_SLOT_7) X(SKILL_SLOT_8) X(SKILL_SLOT_9) X(SKILL_SLOT_10) X(SKILL_SLOT_MAX)
ENGINE_ENUM(VxSkillSlotIndex, std::int32_t, VX_SKILL_SLOT_INDEXES)
