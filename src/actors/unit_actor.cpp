#include "actors/unit_actor.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "actors/action.h"
#include "app/util/util.h"
#include "combat/attack_info.h"
#include "combat/buff_container.h"
#include "combat/unit_stats.h"
#include "data/kinds/buff_effect_type.h"
#include "data/reader/constants.h"
#include "engine/layers.h"
#include "engine/transform.h"
#include "presentation/animation_system.h"
#include "presentation/model.h"

VxUnitActor::VxUnitActor() = default;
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

void VxUnitActor::AddHp(std::int64_t amount) {
    if (m_stats) m_stats->AddHp(static_cast<double>(amount));
    if (DoHeal) DoHeal();
}

engine::Vector3 VxUnitActor::Position() const {
    return transform().position();
}

engine::Routine VxUnitActor::CoHeal(float duration, float tick, float hpRate) {
    const double maxHp = m_stats ? m_stats->GetMaxHp() : 0.0;
    const auto recoveryHp = static_cast<std::int64_t>(VxUtil::ApplyPercent(maxHp, hpRate));
    float accum = tick;  // the first heal comes at once
    while (duration > 0) {
        if (tick <= accum) {
            accum -= tick;
            AddHp(recoveryHp);
        }
        const float dt = VxTime::deltaTime();
        duration -= dt;
        accum += dt;
        co_await engine::NextFrame{};
    }
}

// ---- state requests, hits and crowd control

namespace {

using engine::Vector3;
using State = VxUnitState;

// Directions given to a forced step are normalised; one of length 1e-5 or less moves nothing.
Vector3 NormalisedOrZero(Vector3 v) {
    const float length = v.magnitude();
    return length > 0.00001f ? v / length : Vector3::zero;
}

// Whole units toward zero, saturating at the 64-bit range.
double TruncateToInt64(double v) {
    constexpr double kMax = 9223372036854775807.0;
    if (v >= kMax) return kMax;
    if (v <= -kMax) return -kMax;
    return static_cast<double>(static_cast<std::int64_t>(v));
}

}  // namespace

void VxUnitActor::SetNextState(VxUnitState state) {
    if (state == m_currentState || m_nextState == State::LOSE) return;
    VxAgentBuff* buffs = AgentBuff();
    if (state == State::ATTACK && !buffs->CanAttack()) return;
    if ((state == State::DODGE || state == State::SKILL) && !buffs->CanUseSkill()) return;
    if (m_nextState == State::DIE || m_currentState == State::DIE) {
        if (state == State::REVIVE) m_nextState = state;
        return;
    }
    if (m_nextState == State::DISAPEAR || m_currentState == State::DISAPEAR) return;
    if (state == State::SKILL && m_currentState == State::DODGE) return;
    m_nextState = state;
}

bool VxUnitActor::IsPossibleHit() const {
    switch (m_currentState) {
        case State::DISAPEAR:
        case State::RETURN:
        case State::DODGE:
        case State::RAGE:
        case State::DIE:
        case State::REVIVE:
        case State::CLEAR:
            return false;
        default:
            return m_nextState != State::DISAPEAR && m_nextState != State::DIE;
    }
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
    float rf = r > kFloatMax ? kInf : r < -kFloatMax ? -kInf : static_cast<float>(r);  // NaN stays NaN
    AgentBuff()->OnCalcDamage(rf);
    if (!std::isfinite(rf)) return 1;
    const double whole = TruncateToInt64(static_cast<double>(rf));
    return whole < 1 ? 1 : whole;
}

void VxUnitActor::AddDamage(VxAttackInfo& record) {
    if (!m_stats || m_stats->GetHp() <= 0) return;
    // The "Miss" and "Dodge" texts belong to the damage numbers.
    if (record.m_isMiss || record.m_isDodge) return;
    double d = record.ApplyCritical(GetResistedDamage(record));
    if (record.m_isAttackerRage) {
        const double maxHp = m_stats->GetMaxHp();
        d = std::isfinite(maxHp) ? TruncateToInt64(maxHp) * 2 : 0;
    }
    VxAgentBuff* buffs = AgentBuff();
    buffs->OnDamagedBy(record.m_attackerId);
    m_stats->ReduceHp(d);
    buffs->OnDamaged(this);
    if (DoDamaged) DoDamaged();
    if (m_stats->GetHp() > 0) return;
    m_stats->m_hp = 0;
    SetNextState(State::DIE);
    record.NotifyAllyKill();
}

