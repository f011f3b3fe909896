#include "combat/attack_data_manager.h"

#include <vector>

#include "actors/actor_manager.h"
#include "actors/unit_actor.h"
#include "combat/buff_container.h"
#include "combat/critical_table.h"
#include "combat/unit_stats.h"
#include "engine/random.h"

engine::Random& VxAttackDataManager::Rng() const {
    return m_random != nullptr ? *m_random : engine::Random::Shared();
}

VxAttackInfo VxAttackDataManager::GetAttackData(VxElementType element, int attackerId,
                                                std::int64_t attackerLevel,
                                                const VxCriticalTable* criticalTable, VxUnitActor& target,
                                                double damage, double skillDamage,
                                                VxCriticalType criticalType, bool isAwaysHit,
                                                engine::Vector3 hitDirection, bool isSkill) {
    VxAttackInfo record;
    const VxUnitStats* targetStats = target.Stats();
    record.m_element = element;
    record.m_attackerId = attackerId;
    record.m_targetUnitId = targetStats != nullptr ? targetStats->m_unitId : 0;
    record.m_attackerLevel = attackerLevel;
    record.m_targetLevel = targetStats != nullptr ? targetStats->m_setUpValue : 0;
    record.m_isAwaysHit = isAwaysHit;
    record.m_isSkill = isSkill;
    record.m_hitDirection = hitDirection;
    record.m_damage = isSkill ? skillDamage : damage;

    RollCritical(record, criticalType, criticalTable);

    VxActorManager* actors = VxActorManager::IfExists();
    VxUnitActor* attacker = actors != nullptr && attackerId > 0 ? actors->GetUnitByID(attackerId) : nullptr;
    if (attacker != nullptr) {
        VxAgentBuff* buffs = attacker->AgentBuff();
        record.m_isAttackerRage = buffs->FindEffect(VxBuffEffectType::RAGE) != nullptr;
        if (!isSkill) buffs->OnAttack(&target, record);
    }

    // Whatever a hook put in these, only the rolls below decide them.
    record.m_isDodge = false;
    record.m_isMiss = false;
    const double dodgeDraw = static_cast<double>(Rng().Range(0.0f, 100.0f));
    const double dodgeChance =
        targetStats != nullptr ? static_cast<double>(targetStats->GetDodgeChance()) : 0.0;
    if (dodgeDraw <= dodgeChance) record.m_isDodge = true;
    if (target.AgentBuff()->FindEffect(VxBuffEffectType::RAGE) != nullptr) record.m_isMiss = true;
    return record;
}

void VxAttackDataManager::RollCritical(VxAttackInfo& record, VxCriticalType criticalType,
                                       const VxCriticalTable* table) {
    (void)criticalType;
    record.ResetCritical();
    if (table == nullptr) return;
    std::vector<double> percents;
    record.m_criticalCount = table->Roll(Rng(), percents);
    for (std::size_t i = 0; i < percents.size() && i < record.m_criticalDamage.size(); ++i)
        record.m_criticalDamage[i] = percents[i];
}

void VxAttackDataManager::AddAttackData(const VxAttackInfo& record) {
    m_history.push_back(record);
    while (m_history.size() > MAX_HISTORY) m_history.pop_front();
}
