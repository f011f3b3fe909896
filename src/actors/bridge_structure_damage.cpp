/*
 * Turns a hit on a bridge structure into the damage its attacker kind deals, then takes off the
 * reduce percent kept for that kind.
 */
#include "actors/bridge_structure_damage.h"

#include "core/util/util.h"

double VxBridgeStructureDamage(const VxUnitStats& stats, int teamIdx, VxAttackerKind kind, double damage,
                               double champPercent, double minionPercent) {
    const double maxHp = stats.GetMaxHp();
    switch (kind) {
        case VxAttackerKind::CHAMP: {
            // Only the player's structures take a fixed share of a champion's hit.
            const double d = teamIdx == 1 ? VxUtil::ApplyPercent(maxHp, champPercent) : damage;
            return VxUtil::ReducePercent(d, stats.m_champDamageReduce);
        }
        case VxAttackerKind::TOWER:
            return VxUtil::ReducePercent(damage, stats.m_towerDamageReduce);
        case VxAttackerKind::MINION:
            // A minion's own damage is ignored: it takes a share of maximum HP, so raising a
            // structure's HP does not make it outlast more minions.
            return VxUtil::ReducePercent(VxUtil::ApplyPercent(maxHp, minionPercent),
                                         stats.m_minionDamageReduce);
        default:
            return damage;
    }
}
