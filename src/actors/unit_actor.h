#pragma once
// VxUnitActor: base of every fighting actor (hunters, monsters, minions, summons, guarded-bridge
// units). So far it holds what the buff system reads: the unit kind, the stat block, the buff
// container made on first use, the current and requested states and the heal routine; the state
// machine, movement, damage and the rest come with the unit actor's own work.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "actors/actor.h"
#include "actors/unit_type.h"
#include "combat/attack_info.h"
#include "engine/ref.h"
#include "engine/routine.h"

class VxActionController;
class VxAgentBuff;
class VxAnimationSystem;
class VxAttackInfo;
class VxModel;
class VxUnitStats;
enum class VxBuffEffectType : std::int32_t;

class VxUnitActor : public VxActor {
    ENGINE_COMPONENT(VxUnitActor, VxActor)

public:
    VxUnitActor();
    ~VxUnitActor() override;

    // The buff container, made (empty, every action flag set) on first use and kept for the unit's
    // life.
    VxAgentBuff* AgentBuff();
    // The stat block given by the creator (owned by the unit from then on); none until then.
    VxUnitStats* Stats() const { return m_stats.get(); }
    void SetStats(std::unique_ptr<VxUnitStats> stats);

    // The current or the requested state is SKILL: new state effects are refused.
    bool IsInvincible() const;
    // The current state is DIE or DISAPEAR.
    bool IsDie() const;

    // Ignored in DISAPEAR or DIE; otherwise (re)starts the heal routine: every tick seconds of the
    // duration, hpRate percent of the maximum HP, the first at once.
    void Heal(float duration, float tick, float hpRate);
    void StopHeal();
    // Adds HP (capped at the maximum) and raises DoHeal.
    virtual void AddHp(std::int64_t amount);

    // ---- state requests, hits and crowd control ----
    // Decisions: until the action controller, path mover and model exist, the operations below keep
    // only their rules, timers and moves (no action, effect or sound is played; a transformation keeps
    // the body it has), and SetMove moves the transform itself.

    // Requests a state for the next change. Refused: the current state; anything once LOSE is
    // pending; ATTACK without the attack flag; DODGE and SKILL without the skill flag; anything but
    // REVIVE while DIE is current or pending; anything while DISAPEAR is current or pending; SKILL
    // from DODGE.
    virtual void SetNextState(VxUnitState state);
    // Not in DISAPEAR, RETURN, DODGE, RAGE, DIE, REVIVE or CLEAR, and neither DISAPEAR nor DIE pending.
    bool IsPossibleHit() const;
    // Takes a blow: a miss or dodge takes nothing; otherwise the resisted damage, its critical
    // percents and the attacker's rage, the damage hooks, HP loss, DoDamaged, and at 0 HP the DIE
    // request and the ally-kill notice. A unit already at 0 HP takes nothing more, so a late blow
    // cannot report its death a second time.
    virtual void AddDamage(VxAttackInfo& record);
    // The record's damage less the unit's resist to its element (resist x 100 / attacker level, at most
    // 75 %), through the passives' OnCalcDamage, truncated, at least 1.
    double GetResistedDamage(const VxAttackInfo& record);
    // One forced step: position += normalised direction x speed x frame time.
    void SetMove(engine::Vector3 direction, float speed, bool keepRotation);

    // Status and crowd control, durations in seconds; each does nothing in DISAPEAR or DIE, except
    // that Knockback and Dragging still move the unit. The hard ones request CROWD_CTROL.
    void Exhaust(float duration);
    void Ignite(float duration);
    void Poison(float duration);
    void Silence(float duration);
    void Blinds(float duration);
    // Also nothing while the unit holds a TERROR state.
    void Damaged(float duration);
    void Stun(float duration);
    void Freeze(float duration);
    void Airborne(float duration);
    void Binds(float duration);
    // Flees along the z part of direction at half the move speed while it may move.
    void Terror(engine::Vector3 direction, float duration);
    void Airpush(engine::Vector3 direction, float speed, float duration);
    void Knockback(engine::Vector3 direction, float speed, float time, bool withState);
    // Pulls the unit toward dragPosition until time runs out or it is within 2, then removes every
    // DRAGGING state.
    void Dragging(engine::Vector3 dragPosition, float speed, float time);
    // Requests STAND, plays from actionFolder, attack range 1 and 70 % of the current move speed.
    virtual void TransformsIntoOther(const std::string& model, const std::string& actionFolder);
    // The own action folder, the base attack range and move speed again; requests STAND.
    void TransformsBack();
    // Sets both the folder in use and the own one.
    void SetActionIndex(const std::string& folder) { m_actionIdx = m_originActionIdx = folder; }

    std::string m_originActionIdx;
    std::string m_actionIdx;
    std::function<void()> DoDamaged;
    // The one running instance of each; starting the operation again stops the old one first.
    engine::RoutineHandle m_stunRoutine, m_damagedRoutine, m_freezeRoutine, m_airborneRoutine,
        m_airpushRoutine, m_knockbackRoutine, m_terrorRoutine, m_draggingRoutine;
    // ---- end of state requests, hits and crowd control ----

