// The dungeon flow answers (knock, enter, ready, leave, open, quick clear, pause) and the dungeon
// information pushes.
//
// Decisions:
// - A refused enter or leave answer never leaves a stage run stuck: when the stage mode is the current
//   mode and waits for that very answer (a transition for the enter, CLEAR, FAIL or GIVE_UP for the
//   leave), it starts again from READY for the current stage once the box is up; a refused portal
//   jump (a STAGE enter from PLAY) only brings the view back. A refusal in any other state (a
//   content's enter refused while the stage plays) leaves the run alone.
// - A refused ready or leave answer never leaves a content run stuck either: when the scene of that
//   kind is shown and its mode waits for that very answer (READY for the ready, CLEAR, FAIL or GIVE_UP
//   for the leave), the stage is entered, as the result window's close would. A refusal while the run
//   still plays (a stray request) leaves it alone.
// - The chicken world's result window counts down to the automatic re-challenge; should the chicken
//   world mode be gone by then, the stage is entered instead, so the player is never left in the run.
// - The i32 ids of treasure, chicken world and guarded bridge runs are kept in the dungeon state's
//   own accessors (TreasureId, ChickenWorldId, GuardianBridgeId), read by the modes too.
// - A FLASH leave answer is not left alone: its gained items go to the flash manager and the flash
//   result window shows them (the only answer that carries a flash run's rewards).
// - Without a main window the pause answer still opens or closes the pause window; the skill slots and
//   the play time, which live on the main window, are then left alone.
#include <string>
#include <typeinfo>
#include <vector>

#include "app/handling/dungeon_flow.h"
#include "app/handling/handler_util.h"
#include "app/handling/host_handlers.h"
#include "core/base/scene_manager.h"
#include "core/util/string_format.h"
#include "managers/contents_element_manager.h"
#include "managers/world_boss_manager.h"
#include "model/character_info.h"
#include "model/element_dungeon_info.h"
#include "model/game_info.h"
#include "model/my.h"
#include "modes/chicken_world_mode.h"
#include "modes/element_mode.h"
#include "modes/game_mode_manager.h"
#include "modes/gateway_mode.h"
#include "modes/guardian_bridge_mode.h"
#include "modes/stage_mode.h"
#include "modes/treasure_mode.h"
#include "modes/world_boss_mode.h"
#include "net/client/host_transactions.h"
#include "net/client/net.h"
#include "net/client/net_notice.h"
#include "presentation/sound_manager.h"
#include "ui/framework/gui.h"
#include "ui/main/master_window.h"
#include "ui/windows/auto_hunt_window.h"
#include "ui/windows/chicken_world_window.h"
#include "ui/windows/contents_result_window.h"
#include "ui/windows/dungeon_treasure_window.h"
#include "ui/windows/element_dungeon_info_window.h"
#include "ui/windows/element_dungeon_window.h"
#include "ui/windows/guardian_bridge_info_window.h"
#include "ui/windows/guardian_bridge_window.h"
#include "ui/windows/lobby_window.h"
#include "ui/windows/pause_window.h"
#include "ui/windows/world_boss_window.h"
#include "wire/messages/bodies.h"

