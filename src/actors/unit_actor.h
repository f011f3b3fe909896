#pragma once
// VxUnitActor: base of every fighting actor (hunters, monsters, minions, summons, guarded-bridge
// units): the stat block and buff container, the action folder, the target, the state machine of
// VxUnitState with ENTER/UPDATE/EXIT handlers per state, the per-frame tick, the hit-speed timer, the
// skill slots and their roll, damage, healing and death, and the movement and crowd-control
// operations with their routines (unit_actor_moves.cpp).
//
// Decisions:
// - The handlers are a fixed table from state to three virtual operations, bound once per unit: a
//   subclass's override is the one that runs; a state without its own behaviour runs the empty base.
// - Actions are played through PlayAction, IsActionEnd, IsLastFinished, TickActions and SwitchToChain,
//   which hand over to the unit's action controller (made on first use); the last request is also kept
//   by name.
// - The target, the master and the target lists are engine references: a unit destroyed elsewhere
//   reads as none, so nothing here keeps a freed unit.
// - The check distance ends when its target is gone, not targetable, dead or disappearing; a target in
//   one of the other states that refuse hits (a dodge, a rage) is waited for, as the rule's second step
//   intends.
// - The HP recovery routine has one handle: starting it again stops the running one first.
// - A resist percent of 0 / 0 (attacker level 0, no resist) is no reduction; every truncation tests
//   finiteness first.
// - The clip information record (the running clip kept over a body change) is the hunter's, whose
//   costume change is its one user.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "actors/actor.h"
#include "actors/ai_path.h"
#include "actors/skill_slot.h"
#include "actors/unit_type.h"
#include "combat/attack_info.h"
#include "engine/ref.h"
#include "engine/routine.h"

class VxActionController;
class VxAgentBuff;
class VxAnimationSystem;
class VxAttackInfo;
class VxLateRotate;
class VxModel;
class VxSkillData;
class VxUnitStats;
enum class VxBuffEffectType : std::int32_t;

// The states that own handlers, READY to LOSE.
// clang-format off
#define VX_UNIT_FSM_STATES(X)                                                                             \
    X(READY) X(DISAPEAR) X(CREATE) X(SPAWN) X(CASTING) X(RETURN) X(STAND) X(PATROL) X(TRACE) X(MOVE)        \
    X(DELAY) X(ATTACK_READY) X(ATTACK) X(MINING) X(DODGE) X(SKILL) X(RAGE) X(CROWD_CTROL) X(DIE) X(REVIVE) \
    X(INVISIBLE) X(CLEAR) X(WAIT) X(VICTORY) X(LOSE)
// clang-format on

class VxUnitActor : public VxActor {
    ENGINE_COMPONENT(VxUnitActor, VxActor)

public:
    // Every effect and sound the unit names.
    static constexpr const char* HEAL_EFFECT = "vfx_heal_green_1";
    static constexpr const char* RETURN_EFFECT = "vfx_return";
    static constexpr const char* RETURN_SOUND = "sfx_spwan_1";
    static constexpr std::array<const char*, 2> EFFECTS = {HEAL_EFFECT, RETURN_EFFECT};
    static constexpr std::array<const char*, 1> SOUNDS = {RETURN_SOUND};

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

