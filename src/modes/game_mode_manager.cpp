#include "modes/game_mode_manager.h"

#include <string>
#include <utility>

#include "engine/log.h"

bool VxGameModeManager::Init() {
    m_currentModeType = VxGameModeType::NONE;
    return true;
}

engine::Routine VxGameModeManager::OnEnter(VxGameModeType type) {
    const auto index = static_cast<std::int32_t>(type);
    if (index < 0 || index >= static_cast<std::int32_t>(VxGameModeType::MAX)) {
        engine::Log::Warning("VxGameModeManager: no game mode " + std::to_string(index));
        co_return;
    }
    m_currentModeType = type;
    co_return;
}

engine::Routine VxGameModeManager::OnExit() {
    co_return;
}

void VxGameModeManager::UpdateAllMonsterInfo() {
    m_bossMonsterInfo.reset();
    m_monsterInfos.clear();
    m_monsterInfos.swap(m_incomingMonsterInfos);
}

std::optional<VxMonsterNetInfo> VxGameModeManager::PopFront(std::deque<VxMonsterNetInfo>& queue) {
    if (queue.empty()) return std::nullopt;
    std::optional<VxMonsterNetInfo> front(std::move(queue.front()));
    queue.pop_front();
    return front;
}