namespace {

using Kind = VxDungeonType;
using State = VxGameModeState;

void Box(const std::string& text) {
    VxNetNotice::ShowBox(VxMessageBoxType::OK, text, {}, {});
}

using vx_handlers::CurrentCharacter;
using vx_handlers::FailureBox;
using vx_handlers::FormattedBox;
using vx_handlers::InMasterScene;
using vx_handlers::MasterWindow;
using vx_handlers::UpdateMasterNavi;
using vx_handlers::UpdateMasterWindowAndGoods;
VxElementDungeonInfo* DungeonState() {
    VxCharacterInfo* character = CurrentCharacter();
    return character ? &character->m_dungeonInfo : nullptr;
}
VxGameModeManager* Modes() {
    return VxGameModeManager::Instance();
}
VxStageMode* StageMode() {
    VxGameModeManager* modes = Modes();
    return modes ? modes->StageMode() : nullptr;
}
VxGui* Gui() {
    return VxGui::IfExists();
}
void PlayRewardChime() {
    if (VxSoundManager::Exists())
        VxSoundManager::Instance()->PlaySoundFx(VxDungeonFlow::REWARD_CHIME, 0.0f, false);
}
// The open window of a content, refreshed; false when it is not open.
template <class W>
bool RefreshIfOpen(W* window) {
    if (!window) return false;
    window->UpdateWindow();
    return true;
}

// A stage run that waits in one of the states for the refused answer starts again from READY.
void RecoverStage(std::initializer_list<State> waiting) {
    VxGameModeManager* modes = Modes();
    VxStageMode* stage = StageMode();
    if (!modes || !stage || modes->CurrentMode() != stage) return;
    for (State state : waiting)
        if (stage->CurrentState() == state) {
            stage->RecoverFromRefusal();
            return;
        }
}

// A content run of that kind that waits in one of the states for the refused answer goes back to the stage.
void LeaveRefusedContent(Kind kind, std::initializer_list<State> waiting) {
    const std::optional<VxSceneType> scene = VxDungeonFlow::SceneOf(kind);
    VxGameModeManager* modes = Modes();
    VxGameMode* mode = modes ? modes->CurrentMode() : nullptr;
    if (kind == Kind::STAGE || !scene || !mode || mode == StageMode() || !VxSceneManager::Exists() ||
        VxSceneManager::Instance()->GetCurrentSceneType() != *scene)
        return;
    for (State state : waiting)
        if (mode->CurrentState() == state) {
            VxNet::Instance()->REQ_ENTER_STAGE();
            return;
        }
}

void ShowEnterRefusal(const VxPkt_HS2C_DUNGEON_ENTER& body) {
    using R = VxPkt_HS2C_DUNGEON_ENTER::Result;
    const auto kind = static_cast<Kind>(body.m_dungeonType);
    const bool seasonal = kind == Kind::WORLD_BOSS || kind == Kind::GURDIAN_BRIDGE;
    if (body.Is(R::FAIL_BAN)) {
        Box(VxDungeonFlow::TEXT_BANNED);
    } else if (body.Is(R::FAIL_COST)) {
        if (kind == Kind::ARENA)
            Box(VxDungeonFlow::TEXT_ARENA_TICKET);
        else
            FailureBox(98);
    } else if (body.Is(R::FAIL_CONDITION)) {
        FailureBox(333);
    } else if (body.Is(R::FAIL_TIME)) {
        if (kind == Kind::ARENA)
            FormattedBox(VxDungeonFlow::TEXT_ARENA_SETTLING);
        else if (kind == Kind::FLASH)
            FormattedBox(VxDungeonFlow::TEXT_FLASH_SETTLING);
        else if (seasonal)
            FormattedBox(VxNetNotice::Text(334));
    } else if (body.Is(R::FAIL_DAY)) {
        if (seasonal) FailureBox(335);
    } else if (body.Is(R::FAIL_END_DUNGEON)) {
        if (seasonal) FailureBox(336);
    }
}

// The content result window of a leave or a quick clear: the answer's gains are kept by the content
// result manager, which the window reads, and the banner shows the success or failure.
VxContentsResultWindow* OpenContentsResult(const std::vector<VxGainedItemInfo>& gains, bool success) {
    if (VxContentsElementManager* held = VxContentsElementManager::Instance()) held->SetGetItems(gains);
    VxGui* gui = Gui();
    if (!gui) return nullptr;
    gui->CreateContentsResultWindow();
    VxContentsResultWindow* result = gui->ContentsResultWindow();
    if (!result) return nullptr;
    result->UpdateWindow();  // a window still open from an earlier run reads the new gains too
    result->SetResultText(success);
    return result;
}

// The chicken world's result closes by itself and the run is challenged again (or the stage entered).
void CountDownToAutoChallenge() {
    VxGui* gui = Gui();
    VxContentsResultWindow* result = gui ? gui->ContentsResultWindow() : nullptr;
    if (!result) return;
    result->SetAutoCloseTime(VxContentsResultWindow::AUTO_CHALLENGE_TIME, [] {
        VxGameModeManager* modes = VxGameModeManager::IfExists();
        if (VxChickenWorldMode* mode = modes ? modes->ChickenWorldMode() : nullptr)
            mode->AutoChallenge();
        else
            VxNet::Instance()->REQ_ENTER_STAGE();  // never left in the finished run
    });
}

}  // namespace