    // ---- life cycle, tick and targets ----
    // Path mover (get or add, Init) with its collision on, animation system, actor team from the stat
    // block, automatic control, hit timer running from 0, attack kind NORMAL, handlers bound once.
    bool Init() override;
    // Shows or hides the unit; on use the three states become MAX so the next request is entered on
    // the next tick (the handlers bound last stay until then).
    void SetUse(bool use) override;
    // Path mover, check distance, buffs, state change, UPDATE handler, stat timers, path speed,
    // actions, attack move.
    void Tick() override;
    virtual void UpdateAttackMove(float delta);
    void UpdateCheckDistance();
    // Nothing with a target (even a dead one); else the nearest living enemy within 100000.
    virtual void FindEnemy();
    void ChangeReservedTarget(bool pickFront);
    void UpdateLookatTarget();
    // Ground distance to a valid target at most own range + margin + the target's size.
    virtual bool IsInAttackRange(float margin);
    virtual void UpdateControl(bool flag) { (void)flag; }
    virtual void UpdateAttack() {}
    bool IsValidTarget() const;
    bool IsValidTargetByMissile() const;
    bool IsOnlyHunterTarget() const;
    // Can be hit / targeted: not leaving play (the states IsPossibleHit refuses).
    bool IsTargetable() const { return IsPossibleHit() && m_isPossibleTarget; }
    VxUnitActor* TargetUnit() const { return m_targetUnit.get(); }
    void SetTargetUnit(VxUnitActor* unit) { m_targetUnit = unit; }
    VxUnitActor* MasterActor() const { return m_masterActor.get(); }
    void SetMasterActor(VxUnitActor* master) { m_masterActor = master; }
    void SetCheckDistance(float distance) { m_checkDistance = distance; }
    void SetLockRotate(bool lock) { m_isLockRotate = lock; }
    void SetLockMove(bool lock) { m_isLockMove = lock; }
    void SetHoldPos(engine::Vector3 position) { m_holdPos = position; }
    virtual void SetLateRotate(engine::Vector3 direction) { (void)direction; }
    void SetIgnoreCollision(bool ignore);
    void Reset();
    VxAIPath* AIPath() const { return m_aiPath.get(); }
    // The first model among the unit's children, kept once found.
    VxModel* Model();
    // The rotation behaviour found among the unit's children at Init (none when the model has none).
    VxLateRotate* LateRotate() const;
    VxAttackerKind AttackerType() const { return m_attackerType; }
    void SetAttackerType(VxAttackerKind kind) { m_attackerType = kind; }
    bool IsIgnoreDamaged() const { return m_isIgnoreDamaged; }
    void SetIgnoreDamaged(bool ignore) { m_isIgnoreDamaged = ignore; }
    bool IsIgnoreCC() const { return m_isIgnoreCC; }
    bool IsAuto() const { return m_isAuto; }
    void SetAuto(bool on) { m_isAuto = on; }
    bool IsUseMove() const { return m_isUseMove; }
    void SetUseMove(bool on) { m_isUseMove = on; }
    VxUnitState GetState() const { return m_currentState; }

    // ---- actions: through the unit's action controller ----
    virtual void PlayAction(const std::string& folder, const std::string& name, float speed,
                            const std::string& skillIndex, bool ignoreSpeed);
    virtual bool IsActionEnd() const;
    virtual bool IsLastFinished(const std::string& folder, const std::string& name) const;
    // Running actions advance by scaled (attack-speed) time unless an action asks for plain time.
    virtual void TickActions(float scaledDelta, float delta);
    virtual void SwitchToChain();
    std::string m_lastActionFolder, m_lastActionName;

    // ---- state machine ----
    // Performs the pending change: EXIT of the old state (seeing the new one), then ENTER.
    virtual void ChangeUpdate();
    // Changes at once, without the acceptance rules, even into the current state.
    void SetStateImmediate(VxUnitState state);
    virtual void SetReserveState(VxUnitState state) { m_reserveState = state; }
    bool IsCanControl() const;
    void InitFsm();
    virtual void ActionReturn();
#define VX_UNIT_DECLARE_HANDLERS(S) \
    virtual void S##_ENTER();       \
    virtual void S##_UPDATE();      \
    virtual void S##_EXIT();
    VX_UNIT_FSM_STATES(VX_UNIT_DECLARE_HANDLERS)
#undef VX_UNIT_DECLARE_HANDLERS

