#include "combat/attack_info.h"

#include "actors/actor_manager.h"
#include "actors/unit_actor.h"
#include "combat/buff_container.h"

double VxAttackInfo::ApplySkillDamage(double d) const {
    const double a = m_skillIncreaseDamage * (d + m_skillElementDamage * d * 0.01) * 0.01;
    return a > 0 ? a : d;
}

void VxAttackInfo::ResetCritical() {
    m_criticalCount = 0;
    m_criticalDamage.fill(0);
}

double VxAttackInfo::ApplyCritical(double damage) const {
    if (m_criticalCount <= 0) return damage;
    for (double percent : m_criticalDamage) {
        if (percent == 0) break;
        damage *= percent * 0.01;
    }
    return damage;
}

int VxAttackInfo::CriticalTiersApplied() const {
    if (m_criticalCount <= 0) return 0;
    int applied = 0;
    for (double percent : m_criticalDamage) {
        if (percent == 0) break;
        ++applied;
    }
    return applied;
}

void VxAttackInfo::NotifyAllyKill() const {
    VxActorManager* manager = VxActorManager::IfExists();
    if (manager == nullptr || m_attackerId <= 0) return;
    const VxUnitActor* attacker = manager->GetUnitByID(m_attackerId);
    if (attacker == nullptr) return;
    const int team = attacker->m_teamIdx;
    // By index with the count re-read: a hook that adds or removes units cannot step past the end.
    for (int i = 0; i < manager->UnitCount(); ++i) {
        VxUnitActor* unit = manager->GetUnitAt(i);
        if (unit != nullptr && unit->m_teamIdx == team) unit->AgentBuff()->OnAllyKill();
    }
}
