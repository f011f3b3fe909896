/*
 * Implements the value handling, timing and stat updates of the curse and death's-door passives.
 * OnStart must run first, because it copies the value list into the members that the later hooks
 * read. From there a curse is driven by polling in Tick, while a death's-door bonus is recomputed
 * only when OnDamaged arrives.
 */
#include "combat/buff_curse_effects.h"

#include <cmath>

#include "actors/actor_manager.h"
#include "actors/unit_actor.h"
#include "combat/buff_caster_effects.h"
#include "combat/buff_container.h"
#include "combat/unit_stats.h"
#include "core/util/behaviour.h"
#include "data/reader/constants.h"

namespace {

// The single-precision 0.01 widened to double, as the stat buffs compute their rates.
constexpr double kPercentRate = static_cast<double>(0.01f);

}  // namespace

void VxCurseEffect::OnStart() {
    const double first = VxValueAt(m_values, 0);
    // The round trip through float drops the digits single precision cannot hold, so 0.1 becomes
    // about 0.1000000015.
    m_value = m_row.floatValue ? static_cast<double>(static_cast<float>(first)) : first;
    if (m_row.secondValue) m_value2 = static_cast<float>(VxValueAt(m_values, 1));
}

bool VxCurseEffect::HasLiveTarget() const {
    const VxUnitActor* target = m_target.get();
    return target != nullptr && !target->IsDie();
}

std::vector<double> VxCurseEffect::StateValues() const {
    std::vector<double> values = {static_cast<double>(static_cast<std::int32_t>(m_row.curse))};
    if (m_row.ownerId) values.push_back(VxUnitIdOf(m_owner));
    values.push_back(m_value);
    if (m_row.secondValue) values.push_back(m_value2);
    return values;
}

void VxCurseEffect::Tick() {
    // While the cursed unit lives, this return also freezes the delay and the search timer.
    if (m_owner == nullptr || HasLiveTarget()) return;
    const float dt = VxTime::deltaTime();
    if (m_retryDelay > 0) {
        m_retryDelay -= dt;
        return;
    }
    m_timer += dt;
    if (m_timer < kSearchInterval) return;
    m_timer = 0;

    VxUnitActor* target = VxActorManager::Instance()->FindRandomEnemey(VxTeamOf(m_owner));
    // Stored before the null test, so a failed search also clears the dead unit. It leaves
    // m_retryDelay alone, so only the one-second timer runs before the next try.
    m_target = target;
    if (target == nullptr) return;
    const std::vector<double> values = StateValues();
    target->AgentBuff()->ApplyState(VxBuffEffectType::CURSE, target, m_remainTime, &values, engine::Vector3{},
                                    VxUnitIdOf(m_owner), VxLevelOf(m_owner), 0);
    // Applied or refused, the next search waits.
    m_retryDelay = VxTuningConstants::TUNING_VALUE_24;
}

void VxDeathsDoorEffect::OnStart() {
    m_stepValue = static_cast<float>(VxValueAt(m_values, 0));
}

// Partial steps are cut off: at hpRate 0.88 the loss is 12 %, 12 / 5 gives 2.4, and two steps
// count.
float VxDeathsDoorEffect::StepBonus(float hpRate) const {
    const float steps = (100.0f - hpRate * 100.0f) / VxTuningConstants::TUNING_VALUE_20;
    return m_stepValue * static_cast<float>(VxTruncToInt(std::trunc(steps)));
}

void VxDeathsDoorEffect::OnDamaged(VxUnitActor* owner) {
    if (!m_row.stat || owner == nullptr || owner->Stats() == nullptr) return;
    const float bonus = StepBonus(owner->Stats()->GetHpRate());
    const double value = m_row.rate ? (bonus + 100.0) * kPercentRate : bonus;
    // Passing the kept id rewrites one modifier, so a hit taken after healing can also lower the
    // bonus.
    m_modifierId = owner->Stats()->AddStatModifier(*m_row.stat, value, m_modifierId, 0);
}
