#include "combat/buff_trap_effects.h"

#include "actors/actor_manager.h"
#include "actors/unit_actor.h"
#include "combat/buff_caster_effects.h"
#include "core/util/util.h"
#include "engine/transform.h"

void VxTrapEffect::OnStart() {
    m_damageRate = VxValueAt(m_values, 0);
    m_debuffDuration = m_row.readsDuration ? static_cast<float>(VxValueAt(m_values, 1)) : 0.0f;
}

void VxTrapEffect::OnDodgeStart() {
    VxActorManager* actors = VxActorManager::Instance();
    if (VxTrap* previous = m_trap.get()) actors->RemoveMissile(previous);
    m_trap = nullptr;
    if (m_owner == nullptr) return;

    VxTrap* trap = actors->CreateTrap(m_row.model);
    m_trap = trap;
    trap->m_trapType = m_row.trap;
    trap->m_teamIdx = VxTeamOf(m_owner);
    trap->m_masterID = VxUnitIdOf(m_owner);
    trap->m_masterLevel = VxLevelOf(m_owner);
    trap->m_criticalType = VxCriticalType::NOT;  // a trap never hits critically
    trap->m_isAwaysHit = true;
    trap->m_damage = VxUtil::ApplyPercent(VxAttackOf(m_owner), m_damageRate);
    trap->m_range = kTrapRange;
    trap->m_debuffDuration = m_debuffDuration;
    trap->SetUpdate(VxMissileMoveType::FIXED);
    trap->transform().SetPosition(m_owner->Position());
}
