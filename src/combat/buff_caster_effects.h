#pragma once
// What the effect families that put states on other units share: the value list a row hands to its
// state, the owner's identity as a caster, and the integer roll of the state chances.
#include <cstdint>
#include <vector>

#include "combat/buff_factory.h"
#include "engine/math.h"

class VxUnitActor;

// The values column of a family row.
enum class VxStateValues {
    NONE,             // a null value list
    EXHAUST_SLOW,     // [the exhaust slow rate, 30]
    STATE_VALUE,      // [the effect's own state value] (IGNITE, POISON)
    KNOCKBACK_POWER,  // [the knockback power, 30]
    AIRPUSH_POWER,    // [the air-push power, 10]
};

// The state duration of the KNOCKBACK and AIRPUSH members, which read no duration of their own.
float VxTunedStateTime(VxBuffEffectType state);

// Puts state on target through its container, with the row's values (stateValue for STATE_VALUE);
// false when the target is none or refuses it.
bool VxPutState(VxUnitActor* target, VxBuffEffectType state, float duration, VxStateValues values,
                double stateValue, engine::Vector3 position, int casterId, std::int64_t casterLevel,
                double damage);

// The owner's stat-block unit id, level (as combat uses it), team index and attack value; 0 without
// a stat block.
int VxUnitIdOf(const VxUnitActor* unit);
std::int64_t VxLevelOf(const VxUnitActor* unit);
int VxTeamOf(const VxUnitActor* unit);
double VxAttackOf(const VxUnitActor* unit);

// The i-th value (from 0); 0 when the list is shorter.
double VxValueAt(const std::vector<double>& values, std::size_t i);

// An integer from 0 to 99.
int VxRollChance();
// A value read as a count, truncated toward zero; NaN gives 0 and values beyond int are clamped.
int VxTruncToInt(double v);
