#include "app/start/event_printer.h"

#include <ostream>

#include "app/start/game_components.h"
#include "model/character_info.h"
#include "model/game_info.h"
#include "model/my.h"
#include "modes/game_mode_manager.h"
#include "modes/stage_mode.h"

namespace {

const VxCharacterInfo* Character() {
    const VxMy* my = VxMy::IfExists();
    return my ? my->CharacterInfo() : nullptr;
}

}  // namespace

void VxEventPrinter::Line(const std::string& text) {
    m_out << "event: " << text << std::endl;
    ++m_count;
}

void VxEventPrinter::Poll() {
    const std::string scene = VxCurrentSceneName();
    if (!scene.empty() && scene != m_scene) {
        m_scene = scene;
        Line("scene " + scene);
    }

    const VxCharacterInfo* character = Character();
    if (character) {
        // A new hunter (created or selected) is named once; a level change of the same one is news.
        if (character->m_characterId != m_character) {
            m_character = character->m_characterId;
            m_level = character->GetLevel();
            Line("hunter " + character->m_nickname + " level " + std::to_string(m_level));
        } else if (character->GetLevel() != m_level) {
            m_level = character->GetLevel();
            Line("level " + std::to_string(m_level));
        }
    }
    PollStage();
}

void VxEventPrinter::PollStage() {
    const VxGameModeManager* modes = VxGameModeManager::IfExists();
    const VxStageMode* mode = modes ? modes->StageMode() : nullptr;
    const bool current = mode && modes->CurrentMode() == mode;
    const VxGameModeState state = current ? mode->CurrentState() : VxGameModeState::NONE;
    const bool boss = current && mode->IsCreatedBossMonster();
    const std::uint64_t stage = VxStageMode::CurrentStage();
    if (boss && !m_boss) Line("stage " + std::to_string(stage) + " boss appeared");
    m_boss = boss;
    if (state == m_stageState) return;
    m_stageState = state;
    const std::string name = "stage " + std::to_string(stage);
    switch (state) {
        case VxGameModeState::READY: Line(name + " entered"); break;
        case VxGameModeState::CLEAR: Line(name + " cleared"); break;
        case VxGameModeState::FAIL: Line(name + " failed"); break;
        case VxGameModeState::GIVE_UP: Line(name + " given up"); break;
        case VxGameModeState::TRANSITION:
            Line(name + " boss beaten");
            PrintRewards(stage);
            break;
        case VxGameModeState::TRANSITION_CLEAR: PrintRewards(stage); break;
        default: break;
    }
}

void VxEventPrinter::PrintRewards(std::uint64_t stage) {
    const VxGameInfo* game = VxGameInfo::IfExists();
    if (!game) return;
    std::string text;
    for (const VxGainedItemInfo& item : game->AdventureRewardItems()) {
        if (!text.empty()) text += ", ";
        text += "item " + std::to_string(item.m_itemCode) + " x" + std::to_string(item.m_amount);
    }
    if (game->AdventureRewardExp() > 0) {
        if (!text.empty()) text += ", ";
        text += std::to_string(game->AdventureRewardExp()) + " exp";
    }
    if (!text.empty()) Line("stage " + std::to_string(stage) + " rewards: " + text);
}
