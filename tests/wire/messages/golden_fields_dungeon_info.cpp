// The golden field check of golden_fields_test.cpp for the bodies of bodies_dungeon_info.def.
#define BODYTEST_FAMILY_DEF "wire/messages/bodies_dungeon_info.def"
#include "golden_fields_family.h"
