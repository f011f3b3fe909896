#pragma once
// The wire records carried inside host message bodies (and the log-in servers' records), generated
// from records_*.def by msg_generator.h.
#include "wire/messages/msg_generator.h"

#define VX_RECORD VX_GEN_DECLARE_RECORD
#define VX_RECORD_DERIVED VX_GEN_DECLARE_RECORD_DERIVED
// clang-format off
#include "wire/messages/records_all.def"
// clang-format on
#undef VX_RECORD
#undef VX_RECORD_DERIVED

// Calls v.template operator()<T>() for every record type, in description order.
template <class V>
void VxForEachRecordType(V&& v) {
#define VX_RECORD VX_GEN_VISIT_RECORD
#define VX_RECORD_DERIVED VX_GEN_VISIT_RECORD_DERIVED
// clang-format off
#include "wire/messages/records_all.def"
// clang-format on
#undef VX_RECORD
#undef VX_RECORD_DERIVED
}