    // ---- hit speed, skills, HP ----
    void StartHitSpeed();
    virtual void UpdateHitSpeed();
    void ShotBaseAttack();
    virtual void UseSkill();
    virtual void UpdateSkillCoolTime();
    void SetBaseSkill(const VxSkillData* row);
    void AddSkill(const VxSkillData* row);
    VxSkillSlot* GetSkill(int index) const;
    void ApplyGuardianBridge();
    VxSkillSlot& BaseSkill() {
        return m_baseSkill;
    }
    virtual double GetReducedDamage(VxAttackerKind kind, double damage) {
        (void)kind;
        return damage;
    }
    // true (re)starts the one recovery routine; false stops it.
    void SetActiveHpRecovery(bool active);
    bool IsHpRecoveryActive() const {
        return m_hpRecoveryRoutine.running();
    }
    void SetVisibleHpBar(bool visible);

    VxAttackerKind m_attackerType = VxAttackerKind::NORMAL;
    engine::Ref<VxUnitActor> m_masterActor;
    engine::Ref<VxUnitActor> m_targetUnit;
    std::vector<engine::Ref<VxUnitActor>> m_reservedTargetUnits;
    std::vector<engine::Ref<VxUnitActor>> m_usedTargetUnits;
    float m_hitAccumTime = 0;
    bool m_isHitReady = false;
    bool m_isHitTimer = false;
    int m_attackIndex = 0;
    bool m_isLockRotate = false;
    float m_checkDistance = 0;
    bool m_isLockMove = false;
    bool m_isIgnoreDamaged = false;
    bool m_isIgnoreCC = false;
    bool m_isAuto = true;
    bool m_isUseMove = true;
    std::string m_masterSkillIdx;
    bool m_isPossibleTarget = true;
    engine::Vector3 m_holdPos{};
    VxUnitState m_reserveState = VxUnitState::MAX;
    std::function<void()> DoDie, DoChargeSkill, DoUseSkill, DoEscape;
    std::function<void(float)> DoKillTime, DoBerserkTime, DoBerserCharge;
    std::function<void(double)> DoAccumDamage;
    std::function<void()> DoChangeBerserk;
    std::function<void(std::uint32_t)> DoDieRecord;
    std::function<void()> DoReturn, DoCasting, DoBehavior;
    float m_effectScale = 1.0f;
    VxSkillSlot* m_reservedSkill = nullptr;  // one of m_skills (or the base slot); never owned
    VxSkillSlot m_baseSkill;
    std::vector<std::unique_ptr<VxSkillSlot>> m_skills;
    int m_phase = 0;  // phase of the phase-AI monsters
    int m_skillCheckCount = 1;
    float m_attackMoveTime = 0;
    engine::Vector3 m_attackMoveDir{};
    float m_attackMoveSpeed = 0;
    std::function<void()> DoFsmEnter, DoFsmUpdate, DoFsmExit;
    std::map<VxUnitState, std::function<void()>> m_fsmEnters, m_fsmUpdates, m_fsmExits;
    float m_delayTime = 0;
    engine::Vector3 m_homePosition{};
    engine::RoutineHandle m_disappearRoutine, m_hpRecoveryRoutine;
    // ---- end of life cycle, tick and targets ----

