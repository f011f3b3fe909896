/*
 * Implements passives that react to battle events by changing hit damage, stat modifiers or their
 * own counters. OnStart copies the value list into members, and the event hooks work from those,
 * so it has to run before them. Triggered kinds send every event except RATE rolls through Count,
 * which ignores events the row does not name; a firing then reaches the subclass through
 * OnTrigger.
 */
#include "combat/buff_damage_bonus_effects.h"

#include <cmath>

#include "actors/actor_manager.h"
#include "actors/monster_actor.h"
#include "actors/unit_actor.h"
#include "combat/attack_info.h"
#include "combat/buff_caster_effects.h"
#include "combat/buff_container.h"
#include "combat/unit_stats.h"
#include "core/util/behaviour.h"
#include "core/util/util.h"
#include "data/reader/constants.h"

void VxStateTargetDmgUpEffect::OnStart() {
    m_percent = VxValueAt(m_values, 0);
}

void VxStateTargetDmgUpEffect::OnAttack(VxUnitActor* target, VxAttackInfo& hitRecord) {
    if (target == nullptr || target->AgentBuff()->FindState(m_row.state) == nullptr) return;
    hitRecord.AddElementDamage(VxElementType::PHYSICAL, VxUtil::ApplyPercent(hitRecord.m_damage, m_percent));
}

void VxMonsterRaceDmgEffect::OnStart() {
    m_percent = VxValueAt(m_values, 0);
}

void VxMonsterRaceDmgEffect::OnAttack(VxUnitActor* target, VxAttackInfo& hitRecord) {
    using Match = VxMonsterRaceRow::Match;
    if (target == nullptr || target->m_unitType != VxUnitType::MONSTER) return;
    // ANY skips the data lookup, so it also covers a MONSTER unit that is not a monster actor.
    if (m_row.match != Match::ANY) {
        const auto* monster = dynamic_cast<const VxMonsterActor*>(target);
        const VxMonsterData* row = monster != nullptr ? monster->m_data : nullptr;
        if (row == nullptr) return;
        if (m_row.match == Match::RACE && row->race != m_row.race) return;
        if (m_row.match == Match::NOT_NORMAL && row->rarity == VxMonsterRarity::NORMAL) return;
    }
    const double extra = VxUtil::ApplyPercent(hitRecord.m_damage, m_percent);
    // Growing m_damage raises the base for percent passives that run later on the same hit: two of
    // 10 % take 100 to 110, then 121.
    if (m_row.match == Match::NOT_NORMAL)
        hitRecord.m_damage += extra;  // the hit's own damage grows
    else
        hitRecord.AddElementDamage(VxElementType::PHYSICAL, extra);
}

void VxGuardianStatEffect::OnStart() {
    m_value = VxValueAt(m_values, 0);
}

void VxGuardianStatEffect::OnStageStart() {
    const int team = VxTeamOf(m_owner);
    VxActorManager* actors = VxActorManager::Instance();
    for (int i = 0; i < actors->UnitCount(); ++i) {
        VxUnitActor* unit = actors->GetUnitAt(i);
        if (unit == nullptr || unit->Stats() == nullptr || VxTeamOf(unit) != team) continue;
        // With -1 instead of a kept id, a value of 5 adds up to 10 by the second stage start. A
        // row without stats changes nothing.
        for (const auto& stat : m_row.stats)
            if (stat) unit->Stats()->AddStatModifier(*stat, m_value, -1, 0);
    }
}

void VxWithGuardianEffect::OnStart() {
    m_value = VxValueAt(m_values, 0);
}

void VxWithGuardianEffect::OnStageStart() {
    if (m_owner == nullptr || m_owner->Stats() == nullptr) return;
    m_modifierId = m_owner->Stats()->AddStatModifier(VxStatKind::DAMAGE, m_value, m_modifierId, 0);
}

void VxIgnoreAnomaliesEffect::OnStart() {
    if (m_owner == nullptr || m_owner->Stats() == nullptr) return;
    // Applied once, with the time left at the start; a later change to m_remainTime does not reach
    // this modifier.
    m_modifierId = m_owner->Stats()->AddStatModifier(VxStatKind::DECREASE_DEBUFF, FirstValue(), m_modifierId,
                                                     m_remainTime);
}

