/*
 * Drives a fighting unit frame by frame, tying its target, state, skill slots and HP together. A
 * state request goes through SetNextState, which just records m_nextState; the next Tick makes the
 * switch through ChangeUpdate and SwitchTo, then runs the new state's UPDATE. A lethal AddDamage
 * takes the same path by requesting DIE. SetStats belongs before Init, which copies the team index
 * from the stat block and binds the handler tables SwitchTo reads. Healing, HP recovery and
 * disappearing run as routines beside the tick, with handles kept so they can be stopped.
 */
#include "actors/unit_actor.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "actors/action.h"
#include "actors/actor_manager.h"
#include "actors/ai_path.h"
#include "actors/late_rotate.h"
#include "combat/attack_info.h"
#include "combat/buff_container.h"
#include "combat/unit_stats.h"
#include "core/base/config.h"
#include "core/util/util.h"
#include "data/kinds/buff_effect_type.h"
#include "data/reader/constants.h"
#include "data/tables/skill_data.h"
#include "engine/layers.h"
#include "engine/present/physics.h"
#include "engine/random.h"
#include "engine/transform.h"
#include "presentation/animation_system.h"
#include "presentation/damage_font_manager.h"
#include "presentation/model.h"
#include "presentation/sound_manager.h"
#include "presentation/visual_fx_manager.h"

VxUnitActor::VxUnitActor() {
    // The handlers start as no-ops, so a tick before the first state change has something harmless
    // to call.
    DoFsmEnter = DoFsmUpdate = DoFsmExit = [] {};
}
// Defined here rather than in the header because the unique_ptr members need the complete types of
// the stat block, the buff container and the action controller to delete them.
VxUnitActor::~VxUnitActor() = default;

VxAgentBuff* VxUnitActor::AgentBuff() {
    if (!m_agentBuff) m_agentBuff = std::make_unique<VxAgentBuff>();
    return m_agentBuff.get();
}

void VxUnitActor::SetStats(std::unique_ptr<VxUnitStats> stats) {
    m_stats = std::move(stats);
}

bool VxUnitActor::IsInvincible() const {
    return m_currentState == VxUnitState::SKILL || m_nextState == VxUnitState::SKILL;
}

bool VxUnitActor::IsDie() const {
    return m_currentState == VxUnitState::DIE || m_currentState == VxUnitState::DISAPEAR;
}

void VxUnitActor::Heal(float duration, float tick, float hpRate) {
    if (m_currentState == VxUnitState::DISAPEAR || m_currentState == VxUnitState::DIE) return;
    StopHeal();
    m_healRoutine = StartRoutine(CoHeal(duration, tick, hpRate));
}

void VxUnitActor::StopHeal() {
    StopRoutine(m_healRoutine);
    m_healRoutine = {};
}

// The stat block changes first, so DoHeal listeners and the model's HP rate both see the new
// value. The number shown is the amount passed in, not the HP really gained. Without a stat block
// the callback and the number still appear.
void VxUnitActor::AddHp(std::int64_t amount) {
    if (m_stats) m_stats->AddHp(static_cast<double>(amount));
    if (DoHeal) DoHeal();
    if (VxModel* model = Model(); model && m_stats) model->SetHpRate(m_stats->GetHpRate());
    if (VxDamageFontManager* fonts = VxDamageFontManager::IfExists())
        fonts->AddDamageFont(&gameObject(), static_cast<double>(amount), 0, false, true, 0);
}

engine::Vector3 VxUnitActor::Position() const {
    return transform().position();
}

// The amount per tick is worked out once at the start, so a later change of maximum HP does not
// alter a running heal. With 1000 maximum HP and an hpRate of 5, each tick gives 50; fractions are
// dropped.
engine::Routine VxUnitActor::CoHeal(float duration, float tick, float hpRate) {
    const double maxHp = m_stats ? m_stats->GetMaxHp() : 0.0;
    const auto recoveryHp = static_cast<std::int64_t>(VxUtil::ApplyPercent(maxHp, hpRate));
    float accum = tick;  // the first heal comes at once
    while (duration > 0) {
        // At most one heal is given per frame, and the remainder stays in accum. With duration 3,
        // tick 1 and frames of 0.5 s, heals come at 0, 1 and 2 s; at 3 s the duration has run out
        // and the loop ends before a fourth.
        if (tick <= accum) {
            accum -= tick;
            if (VxVisualFxManager* fx = VxVisualFxManager::IfExists())
                fx->CreateVisualFx(&gameObject(), HEAL_EFFECT, nullptr, engine::Vector3::zero,
                                   engine::Vector3::zero, true, 2, 1);
            AddHp(recoveryHp);
        }
        const float dt = VxTime::deltaTime();
        duration -= dt;
        accum += dt;
        co_await engine::NextFrame{};
    }
}

