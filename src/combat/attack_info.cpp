#include "combat/attack_info.h"

double VxAttackInfo::ApplySkillDamage(double d) const {
    const double a = m_skillIncreaseDamage * (d + m_skillElementDamage * d * 0.01) * 0.01;
    return a > 0 ? a : d;
}

void VxAttackInfo::ResetCritical() {
    m_criticalCount = 0;
    m_criticalDamage.fill(0);
}

double VxAttackInfo::GetCriticalDamage() const {
    double damage = m_damage;
    if (m_criticalCount <= 0) return damage;
    for (double percent : m_criticalDamage) {
        if (percent == 0) break;
        damage *= percent * 0.01;
    }
    return damage;
}