void VxUnitActor::SetMove(Vector3 direction, float speed, bool keepRotation) {
    (void)keepRotation;  // turning belongs to the path mover
    const Vector3 step = NormalisedOrZero(direction) * (speed * VxTime::deltaTime());
    transform().SetPosition(transform().position() + step);
}

void VxUnitActor::EnterCrowdControl() {
    SetNextState(State::CROWD_CTROL);
}

void VxUnitActor::Restart(engine::RoutineHandle& handle, engine::Routine routine) {
    StopRoutine(handle);
    handle = StartRoutine(std::move(routine));
}

void VxUnitActor::Exhaust(float) {}
void VxUnitActor::Ignite(float) {}
void VxUnitActor::Poison(float) {}
void VxUnitActor::Silence(float) {}
void VxUnitActor::Blinds(float) {}

void VxUnitActor::Damaged(float duration) {
    if (IsDie() || AgentBuff()->FindState(VxBuffEffectType::TERROR) != nullptr) return;
    EnterCrowdControl();
    Restart(m_damagedRoutine, CoTimer(duration));
}

void VxUnitActor::Stun(float duration) {
    if (IsDie()) return;
    EnterCrowdControl();
    Restart(m_stunRoutine, CoTimer(duration));
}

void VxUnitActor::Freeze(float duration) {
    if (IsDie()) return;
    SetNextState(State::CROWD_CTROL);
    Restart(m_freezeRoutine, CoTimer(duration));
}

void VxUnitActor::Airborne(float duration) {
    if (IsDie()) return;
    EnterCrowdControl();
    Restart(m_airborneRoutine, CoHop(duration, Vector3::zero, 0, false));
}

void VxUnitActor::Binds(float) {
    if (IsDie()) return;
    SetNextState(State::CROWD_CTROL);  // running actions go on
}

void VxUnitActor::Terror(Vector3 direction, float duration) {
    if (IsDie()) return;
    EnterCrowdControl();
    Restart(m_terrorRoutine, CoTerror(NormalisedOrZero(Vector3{0, 0, direction.z}), duration));
}

void VxUnitActor::Airpush(Vector3 direction, float speed, float duration) {
    if (IsDie()) return;
    EnterCrowdControl();
    Restart(m_airpushRoutine, CoHop(duration, direction, speed, true));
}

void VxUnitActor::Knockback(Vector3 direction, float speed, float time, bool withState) {
    if (withState && !IsDie()) EnterCrowdControl();
    Restart(m_knockbackRoutine, CoKnockback(direction, speed, time));
}

void VxUnitActor::Dragging(Vector3 dragPosition, float speed, float time) {
    if (!IsDie()) EnterCrowdControl();
    Restart(m_draggingRoutine, CoDragging(dragPosition, speed, time));
}

void VxUnitActor::TransformsIntoOther(const std::string& model, const std::string& actionFolder) {
    (void)model;  // the body swap belongs to the unit model
    if (IsDie()) return;
    SetNextState(State::STAND);
    m_actionIdx = actionFolder;
    if (m_stats) {
        m_stats->m_attackRange = 1;
        m_stats->m_moveSpeed = m_stats->m_moveSpeed - m_stats->m_moveSpeed * 30 * 0.01f;
    }
}

void VxUnitActor::TransformsBack() {
    m_actionIdx = m_originActionIdx;
    if (m_stats) {
        m_stats->m_attackRange = m_stats->m_baseAttackRange;
        m_stats->m_moveSpeed = m_stats->m_baseMoveSpeed;
    }
    SetNextState(State::STAND);
}

engine::Routine VxUnitActor::CoTimer(float time) {
    while (time > 0) {
        time -= VxTime::deltaTime();
        co_await engine::NextFrame{};
    }
}

engine::Routine VxUnitActor::CoHop(float duration, Vector3 direction, float speed, bool push) {
    // A fixed arc: the peak, 9.80665 x duration / 8, at half the duration.
    const float force = duration * 9.80665f * 0.5f;
    float elapsed = 0;
    while (elapsed < duration) {
        elapsed += VxTime::deltaTime();
        const float h = (elapsed * elapsed * -4.903325f + force * elapsed) / duration;
        Vector3 position = transform().position();
        if (h <= 0) {
            position.y = 0;
            transform().SetPosition(position);
            co_return;
        }
        position.y = h;
        transform().SetPosition(position);
        if (push) SetMove(direction, speed, true);
        co_await engine::NextFrame{};
    }
}

engine::Routine VxUnitActor::CoKnockback(Vector3 direction, float speed, float time) {
    while (time > 0) {
        time -= VxTime::deltaTime();
        SetMove(direction, speed, true);
        co_await engine::NextFrame{};
    }
}

