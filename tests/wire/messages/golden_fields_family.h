#pragma once
// Instantiates the golden field check for every body of one description file: define
// BODYTEST_FAMILY_DEF as for body_family.h, then include this header once.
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
