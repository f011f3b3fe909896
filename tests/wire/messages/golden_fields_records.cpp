// The golden field check of golden_fields_test.cpp for every record.
#include "golden_fields_check.h"
#include "wire/messages/records.h"

#define VX_RECORD GOLDENTEST_RECORD
#define VX_RECORD_DERIVED GOLDENTEST_RECORD
// clang-format off
#include "wire/messages/records_all.def"
// clang-format on
#undef VX_RECORD
#undef VX_RECORD_DERIVED