void VxCriticalRetentionEffect::OnStart() {
    m_threshold = VxValueAt(m_values, 0);
    m_criticalAdd = VxValueAt(m_values, 1);
    m_criticalDamageAdd = VxValueAt(m_values, 2);
    // Each modifier needs its own id from the start; left at the default 0, both would first be
    // submitted under the same id.
    m_criticalModifierId = VxUnitStats::NextModifierId();
    m_criticalDamageModifierId = VxUnitStats::NextModifierId();
}

void VxCriticalRetentionEffect::OnAttack(VxUnitActor* target, VxAttackInfo& hitRecord) {
    (void)hitRecord;
    // A larger first value makes this rarer: 30 stops rolls 0 to 29 and lets 30 to 99 through. The
    // RATE test in VxTriggeredEffect runs the other way.
    if (m_threshold > VxRollChance()) return;
    if (target == nullptr || target->Stats() == nullptr) return;
    VxUnitStats& stats = *target->Stats();
    m_criticalModifierId =
        stats.AddStatModifier(VxStatKind::CRITICAL, m_criticalAdd, m_criticalModifierId, kRetentionTime);
    m_criticalDamageModifierId = stats.AddStatModifier(VxStatKind::CRITICAL_DAMAGE, m_criticalDamageAdd,
                                                       m_criticalDamageModifierId, kRetentionTime);
}

void VxStateDmgDownEffect::OnStart() {
    m_percent = VxValueAt(m_values, 0);
}

void VxStateDmgDownEffect::OnCalcDamage(float& damage) {
    (void)damage;
}

void VxTriggeredEffect::OnStart() {
    m_threshold = VxValueAt(m_values, 0);
    m_count = 0;
}

void VxTriggeredEffect::OnAttack(VxUnitActor* target, VxAttackInfo& hitRecord) {
    (void)target, (void)hitRecord;
    if (m_row.trigger == VxTriggerKind::RATE) {
        // The comparison includes equality, so a first value of 30 fires on rolls 0 to 30, and 0
        // still fires on a roll of 0.
        if (m_threshold >= VxRollChance()) OnTrigger();
        return;
    }
    Count(VxTriggerKind::HIT);
}

void VxTriggeredEffect::OnDamagedBy(int attackerId) {
    (void)attackerId;
    Count(VxTriggerKind::DAMAGED);
}

void VxTriggeredEffect::OnAllyKill() {
    Count(VxTriggerKind::KILLED_MONSTER);
}

void VxTriggeredEffect::OnDodgeEnd() {
    Count(VxTriggerKind::MOVE_SKILL);
}

// With a first value of 3, two matching events only count and the third fires and starts again
// from zero. The fraction is dropped, so 2.9 fires on every second event.
void VxTriggeredEffect::Count(VxTriggerKind event) {
    if (m_row.trigger != event) return;
    if (++m_count < VxTruncToInt(m_threshold)) return;
    m_count = 0;
    OnTrigger();
}

void VxProtectEffect::Tick() {
    // The base call handles the effect's own lifetime; the protection below runs on a separate
    // clock, and goes on even if that call has just made the effect inactive.
    VxBuffEffect::Tick();
    if (m_protectRemain > 0) m_protectRemain -= VxTime::deltaTime();
}

void VxProtectEffect::OnTrigger() {
    // Assigned, not added: firing with 2 s left gives 6 s, not 8.
    m_protectRemain = VxTuningConstants::TUNING_VALUE_23;  // the protect time
}

void VxSummonCowEffect::OnStart() {
    // The base start reads the threshold and clears the count; without it the threshold would stay
    // 0 and every matching event would fire.
    VxTriggeredEffect::OnStart();
    m_percent = VxValueAt(m_values, 1);
}

void VxSummonCowEffect::OnTrigger() {
    // Rounds up after the percentage: attack 105 at 50 % is 52.5, stored as 53.
    m_summonDamage = std::ceil(VxAttackOf(m_owner) * m_percent * 0.01);
    ++m_summonCount;
}
