// The golden field check of golden_fields_test.cpp for the bodies of bodies_session.def.
#define BODYTEST_FAMILY_DEF "net/messages/bodies_session.def"
#include "body_family.h"
#include "golden_fields_check.h"

#define VX_BODY GOLDENTEST_BODY
#define VX_ANSWER GOLDENTEST_BODY
#define VX_BODY_RULE GOLDENTEST_BODY
#define VX_ANSWER_RULE GOLDENTEST_BODY
#include BODYTEST_FAMILY_DEF
#undef VX_BODY
#undef VX_ANSWER
#undef VX_BODY_RULE
#undef VX_ANSWER_RULE