// ---- the dungeon flow ---------------------------------------------------------------------------------

std::optional<VxSceneType> VxDungeonFlow::SceneOf(VxDungeonType kind) {
    switch (kind) {
        case Kind::STAGE:
            return VxSceneType::MASTER;
        case Kind::WORLD_BOSS:
            return VxSceneType::WOLRD_BOSS;
        case Kind::GATEWAY:
            return VxSceneType::GATEWAY;
        case Kind::ELEMENT:
            return VxSceneType::ELEMENT;
        case Kind::TREASURE:
            return VxSceneType::TREASURE;
        case Kind::CHICKEN_WORLD:
            return VxSceneType::CHICKEN_WORLD;
        case Kind::GURDIAN_BRIDGE:
            return VxSceneType::GUARDIAN_BRIDGE;
        default:
            return std::nullopt;
    }
}

void VxDungeonFlow::StoreContentId(VxElementDungeonInfo& state, VxDungeonType kind, std::uint64_t id) {
    const auto low = static_cast<std::int32_t>(static_cast<std::uint32_t>(id & 0xFFFFFFFFull));
    switch (kind) {
        case Kind::WORLD_BOSS:
            state.m_worldBossStage = id;
            break;
        case Kind::GATEWAY:
            state.m_gatewayStage = id;
            break;
        case Kind::ELEMENT:
            state.m_elementStage = id;
            break;
        case Kind::TREASURE:
            state.TreasureId() = low;
            break;
        case Kind::CHICKEN_WORLD:
            state.ChickenWorldId() = low;
            break;
        case Kind::GURDIAN_BRIDGE:
            state.GuardianBridgeId() = low;
            break;
        default:
            break;
    }
}

void VxHostHandlers::OnHS2C_DUNGEON_KNOCK(const VxPkt_HS2C_DUNGEON_KNOCK& body) {
    using R = VxPkt_HS2C_DUNGEON_KNOCK::Result;
    const auto kind = static_cast<Kind>(body.m_dungeonType);
    if (!body.Is(R::SUCCESS)) {
        if (body.Is(R::FAIL_BAN))
            FailureBox(330);
        else if (body.Is(R::FAIL_CONDITION))
            FailureBox(332);
        else if (body.Is(R::FAIL_TIME) && (kind == Kind::WORLD_BOSS || kind == Kind::GURDIAN_BRIDGE))
            FailureBox(334);
        return;
    }
    VxGui* gui = Gui();
    switch (kind) {
        case Kind::STAGE: {
            VxElementDungeonInfo* state = DungeonState();
            VxNet::Instance()->REQ_ENTER_DUNGEON(Kind::STAGE, state ? state->m_stage : std::uint64_t{1});
            break;
        }
        case Kind::SUPPLY_DEPOT:
            // Straight to the queue: the main window's automatic boss switch stays as it is.
            VxTransaction::Create<VxTxnDungeonEnter>(static_cast<std::uint16_t>(Kind::SUPPLY_DEPOT),
                                                     std::uint64_t{0});
            break;
        case Kind::WORLD_BOSS:
            if (gui && !RefreshIfOpen(gui->WorldBossWindow())) gui->CreateWorldBossWindow();
            break;
        case Kind::ELEMENT:
            if (gui && !RefreshIfOpen(gui->ElementDungeonWindow())) gui->CreateElementDungeonWindow();
            break;
        case Kind::TREASURE:
            if (gui && !RefreshIfOpen(gui->DungeonTreasureWindow())) gui->CreateDungeonTreasureWindow();
            break;
        case Kind::CHICKEN_WORLD:
            if (gui && !RefreshIfOpen(gui->ChickenWorldWindow())) gui->CreateChickenWorldWindow();
            break;
        case Kind::GURDIAN_BRIDGE:
            if (gui && !RefreshIfOpen(gui->GuardianBridgeWindow())) gui->CreateGuardianBridgeWindow();
            break;
        case Kind::GATEWAY:
            if (gui) gui->CreateGatewayWindow();  // the open one when there is one; no refresh
            break;
        default:
            break;
    }
}

