#include "combat/buff_state_on_damaged_effects.h"

#include <string>

#include "actors/actor_manager.h"
#include "actors/unit_actor.h"
#include "combat/unit_stats.h"
#include "core/util/behaviour.h"
#include "core/util/util.h"
#include "presentation/sound_manager.h"
#include "presentation/visual_fx_manager.h"

namespace {

// From a towards b, unit length; zero when the two are closer than 1e-5.
engine::Vector3 DirectionTo(engine::Vector3 a, engine::Vector3 b) {
    const engine::Vector3 d = b - a;
    const float length = d.magnitude();
    return length < 1e-5f ? engine::Vector3{} : d * (1.0f / length);
}

float ValueAt(const std::vector<double>& values, std::size_t i) {
    return static_cast<float>(VxValueAt(values, i));
}

}  // namespace

void VxStateOnDamagedEffect::OnStart() {
    m_chance = ValueAt(m_values, 0);
    switch (m_row.reads) {
        case VxOnDamagedReads::CHANCE_DURATION:
            m_stateDuration = ValueAt(m_values, 1);
            break;
        case VxOnDamagedReads::CHANCE_VALUE_DURATION:
            m_stateValue = VxValueAt(m_values, 1);
            m_stateDuration = ValueAt(m_values, 2);
            break;
        case VxOnDamagedReads::CHANCE:
            m_stateDuration = VxTunedStateTime(m_row.state);
            break;
    }
}

void VxStateOnDamagedEffect::OnEnd() {
    VxUtil::SafeDestroy(m_chargeFx.get());
    m_chargeFx = nullptr;
}

void VxStateOnDamagedEffect::Tick() {
    if (!m_isStarted || m_isReady) return;
    m_rechargeTime -= VxTime::deltaTime();
    if (m_rechargeTime <= 0) {
        m_isReady = true;
        OnReady();
    }
}

void VxStateOnDamagedEffect::OnReady() {
    if (m_owner == nullptr) return;
    m_chargeFx = VxVisualFxManager::Instance()->CreateVisualFx(
        &m_owner->gameObject(), m_row.chargeFx, nullptr,
        engine::Vector3{0, m_owner->HeadupHeight() * 0.5f, 0}, engine::Vector3{}, true, -1.0f, 1.0f);
}

void VxStateOnDamagedEffect::OnRelease() {
    if (engine::GameObject* fx = m_chargeFx.get()) engine::Destroy(fx, kChargeFxFade);
    m_chargeFx = nullptr;
    if (m_owner == nullptr) return;
    VxVisualFxManager::Instance()->CreateVisualFx(&m_owner->gameObject(), m_row.novaFx, nullptr,
                                                  engine::Vector3{}, engine::Vector3{}, false, -1.0f, 1.0f);
    VxSoundManager::Instance()->PlaySoundFx(std::string(m_row.sound));
}

void VxStateOnDamagedEffect::OnDamagedBy(int attackerId) {
    (void)attackerId;
    if (m_rechargeTime > 0) return;
    m_isReady = false;
    m_rechargeTime = kRechargeTime;
    OnRelease();
    if (m_owner == nullptr) return;

    const engine::Vector3 at = m_owner->Position();
    const int team = VxTeamOf(m_owner);
    const double damage = m_row.reads == VxOnDamagedReads::CHANCE_VALUE_DURATION ? VxAttackOf(m_owner) : 0.0;
    VxActorManager* actors = VxActorManager::Instance();
    for (int i = 0; i < actors->UnitCount(); ++i) {
        VxUnitActor* unit = actors->GetUnitAt(i);
        if (unit == nullptr || unit->Stats() == nullptr || VxTeamOf(unit) == team || !unit->IsPossibleHit())
            continue;
        const engine::Vector3 there = unit->Position();
        if (!VxUtil::IsOverlapSphere(at, there, kBlastRadius, unit->Stats()->GetRadius())) continue;
        if (m_chance < static_cast<float>(VxRollChance())) continue;
        const engine::Vector3 position =
            m_row.reads == VxOnDamagedReads::CHANCE ? DirectionTo(at, there) : engine::Vector3{};
        VxPutState(unit, m_row.state, m_stateDuration, m_row.values, m_stateValue, position,
                   VxUnitIdOf(m_owner), VxLevelOf(m_owner), damage);
    }
}
