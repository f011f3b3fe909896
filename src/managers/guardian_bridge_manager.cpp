/*
 * Counts the season down in seconds and calls the installed link once the time is used up.
 */
#include "managers/guardian_bridge_manager.h"

#include "engine/log.h"
#include "engine/time.h"

void VxGuardianBridgeManager::SetSeasonInfo(const VxGuardianBridgeSeasonInfo& info) {
    m_seasonInfo = info;
    m_seasonRemainTime = static_cast<double>(info.m_remainMinutes) * 60.0;
}

void VxGuardianBridgeManager::ClearGuardianBridgeInfo() {
    m_seasonInfo.reset();
    m_personalInfo.reset();
    // Emptying the list keeps the optional engaged, so readers can still tell a list once received
    // from none at all.
    if (m_matchingInfos) m_matchingInfos->clear();
}

void VxGuardianBridgeManager::Update() {
    if (!m_seasonInfo) return;
    m_seasonRemainTime -= static_cast<double>(engine::Time::unscaledDeltaTime());
    if (m_seasonRemainTime > 0) return;
    if (Links().closeSeasonWindows)
        Links().closeSeasonWindows();
    else
        engine::Log::Error("VxGuardianBridgeManager: closeSeasonWindows is not installed");
    // Held at zero, so the time does not sink further below it with each frame.
    m_seasonRemainTime = 0;
}