void VxHostHandlers::OnHS2C_DUNGEON_READY(const VxPkt_HS2C_DUNGEON_READY& body) {
    using R = VxPkt_HS2C_DUNGEON_READY::Result;
    const auto kind = static_cast<Kind>(body.m_dungeonType);
    if (!body.Is(R::SUCCESS)) {
        if (kind == Kind::STAGE)
            RecoverStage({State::READY});
        else
            LeaveRefusedContent(kind, {State::READY});
        return;
    }
    VxGameModeManager* modes = Modes();
    if (!modes) return;
    switch (kind) {
        case Kind::STAGE:
            if (VxStageMode* mode = modes->StageMode()) mode->StartBattle();
            break;
        case Kind::WORLD_BOSS:
            if (VxWorldBossMode* mode = modes->WorldBossMode()) mode->StartBattle();
            break;
        case Kind::GATEWAY:
            if (VxGatewayMode* mode = modes->GatewayMode()) mode->StartBattle();
            break;
        case Kind::ELEMENT:
            if (VxElementMode* mode = modes->ElementMode()) mode->StartBattle();
            break;
        case Kind::TREASURE:
            if (VxTreasureMode* mode = modes->TreasureMode()) mode->StartBattle();
            break;
        case Kind::CHICKEN_WORLD:
            if (VxChickenWorldMode* mode = modes->ChickenWorldMode()) mode->StartBattle();
            break;
        case Kind::GURDIAN_BRIDGE:
            if (VxGuardianBridgeMode* mode = modes->GuardianBridgeMode()) mode->StartBattle();
            break;
        default:
            break;
    }
}

void VxHostHandlers::OnHS2C_DUNGEON_ENTER(const VxPkt_HS2C_DUNGEON_ENTER& body) {
    using R = VxPkt_HS2C_DUNGEON_ENTER::Result;
    const auto kind = static_cast<Kind>(body.m_dungeonType);
    if (!body.Is(R::SUCCESS)) {
        ShowEnterRefusal(body);
        if (kind == Kind::STAGE)
            RecoverStage({State::TRANSITION, State::TRANSITION_CLEAR, State::TRANSITION_FAIL, State::PLAY});
        return;
    }
    VxElementDungeonInfo* state = DungeonState();
    VxGameInfo* game = VxGameInfo::Instance();
    if (state) state->m_currentDungeon = kind;
    if (game) {
        game->ClearHuntingMonsterId();
        game->ClearBattleDetailLog();
    }

    if (kind == Kind::STAGE) {
        if (game) game->m_canEnterDungeon = true;
        if (state) state->m_stage = body.m_dungeonId;
        if (InMasterScene()) {
            if (VxStageMode* stage = StageMode()) stage->SetNextState(State::NEXT, true);
        } else {
            VxNetNotice::ChangeScene(VxSceneType::MASTER);
        }
        return;
    }
    if (kind == Kind::SUPPLY_DEPOT) {
        if (VxGui* gui = Gui()) gui->CreateAutoHuntWindow();
        return;
    }
    const std::optional<VxSceneType> scene = VxDungeonFlow::SceneOf(kind);
    if (!scene) return;  // ARENA, FLASH, ARCADE and the rest: the common steps only

    if (VxGameModeManager* modes = Modes()) modes->UpdateAllMonsterInfo();
    if (VxStageMode* stage = StageMode()) stage->StopStageRoutines();
    VxGui* gui = Gui();
    if (kind == Kind::ELEMENT && gui) {
        gui->PopWindow(typeid(VxElementDungeonInfoWindow));
        if (VxElementDungeonWindow* lobby = gui->ElementDungeonWindow()) lobby->UpdateTicket();
    } else if (kind == Kind::GURDIAN_BRIDGE && gui) {
        gui->PopWindow(typeid(VxGuardianBridgeInfoWindow));
    }
    if (state) VxDungeonFlow::StoreContentId(*state, kind, body.m_dungeonId);
    VxNetNotice::ChangeScene(*scene);
}

