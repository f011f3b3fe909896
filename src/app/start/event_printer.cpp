/*
 * Turns successive readings of the game's state into text lines by comparing each reading with the
 * one before it. Poll takes a View from Read and hands it to Observe, which prints scene, hunter
 * and stage changes itself and passes content modes to ObserveContent. Both reach PrintDrops when
 * a run ends well, and all output goes through Line. m_last holds the previous reading and is
 * replaced only at the end of Observe, so every comparison has to come before that.
 */
#include "app/start/event_printer.h"

#include <ostream>

#include "app/start/game_components.h"
#include "data/lang/lang_mgr.h"
#include "data/tables/item_tables.h"
#include "model/character_info.h"
#include "model/game_info.h"
#include "model/my.h"
#include "modes/game_mode_manager.h"
#include "modes/stage_mode.h"
#include "modes/world_boss_mode.h"

// std::endl flushes, so each line is out before the next frame runs. This is the one place that
// writes to m_out, which keeps m_count equal to the lines written.
void VxEventPrinter::Line(const std::string& text) {
    m_out << "event: " << text << std::endl;
    ++m_count;
}

void VxEventPrinter::Poll() {
    Observe(Read());
}

// Uses no member of the printer, so it can be static. Each object on the way is checked for null,
// and whatever cannot be read keeps the View's default, which Observe treats as nothing to tell.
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
    // The stage mode object can be there while another mode is running; its state and boss flag
    // count only when it is the current one.
    if (mode && modes->CurrentMode() == mode) {
        view.stageState = mode->CurrentState();
        view.boss = mode->IsCreatedBossMonster();
    }
    // An empty ContentName is the filter here: a mode reported as content is exactly one that
    // ContentName names.
    if (modes && !ContentName(modes->GetCurrentModeType()).empty()) {
        view.content = modes->GetCurrentModeType();
        if (const VxGameMode* current = modes->CurrentMode()) view.contentState = current->CurrentState();
        // The cast gives null for no mode or another kind of mode, and the damage then stays 0.
        if (const auto* boss = dynamic_cast<const VxWorldBossMode*>(modes->CurrentMode()))
            view.worldBossDamage = boss->AccumDamage();
    }
    view.stage = VxStageMode::CurrentStage();
    if (VxGameInfo* game = VxGameInfo::IfExists()) {
        view.rewards = game->AdventureRewardItems();
        view.rewardExp = game->AdventureRewardExp();
        // An entry without item data is skipped, because the item code is taken from that data.
        for (int k = 0; k < game->DropInfoCount(); ++k)
            if (const VxDropInfo* drop = game->GetDropItemInfoByOrder(k); drop && drop->m_data)
                view.drops.emplace_back(drop->m_data->Code, drop->m_amount);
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
    // Built after the update of m_runStage above, so a run entered in this reading is already
    // named right. Example: READY with stage 12 stores 12; if the stage then reads 13 while the
    // run goes on, the lines still say "stage 12".
    const std::string stage = "stage " + std::to_string(m_runStage);
    if (view.boss && !m_last.boss) Line(stage + " boss appeared");
    // Prints once per change of state, not once per frame. A state that comes and goes between two
    // readings is not seen.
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
                PrintDrops(stage, view);
                break;
            // Prints no result line of its own, only what the run gave.
            case VxGameModeState::TRANSITION_CLEAR:
                PrintRewards(view);
                PrintDrops(stage, view);
                break;
            default:
                break;
        }
    }
    // Must run before m_last is overwritten, since it compares the content mode and its state with
    // the previous reading.
    ObserveContent(view);
    // An empty scene name does not replace the remembered one, so the readings "A", "", "A" print
    // scene A once.
    const std::string scene = view.scene.empty() ? m_last.scene : view.scene;
    m_last = view;
    m_last.scene = scene;
}

// Joins items and experience with commas, for example "stage 12 rewards: Sword x2, 150 exp".
// Without items and with no positive experience it prints nothing.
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

std::string VxEventPrinter::ContentName(VxGameModeType type) {
    switch (type) {
        case VxGameModeType::GATEWAY:
            return "gateway";
        case VxGameModeType::TREASURE:
            return "treasure";
        case VxGameModeType::ELEMENT:
            return "element";
        case VxGameModeType::WOLRD_BOSS:
            return "world boss";
        case VxGameModeType::CHICKEN_WORLD:
            return "chicken world";
        case VxGameModeType::GUARDIAN_BRIDGE:
            return "guarded bridge";
        default:
            return std::string();
    }
}

void VxEventPrinter::ObserveContent(const View& view) {
    if (view.content == VxGameModeType::NONE) return;
    const std::string name = ContentName(view.content);
    if (view.content != m_last.content) Line(name + " entered");
    // Falls through when either the mode or its state has changed. A mode first seen already in
    // CLEAR therefore prints "entered" and "cleared" from the same reading, even if the mode
    // before it also ended in CLEAR.
    if (view.content == m_last.content && view.contentState == m_last.contentState) return;
    // The cast drops the fraction, so 1200.9 prints as 1200 rather than with the six decimals
    // std::to_string gives a double.
    const std::string score = view.content == VxGameModeType::WOLRD_BOSS
                                  ? ", damage " + std::to_string(static_cast<long long>(view.worldBossDamage))
                                  : std::string();
    switch (view.contentState) {
        case VxGameModeState::CLEAR:
            Line(name + " cleared" + score);
            PrintDrops(name, view);
            break;
        case VxGameModeState::FAIL:
            Line(name + " failed" + score);
            break;
        case VxGameModeState::GIVE_UP:
            Line(name + " given up");
            break;
        default:
            break;
    }
}

// The caller supplies the label, so stage runs and content runs share this: "stage 12" or
// "treasure" goes before " drops: ". Amounts lose their fraction as the damage score does.
void VxEventPrinter::PrintDrops(const std::string& run, const View& view) {
    std::string text;
    const VxLangMgr* lang = VxLangMgr::IfExists();
    for (const auto& [code, amount] : view.drops) {
        if (!text.empty()) text += ", ";
        std::string name = lang ? lang->GetItemText(code) : std::string();
        if (name.empty()) name = "item " + std::to_string(code);
        text += name + " x" + std::to_string(static_cast<long long>(amount));
    }
    if (!text.empty()) Line(run + " drops: " + text);
}