    // ---- state requests, hits and crowd control ----
    // Every effect, sound and resource the moves and the crowd control name; the effects live under
    // "vfx/", the sounds under "sound/fx/".
    static constexpr const char* CLOUD_TRAIL_EFFECT = "vfx_cloud_trail_2";
    static constexpr const char* TERROR_EFFECT = "vfx_terror_1";
    static constexpr const char* STUN_EFFECT = "vfx_stun_1";
    static constexpr const char* BINDS_EFFECT = "vfx_binds_1";
    static constexpr const char* SILENCE_EFFECT = "vfx_silence_1";
    static constexpr const char* BLINDS_EFFECT = "vfx_blinds_1";
    static constexpr const char* POISON_EFFECT = "vfx_poison_1";
    static constexpr const char* BURNING_EFFECT = "vfx_burning_1";
    static constexpr const char* SLOW_EFFECT = "vfx_slow_1";
    static constexpr const char* POOF_EFFECT = "vfx_poof_1";
    static constexpr std::array<const char*, 10> CC_EFFECTS = {
        CLOUD_TRAIL_EFFECT, TERROR_EFFECT, STUN_EFFECT,    BINDS_EFFECT, SILENCE_EFFECT,
        BLINDS_EFFECT,      POISON_EFFECT, BURNING_EFFECT, SLOW_EFFECT,  POOF_EFFECT};
    static constexpr const char* TERROR_SOUND = "sfx_behit_terror_1";
    static constexpr const char* TRANSFORM_SOUND = "sfx_action_transform";
    static constexpr const char* CHICKEN_SOUND = "sfx_chicken_1";
    static constexpr const char* BINDS_SOUND = "sfx_behit_blade_02";
    static constexpr const char* IGNITE_SOUND = "sfx_infernoloop_1";
    static constexpr std::array<const char*, 5> CC_SOUNDS = {TERROR_SOUND, TRANSFORM_SOUND, CHICKEN_SOUND,
                                                             BINDS_SOUND, IGNITE_SOUND};
    // The aim line toward the target, and the one straight ahead; each holds a line renderer.
    static constexpr const char* AIM_LINE_LOOK = "vfx/vfx_aim_1";
    static constexpr const char* AIM_LINE_AHEAD = "vfx/vfx_aim_2";
    static constexpr std::array<const char*, 2> AIM_LINES = {AIM_LINE_LOOK, AIM_LINE_AHEAD};
    // The bodies a transformation clones, by model name.
    static constexpr std::string_view TURNS_MODEL_FORMAT = "model/turns/{0}";

    // Decisions:
    // - A unit that has not been through Init (no path mover) takes the path mover's steps on its own
    //   transform: the same distance, no turning.
    // - Dragging removes the DRAGGING states when its pull ends, not when it starts: the state it is
    //   called from was just appended, and removing it at once would end the crowd control before the
    //   pull began.
    // - A second transformation while transformed destroys the earlier body first, so no clone is left
    //   behind; the stat block then loses another 30 % of its move speed, as each call does.
    // - The aim line is a scene object of its own; hiding or destroying the unit (which stops its
    //   routines) destroys it too, so no line is left in the scene.
    // - A parabola jump at speed 0 has no flight time: the unit lands (and stands) at once.
    // - A unit without an action folder (not yet given one) plays no reaction action; the motion,
    //   timers and effects still run.
    // - The character collider DISAPEAR turns off is the body capsule of the path mover (the first
    //   capsule in the unit's tree); Init turns it on again on reuse.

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
    // One forced step of the path mover along the normalised direction (a zero one moves nothing).
    void SetMove(engine::Vector3 direction, float speed, bool keepRotation);

