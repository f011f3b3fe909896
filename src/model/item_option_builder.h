#pragma once
// Builds the option effects of an owned item from the server's option records and the OPTION rows.
// An option whose row is missing, whose kind text names no effect kind, or whose row holds too few
// values gives no effect; the item keeps its other options.
#include <memory>

#include "wire/messages/records.h"

class VxOptionEffect;

class VxItemOptionBuilder {
public:
    // Three values, each rolled from the row's pair k (values 2k and 2k + 1) at the record's roll
    // percent clamped to 0..100 and rounded up to two decimals; null for a row with fewer than six
    // values.
    static std::shared_ptr<VxOptionEffect> BuildEquipmentOption(const VxItemOptionNetInfo& record);
    // One value per pair of row values, rolled without clamping (a trailing odd value is ignored); the
    // lock mark and slot are not taken.
    static std::shared_ptr<VxOptionEffect> BuildRuneOption(const VxItemOptionNetInfo& record);
};
