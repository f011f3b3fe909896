// The golden field check of golden_fields_test.cpp for the bodies of bodies_community.def.
#define BODYTEST_FAMILY_DEF "wire/messages/bodies_community.def"
#include "golden_fields_family.h"
