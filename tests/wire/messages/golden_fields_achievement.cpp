// The golden field check of golden_fields_test.cpp for the bodies of bodies_achievement.def.
#define BODYTEST_FAMILY_DEF "wire/messages/bodies_achievement.def"
#include "golden_fields_family.h"
