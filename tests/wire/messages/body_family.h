// The body classes of one description file, for a test file that exercises one family of them (see
// body_families.h). Define BODYTEST_FAMILY_DEF to the description file's include path, then include this
// header once, in place of wire/messages/bodies.h: that header declares all 282 classes, which alone costs
// each file that includes it several hundred megabytes to compile. The classes are declared from the
// description exactly as bodies.h declares them, so they are the very classes whose Read and Write
// bodies.cpp defines; the family's round trips would show any difference. Also defines
// ForEachFamilyBody(v), which calls v.template operator()<VxPkt_X>() for every body of the file, in
// description order.
#ifndef BODYTEST_FAMILY_DEF
#error "define BODYTEST_FAMILY_DEF before including body_family.h"
#endif
#ifdef BODYTEST_FAMILY_DECLARED
#error "body_family.h declares one family per file"
#endif
#define BODYTEST_FAMILY_DECLARED

#include "wire/messages/records.h"

#define VX_BODY VX_GEN_DECLARE_BODY
#define VX_ANSWER VX_GEN_DECLARE_ANSWER
#define VX_BODY_RULE VX_GEN_DECLARE_BODY
#define VX_ANSWER_RULE VX_GEN_DECLARE_ANSWER
#include BODYTEST_FAMILY_DEF
#undef VX_BODY
#undef VX_ANSWER
#undef VX_BODY_RULE
#undef VX_ANSWER_RULE

namespace {
template <class V>
void ForEachFamilyBody(V&& v) {
#define VX_BODY VX_GEN_VISIT_BODY
#define VX_ANSWER VX_GEN_VISIT_BODY
#define VX_BODY_RULE VX_GEN_VISIT_BODY
#define VX_ANSWER_RULE VX_GEN_VISIT_BODY
#include BODYTEST_FAMILY_DEF
#undef VX_BODY
#undef VX_ANSWER
#undef VX_BODY_RULE
#undef VX_ANSWER_RULE
}
}  // namespace
