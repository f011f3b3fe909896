/*
 * Expands the same record list that records.h declares from, this time into definitions.
 */
#include "wire/messages/records.h"

#include "wire/messages/wire_io.h"

#define VX_RECORD VX_GEN_DEFINE_RECORD
#define VX_RECORD_DERIVED VX_GEN_DEFINE_RECORD_DERIVED
// clang-format off
#include "wire/messages/records_all.def"
// clang-format on
#undef VX_RECORD
#undef VX_RECORD_DERIVED