// ---- life cycle, tick and targets

namespace {

using State = VxUnitState;

// Decides whether a unit refuses hits, for both IsPossibleHit and UpdateCheckDistance. Of the
// pending states just DISAPEAR and DIE count: a unit in STAND with DODGE pending can still be hit
// until the switch is made.
bool LeavingPlay(VxUnitState current, VxUnitState next) {
    switch (current) {
        case VxUnitState::DISAPEAR:
        case VxUnitState::RETURN:
        case VxUnitState::DODGE:
        case VxUnitState::RAGE:
        case VxUnitState::DIE:
        case VxUnitState::REVIVE:
        case VxUnitState::CLEAR:
            return true;
        default:
            return next == VxUnitState::DISAPEAR || next == VxUnitState::DIE;
    }
}

}  // namespace

bool VxUnitActor::Init() {
    // The components are fetched once, but the lines after them run on every Init, so a unit that
    // is used again gets its collision, team, automatic control and hit timer reset.
    if (!m_aiPath) {
        m_aiPath = VxUtil::GetOrAddComponent<VxAIPath>(&gameObject());
        m_aiPath->Init();
    }
    m_aiPath->SetActiveCollision(true);
    if (!m_animSystem) {
        m_animSystem = VxUtil::GetOrAddComponent<VxAnimationSystem>(&gameObject());  // exactly one
        m_animSystem->Init();
    }
    // Without a stat block at this point the team index keeps its earlier value.
    if (m_stats) m_teamIdx = m_stats->m_teamIndex;
    m_lateRotate = gameObject().GetComponentInChildren<VxLateRotate>(true);
    m_isAuto = true;
    m_hitAccumTime = 0;
    m_attackerType = VxAttackerKind::NORMAL;
    m_isHitReady = false;
    m_isHitTimer = true;
    InitFsm();
    return true;
}

void VxUnitActor::SetUse(bool use) {
    VxActor::SetUse(use);
    if (VxModel* model = Model()) {
        model->Init(true);
        model->RestoreSaveTranform();
    }
    if (m_animSystem) m_animSystem->Play();
    // SetNextState refuses every request while DISAPEAR is current, so a unit that disappeared
    // could not be used again without this reset. Current and next are equal afterwards, so
    // ChangeUpdate does nothing until a state is requested.
    if (use) m_currentState = m_nextState = m_reserveState = VxUnitState::MAX;
}

// The order matters: the distance check and the buffs run before the state change, so a state they
// request is entered in the same tick. The actions advance last but for the attack move, with the
// attack speed read after the stat block has ticked.
void VxUnitActor::Tick() {
    if (m_aiPath) m_aiPath->Tick();
    UpdateCheckDistance();
    AgentBuff()->Tick();
    ChangeAndUpdateState();
    const float delta = VxTime::deltaTime();
    float attackSpeed = 1;
    if (m_stats) {
        m_stats->Tick();
        const float moveRate = m_stats->GetMoveSpeedRate();
        attackSpeed = m_stats->GetAttackSpeed();
        if (m_aiPath) m_aiPath->SetSpeed(m_stats->GetMoveSpeed());
        if (m_animSystem) {
            m_animSystem->SetFloat("MoveSpeed", moveRate);
            m_animSystem->SetFloat("AttackSpeed", m_stats->GetAttackSpeed());
        }
    }
    // At attack speed 1.5 and a frame of 0.02 s the scaled time is 0.03 s; the plain delta goes
    // along beside it.
    TickActions(delta * attackSpeed, delta);
    UpdateAttackMove(delta);
}

void VxUnitActor::UpdateAttackMove(float delta) {
    if (m_attackMoveTime <= 0) return;
    if (m_aiPath) m_aiPath->SetMoveEx(m_attackMoveDir, m_attackMoveSpeed, delta);
    m_attackMoveTime -= delta;
}

