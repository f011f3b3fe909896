#include "combat/buff_states.h"

#include "actors/unit_actor.h"
#include "combat/attack_data_manager.h"
#include "combat/buff_container.h"
#include "combat/stat_kind.h"
#include "combat/unit_stats.h"
#include "core/util/util.h"
#include "data/reader/constants.h"

namespace {

// The single-precision 0.01 widened to double, as the slow factor is computed.
constexpr double kPercentRate = static_cast<double>(0.01f);

VxUnitStats* StatsOf(VxUnitActor* owner) {
    return owner != nullptr ? owner->Stats() : nullptr;
}

bool IsGoneOrDead(VxUnitActor* owner) {
    return owner == nullptr || owner->gameObject().IsPendingDestroy() || owner->IsDie();
}

void StartDamageOverTime(VxBuffEffect& state) {
    state.m_tickDamage = VxUtil::ApplyPercent(state.m_damage, state.FirstValue());
}

// Once per second of game time, a hit of m_tickDamage on the living owner; a long frame leaves the
// surplus for the next tick.
void TickDamageOverTime(VxBuffEffect& state, VxElementType element) {
    state.m_tickTime += VxTime::deltaTime();
    if (state.m_tickTime < 1) return;
    state.m_tickTime -= 1;
    VxUnitActor* owner = state.m_owner;
    if (IsGoneOrDead(owner)) return;
    VxAttackDataManager* builder = VxAttackDataManager::Instance();
    if (builder == nullptr) return;
    VxAttackInfo record =
        builder->GetAttackData(element, 0, state.m_casterLevel, nullptr, *owner, state.m_tickDamage,
                               state.m_tickDamage, VxCriticalType::NOT, true, engine::Vector3{}, true);
    owner->AddDamage(record);
}

}  // namespace

void VxExhaustState::OnStart() {
    const double factor = (100.0 - FirstValue()) * kPercentRate;
    if (VxUnitStats* stats = StatsOf(m_owner)) {
        m_attackSpeedModifierId = stats->AddStatModifier(VxStatKind::ATTACK_SPEED, factor, -1, m_remainTime);
        m_moveSpeedModifierId = stats->AddStatModifier(VxStatKind::MOVEMENT_SPEED, factor, -1, m_remainTime);
    }
    if (m_owner != nullptr) m_owner->Exhaust(m_remainTime);
}

void VxIgniteState::OnStart() {
    StartDamageOverTime(*this);
    if (m_owner != nullptr) m_owner->Ignite(m_remainTime);
}

void VxIgniteState::Tick() {
    VxBuffEffect::Tick();
    TickDamageOverTime(*this, VxElementType::FIRE);
}

void VxPoisonState::OnStart() {
    StartDamageOverTime(*this);
    if (m_owner != nullptr) m_owner->Poison(m_remainTime);
}

void VxPoisonState::Tick() {
    VxBuffEffect::Tick();
    TickDamageOverTime(*this, VxElementType::DARK);
}

void VxSilenceState::OnStart() {
    if (m_owner != nullptr) m_owner->Silence(m_remainTime);
}

void VxBlindsState::OnStart() {
    if (VxUnitStats* stats = StatsOf(m_owner))
        m_modifierId = stats->AddStatModifier(VxStatKind::HIT_CHANCE, VxTuningConstants::TUNING_VALUE_21,
                                              m_modifierId, m_remainTime);
    if (m_owner != nullptr) m_owner->Blinds(m_remainTime);
}

void VxDamagedState::OnStart() {
    if (m_owner != nullptr) m_owner->Damaged(m_remainTime);
}

void VxStunState::OnStart() {
    if (m_owner != nullptr) m_owner->Stun(m_remainTime);
}

void VxFreezeState::OnStart() {
    if (m_owner != nullptr) m_owner->Freeze(m_remainTime);
}

void VxAirborneState::OnStart() {
    if (m_owner != nullptr) m_owner->Airborne(m_remainTime);
}

void VxKnockbackState::OnStart() {
    const auto power = static_cast<float>(FirstValue());
    if (m_owner != nullptr) m_owner->Knockback(m_position, power, m_remainTime, true);
}

void VxAirpushState::OnStart() {
    const auto power = static_cast<float>(FirstValue());
    if (m_owner != nullptr) m_owner->Airpush(m_position, power, m_remainTime);
}

void VxTerrorState::OnStart() {
    if (m_owner != nullptr) m_owner->Terror(m_position, m_remainTime);
}

void VxBindsState::OnStart() {
    if (m_owner != nullptr) m_owner->Binds(m_remainTime);
}

void VxTurnsState::OnStart() {
    if (m_owner != nullptr) m_owner->TransformsIntoOther(MODEL, ACTION_FOLDER);
}

void VxTurnsState::OnEnd() {
    if (m_owner != nullptr) m_owner->TransformsBack();
}

void VxDraggingState::OnStart() {
    const auto power = static_cast<float>(FirstValue());
    if (m_owner == nullptr) return;
    // The container's caster look-up: the actor manager's GetUnitByID once the manager is set up.
    const VxAgentBuff::UnitFinder find = VxAgentBuff::GetUnitFinder();
    VxUnitActor* caster = find != nullptr && m_casterId > 0 ? find(m_casterId) : nullptr;
    const engine::Vector3 target =
        caster != nullptr ? caster->transform().position() : m_owner->transform().position();
    m_owner->Dragging(target, power, m_remainTime);
}
