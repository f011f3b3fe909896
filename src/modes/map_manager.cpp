/*
 * Makes the agent spot on demand and hands settings to it; a monster limit set before Init has run
 * finds no spot and is dropped.
 */
#include "modes/map_manager.h"

#include "core/util/util.h"
#include "modes/agent_spot.h"

bool VxMapManager::Init() {
    if (!m_agentSpot) {
        m_agentSpot = VxUtil::GetOrAddComponent<VxAgentSpot>(&gameObject());
        m_agentSpot->Init();
    }
    return true;
}

void VxMapManager::SetLimitMonsterCount(int count) {
    if (m_agentSpot) m_agentSpot->m_limitAdventureMonsterCount = count;
}

engine::Routine VxMapManager::CoCreateSpotData(int n) {
    (void)n;
    Init();
    co_await engine::NextFrame{};
}