// Ends a directed move once the unit is close enough to its target and passes on to the chained
// action. A distance of 0 or less means no check is armed. With a check distance of 3 and a target
// of size 0.5, it fires at 3.5 or nearer, measured on the ground.
void VxUnitActor::UpdateCheckDistance() {
    if (m_checkDistance <= 0) return;
    VxUnitActor* target = m_targetUnit.get();
    // A target gone, no longer targetable, dead or leaving ends the check; one that is only out of play
    // for now (a dodge, a rage) is waited for.
    const auto leaving = [](VxUnitState state) {
        return state == VxUnitState::DIE || state == VxUnitState::DISAPEAR;
    };
    if (!target || !target->m_isPossibleTarget || leaving(target->m_currentState) ||
        leaving(target->m_nextState)) {
        m_checkDistance = 0;
        return;
    }
    if (LeavingPlay(target->m_currentState, target->m_nextState)) return;
    const float size = target->m_stats ? target->m_stats->GetSize() : 0.0f;
    const float reach = m_checkDistance + size;
    if (!VxUtil::IsInRangeFlat(Position(), target->Position(), reach)) return;
    // Cleared before SwitchToChain, so a new check armed by the chained action is not wiped out.
    m_checkDistance = 0;
    StopRoutine(m_moveDirectionRoutine);
    m_moveDirectionRoutine = {};
    SwitchToChain();
}

bool VxUnitActor::IsValidTarget() const {
    const VxUnitActor* target = m_targetUnit.get();
    return target && target->IsTargetable();
}

// Looser than IsValidTarget: a target in a dodge or a rage still counts, and a HUNTER counts even
// when dead. Other unit types count until they are in DIE or DISAPEAR.
bool VxUnitActor::IsValidTargetByMissile() const {
    const VxUnitActor* target = m_targetUnit.get();
    if (!target || !target->m_isPossibleTarget) return false;
    return target->m_unitType == VxUnitType::HUNTER || !target->IsDie();
}

bool VxUnitActor::IsOnlyHunterTarget() const {
    return m_reservedSkill && m_reservedSkill->m_skillData &&
           m_reservedSkill->m_skillData->m_onlyHunterTarget;
}

void VxUnitActor::FindEnemy() {
    if (m_targetUnit) return;
    VxActorManager* manager = VxActorManager::IfExists();
    if (!manager || !m_stats) return;
    m_targetUnit = manager->FindEnemy(Position(), m_stats->m_teamIndex, 100000.0f);
}

// With pickFront, takes the accepted unit with the smallest z from both lists and leaves the lists
// alone; if none is accepted the target becomes none. Otherwise it goes round the list in turn.
// From reserved A, B the first call picks A and moves it to the used list; the second picks B,
// which empties the reserved list, so it is refilled as A, B for the next round.
void VxUnitActor::ChangeReservedTarget(bool pickFront) {
    if (m_reservedTargetUnits.empty()) return;
    auto passes = [](const engine::Ref<VxUnitActor>& ref) {
        const VxUnitActor* unit = ref.get();
        return unit && unit->IsValidTarget();
    };
    if (pickFront) {
        float best = 10000000.0f;
        VxUnitActor* found = nullptr;
        for (const auto* list : {&m_reservedTargetUnits, &m_usedTargetUnits})
            for (const auto& ref : *list)
                if (passes(ref) && ref->Position().z < best) {
                    best = ref->Position().z;
                    found = ref.get();
                }
        m_targetUnit = found;
        return;
    }
    for (auto it = m_reservedTargetUnits.begin(); it != m_reservedTargetUnits.end(); ++it) {
        if (!passes(*it)) continue;
        m_targetUnit = *it;
        // The entry is copied to the used list before the erase, which invalidates the iterator;
        // the loop must therefore stop right after it.
        m_usedTargetUnits.push_back(*it);
        m_reservedTargetUnits.erase(it);
        break;
    }
    if (!m_reservedTargetUnits.empty()) return;
    // Entries that fail the test at the refill drop out of both lists for good.
    for (const auto& ref : m_usedTargetUnits)
        if (passes(ref)) m_reservedTargetUnits.push_back(ref);
    m_usedTargetUnits.clear();
}

void VxUnitActor::UpdateLookatTarget() {
    VxUnitActor* target = m_targetUnit.get();
    if (!target || m_isLockRotate) return;
    engine::Vector3 dir = target->Position() - Position();
    // The height difference is dropped so the unit turns about the vertical axis and does not
    // tilt. If both stand on the same ground point there is no direction to look along, and
    // identity is used instead.
    dir.y = 0;
    transform().SetRotation(dir.sqrMagnitude() > 0 ? engine::Quaternion::LookRotation(dir)
                                                   : engine::Quaternion::identity);
}

