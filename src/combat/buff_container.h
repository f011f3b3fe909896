#pragma once
// VxAgentBuff: the buff container of one unit. It holds the unit's passive effects (skills, option
// effects, bullet buffs, the RAGE mark) and its state effects (crowd control and damage over time
// put on it by others), ticks both lists once per frame, drops what ran out and rebuilds the four
// action flags from the active states. It forwards the unit's combat events to the passives and is
// the single entry through which a state is put on the unit, with the immunities of its unit kind.
//
// The container owns its effects. Lists are walked from last to first and every walk holds the
// effect it is calling, so a hook that removes effects or adds new ones never frees the effect in
// use; each effect's OnEnd runs exactly once, when it leaves.
#include <cstdint>
#include <memory>
#include <vector>

#include "combat/buff_effect.h"
#include "data/kinds/buff_effect_type.h"
#include "engine/math.h"

class VxUnitActor;
class VxMissile;
class VxAttackInfo;

class VxAgentBuff {
public:
    // Finds a living unit by its stat-block unit id (the actor manager's GetUnitByID).
    using UnitFinder = VxUnitActor* (*)(int unitId);

    VxAgentBuff() = default;
    VxAgentBuff(const VxAgentBuff&) = delete;
    VxAgentBuff& operator=(const VxAgentBuff&) = delete;

    // A new effect object of the class of kind (0 to 274) with its start values; none for NONE, MAX
    // and every other number. The caller sets its kind.
    static std::unique_ptr<VxBuffEffect> CreateEffect(VxBuffEffectType kind);

    // The caster look-up of ApplyState. Until one is set no caster is found, so no state is
    // lengthened by its caster's passives.
    static void SetUnitFinder(UnitFinder finder) { s_unitFinder = finder; }
    static UnitFinder GetUnitFinder() { return s_unitFinder; }

    // Creates the passive effect of kind, gives it owner, duration (-1 endless) and a copy of values
    // (none when null), starts it and appends it. A kind without a class adds nothing.
    void AddEffect(VxBuffEffectType kind, VxUnitActor* owner, float duration,
                   const std::vector<double>* values);
    void AddEffect(VxBuffEffectType kind, VxUnitActor* owner, float duration,
                   const std::vector<double>& values) {
        AddEffect(kind, owner, duration, &values);
    }
    // Puts a state of kind on target, the unit that owns this container. Refused (false, nothing
    // created) on an invincible or raging target and by the target's unit-kind immunities; the
    // caster's passives may lengthen the duration first. False also for a kind without a class.
    bool ApplyState(VxBuffEffectType kind, VxUnitActor* target, float duration,
                    const std::vector<double>* values, engine::Vector3 position, int casterId,
                    std::int64_t casterLevel, double damage);

    // The same with an effect object made by the caller instead of CreateEffect (its kind is set to
    // kind); a refused state drops it.
    void AddEffect(std::unique_ptr<VxBuffEffect> effect, VxBuffEffectType kind, VxUnitActor* owner,
                   float duration, const std::vector<double>* values);
    bool ApplyState(std::unique_ptr<VxBuffEffect> effect, VxBuffEffectType kind, VxUnitActor* target,
                    float duration, const std::vector<double>* values, engine::Vector3 position, int casterId,
                    std::int64_t casterLevel, double damage);

    // Every passive (state) of kind, last to first, ends and leaves.
    void RemoveEffect(VxBuffEffectType kind);
    void RemoveState(VxBuffEffectType kind);
    // Every passive (state) ends, last to first, and the list is emptied.
    void ClearEffects();
    void ClearStates();

    // The first passive (state) of kind, or none.
    VxBuffEffect* FindEffect(VxBuffEffectType kind) const;
    VxBuffEffect* FindState(VxBuffEffectType kind) const;
    // No state from DAMAGED to DRAGGING is held.
    bool IsFreeOfControl() const;

    // Ticks the passives, then rebuilds the flags while ticking the states; what ran out ends and
    // leaves.
    void Tick();

    // Broadcasts to the passives, last to first.
    void OnStageStart();
    // The missile of the last passive that offers one, or none.
    VxMissile* GetOverrideMissile();
    void OnAttack(VxUnitActor* target, VxAttackInfo& hitRecord);
    void OnCalcDamage(float& damage);
    void OnDamagedBy(int attackerId);
    void AdjustStateDuration(VxBuffEffectType kind, float& duration);
    void OnDamaged(VxUnitActor* owner);
    void OnDodgeStart();
    void OnDodgeEnd();
    void OnAllyKill();
    void OnDie();

    // The action flags; only the container changes them.
    bool CanControl() const { return m_canControl; }
    bool CanMove() const { return m_canMove; }
    bool CanAttack() const { return m_canAttack; }
    bool CanUseSkill() const { return m_canUseSkill; }

    const std::vector<std::shared_ptr<VxBuffEffect>>& Passives() const { return m_passives; }
    const std::vector<std::shared_ptr<VxBuffEffect>>& States() const { return m_states; }

    // Whether the unit's kind refuses states of kind (the immunity table of ApplyState).
    static bool IsImmune(const VxUnitActor& target, VxBuffEffectType kind);

private:
    using List = std::vector<std::shared_ptr<VxBuffEffect>>;

    template <class F>
    void ForEachPassive(F&& call);
    static void Remove(List& list, VxBuffEffectType kind);
    static void Clear(List& list);
    // Takes effect out of list and ends it; nothing when a hook already took it out.
    static void Retire(List& list, const VxBuffEffect* effect);
    static bool Holds(const List& list, const VxBuffEffect* effect);
    void RestrictBy(VxBuffEffectType state);

    inline static UnitFinder s_unitFinder = nullptr;

    List m_passives;
    List m_states;
    bool m_canControl = true;
    bool m_canMove = true;
    bool m_canAttack = true;
    bool m_canUseSkill = true;
};
