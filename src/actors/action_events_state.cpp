// State and effect events.
#include "actors/action_events.h"
#include "actors/monster_actor.h"
#include "actors/unit_actor.h"
#include "combat/buff_container.h"
#include "data/tables/monster_tables.h"
#include "presentation/animation_system.h"
#include "presentation/damage_font_manager.h"

// Changes the unit's state, buffs and protections. Buffs and debuffs go to the unit's buff
// container, and a debuff must first pass the immunity tests; the other events call the unit or
// set its flags directly. A flag set by one event can decide a later one, as m_isIgnoreDamaged
// does for a debuff.
void VxStateEvent::Execute(VxUnitActor& unit) {
    unit.SetNextState(m_state);
}

void VxEndEvent::Execute(VxUnitActor& unit) {
    m_isDone = true;
    // MAX stands for "no change of state", so an action can end and leave the state alone.
    if (m_state != VxUnitState::MAX) unit.SetNextState(m_state);
    if (m_ani.empty()) return;
    if (VxAnimationSystem* anim = unit.AnimSystem())
        anim->SetAnimation(m_ani, true, 1.0f, ANI_BLEND, false, 0);
}

void VxBuffEvent::Execute(VxUnitActor& unit) {
    unit.AgentBuff()->AddEffect(m_type, &unit, m_duration, m_values);
}

void VxDebuffEvent::Execute(VxUnitActor& unit) {
    // Only monsters that are not forced are tested here. A boss refuses every debuff, and other
    // monsters refuse DAMAGED while they ignore it.
    if (unit.m_unitType == VxUnitType::MONSTER && !m_forced) {
        // A monster without data counts as an ordinary one, not as a boss.
        const auto* monster = dynamic_cast<const VxMonsterActor*>(&unit);
        const bool boss = monster != nullptr && monster->m_data != nullptr &&
                          monster->m_data->rarity == VxMonsterRarity::BOSS;
        if (boss || (unit.m_isIgnoreDamaged && m_type == VxBuffEffectType::DAMAGED)) return;
    }
    // This test also holds for forced debuffs and for every type of unit; m_forced skips only the
    // one above.
    if (unit.IsIgnoreCC() && VxUnitActor::IsCrowdCtol(m_type)) {
        // Kind 1 of the damage numbers: a plain text over the unit.
        if (VxDamageFontManager* font = VxDamageFontManager::Instance())
            font->AddTextFont(&unit.gameObject(), IMMUNE_TEXT, 1);
        return;
    }
    // Attacker ID, level and attack come from the event's own fields, so they must be filled in
    // before it plays.
    unit.AgentBuff()->ApplyState(m_type, &unit, m_duration, &m_values, m_direction, m_attackerId,
                                 m_attackerLevel, m_attack);
}

void VxHealEvent::Execute(VxUnitActor& unit) {
    unit.Heal(m_duration, m_tick, m_hpRate);
}

void VxInvincibleEvent::Execute(VxUnitActor& unit) {
    // Nothing in the event undoes it.
    unit.m_isPossibleTarget = false;
    unit.SetVisibleHpBar(false);
}

void VxNotargetEvent::Execute(VxUnitActor& unit) {
    unit.ActiveNotarget(m_duration);
}

void VxIgnoreCCEvent::Execute(VxUnitActor& unit) {
    unit.SetIgnoreCCTime(m_duration);
}

void VxIgnoreDamagedEvent::Execute(VxUnitActor& unit) {
    unit.m_isIgnoreDamaged = m_enable;
}

void VxIgnoreCollisionEvent::Execute(VxUnitActor& unit) {
    unit.SetIgnoreCollision(m_enable);
}

// Accepted in files; no effect.
void VxIgnoreAgroEvent::Execute(VxUnitActor&) {}
