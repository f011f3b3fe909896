#include "combat/buff_state_on_hit_effects.h"

#include "combat/attack_info.h"
#include "core/util/util.h"

bool VxHandOutState(const VxStateHandout& handout, VxBuffEffectType state, VxUnitActor* target,
                    VxAttackInfo& hitRecord, float duration, double percent, std::int64_t casterLevel) {
    const engine::Vector3 position = handout.atHitDirection ? hitRecord.m_hitDirection : engine::Vector3{};
    const double damage = handout.hitDamage ? hitRecord.m_damage : 0.0;
    if (!VxPutState(target, state, duration, handout.values, percent, position, hitRecord.m_attackerId,
                    casterLevel, damage))
        return false;
    if (handout.extraElement)
        hitRecord.AddElementDamage(*handout.extraElement, VxUtil::ApplyPercent(hitRecord.m_damage, percent));
    return true;
}

void VxStateOnHitEffect::OnStart() {
    m_hitCount = 0;
    m_hitInterval = VxTruncToInt(VxValueAt(m_values, 0));
    if (m_row.readsInterval) {
        m_stateDuration = VxTunedStateTime(m_row.state);
        return;
    }
    m_stateValue = VxValueAt(m_values, 1);
    m_stateDuration = static_cast<float>(VxValueAt(m_values, 2));
}

void VxStateOnHitEffect::OnAttack(VxUnitActor* target, VxAttackInfo& hitRecord) {
    if (hitRecord.m_isSkill) return;
    if (++m_hitCount < m_hitInterval) return;
    m_hitCount = 0;
    VxHandOutState(m_row.handout, m_row.state, target, hitRecord, m_stateDuration, m_stateValue,
                   hitRecord.m_attackerLevel);
}