bool VxUnitActor::IsInAttackRange(float margin) {
    if (!IsValidTarget() || !m_stats) return false;
    const VxUnitActor* target = m_targetUnit.get();
    const float reach =
        m_stats->GetAttackRange() + margin + (target->m_stats ? target->m_stats->GetSize() : 0.0f);
    return VxUtil::IsInRangeFlat(Position(), target->Position(), reach);
}

// The layer is found by name, so team index 2 needs a layer called "Team_2". A unit without a stat
// block goes to "Team_0".
void VxUnitActor::SetIgnoreCollision(bool ignore) {
    const std::string layer =
        ignore ? std::string("Ignore") : "Team_" + std::to_string(m_stats ? m_stats->m_teamIndex : 0);
    VxUtil::SetLayer(&gameObject(), engine::LayerMask::NameToLayer(layer), true);
}

// Puts back the flags that timed effects or actions may have changed; READY_ENTER calls it so each
// round starts from the same values.
void VxUnitActor::Reset() {
    m_isIgnoreCC = false;
    m_isPossibleTarget = true;
    m_isIgnoreDamaged = false;
}

VxLateRotate* VxUnitActor::LateRotate() const {
    return m_lateRotate.get();
}

VxModel* VxUnitActor::Model() {
    // A reference that has gone empty leads to a new search, so a unit whose model is not there
    // yet finds it on a later call.
    if (!m_model) m_model = gameObject().GetComponentInChildren<VxModel>(true);
    return m_model.get();
}

VxActionController& VxUnitActor::ActionCtrl() {
    if (!m_actionCtrl) {
        m_actionCtrl = std::make_unique<VxActionController>();
        m_actionCtrl->SetOwner(this);
    }
    return *m_actionCtrl;
}

void VxUnitActor::PlayAction(const std::string& folder, const std::string& name, float speed,
                             const std::string& skillIndex, bool ignoreSpeed) {
    m_lastActionFolder = folder;
    m_lastActionName = name;
    ActionCtrl().PlayAction(folder, name, speed, skillIndex, ignoreSpeed);
}

// A unit that has never played an action counts as finished, so states that wait for an action to
// end, such as REVIVE, do not hang.
bool VxUnitActor::IsActionEnd() const {
    return !m_actionCtrl || m_actionCtrl->IsActionEnd();
}

bool VxUnitActor::IsLastFinished(const std::string& folder, const std::string& name) const {
    return m_actionCtrl && m_actionCtrl->IsLastFinished(folder, name);
}

void VxUnitActor::TickActions(float scaledDelta, float delta) {
    if (m_actionCtrl) m_actionCtrl->Tick(scaledDelta, delta);
}

void VxUnitActor::SwitchToChain() {
    if (m_actionCtrl) m_actionCtrl->SwitchToChain();
}

// ---- state machine

