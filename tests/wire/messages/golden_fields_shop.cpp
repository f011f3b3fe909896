// The golden field check of golden_fields_test.cpp for the bodies of bodies_shop.def.
#define BODYTEST_FAMILY_DEF "wire/messages/bodies_shop.def"
#include "golden_fields_family.h"