    // Status and crowd control, durations in seconds. Each does nothing in DISAPEAR or DIE, except that
    // Knockback and Dragging still move the unit. The hard ones request CROWD_CTROL and stop the running
    // actions (Binds only by playing its stand over them).
    void Exhaust(float duration);
    // Burning from every skinned mesh and its looped sound; never on a CHEST.
    void Ignite(float duration);
    void Poison(float duration);
    void Silence(float duration);
    void Blinds(float duration);
    // Also nothing while the unit holds a TERROR state.
    void Damaged(float duration);
    // A second stun restarts the timer and shows a second effect; m_stunEffect keeps the newer one.
    void Stun(float duration);
    void DestroyStunEffect();
    // Stops the animation and the actions, shows the frozen look; the animation resumes at the end.
    void Freeze(float duration);
    // A hop of fixed shape: the peak, 9.80665 x duration / 8, at half the duration; lands at height 0.
    void Airborne(float duration);
    // Holds the unit standing in place, with roots and a blade sound 0.1 s later.
    void Binds(float duration);
    // Flees along the z part of direction at half the move speed while it may move.
    void Terror(engine::Vector3 direction, float duration);
    // The airborne hop, sliding along direction.
    void Airpush(engine::Vector3 direction, float speed, float duration);
    void Knockback(engine::Vector3 direction, float speed, float time, bool withState);
    // Pulls the unit toward dragPosition until time runs out or it is within 2, then removes every
    // DRAGGING state.
    void Dragging(engine::Vector3 dragPosition, float speed, float time);
    void Taunt(float duration) {
        (void)duration;
    }
    // Requests STAND, hides the own body and plays from the clone of "model/turns/{model}" with the
    // actions of actionFolder; attack range 1 and 70 % of the current move speed.
    virtual void TransformsIntoOther(const std::string& model, const std::string& actionFolder);
    // The own body, action folder, base attack range and base move speed again; requests STAND.
    void TransformsBack();
    // Sets both the folder in use and the own one.
    void SetActionIndex(const std::string& folder) {
        m_actionIdx = m_originActionIdx = folder;
    }
    // Releases the running actions.
    void StopAction();

    std::string m_originActionIdx;
    std::string m_actionIdx;
    std::function<void()> DoDamaged;
    // The one running instance of each; starting the operation again stops the old one first.
    engine::RoutineHandle m_stunRoutine, m_damagedRoutine, m_freezeRoutine, m_airborneRoutine,
        m_airpushRoutine, m_knockbackRoutine, m_terrorRoutine, m_draggingRoutine;
    engine::Ref<engine::GameObject> m_stunEffect;
    engine::Ref<engine::GameObject> m_transformModel;
    std::vector<engine::Ref<engine::GameObject>> m_igniteEffects, m_poisonEffects, m_silenceEffects;
    // ---- end of state requests, hits and crowd control ----

    // ---- used by the action events ----
    // The last move asked of the unit, kept for inspection.
    struct VxMoveRequest {
        std::string kind;  // "direction", "distance", "attack", "cross", "forced", "parabola", "stop"
        engine::Vector3 direction{}, from{}, to{};
        float speed = 0, amount = 0, time = 0;
    };
    // Made on first use with this unit as its owner.
    VxActionController& ActionCtrl();
    // The requests below marked "gated" are ignored while IsUseMove is false.
    // Gated: places the unit through the path mover.
    void SetPosition(engine::Vector3 position, bool flag);
    // Gated: steps along direction at speed for time seconds.
    void SetMoveDirection(engine::Vector3 direction, float speed, float time);
    void SetMoveStop();
    // Moves the transform by direction x speed each frame for time seconds.
    void SetMoveForced(engine::Vector3 direction, float speed, float time);
    // distance along the normalised direction, evenly over duration.
    void SetMoveDistance(engine::Vector3 direction, float distance, float duration);
    // Gated: from one point to another over duration, ending exactly on the second.
    void SetMoveCross(engine::Vector3 from, engine::Vector3 to, float duration);
    // Gated: the tick moves the unit distance over time.
    void SetAttackMove(engine::Vector3 direction, float distance, float time);
    void StopAttackMove() {
        m_attackMoveTime = 0;
    }
    // A jump toward destination on the ground: speed along the ground, the height a parabola of the
    // configured gravity over distance / speed of time scaled by timeSpeed; lands at height 0 and
    // stands.
    void SetParabolaMove(engine::Vector3 destination, float speed, float timeSpeed);
    // Eases the model's local position toward position; the ease stops after 1 s whatever the
    // duration.
    void SetModelLocalPosition(engine::Vector3 position, float duration);
    // Draws the aim line from the node (or the unit at height 0.7) toward the target (isLooking,
    // turning the unit along it) or straight ahead, while time lasts and the target stays valid.
    void TargetAiming(float time, const std::string& node, bool isLooking);
    void StopAiming();
    void DestoryAimLine() {
        StopAiming();
    }
    // The aim line stands on its own in the scene: it goes when the unit is hidden or destroyed, whose
    // routines stop then.
    void OnDisable() override;
    void SetIgnoreCCTime(float duration);
    void ActiveNotarget(float duration);
    // Hides the body (its attached effects destroyed) for duration seconds.
    void ActiveInvisible(float duration);
    // The hard crowd-control kinds, DAMAGED to DRAGGING.
    static bool IsCrowdCtol(VxBuffEffectType kind);
    // The first animation system in the unit's tree; none when absent.
    VxAnimationSystem* AnimSystem();
    // Gets or adds the animation system on the unit's object, keeps it and binds it again to the
    // body now in the tree (after a new body replaced the old one).
    void RestoreAnimation();