void VxHostHandlers::OnHS2C_DUNGEON_LEAVE(const VxPkt_HS2C_DUNGEON_LEAVE& body) {
    using R = VxPkt_HS2C_DUNGEON_LEAVE::Result;
    if (!body.Is(R::SUCCESS)) {
        RecoverStage({State::CLEAR, State::FAIL, State::GIVE_UP});
        LeaveRefusedContent(static_cast<Kind>(body.m_resultInfo.m_dungeonType),
                            {State::CLEAR, State::FAIL, State::GIVE_UP});
        return;
    }
    VxGameInfo* game = VxGameInfo::Instance();
    if (game) {
        game->ClearHuntingMonsterId();
        for (const VxGainedItemInfo& item : body.m_getItems) game->AddAdventureRewardItem(item);
    }
    const auto kind = static_cast<Kind>(body.m_resultInfo.m_dungeonType);
    if (body.m_resultInfo.m_dungeonType > static_cast<std::uint16_t>(Kind::GURDIAN_BRIDGE)) return;
    const auto result = static_cast<VxBattleResult>(body.m_resultInfo.m_key.m_battleResult);
    const bool victory = result == VxBattleResult::VICTORY;
    VxGui* gui = Gui();

    switch (kind) {
        case Kind::STAGE: {
            if (game) game->m_canEnterDungeon = false;
            VxStageMode* stage = StageMode();
            VxCharacterInfo* character = CurrentCharacter();
            const VxDungeonFlow::StageLeave step = VxDungeonFlow::StageLeaveOf(result);
            if (stage) stage->SetNextState(step.next, false);
            if (character) {
                if (step.addClear)
                    character->AddStageClearCount();
                else
                    character->ResetStageClearCount();
            }
            if (victory && body.m_resultInfo.m_key.m_dungeonId == VxDungeonFlow::REVIEW_STAGE && gui)
                gui->CreateReviewWindow();
            UpdateMasterNavi();
            break;
        }
        case Kind::SUPPLY_DEPOT:
            if (game) game->ClearAutoHuntingItem();
            if (gui) gui->PopWindow(typeid(VxAutoHuntWindow));
            if (VxMasterWindow* master = MasterWindow()) {
                master->UpdateWindow();
                master->UpdateNavi();
            }
            PlayRewardChime();
            break;
        case Kind::WORLD_BOSS:
            // The season reward is taken with the run; the result window shows the run's rewards and
            // its close enters the stage again.
            if (VxWorldBossManager* boss = VxWorldBossManager::Instance()) {
                boss->ClearAllWorldBossRewardInfo();
                boss->SetWorldBossGetItems(body.m_getItems);
            }
            if (VxGameModeManager* modes = Modes())
                if (VxWorldBossMode* mode = modes->WorldBossMode()) mode->ShowWorldBossResult();
            if (gui) RefreshIfOpen(gui->WorldBossWindow());
            break;
        case Kind::GATEWAY:
            PlayRewardChime();
            OpenContentsResult(body.m_getItems, victory);
            if (victory && gui) gui->CreatePromotionFxWindow();
            if (gui) gui->UpdateAllWindow();
            break;
        case Kind::ELEMENT:
            if (victory)
                OpenContentsResult(body.m_getItems, victory);
            else
                VxNet::Instance()->REQ_ENTER_STAGE();
            UpdateMasterNavi();
            if (gui) {
                RefreshIfOpen(gui->ElementDungeonWindow());
                if (VxElementDungeonInfoWindow* card = gui->ElementDungeonInfoWindow()) card->UpdateTicket();
            }
            break;
        case Kind::TREASURE:
            OpenContentsResult(body.m_getItems, victory);
            UpdateMasterNavi();
            if (gui) RefreshIfOpen(gui->DungeonTreasureWindow());
            break;
        case Kind::CHICKEN_WORLD:
            OpenContentsResult(body.m_getItems, victory);
            CountDownToAutoChallenge();
            UpdateMasterNavi();
            if (gui) RefreshIfOpen(gui->ChickenWorldWindow());
            break;
        case Kind::GURDIAN_BRIDGE:
            OpenContentsResult(body.m_getItems, victory);
            if (gui) RefreshIfOpen(gui->GuardianBridgeWindow());
            break;
        case Kind::FLASH:
            ShowFlashResult(body.m_getItems);
            break;
        default:
            break;
    }
}

