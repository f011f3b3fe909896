/*
 * Awake copies the three template references into the name table, so GetDummy finds nothing before
 * it has run.
 */
#include "presentation/agent_dummy.h"

void VxAgentDummy::Awake() {
    m_dummies[FRONT] = m_dummyFrontBody;
    m_dummies[CENTRE] = m_dummyBody;
    m_dummies[BACK] = m_dummyBackBody;
}

engine::GameObject* VxAgentDummy::GetDummy(std::string_view name) const {
    auto found = m_dummies.find(std::string(name));
    return found == m_dummies.end() ? nullptr : found->second.get();
}