engine::Routine VxUnitActor::CoTerror(Vector3 flight, float time) {
    while (time > 0) {
        time -= VxTime::deltaTime();
        if (AgentBuff()->CanMove() && m_stats) SetMove(flight, m_stats->GetMoveSpeed() * 0.5f, false);
        co_await engine::NextFrame{};
    }
}

engine::Routine VxUnitActor::CoDragging(Vector3 dragPosition, float speed, float time) {
    Vector3 pull = dragPosition - transform().position();
    pull.y = 0;
    pull = NormalisedOrZero(pull);
    while (time > 0 && Vector3::Distance(transform().position(), dragPosition) >= 2) {
        time -= VxTime::deltaTime();
        SetMove(pull, speed, true);
        co_await engine::NextFrame{};
    }
    AgentBuff()->RemoveState(VxBuffEffectType::DRAGGING);
}

// ---- used by the action events

VxActionController& VxUnitActor::ActionCtrl() {
    if (!m_actionCtrl) {
        m_actionCtrl = std::make_unique<VxActionController>();
        m_actionCtrl->SetOwner(this);
    }
    return *m_actionCtrl;
}

namespace {
bool IsTargetable(const VxUnitActor& unit) {
    return unit.IsPossibleHit() && unit.m_isPossibleTarget;
}
}  // namespace

void VxUnitActor::UpdateCheckDistance() {
    if (m_checkDistance <= 0) return;
    if (!IsValidTarget()) {
        m_checkDistance = 0;
        return;
    }
    const VxUnitActor& target = *TargetUnit();
    const float reach = m_checkDistance + (target.Stats() ? target.Stats()->GetSize() : 0.0f);
    const float dx = target.Position().x - Position().x, dz = target.Position().z - Position().z;
    if (dx * dx + dz * dz > reach * reach) return;
    m_checkDistance = 0;
    StopRoutine(m_moveDirectionRoutine);
    m_moveDirectionRoutine = {};
    ActionCtrl().SwitchToChain();
}

void VxUnitActor::TickAction() {
    const float dt = VxTime::deltaTime();
    const float factor = m_stats ? m_stats->GetAttackSpeedRate() : 1.0f;
    ActionCtrl().Tick(dt * factor, dt);
}

bool VxUnitActor::IsValidTarget() const {
    const VxUnitActor* target = TargetUnit();
    return target != nullptr && IsTargetable(*target);
}

bool VxUnitActor::IsValidTargetByMissile() const {
    const VxUnitActor* target = TargetUnit();
    if (target == nullptr || !target->m_isPossibleTarget) return false;
    return target->m_unitType == VxUnitType::HUNTER || !target->IsDie();
}

void VxUnitActor::ChangeReservedTarget(bool pickFront) {
    if (m_reservedTargetUnits.empty()) return;
    auto passes = [](const engine::Ref<VxUnitActor>& c) { return c.get() != nullptr && c->IsValidTarget(); };
    if (pickFront) {
        VxUnitActor* best = nullptr;
        float bestZ = 10000000.0f;
        for (const auto* list : {&m_reservedTargetUnits, &m_usedTargetUnits}) {
            for (const auto& c : *list) {
                if (!passes(c)) continue;
                const float z = c->Position().z;
                if (z < bestZ) bestZ = z, best = c.get();
            }
        }
        SetTargetUnit(best);
        return;
    }
    for (auto it = m_reservedTargetUnits.begin(); it != m_reservedTargetUnits.end(); ++it) {
        if (!passes(*it)) continue;
        SetTargetUnit(it->get());
        m_usedTargetUnits.push_back(*it);
        m_reservedTargetUnits.erase(it);
        break;
    }
    if (m_reservedTargetUnits.empty()) {
        for (const auto& c : m_usedTargetUnits)
            if (passes(c)) m_reservedTargetUnits.push_back(c);
        m_usedTargetUnits.clear();
    }
}

void VxUnitActor::UpdateLookatTarget() {
    const VxUnitActor* target = TargetUnit();
    if (target == nullptr || m_isLockRotate) return;
    transform().SetRotation(VxUtil::GetFlatLookRotation(target->Position(), Position()));
}

void VxUnitActor::SetPosition(engine::Vector3 position, bool) {
    if (m_isUseMove) transform().SetPosition(position);
}

