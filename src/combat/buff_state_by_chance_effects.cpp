#include "combat/buff_state_by_chance_effects.h"

#include "combat/attack_info.h"

void VxStateByChanceEffect::OnStart() {
    m_chance = static_cast<float>(VxValueAt(m_values, 0));
    if (m_row.readsChance) {
        m_stateDuration = VxTunedStateTime(m_row.state);
        return;
    }
    m_percent = VxValueAt(m_values, 1);
    m_stateDuration = static_cast<float>(VxValueAt(m_values, 2));
}

void VxStateByChanceEffect::OnAttack(VxUnitActor* target, VxAttackInfo& hitRecord) {
    if (hitRecord.m_isSkill) return;
    if (m_chance < static_cast<float>(VxRollChance())) return;
    // The caster level goes through 32 bits.
    const auto casterLevel = static_cast<std::int64_t>(static_cast<std::int32_t>(hitRecord.m_attackerLevel));
    VxHandOutState(m_row.handout, m_row.state, target, hitRecord, m_stateDuration, m_percent, casterLevel);
}