    bool m_isHpBarVisible = true;
    VxMoveRequest m_lastMove;
    engine::Ref<engine::GameObject> m_aimLine;
    engine::RoutineHandle m_moveDirectionRoutine, m_moveForcedRoutine, m_moveDistanceRoutine,
        m_moveCrossRoutine, m_ignoreCCRoutine, m_notargetRoutine, m_invisibleRoutine, m_parabolaRoutine,
        m_modelMoveRoutine, m_aimRoutine;
    std::unique_ptr<VxActionController> m_actionCtrl;
    // ---- end of used by the action events ----

    // What the buff effects read of the unit's place.
    float HeadupHeight() const {
        return m_headupHeight;
    }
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
    engine::Routine CoHpRecovery();
    // The change both ChangeUpdate and SetStateImmediate make: EXIT, the new handlers, ENTER.
    void SwitchTo(VxUnitState state);
    engine::Routine CoDisappear();
    // Crowd-control and move routines.
    void EnterCrowdControl();
    void Restart(engine::RoutineHandle& handle, engine::Routine routine);
    // Effect name attached to the unit at offset, with no rotation.
    engine::GameObject* AttachEffect(const char* name, engine::Vector3 offset, float life, float scale);
    // Plays name from the folder in use at speed.
    void PlayOwn(const char* name, float speed = 1);
    void DestroyEffects(std::vector<engine::Ref<engine::GameObject>>& list);
    engine::Routine CoTimer(float time);
    engine::Routine CoFreeze(float time);
    engine::Routine CoHop(float duration, engine::Vector3 direction, float speed, bool push);
    // Steps along direction at speed each frame for time seconds (direction, knockback).
    engine::Routine CoStep(engine::Vector3 direction, float speed, float time, bool keepRotation);
    engine::Routine CoTerror(engine::Vector3 flight, float time);
    engine::Routine CoDragging(engine::Vector3 dragPosition, float speed, float time);
    // From one point to another over duration, through SetPosition (cross) or directly (distance).
    engine::Routine CoMoveLine(engine::Vector3 from, engine::Vector3 to, float duration, bool throughPath);
    engine::Routine CoMoveForced(engine::Vector3 direction, float speed, float time);
    engine::Routine CoParabola(engine::Vector3 direction, float force, float speed, float timeSpeed);
    engine::Routine CoModelMove(engine::Vector3 destination, float duration);
    engine::Routine CoAim(float time, std::string node, bool isLooking);
    engine::Routine CoHoldFlag(bool* flag, bool value, float time);
    engine::Routine CoNotarget(float duration);
    engine::Routine CoInvisible(float duration);

    engine::RoutineHandle m_healRoutine;
    engine::Ref<VxAIPath> m_aiPath;
    engine::Ref<VxAnimationSystem> m_animSystem;
    engine::Ref<VxLateRotate> m_lateRotate;
    engine::Ref<VxModel> m_model;

    // ---- state step ----
public:
    // The pending state change, then the current state's UPDATE handler (which may rebind them).
    void ChangeAndUpdateState() {
        ChangeUpdate();
        if (DoFsmUpdate) {
            auto update = DoFsmUpdate;
            update();
        }
    }
};