    // ---- used by the action events ----
    // Decisions: the moves below keep the request (m_lastMove) and move the transform directly until the
    // path mover exists; the attack move and the parabola, aim line and model offset only keep their
    // values for the unit's tick.
    struct VxMoveRequest {
        std::string kind;  // "direction", "distance", "attack", "cross", "forced", "parabola", "stop"
        engine::Vector3 direction{}, from{}, to{};
        float speed = 0, amount = 0, time = 0;
    };
    // Made on first use with this unit as its owner.
    VxActionController& ActionCtrl();
    // The unit's frame tick calls these: the chain-distance check first, the action step last (by the
    // frame time x the attack-speed factor, and the plain frame time).
    void UpdateCheckDistance();
    void TickAction();
    VxUnitActor* TargetUnit() const { return m_targetUnit.get(); }
    void SetTargetUnit(VxUnitActor* target) { m_targetUnit = engine::Ref<VxUnitActor>(target); }
    // The target exists, can be hit in its states and is a possible target.
    bool IsValidTarget() const;
    // The target exists and is a possible target; a non-hunter must also not be dead.
    bool IsValidTargetByMissile() const;
    // From the reserved (and used) targets; pickFront takes the smallest z of both lists.
    void ChangeReservedTarget(bool pickFront);
    // Faces the target on the ground plane unless the rotation is locked.
    void UpdateLookatTarget();
    void SetPosition(engine::Vector3 position, bool flag);
    void SetMoveDirection(engine::Vector3 direction, float speed, float time);
    void SetMoveStop();
    void SetMoveForced(engine::Vector3 direction, float speed, float time);
    void SetMoveDistance(engine::Vector3 direction, float distance, float duration);
    void SetMoveCross(engine::Vector3 from, engine::Vector3 to, float duration);
    void SetAttackMove(engine::Vector3 direction, float distance, float time);
    void SetParabolaMove(engine::Vector3 destination, float speed, float timeSpeed);
    void SetModelLocalPosition(engine::Vector3 position, float duration);
    virtual void SetLateRotate(engine::Vector3) {}  // nothing in this class
    void TargetAiming(float time, const std::string& node, bool isLooking);
    void ShotBaseAttack() { m_isHitReady = false, m_isHitTimer = true; }
    void SetIgnoreCCTime(float duration);
    void ActiveNotarget(float duration);
    void ActiveInvisible(float duration);
    void SetVisibleHpBar(bool visible) { m_isHpBarVisible = visible; }
    void SetIgnoreCollision(bool ignore);
    bool IsIgnoreCC() const { return m_isIgnoreCC; }
    // The hard crowd-control kinds, DAMAGED to DRAGGING.
    static bool IsCrowdCtol(VxBuffEffectType kind);
    // The first model and animation system in the unit's tree; none when absent.
    VxModel* Model();
    VxAnimationSystem* AnimSystem();

    engine::Ref<VxUnitActor> m_targetUnit;
    std::vector<engine::Ref<VxUnitActor>> m_usedTargetUnits, m_reservedTargetUnits;
    VxAttackerKind m_attackerType = VxAttackerKind::NORMAL;
    bool m_isPossibleTarget = true, m_isIgnoreCC = false, m_isIgnoreDamaged = false, m_isUseMove = true;
    bool m_isLockRotate = false, m_isLockMove = false, m_isHpBarVisible = true;
    bool m_isHitReady = false, m_isHitTimer = false;
    float m_checkDistance = 0;  // chain distance of the distance check
    float m_attackMoveTime = 0, m_attackMoveSpeed = 0;
    engine::Vector3 m_attackMoveDir{}, m_modelLocalTarget{};
    float m_invisibleTime = 0;
    std::string m_aimNode;
    float m_aimTime = 0;
    VxMoveRequest m_lastMove;
    engine::RoutineHandle m_moveDirectionRoutine, m_moveForcedRoutine, m_moveDistanceRoutine,
        m_moveCrossRoutine, m_ignoreCCRoutine, m_notargetRoutine;
    std::unique_ptr<VxActionController> m_actionCtrl;
    // ---- end of used by the action events ----

    // What the buff effects read of the unit's place.
    float HeadupHeight() const { return m_headupHeight; }
    engine::Vector3 Position() const;

    VxUnitType m_unitType = VxUnitType::HUNTER;
    std::unique_ptr<VxUnitStats> m_stats;
    std::unique_ptr<VxAgentBuff> m_agentBuff;
    VxUnitState m_currentState = VxUnitState::MAX;
    VxUnitState m_nextState = VxUnitState::MAX;
    float m_headupHeight = 2.0f;  // head height above the unit's origin
    std::function<void()> DoHeal;

private:
    engine::Routine CoHeal(float duration, float tick, float hpRate);
    // Crowd-control routines.
    void EnterCrowdControl();
    void Restart(engine::RoutineHandle& handle, engine::Routine routine);
    engine::Routine CoTimer(float time);
    engine::Routine CoHop(float duration, engine::Vector3 direction, float speed, bool push);
    engine::Routine CoKnockback(engine::Vector3 direction, float speed, float time);
    engine::Routine CoTerror(engine::Vector3 flight, float time);
    engine::Routine CoDragging(engine::Vector3 dragPosition, float speed, float time);
    // Used by the action events: a straight move over time, and a flag held for a time.
    engine::Routine CoMoveLine(engine::Vector3 from, engine::Vector3 to, float duration);
    engine::Routine CoMoveForced(engine::Vector3 step, float time, bool direct);
    engine::Routine CoHoldFlag(bool* flag, bool value, float time);

    engine::RoutineHandle m_healRoutine;
};
