#include "actors/unit_actor.h"

#include <utility>

#include "app/util/util.h"
#include "combat/buff_container.h"
#include "combat/unit_stats.h"
#include "engine/transform.h"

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

bool VxUnitActor::IsPossibleHit() const {
    switch (m_currentState) {
        case VxUnitState::DISAPEAR:
        case VxUnitState::RETURN:
        case VxUnitState::DODGE:
        case VxUnitState::RAGE:
        case VxUnitState::DIE:
        case VxUnitState::REVIVE:
        case VxUnitState::CLEAR:
            return false;
        default:
            return m_nextState != VxUnitState::DISAPEAR && m_nextState != VxUnitState::DIE;
    }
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