void VxHostHandlers::OnHS2C_DUNGEON_QUICK_CLEAR(const VxPkt_HS2C_DUNGEON_QUICK_CLEAR& body) {
    using R = VxPkt_HS2C_DUNGEON_QUICK_CLEAR::Result;
    if (body.Is(R::FAIL_COST)) {
        Box(VxDungeonFlow::TEXT_NO_STAMINA);
        return;
    }
    if (body.Is(R::FULL_INVENTORY)) {
        Box(VxDungeonFlow::TEXT_BAG_FULL);
        return;
    }
    if (!body.Is(R::SUCCESS)) return;
    if (VxGameInfo* game = VxGameInfo::Instance())
        for (const VxGainedItemInfo& item : body.m_getItems) game->AddQuickClearRewardItem(item);
    UpdateMasterNavi();
    PlayRewardChime();
    const auto kind = static_cast<Kind>(body.m_resultInfo.m_dungeonType);
    if (kind != Kind::ELEMENT && kind != Kind::TREASURE) return;
    if (VxContentsResultWindow* result = OpenContentsResult(body.m_getItems, true))
        result->SetIsQuickClear(true);
    VxGui* gui = Gui();
    if (!gui) return;
    if (kind == Kind::ELEMENT) {
        UpdateMasterNavi();
        RefreshIfOpen(gui->ElementDungeonWindow());
        if (VxElementDungeonInfoWindow* card = gui->ElementDungeonInfoWindow()) card->UpdateTicket();
    } else if (VxDungeonTreasureWindow* treasure = gui->DungeonTreasureWindow()) {
        treasure->UpdateTicket();
    }
}

void VxHostHandlers::OnHS2C_DUNGEON_OPEN(const VxPkt_HS2C_DUNGEON_OPEN& body) {
    using R = VxPkt_HS2C_DUNGEON_OPEN::Result;
    if (body.Is(R::ALREADY_OPEN)) {
        FailureBox(337);
    } else if (body.Is(R::SUCCESS)) {
        if (VxGui* gui = Gui()) RefreshIfOpen(gui->LobbyWindow());
    }
}

void VxHostHandlers::OnHS2C_DUNGEON_PAUSE_PLAY(const VxPkt_HS2C_DUNGEON_PAUSE_PLAY& body) {
    using R = VxPkt_HS2C_DUNGEON_PAUSE_PLAY::Result;
    if (!body.Is(R::SUCCESS)) return;
    VxGui* gui = Gui();
    VxMasterWindow* master = MasterWindow();
    if (body.m_isPause) {
        if (gui) {
            gui->CreatePauseWindow();
            if (VxPauseWindow* pause = gui->PauseWindow()) {
                const VxGameModeManager* modes = Modes();
                pause->SetCurrentDungeonType(modes ? modes->GetCurrentDungeonType() : Kind::STAGE);
            }
        }
    } else {
        if (gui) gui->PopWindow(typeid(VxPauseWindow));  // its Release gives the time scale back
        if (master) {
            master->UpdateMainSkillSlot();
            master->UpdateSkillSlot();
        }
    }
    if (master) master->SetPlayTime(static_cast<float>(body.m_playTime));
}

VxDungeonFlow::StageLeave VxDungeonFlow::StageLeaveOf(VxBattleResult result) {
    if (result == VxBattleResult::VICTORY) return {State::TRANSITION, false};
    if (result == VxBattleResult::CLEAR) return {State::TRANSITION_CLEAR, true};
    return {State::TRANSITION_FAIL, false};
}

// ---- dungeon information pushes -------------------------------------------------------------------------

void VxHostHandlers::OnHS2C_DUNGEON_STAGE_INFO(const VxPkt_HS2C_DUNGEON_STAGE_INFO& body) {
    VxElementDungeonInfo* state = DungeonState();
    if (!state) return;
    state->m_stage = body.m_currentStage;
    state->m_topStage = body.m_topStage;
}

void VxHostHandlers::OnHS2C_DUNGEON_SUPPLY_DEPOT_REWARD_TIME(
    const VxPkt_HS2C_DUNGEON_SUPPLY_DEPOT_REWARD_TIME& body) {
    if (VxGameInfo* game = VxGameInfo::Instance())
        game->SetAutoHuntingTime(static_cast<double>(body.m_rewardTime));
}

void VxHostHandlers::OnHS2C_DUNGEON_SUPPLY_DEPOT_REWARD_ITEMS(
    const VxPkt_HS2C_DUNGEON_SUPPLY_DEPOT_REWARD_ITEMS& body) {
    VxGameInfo* game = VxGameInfo::Instance();
    if (!game) return;
    for (const VxAutoHuntItemInfo& record : body.m_itemInfos) game->AddAutoHuntingRewardItem(record);
    UpdateMasterWindowAndGoods();
}

