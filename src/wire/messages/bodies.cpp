#include "wire/messages/bodies.h"

#include "wire/messages/wire_io.h"

// Bodies marked _RULE have their Read and Write in body_rules.cpp.
#define VX_BODY VX_GEN_DEFINE_BODY
#define VX_ANSWER VX_GEN_DEFINE_BODY
#define VX_BODY_RULE VX_GEN_SKIP
#define VX_ANSWER_RULE VX_GEN_SKIP
#include "wire/messages/bodies_all.def"
#undef VX_BODY
#undef VX_ANSWER
#undef VX_BODY_RULE
#undef VX_ANSWER_RULE