void VxUnitActor::InitFsm() {
    // Filled tables mean the handlers are already bound. The lambdas call virtual methods on this,
    // so the override is chosen at call time and a single binding is enough.
    if (!m_fsmEnters.empty()) return;
#define VX_UNIT_BIND_HANDLERS(S)                                   \
    m_fsmEnters[VxUnitState::S] = [this] { this->S##_ENTER(); };   \
    m_fsmUpdates[VxUnitState::S] = [this] { this->S##_UPDATE(); }; \
    m_fsmExits[VxUnitState::S] = [this] { this->S##_EXIT(); };
    VX_UNIT_FSM_STATES(VX_UNIT_BIND_HANDLERS)
#undef VX_UNIT_BIND_HANDLERS
}

namespace {

std::function<void()> HandlerOf(const std::map<VxUnitState, std::function<void()>>& table,
                                VxUnitState state) {
    // A state with no entry, such as MAX, gets a no-op, so the three current handlers can be
    // called after every switch.
    auto it = table.find(state);
    if (it != table.end() && it->second) return it->second;
    return [] {};
}

}  // namespace

void VxUnitActor::ChangeUpdate() {
    if (m_nextState == m_currentState) return;
    // Any change made here cancels a running attack move. SetStateImmediate does not pass this
    // line, so an attack move goes on through an immediate change.
    m_attackMoveTime = 0;
    SwitchTo(m_nextState);
}

// m_nextState is set as well, otherwise the next ChangeUpdate would see a difference and switch
// away again.
void VxUnitActor::SetStateImmediate(VxUnitState state) {
    m_nextState = state;
    SwitchTo(state);
}

void VxUnitActor::SwitchTo(VxUnitState state) {
    // EXIT and ENTER run from copies because a handler may call SetStateImmediate, which reassigns
    // these members while the old function is still running.
    std::function<void()> oldExit = DoFsmExit;
    m_currentState = state;
    // The rotation lock belongs to one state. It is released before EXIT and ENTER, so a lock set
    // by either of them holds.
    m_isLockRotate = false;
    if (oldExit) oldExit();  // the old state's EXIT already sees the new state
    DoFsmEnter = HandlerOf(m_fsmEnters, state);
    DoFsmUpdate = HandlerOf(m_fsmUpdates, state);
    DoFsmExit = HandlerOf(m_fsmExits, state);
    auto enter = DoFsmEnter;
    enter();
}

bool VxUnitActor::IsCanControl() const {
    if (m_currentState == State::DODGE || m_currentState == State::DIE || m_currentState == State::CLEAR)
        return false;
    // MAX means that no state is reserved; any reserved state blocks control until it is cleared.
    if (m_reserveState != State::MAX) return false;
    // The cast is needed because AgentBuff may create the container on first use, which changes
    // the unit.
    return const_cast<VxUnitActor*>(this)->AgentBuff()->CanControl();
}

// The header declares three virtual handlers for each state in VX_UNIT_FSM_STATES, so a state
// added there needs its bodies here, either through this macro or written out, or the program will
// not link.
#define VX_UNIT_EMPTY_HANDLERS(S)     \
    void VxUnitActor::S##_ENTER() {}  \
    void VxUnitActor::S##_UPDATE() {} \
    void VxUnitActor::S##_EXIT() {}
VX_UNIT_EMPTY_HANDLERS(SPAWN)
VX_UNIT_EMPTY_HANDLERS(CASTING)
VX_UNIT_EMPTY_HANDLERS(RETURN)
VX_UNIT_EMPTY_HANDLERS(STAND)
VX_UNIT_EMPTY_HANDLERS(PATROL)
VX_UNIT_EMPTY_HANDLERS(TRACE)
VX_UNIT_EMPTY_HANDLERS(MOVE)
VX_UNIT_EMPTY_HANDLERS(ATTACK_READY)
VX_UNIT_EMPTY_HANDLERS(ATTACK)
VX_UNIT_EMPTY_HANDLERS(MINING)
VX_UNIT_EMPTY_HANDLERS(DODGE)
VX_UNIT_EMPTY_HANDLERS(SKILL)
VX_UNIT_EMPTY_HANDLERS(RAGE)
VX_UNIT_EMPTY_HANDLERS(DIE)
VX_UNIT_EMPTY_HANDLERS(INVISIBLE)
VX_UNIT_EMPTY_HANDLERS(CLEAR)
VX_UNIT_EMPTY_HANDLERS(VICTORY)
VX_UNIT_EMPTY_HANDLERS(LOSE)
#undef VX_UNIT_EMPTY_HANDLERS

void VxUnitActor::READY_ENTER() {
    Reset();
    if (m_aiPath) m_aiPath->Stop();
    PlayAction(m_actionIdx, "stand", 1, "", false);
}
void VxUnitActor::READY_UPDATE() {}
void VxUnitActor::READY_EXIT() {}

void VxUnitActor::DISAPEAR_ENTER() {
    AgentBuff()->ClearStates();
    StopAiming();
    if (m_aiPath) m_aiPath->Stop();
    PlayAction(m_actionIdx, "stand", 1, "", false);
    if (VxModel* model = Model()) {
        model->SetVisibleShadow(false);
        model->SetHpRate(0);
    }
    if (auto* collider = GetComponentInChildren<engine::CapsuleCollider>(true)) collider->SetEnabled(false);
    // SetStateImmediate can enter DISAPEAR again while it is current, so the earlier removal
    // countdown is stopped before a new one starts.
    StopRoutine(m_disappearRoutine);
    m_disappearRoutine = StartRoutine(CoDisappear());
}
void VxUnitActor::DISAPEAR_UPDATE() {}
void VxUnitActor::DISAPEAR_EXIT() {}

engine::Routine VxUnitActor::CoDisappear() {
    if (VxModel* model = Model()) model->ActionDisappear();
    co_await engine::WaitSeconds(3.0f);
    co_await engine::NextFrame{};
    co_await engine::NextFrame{};
    // Removal is the last step, so nothing in this routine touches the unit after the manager has
    // dealt with it.
    if (VxActorManager* manager = VxActorManager::IfExists()) manager->RemoveUnit(this);
}

void VxUnitActor::CREATE_ENTER() {
    if (VxModel* model = Model()) model->SetVisibleRenderers(false, false);
}
void VxUnitActor::CREATE_UPDATE() {}
void VxUnitActor::CREATE_EXIT() {
    if (VxModel* model = Model()) model->SetVisibleRenderers(true, true);
}

void VxUnitActor::DELAY_ENTER() {
    m_delayTime = 0.5f;
}
void VxUnitActor::DELAY_UPDATE() {
    // ENTER and the first UPDATE run in the same tick, so the countdown starts at once. With
    // frames of 0.25 s, the second UPDATE reaches 0 and requests STAND, which the following tick
    // enters.
    m_delayTime -= VxTime::deltaTime();
    if (m_delayTime <= 0) SetNextState(State::STAND);
}
void VxUnitActor::DELAY_EXIT() {}

void VxUnitActor::CROWD_CTROL_ENTER() {
    // A unit that could not be targeted becomes a target again as soon as it is controlled.
    m_isPossibleTarget = true;
    if (m_aiPath) m_aiPath->Stop();
}
// Attack and movement are tested separately, so an effect that blocks one leaves the other working
// for a unit under automatic control. When it may attack, it strikes from where it stands and only
// if the target is in range. STAND is requested once no control effect remains.
void VxUnitActor::CROWD_CTROL_UPDATE() {
    VxAgentBuff* buffs = AgentBuff();
    if (m_isAuto) {
        if (buffs->CanAttack()) {
            FindEnemy();
            if (IsInAttackRange(0)) {
                UpdateLookatTarget();
                UpdateAttack();
            }
        } else {
            StopAiming();
        }
        if (buffs->CanControl()) UpdateControl(false);
    }
    if (buffs->IsFreeOfControl()) SetNextState(State::STAND);
}
void VxUnitActor::CROWD_CTROL_EXIT() {}

void VxUnitActor::REVIVE_ENTER() {
    // The unit is moved home before the path mover is stopped. Until STAND is entered, REVIVE
    // itself keeps the unit from being hit.
    transform().SetPosition(m_homePosition);
    if (m_aiPath) m_aiPath->Stop();
    PlayAction(m_actionIdx, "revive", 1, "", false);
    if (m_stats) m_stats->FillHp();
    if (VxModel* model = Model()) model->SetHpRate(100);
}
void VxUnitActor::REVIVE_UPDATE() {
    if (IsActionEnd()) SetNextState(State::STAND);
}
void VxUnitActor::REVIVE_EXIT() {}

void VxUnitActor::WAIT_ENTER() {}
void VxUnitActor::WAIT_UPDATE() {
    // Lets the running action play out, then falls back to standing. The second test keeps a stand
    // that has finished from being started over and over.
    if (IsActionEnd() && !IsLastFinished(m_actionIdx, "stand")) {
        if (m_aiPath) m_aiPath->Stop();
        PlayAction(m_actionIdx, "stand", 1, "", false);
    }
}
void VxUnitActor::WAIT_EXIT() {}

void VxUnitActor::ActionReturn() {
    if (VxVisualFxManager* fx = VxVisualFxManager::IfExists())
        fx->CreateVisualFx(&gameObject(), RETURN_EFFECT, nullptr, engine::Vector3::zero,
                           engine::Vector3::zero, false, 1, 2);
    if (VxSoundManager* sound = VxSoundManager::IfExists()) sound->PlaySoundFx(RETURN_SOUND);
    if (VxModel* model = Model()) model->SetVisibleRenderers(false, true);
}

// ---- hit speed, skills, HP

void VxUnitActor::StartHitSpeed() {
    m_hitAccumTime = 0;
    m_isHitTimer = true;
}

void VxUnitActor::UpdateHitSpeed() {
    if (!m_isHitTimer) return;
    // Counts in units of one attack: starting from 0, attack speed 2 reaches 1 after half a
    // second. The timer then switches itself off, so the ready flag is raised once per run.
    m_hitAccumTime += VxTime::deltaTime() * (m_stats ? m_stats->GetAttackSpeed() : 1.0f);
    if (m_hitAccumTime >= 1) {
        m_isHitReady = true;
        m_isHitTimer = false;
    }
}

void VxUnitActor::ShotBaseAttack() {
    m_isHitReady = false;
    m_isHitTimer = true;
}

void VxUnitActor::UseSkill() {
    SetNextState(State::SKILL);
}

// Looks at the first m_skillCheckCount slots in order and stops at the first ready one, whether
// its roll wins or loses; later slots do not tick in that call. While a skill is reserved no slot
// ticks here at all. With the default count of 1, just the first slot is looked at.
void VxUnitActor::UpdateSkillCoolTime() {
    if (m_reservedSkill) return;
    int checked = 0;
    for (auto& slot : m_skills) {
        if (checked++ >= m_skillCheckCount) return;
        slot->Tick();
        if (!slot->IsReady()) continue;
        const int draw = engine::Random::Shared().Range(0, 100);
        const float chance = slot->m_skillData ? slot->m_skillData->m_useChance : 0.0f;
        if (chance >= static_cast<float>(draw))
            m_reservedSkill = slot.get();
        else
            slot->DelayRetry();
        return;
    }
}

void VxUnitActor::SetBaseSkill(const VxSkillData* row) {
    m_baseSkill.Set(-1, row, nullptr);
}

void VxUnitActor::AddSkill(const VxSkillData* row) {
    // Each slot has its own allocation, so its address stays the same when m_skills grows.
    // m_reservedSkill and pointers from GetSkill rely on that, and would dangle if a slot were
    // removed.
    auto slot = std::make_unique<VxSkillSlot>();
    slot->Set(-1, row, nullptr);
    m_skills.push_back(std::move(slot));
}

VxSkillSlot* VxUnitActor::GetSkill(int index) const {
    if (index < 0 || index >= static_cast<int>(m_skills.size())) return nullptr;
    return m_skills[static_cast<std::size_t>(index)].get();
}

void VxUnitActor::ApplyGuardianBridge() {
    for (auto& slot : m_skills) slot->InitCoolTime();
}

void VxUnitActor::SetActiveHpRecovery(bool active) {
    StopRoutine(m_hpRecoveryRoutine);
    m_hpRecoveryRoutine = {};
    if (active) m_hpRecoveryRoutine = StartRoutine(CoHpRecovery());
}

engine::Routine VxUnitActor::CoHpRecovery() {
    float timer = 0;
    for (;;) {
        timer += VxTime::deltaTime();
        // The period is read again each frame, so a changed setting applies to a recovery already
        // running. A period of 0 or less gives no recovery.
        const VxConfigData* config = VxConfig::CustomData();
        const float period = config ? config->m_hpRecoveryTime : 3.0f;
        if (period > 0 && timer >= period) {
            // Subtracting instead of zeroing keeps the remainder: with a period of 3 and a timer
            // at 3.25, the next wait starts from 0.25. The period is used up even at full HP, so a
            // later wound waits for the next one.
            timer -= period;
            if (m_stats && m_stats->GetHpRate() < 1) {
                m_stats->RecoverHp();
                if (DoHeal) DoHeal();
            }
        }
        co_await engine::NextFrame{};
    }
}

void VxUnitActor::SetVisibleHpBar(bool visible) {
    m_isHpBarVisible = visible;
    VxModel* model = Model();
    if (!model) return;
    model->SetHpRate(visible && m_stats ? m_stats->GetHpRate() : 100.0f);
}

// ---- state requests, hits and crowd control

namespace {

using engine::Vector3;
using State = VxUnitState;

// Whole units toward zero, saturating at the 64-bit range.
double TruncateToInt64(double v) {
    // As a double this constant rounds up to 2 to the power 63, one past the largest 64-bit value,
    // so the test must be >= to keep the cast in range. NaN passes both tests, and its cast is
    // undefined, so callers check for finite values first.
    constexpr double kMax = 9223372036854775807.0;
    if (v >= kMax) return kMax;
    if (v <= -kMax) return -kMax;
    return static_cast<double>(static_cast<std::int64_t>(v));
}

}  // namespace

void VxUnitActor::SetNextState(VxUnitState state) {
    // A request for the current state does not cancel a pending one: with STAND current and MOVE
    // pending, asking for STAND still leads to MOVE.
    if (state == m_currentState || m_nextState == State::LOSE) return;
    VxAgentBuff* buffs = AgentBuff();
    if (state == State::ATTACK && !buffs->CanAttack()) return;
    if ((state == State::DODGE || state == State::SKILL) && !buffs->CanUseSkill()) return;
    if (m_nextState == State::DIE || m_currentState == State::DIE) {
        // A revive that arrives while DIE is just pending replaces it, so DIE is never entered.
        // DISAPEAR is refused here too; SetStateImmediate is the call that skips these rules.
        if (state == State::REVIVE) m_nextState = state;
        return;
    }
    if (m_nextState == State::DISAPEAR || m_currentState == State::DISAPEAR) return;
    if (state == State::SKILL && m_currentState == State::DODGE) return;
    m_nextState = state;
}

bool VxUnitActor::IsPossibleHit() const {
    return !LeavingPlay(m_currentState, m_nextState);
}

double VxUnitActor::GetResistedDamage(const VxAttackInfo& record) {
    const double d = record.m_damage;
    float resist = 0;
    if (m_stats) {
        switch (record.m_element) {
            case VxElementType::PHYSICAL:
                resist = m_stats->GetPhysicalResist();
                break;
            case VxElementType::FIRE:
                resist = m_stats->GetFireResist();
                break;
            case VxElementType::WATER:
                resist = m_stats->GetWaterResist();
                break;
            case VxElementType::HOLY:
                resist = m_stats->GetHolyResist();
                break;
            case VxElementType::DARK:
                resist = m_stats->GetDarkResist();
                break;
            default:
                break;  // THUNDER and anything else: no resist
        }
    }
    // With damage 200, resist 10 and attacker level 50, this gives 1000 / 50 = 20 percent and
    // leaves 160, provided the cap is not lower. The cap limits just the upper side: resist -10
    // gives -20 percent and raises the damage to 240.
    const float scaled = resist * 100.0f;
    const auto level = static_cast<float>(record.m_attackerLevel);
    float p = 0;  // level 0 with no resist: no reduction rather than 0 / 0
    if (level != 0)
        p = scaled / level;
    else if (scaled != 0)
        p = scaled > 0 ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
    const float cap = record.m_element == VxElementType::PHYSICAL ? VxTuningConstants::TUNING_VALUE_3
                                                                  : VxTuningConstants::TUNING_VALUE_4;
    if (p > cap) p = cap;
    const double r = d - d * static_cast<double>(p) * 0.01;
    constexpr float kInf = std::numeric_limits<float>::infinity();
    constexpr double kFloatMax = std::numeric_limits<float>::max();
    // Converting a double outside the float range is undefined, so such values become infinity
    // explicitly.
    float rf = r > kFloatMax ? kInf : r < -kFloatMax ? -kInf : static_cast<float>(r);  // NaN stays NaN
    AgentBuff()->OnCalcDamage(rf);
    // Tested after the buff hook, so a result the hook made infinite or NaN also ends as 1 and
    // never reaches the integer cast.
    if (!std::isfinite(rf)) return 1;
    const double whole = TruncateToInt64(static_cast<double>(rf));
    return whole < 1 ? 1 : whole;
}

void VxUnitActor::AddDamage(VxAttackInfo& record) {
    if (!m_stats || m_stats->GetHp() <= 0) return;
    // A miss or dodge returns before the buff hooks and DoDamaged, so effects that react to a blow
    // do not see it.
    if (record.m_isMiss || record.m_isDodge) {
        if (VxDamageFontManager* fonts = VxDamageFontManager::IfExists())
            fonts->AddTextFont(&gameObject(), record.m_isMiss ? "Miss" : "Dodge", 1);
        return;
    }
    double d = record.ApplyCritical(GetResistedDamage(record));
    if (record.m_isAttackerRage) {
        const double maxHp = m_stats->GetMaxHp();
        // Rage replaces the resisted and critical damage with twice the maximum HP: 1000 maximum
        // HP means 2000. The resist step has still run by then, including its OnCalcDamage hook.
        d = std::isfinite(maxHp) ? TruncateToInt64(maxHp) * 2 : 0;
    }
    VxAgentBuff* buffs = AgentBuff();
    // The buffs are told who struck before the HP drops and that damage was taken after it, so
    // OnDamaged sees the reduced HP.
    buffs->OnDamagedBy(record.m_attackerId);
    m_stats->ReduceHp(d);
    buffs->OnDamaged(this);
    if (VxDamageFontManager* fonts = VxDamageFontManager::IfExists())
        fonts->AddDamageFont(&gameObject(), d, record.m_criticalCount, record.m_isSkill, false, 0);
    if (VxModel* model = Model()) model->ActionDamaged();
    if (DoDamaged) DoDamaged();
    // HP is read again after the hooks and DoDamaged, so if one of them brought it back above 0
    // the unit lives on.
    if (m_stats->GetHp() > 0) return;
    m_stats->m_hp = 0;
    SetNextState(State::DIE);
    record.NotifyAllyKill();
}
