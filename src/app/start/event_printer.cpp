#include "app/start/event_printer.h"

#include <ostream>

#include "app/start/game_components.h"
#include "data/lang/lang_mgr.h"
#include "model/character_info.h"
#include "model/game_info.h"
#include "model/my.h"
#include "modes/game_mode_manager.h"
#include "modes/stage_mode.h"

void VxEventPrinter::Line(const std::string& text) {
    m_out << "event: " << text << std::endl;
    ++m_count;
}

void VxEventPrinter::Poll() {
    Observe(Read());
}

VxEventPrinter::View VxEventPrinter::Read() {
    View view;
    view.scene = VxCurrentSceneName();
    const VxMy* my = VxMy::IfExists();
    if (const VxCharacterInfo* character = my ? my->CharacterInfo() : nullptr) {
        view.characterId = character->m_characterId;
        view.nickname = character->m_nickname;
        view.level = character->GetLevel();
    }
    const VxGameModeManager* modes = VxGameModeManager::IfExists();
    const VxStageMode* mode = modes ? modes->StageMode() : nullptr;
    if (mode && modes->CurrentMode() == mode) {
        view.stageState = mode->CurrentState();
        view.boss = mode->IsCreatedBossMonster();
    }
    view.stage = VxStageMode::CurrentStage();
    if (const VxGameInfo* game = VxGameInfo::IfExists()) {
        view.rewards = game->AdventureRewardItems();
        view.rewardExp = game->AdventureRewardExp();
    }
    return view;
}

void VxEventPrinter::Observe(const View& view) {
    if (!view.scene.empty() && view.scene != m_last.scene) Line("scene " + view.scene);
    // A new hunter (created or selected) is named once; a level change of the same one is news.
    if (view.characterId != 0 && view.characterId != m_last.characterId)
        Line("hunter " + view.nickname + " level " + std::to_string(view.level));
    else if (view.characterId != 0 && view.level != m_last.level)
        Line("level " + std::to_string(view.level));

    // A run is named by the stage it entered: the boss call already sets the stage the win leads to.
    if ((view.stageState == VxGameModeState::READY && view.stageState != m_last.stageState) ||
        m_runStage == 0)
        m_runStage = view.stage;
    const std::string stage = "stage " + std::to_string(m_runStage);
    if (view.boss && !m_last.boss) Line(stage + " boss appeared");
    if (view.stageState != m_last.stageState) {
        switch (view.stageState) {
            case VxGameModeState::READY:
                Line(stage + " entered");
                break;
            case VxGameModeState::CLEAR:
                // A boss run's end is its win ("boss beaten"), printed with the transition.
                if (!view.boss) Line(stage + " cleared");
                break;
            case VxGameModeState::FAIL:
                Line(stage + " failed");
                break;
            case VxGameModeState::GIVE_UP:
                Line(stage + " given up");
                break;
            case VxGameModeState::TRANSITION:
                Line(stage + " boss beaten");
                PrintRewards(view);
                break;
            case VxGameModeState::TRANSITION_CLEAR:
                PrintRewards(view);
                break;
            default:
                break;
        }
    }
    const std::string scene = view.scene.empty() ? m_last.scene : view.scene;
    m_last = view;
    m_last.scene = scene;
}

void VxEventPrinter::PrintRewards(const View& view) {
    std::string text;
    for (const VxGainedItemInfo& item : view.rewards) {
        if (!text.empty()) text += ", ";
        // The item's name in the player's language; its code where the language tables have none.
        const VxLangMgr* lang = VxLangMgr::IfExists();
        std::string name = lang ? lang->GetItemText(item.m_itemCode) : std::string();
        if (name.empty()) name = "item " + std::to_string(item.m_itemCode);
        text += name + " x" + std::to_string(item.m_amount);
    }
    if (view.rewardExp > 0) {
        if (!text.empty()) text += ", ";
        text += std::to_string(view.rewardExp) + " exp";
    }
    if (!text.empty()) Line("stage " + std::to_string(m_runStage) + " rewards: " + text);
}
