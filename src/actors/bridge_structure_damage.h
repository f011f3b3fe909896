#pragma once
// The attacker-kind rule the guarded bridge's guardian and towers share: they differ only in which
// entries of the hit table a champion's and a minion's hit take.
#include "combat/attack_info.h"
#include "combat/unit_stats.h"

// champPercent and minionPercent: percents of the unit's maximum HP one hit of that kind takes.
double VxBridgeStructureDamage(const VxUnitStats& stats, int teamIdx, VxAttackerKind kind, double damage,
                               double champPercent, double minionPercent);
