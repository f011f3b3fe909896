#pragma once
// The body class VxPkt_<MSG_ID> of every host message, generated from bodies_*.def by
// msg_generator.h (records from records.h).
#include "wire/messages/records.h"

#define VX_BODY VX_GEN_DECLARE_BODY
#define VX_ANSWER VX_GEN_DECLARE_ANSWER
#define VX_BODY_RULE VX_GEN_DECLARE_BODY
#define VX_ANSWER_RULE VX_GEN_DECLARE_ANSWER
#include "wire/messages/bodies_all.def"
#undef VX_BODY
#undef VX_ANSWER
#undef VX_BODY_RULE
#undef VX_ANSWER_RULE

// Calls v.template operator()<VxPkt_X>() for every body class, in description order.
template <class V>
void VxForEachBodyType(V&& v) {
#define VX_BODY VX_GEN_VISIT_BODY
#define VX_ANSWER VX_GEN_VISIT_BODY
#define VX_BODY_RULE VX_GEN_VISIT_BODY
#define VX_ANSWER_RULE VX_GEN_VISIT_BODY
#include "wire/messages/bodies_all.def"
#undef VX_BODY
#undef VX_ANSWER
#undef VX_BODY_RULE
#undef VX_ANSWER_RULE
}
