#include "combat/buff_caster_effects.h"

#include <cmath>
#include <limits>

#include "actors/unit_actor.h"
#include "combat/buff_container.h"
#include "combat/unit_stats.h"
#include "data/reader/constants.h"
#include "engine/random.h"

float VxTunedStateTime(VxBuffEffectType state) {
    return state == VxBuffEffectType::KNOCKBACK ? VxTuningConstants::TUNING_VALUE_16
                                                : VxTuningConstants::TUNING_VALUE_18;
}

bool VxPutState(VxUnitActor* target, VxBuffEffectType state, float duration, VxStateValues values,
                double stateValue, engine::Vector3 position, int casterId, std::int64_t casterLevel,
                double damage) {
    if (target == nullptr) return false;
    std::vector<double> list;
    switch (values) {
        case VxStateValues::NONE:
            break;
        case VxStateValues::EXHAUST_SLOW:
            list.push_back(VxTuningConstants::TUNING_VALUE_25);
            break;
        case VxStateValues::STATE_VALUE:
            list.push_back(stateValue);
            break;
        case VxStateValues::KNOCKBACK_POWER:
            list.push_back(VxTuningConstants::TUNING_VALUE_17);
            break;
        case VxStateValues::AIRPUSH_POWER:
            list.push_back(VxTuningConstants::TUNING_VALUE_19);
            break;
    }
    const std::vector<double>* given = values == VxStateValues::NONE ? nullptr : &list;
    return target->AgentBuff()->ApplyState(state, target, duration, given, position, casterId, casterLevel,
                                           damage);
}

int VxUnitIdOf(const VxUnitActor* unit) {
    return unit && unit->Stats() ? unit->Stats()->m_unitId : 0;
}

std::int64_t VxLevelOf(const VxUnitActor* unit) {
    return unit && unit->Stats() ? unit->Stats()->m_setUpValue : 0;
}

int VxTeamOf(const VxUnitActor* unit) {
    return unit && unit->Stats() ? unit->Stats()->m_teamIndex : 0;
}

double VxAttackOf(const VxUnitActor* unit) {
    return unit && unit->Stats() ? unit->Stats()->GetAttackDamage() : 0.0;
}

int VxRollChance() {
    return engine::Random::Shared().Range(0, 100);
}

int VxTruncToInt(double v) {
    if (std::isnan(v)) return 0;
    constexpr double lo = std::numeric_limits<int>::min();
    constexpr double hi = std::numeric_limits<int>::max();
    return static_cast<int>(v < lo ? lo : v > hi ? hi : v);
}

double VxValueAt(const std::vector<double>& values, std::size_t i) {
    return i < values.size() ? values[i] : 0.0;
}