void VxUnitActor::SetMoveDirection(engine::Vector3 direction, float speed, float time) {
    if (!m_isUseMove) return;
    m_lastMove = {"direction", direction, {}, {}, speed, 0, time};
    Restart(m_moveDirectionRoutine, CoMoveForced(NormalisedOrZero(direction) * speed, time, false));
}

void VxUnitActor::SetMoveStop() {
    m_lastMove.kind = "stop";
    StopRoutine(m_moveDirectionRoutine);
    m_moveDirectionRoutine = {};
}

void VxUnitActor::SetMoveForced(engine::Vector3 direction, float speed, float time) {
    m_lastMove = {"forced", direction, {}, {}, speed, 0, time};
    Restart(m_moveForcedRoutine, CoMoveForced(direction * speed, time, true));
}

void VxUnitActor::SetMoveDistance(engine::Vector3 direction, float distance, float duration) {
    const Vector3 from = Position();
    const Vector3 to = from + NormalisedOrZero(direction) * distance;
    m_lastMove = {"distance", direction, from, to, 0, distance, duration};
    Restart(m_moveDistanceRoutine, CoMoveLine(from, to, duration));
}

void VxUnitActor::SetMoveCross(engine::Vector3 from, engine::Vector3 to, float duration) {
    if (!m_isUseMove) return;
    m_lastMove = {"cross", {}, from, to, 0, 0, duration};
    Restart(m_moveCrossRoutine, CoMoveLine(from, to, duration));
}

void VxUnitActor::SetAttackMove(engine::Vector3 direction, float distance, float time) {
    if (!m_isUseMove) return;
    m_lastMove = {"attack", direction, {}, {}, 0, distance, time};
    m_attackMoveDir = direction;
    m_attackMoveTime = time;
    m_attackMoveSpeed = time > 0 ? distance / time : 0;
}

void VxUnitActor::SetParabolaMove(engine::Vector3 destination, float speed, float timeSpeed) {
    m_lastMove = {"parabola", {}, Position(), destination, speed, timeSpeed, 0};
}

void VxUnitActor::SetModelLocalPosition(engine::Vector3 position, float) {
    m_modelLocalTarget = position;
}

void VxUnitActor::TargetAiming(float time, const std::string& node, bool) {
    if (IsDie()) return;
    m_aimTime = time;
    m_aimNode = node;
}

void VxUnitActor::SetIgnoreCCTime(float duration) {
    if (IsDie()) return;
    Restart(m_ignoreCCRoutine, CoHoldFlag(&m_isIgnoreCC, true, duration));
}

void VxUnitActor::ActiveNotarget(float duration) {
    Restart(m_notargetRoutine, CoHoldFlag(&m_isPossibleTarget, false, duration));
}

void VxUnitActor::ActiveInvisible(float duration) {
    m_invisibleTime = duration;
}

void VxUnitActor::SetIgnoreCollision(bool ignore) {
    const int layer = engine::LayerMask::NameToLayer(
        ignore ? std::string("Ignore") : "Team_" + std::to_string(m_stats ? m_stats->m_teamIndex : 0));
    VxUtil::SetLayer(&gameObject(), layer, true);
}

bool VxUnitActor::IsCrowdCtol(VxBuffEffectType kind) {
    return kind >= VxBuffEffectType::DAMAGED && kind <= VxBuffEffectType::DRAGGING;
}

VxModel* VxUnitActor::Model() {
    return GetComponentInChildren<VxModel>(true);
}

VxAnimationSystem* VxUnitActor::AnimSystem() {
    return GetComponentInChildren<VxAnimationSystem>(true);
}

engine::Routine VxUnitActor::CoMoveLine(Vector3 from, Vector3 to, float duration) {
    float elapsed = 0;
    for (;;) {
        elapsed += VxTime::deltaTime();
        const float t = duration > 0 ? std::clamp(elapsed / duration, 0.0f, 1.0f) : 1.0f;
        transform().SetPosition(from + (to - from) * t);
        if (t >= 1.0f) break;
        co_await engine::NextFrame{};
    }
}

engine::Routine VxUnitActor::CoMoveForced(Vector3 step, float time, bool direct) {
    while (time > 0) {
        time -= VxTime::deltaTime();
        if (direct)
            transform().SetPosition(Position() + step * VxTime::deltaTime());
        else
            SetMove(step, step.magnitude(), false);
        co_await engine::NextFrame{};
    }
}

engine::Routine VxUnitActor::CoHoldFlag(bool* flag, bool value, float time) {
    *flag = value;
    while (time > 0) {
        time -= VxTime::deltaTime();
        co_await engine::NextFrame{};
    }
    *flag = !value;
}
