/*
 * Fits the nexus into the bridge monster's states and feeds its own champion and minion
 * percentages into the structure damage rule.
 */
#include "actors/bridge_guardian_actor.h"

#include "actors/bridge_structure_damage.h"

bool VxBridgeGuardianActor::Init() {
    VxBridgeMonsterActor::Init();
    InitStructure(VxUnitType::GUARDIAN);
    return true;
}

double VxBridgeGuardianActor::GetReducedDamage(VxAttackerKind kind, double damage) {
    // The percent table lives in the stats, so without them the hit passes unchanged.
    if (!m_stats) return damage;
    const VxBridgeDamagePercents& table = m_stats->m_bridgeDamagePercents;
    return VxBridgeStructureDamage(*m_stats, m_teamIdx, kind, damage, table.m_champToNexus,
                                   table.m_minionToNexus);
}

void VxBridgeGuardianActor::STAND_ENTER() {
    Play(STAND);
}

void VxBridgeGuardianActor::ATTACK_ENTER() {
    PlayRowAttack();
}

void VxBridgeGuardianActor::ATTACK_UPDATE() {
    EndAttackWhenDone();
}
