/*
 * Keeps the lifetime shared by buff effects: Init activates one with its owner and values, and
 * Tick counts it down.
 */
#include "combat/buff_effect.h"

#include <string>

#include "core/util/behaviour.h"
#include "engine/log.h"

void VxBuffEffect::Init(VxUnitActor* owner, float duration, const std::vector<double>* values) {
    m_owner = owner;
    m_remainTime = duration;
    // A copy: callers reuse their value lists after the call.
    if (values != nullptr) m_values.insert(m_values.end(), values->begin(), values->end());
    m_isActive = true;
}

void VxBuffEffect::Tick() {
    // An exact match is needed; any other duration is counted down.
    if (!m_isActive || m_remainTime == kEndless) return;
    m_remainTime -= VxTime::deltaTime();
    // Expiry only clears the flag; owner and values stay readable.
    if (m_remainTime <= 0) m_isActive = false;
}

double VxBuffEffect::FirstValue() const {
    if (!m_values.empty()) return m_values.front();
    engine::Log::Error("buff effect " + ToString(m_kind) + " has no value; 0 is used");
    return 0.0;
}