void VxHostHandlers::OnHS2C_DUNGEON_SUPPLY_DEPOT_REWARD_ITEMS_VIRTUAL_CURRENCY(
    const VxPkt_HS2C_DUNGEON_SUPPLY_DEPOT_REWARD_ITEMS_VIRTUAL_CURRENCY& body) {
    VxGameInfo* game = VxGameInfo::Instance();
    if (!game) return;
    for (const VxAutoHuntCurrencyInfo& record : body.m_currencyInfos)
        game->AddAutoHuntingRewardVirtualCurrency(record);
    UpdateMasterWindowAndGoods();
}

void VxHostHandlers::OnHS2C_DUNGEON_ARCADE_INFOS(const VxPkt_HS2C_DUNGEON_ARCADE_INFOS& body) {
    VxElementDungeonInfo* state = DungeonState();
    if (!state) return;
    for (const VxArcadeDungeonInfo& record : body.m_arcadeInfos) state->SetArcadeInfo(record);
}

void VxHostHandlers::OnHS2C_DUNGEON_ELEMENT_INFOS(const VxPkt_HS2C_DUNGEON_ELEMENT_INFOS& body) {
    VxElementDungeonInfo* state = DungeonState();
    if (!state) return;
    for (const VxElementDungeonNetInfo& record : body.m_elementInfos) state->SetElementInfo(record);
}

void VxHostHandlers::OnHS2C_DUNGEON_ELEMENT_OPEN_INFOS(const VxPkt_HS2C_DUNGEON_ELEMENT_OPEN_INFOS& body) {
    VxElementDungeonInfo* state = DungeonState();
    if (!state) return;
    state->ClearOpenedElements();
    for (std::int32_t id : body.m_openElements) state->AddOpenedElement(id);
}

void VxHostHandlers::OnHS2C_DUNGEON_TREASURE_INFOS(const VxPkt_HS2C_DUNGEON_TREASURE_INFOS& body) {
    if (VxElementDungeonInfo* state = DungeonState()) state->m_treasureValue = body.m_treasureInfo.m_value;
    if (VxGui* gui = Gui()) RefreshIfOpen(gui->DungeonTreasureWindow());
}

void VxHostHandlers::OnHS2C_DUNGEON_WORLD_BOSS_PERSONAL_INFOS(
    const VxPkt_HS2C_DUNGEON_WORLD_BOSS_PERSONAL_INFOS& body) {
    if (VxElementDungeonInfo* state = DungeonState()) state->SetWorldBossPersonalInfo(body.m_personalInfo);
}

void VxHostHandlers::OnHS2C_DUNGEON_WORLD_BOSS_SEASON_INFOS(
    const VxPkt_HS2C_DUNGEON_WORLD_BOSS_SEASON_INFOS& body) {
    if (VxElementDungeonInfo* state = DungeonState()) state->SetWorldBossSeasonInfo(body.m_seasonInfo);
}

void VxHostHandlers::OnHS2C_DUNGEON_WORLD_BOSS_ATTACK_INFOS(
    const VxPkt_HS2C_DUNGEON_WORLD_BOSS_ATTACK_INFOS& body) {
    VxGameModeManager* modes = Modes();
    if (VxWorldBossMode* mode = modes ? modes->WorldBossMode() : nullptr)
        mode->SetAttackInfos(body.m_attackInfos);
}

void VxHostHandlers::OnHS2C_DUNGEON_GUARDIAN_BRIDGE_INFO(
    const VxPkt_HS2C_DUNGEON_GUARDIAN_BRIDGE_INFO& body) {
    if (VxElementDungeonInfo* state = DungeonState())
        state->m_guardianBridgeValue = body.m_bridgeInfo.m_value;
}

void VxHostHandlers::OnHS2C_DUNGEON_STAGE_SEASON_INFOS(const VxPkt_HS2C_DUNGEON_STAGE_SEASON_INFOS& body) {
    if (VxGameInfo* game = VxGameInfo::Instance())
        game->SetStageSeasonInfo(std::make_shared<VxStageSeasonInfo>(body.m_seasonInfo));
}
