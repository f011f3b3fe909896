#pragma once
// VxEventRewardKind: the kind of an event reward, the first field of VxEventRewardKey and so of
// VxDailyActiveInfo; travels as i32. The event windows and the account record use it too.
#include <cstdint>

#include "engine/enum_names.h"

#define VX_EVENT_REWARD_KINDS(X) \
    X(NOTICE, 0)                 \
    X(PRESENT, 1)                \
    X(PRESENT_DAY7, 2)           \
    X(PRESENT_STARTER, 3)        \
    X(SEASON_REWARD, 4)          \
    X(NEW_SEASON_MEMBER, 5) X(SPECIAL, 6) X(DAY_OF_THE_WEEK, 7) X(SPECIAL_REPEAT, 8) X(MAX, 9)
ENGINE_ENUM(VxEventRewardKind, std::int32_t, VX_EVENT_REWARD_KINDS)
