// The client as vxclient --offline runs it (boot scene, real window manager, the offline switch
// installed after the game's component list), with its preferences in a file of the test's temporary
// data folder: the title signs a guest in and offers the start button without a server, a player
// without a save is created and reaches the standby scene, the stage is entered and a stage reward
// lands and is kept, and a second start of the client finds the save.
#include "app/offline/offline_play.h"
#if VX_DEVELOPMENT_TOOLS
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <sstream>
#include <string>

#include "../scenes/client_flow_fixture.h"
#include "app/scenes/title_scene.h"
#include "app/start/app.h"
#include "core/base/scene_manager.h"
#include "core/base/setting_manager.h"
#include "data/lang/lang_label.h"
#include "data/reader/data_manager.h"
#include "data/tables/dungeon_tables.h"
#include "data/tables/item_tables.h"
#include "devtools/test_manager.h"
#include "engine/prefs.h"
#include "engine/scene.h"
#include "engine/ui/controls.h"
#include "engine/ui/driver.h"
#include "engine/ui/label.h"
#include "guide/io_system.h"
#include "managers/guardian_bridge_manager.h"
#include "model/character_info.h"
#include "model/game_info.h"
#include "model/item_info.h"
#include "model/my.h"
#include "modes/game_mode_manager.h"
#include "modes/stage_mode.h"
#include "net/client/agent_net.h"
#include "net/client/front_net.h"
#include "net/client/host_net.h"
#include "net/client/host_transactions.h"
#include "net/client/net.h"
#include "net/client/transaction_queue.h"
#include "ui/framework/gui.h"
#include "ui/main/master_window.h"
#include "ui/windows/chicken_world_window.h"
#include "ui/windows/contents_result_window.h"
#include "ui/windows/create_window.h"
#include "ui/windows/dungeon_treasure_window.h"
#include "ui/windows/element_dungeon_info_window.h"
#include "ui/windows/element_dungeon_window.h"
#include "ui/windows/gateway_window.h"
#include "ui/windows/guardian_bridge_window.h"
#include "ui/windows/world_boss_result_window.h"
#include "ui/windows/world_boss_window.h"

namespace {

constexpr const char* kNickname = "Offline7";

// The client flow's fixture (the real client, the queue reset around each test), without its peers.
class OfflinePlayTest : public vxflow::ClientFlowTest {
protected:
    // The save goes to the fixture's temporary data folder, and survives a restart of the engine.
    void Configure(engine::EngineConfig& config) override {
        vxtest::AppFixture::Configure(config);
        config.prefs = engine::EngineConfig::PrefsKind::File;
    }
    // As vxclient --offline: the switch after the game's component list.
    void RegisterComponents(engine::Registry& registry) override {
        vxtest::AppFixture::RegisterComponents(registry);
        VxOfflinePlay::Install(startingPlayer);
    }
    std::string startingPlayer;  // vxclient --offline-player; empty: --offline
    // No connection of the facade ever left its first state: nothing tried a socket.
    static void ExpectNoConnection() {
        VxNet* net = VxNet::Instance();
        ASSERT_NE(net, nullptr);
        EXPECT_EQ(net->m_agentNet->Fsm().CurrentState(), VxConnectionState::WAIT);
        EXPECT_EQ(net->m_frontNet->Fsm().CurrentState(), VxConnectionState::WAIT);
        EXPECT_EQ(net->m_hostNet->Fsm().CurrentState(), VxConnectionState::WAIT);
        EXPECT_EQ(VxTransactionQueue::Instance().Count(), 0) << "every request was answered offline";
    }

    // Start-up to the title's waiting step with the log-in method stored: NONE (signed out: the
    // development guest button) or GUEST (a guest before: the title signs in at once).
    void StartToWaiting(VxLoginMethod stored) {
        ASSERT_GE(RunUntil([] { return VxApp::Instance() && VxApp::Instance()->IsStarted(); }, 400), 0);
        VxSettingManager::Instance()->SetLoginMethod(stored);
        if (stored == VxLoginMethod::NONE) {
            ASSERT_GE(RunUntil([] { return TitleIn(VxTitleState::LOGIN_METHOD); }, 2000), 0)
                << "the agent's step did not answer offline";
            ASSERT_TRUE(ClickWhenTouchable("btn_guest_login"));
        }
        ASSERT_GE(RunUntil([] { return TitleIn(VxTitleState::WAITING); }, 2000), 0)
            << "the front log-in did not answer offline";
    }

    // A first start: guest, start, creation with a typed nickname, then the standby scene.
    void CreatePlayerToStandby() {
        ASSERT_NO_FATAL_FAILURE(StartToWaiting(VxLoginMethod::NONE));
        ASSERT_NO_FATAL_FAILURE(CreateFromWaiting());
    }
    void CreateFromWaiting() {
        ASSERT_TRUE(ClickWhenTouchable("btn_start"));
        ASSERT_GE(RunUntil([] { return SceneIs(VxSceneType::CREATE); }, 2000), 0)
            << "no save must lead to CREATE";
        ASSERT_NO_FATAL_FAILURE(TypeNameAndCreate(kNickname));
        ASSERT_GE(
            RunUntil([] { return SceneIs(VxSceneType::STANDBY) || SceneIs(VxSceneType::MASTER); }, 2000), 0)
            << "the creation did not lead on to STANDBY";
    }

    // The standby knock and the stage entry answered: the main scene runs the stage.
    static VxStageMode* Stage() {
        return VxGameModeManager::Exists() ? VxGameModeManager::Instance()->StageMode() : nullptr;
    }
    void EnterStageToPlay() {
        ASSERT_GE(RunUntil([] { return SceneIs(VxSceneType::MASTER); }, 3000), 0)
            << "the stage was never entered";
        ASSERT_GE(RunUntil([] { return Stage() && Stage()->CurrentState() == VxGameModeState::PLAY; }, 3000),
                  0)
            << "the ready answer did not start the run";
    }

    static std::int32_t GoldCode() {
        const VxItemData* row = VxDataManager::Instance()->GetItemDataByString(VxMy::GOODS_GOLD);
        return row ? row->Code : 0;
    }
    static double OwnedGold() {
        VxCharacterInfo* character = VxMy::Instance()->CharacterInfo();
        const auto gold = character ? character->GetItemByCode(GoldCode()) : nullptr;
        return gold ? static_cast<double>(gold->GetConfirmedAmount()) : -1;
    }

    // The run ends in victory with 250 gold in the drop list, as the stage mode reports it.
    void WinARunWith250Gold() {
        VxGameInfo* game = VxGameInfo::Instance();
        const VxItemData* gold = VxDataManager::Instance()->GetItemDataByString(VxMy::GOODS_GOLD);
        ASSERT_NE(gold, nullptr);
        game->ClearDropInfo();
        game->AddDropInfo(gold, 250);
        VxStageMode::Requests().leave(VxBattleResult::VICTORY, Stage()->CurrentStage());
        Step(1);
    }
};

TEST_F(OfflinePlayTest, WithoutASaveTheTitleGoesThroughCreationToStandbyWithoutAServer) {
    ASSERT_NO_FATAL_FAILURE(StartToWaiting(VxLoginMethod::NONE));
    // The offline server list: one server, selected, so the start button shows at once.
    EXPECT_EQ(VxGameInfo::Instance()->GetSelectedServerID(), 1);
    EXPECT_FALSE(engine::Prefs::HasKey(VxIOSystem::KEY_SINGLE_GAME_DATA));
    ASSERT_NO_FATAL_FAILURE(CreateFromWaiting());

    // The starting player: account 1, character 1 selected, level 1, the typed nickname, the goods
    // held at 0; and the save is written.
    VxMy* my = VxMy::Instance();
    EXPECT_EQ(my->m_myInfo.m_accountId, 1u);
    EXPECT_EQ(my->m_myInfo.m_selectedCharacterId, 1u);
    ASSERT_EQ(my->GetCharacterCount(), 1);
    VxCharacterInfo* character = my->CharacterInfo();
    ASSERT_NE(character, nullptr);
    EXPECT_EQ(character->m_characterId, 1u);
    EXPECT_EQ(character->m_nickname, kNickname);
    EXPECT_EQ(character->GetLevel(), 1);
    EXPECT_EQ(OwnedGold(), 0);
    EXPECT_TRUE(engine::Prefs::HasKey(VxIOSystem::KEY_SINGLE_GAME_DATA));
    const auto& history = VxSceneManager::Instance()->History();
    EXPECT_NE(std::find(history.begin(), history.end(), VxSceneType::STANDBY), history.end());
    ASSERT_NO_FATAL_FAILURE(ExpectNoConnection());
    EXPECT_TRUE(LoggedErrors().empty());
}

TEST_F(OfflinePlayTest, TheStageIsEnteredAndAStageRewardIsGrantedSavedAndMovesTheStageOn) {
    ASSERT_NO_FATAL_FAILURE(CreatePlayerToStandby());
    ASSERT_NO_FATAL_FAILURE(EnterStageToPlay());
    // A new player names no stage: the entry answer enters stage 1.
    EXPECT_EQ(VxMy::Instance()->CharacterInfo()->m_dungeonInfo.m_stage, 1u);
    EXPECT_EQ(VxMy::Instance()->CharacterInfo()->m_dungeonInfo.m_currentDungeon, VxDungeonType::STAGE);
    // The entry pushed the stage's monster list: five records, the last one the boss's; each drops
    // 25 gold (code 4) and 10 experience (code 5) on stage 1.
    const auto& boss = VxGameModeManager::Instance()->GetStageBossMonsterInfo();
    ASSERT_TRUE(boss.has_value()) << "no monster list with the stage entry";
    EXPECT_EQ(boss->m_uniqueId, 5u);
    ASSERT_EQ(boss->m_drops.size(), 2u);
    EXPECT_EQ(boss->m_drops[0].m_itemCode, 4u);
    EXPECT_EQ(boss->m_drops[0].m_amount, 25);
    EXPECT_EQ(boss->m_drops[1].m_itemCode, 5u);
    EXPECT_EQ(boss->m_drops[1].m_amount, 10);
    EXPECT_LE(VxGameModeManager::Instance()->GetCountStageMonsterInfo(), 4);

    ASSERT_NO_FATAL_FAILURE(WinARunWith250Gold());
    // The reward packet ran on the imitation's tick: the gold from 0 to 250, the drop list emptied,
    // the stage mode on to TRANSITION (VICTORY), and the save holds the new amount.
    EXPECT_EQ(OwnedGold(), 250);
    EXPECT_EQ(VxGameInfo::Instance()->DropInfoCount(), 0);
    EXPECT_TRUE(Stage()->NextState() == VxGameModeState::TRANSITION ||
                Stage()->CurrentState() == VxGameModeState::TRANSITION)
        << ToString(Stage()->CurrentState());
    std::string why;
    const auto saved =
        VxIOSystem::AccountFromText(engine::Prefs::GetString(VxIOSystem::KEY_SINGLE_GAME_DATA), why);
    ASSERT_TRUE(saved) << why;
    ASSERT_EQ(saved->m_characterInfos.size(), 1u);
    const auto savedGold = saved->m_characterInfos[0]->GetItemByCode(GoldCode());
    ASSERT_NE(savedGold, nullptr);
    EXPECT_EQ(static_cast<double>(savedGold->GetConfirmedAmount()), 250);

    // The transition's entry is answered in place: the next run starts in the same main scene.
    const std::size_t scenes = VxSceneManager::Instance()->History().size();
    ASSERT_GE(RunUntil([] { return Stage()->CurrentState() == VxGameModeState::PLAY; }, 3000), 0)
        << "the next run did not start";
    EXPECT_EQ(VxSceneManager::Instance()->History().size(), scenes) << "no second scene change";
    ASSERT_NO_FATAL_FAILURE(ExpectNoConnection());
    EXPECT_TRUE(LoggedErrors().empty());
}

// The texts a person reads on the way through every mode: the main window's tabs, the contents tab
// and, from its entries as a person clicks them, each lobby with its information and result windows,
// with a player in the middle of the game (tickets, a top stage past every lock, element floors
// cleared, running seasons). A shown label fails on an unfilled placeholder ("{0}", "{1:n0}"), and on
// an empty text where its template keys a language text or where the window's own description gives
// it one (the labels named per window).
class ShownTextsTest : public OfflinePlayTest {
protected:
    // "{N}" or "{N:format}" somewhere in the text.
    static bool HasPlaceholder(const std::string& text) {
        for (std::size_t at = text.find('{'); at != std::string::npos; at = text.find('{', at + 1)) {
            std::size_t end = at + 1;
            while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
            if (end > at + 1 && end < text.size() && (text[end] == '}' || text[end] == ':')) return true;
        }
        return false;
    }
    void ExpectFilled(engine::GameObject* root, const std::string& where,
                      std::initializer_list<const char*> described = {}) {
        ASSERT_NE(root, nullptr) << where << " is not open";
        int shown = 0;
        for (engine::ui::Label* label : root->GetComponentsInChildren<engine::ui::Label>(false)) {
            const engine::GameObject& object = label->gameObject();
            if (!object.activeInHierarchy()) continue;
            ++shown;
            const std::string path = engine::ui::ObjectPath(object);
            EXPECT_FALSE(HasPlaceholder(label->text))
                << where << ": " << path << " shows an unfilled placeholder: \"" << label->text << "\"";
            if (!label->text.empty()) continue;
            const auto* lang = object.GetComponent<VxLangLabel>();
            EXPECT_FALSE(lang && lang->m_langIdx != 0)
                << where << ": " << path << " is empty, its template keys text " << lang->m_langIdx;
            for (const char* name : described)
                EXPECT_NE(object.name(), name) << where << ": " << path << " is empty";
        }
        EXPECT_GT(shown, 0) << where << " shows no label";
    }
    static VxGui* Gui() { return VxGui::Instance(); }
    // A middle-of-the-game player: every entry ticket, a top stage past the chicken world's and the
    // guarded bridge's locks, fire cleared to floor 2 and water opened, running seasons of 3 days,
    // 4 hours and 5 minutes.
    static void MidGamePlayer() {
        VxCharacterInfo* character = VxMy::Instance()->CharacterInfo();
        ASSERT_NE(character, nullptr);
        for (const std::string_view ticket :
             {VxElementDungeonWindow::TICKET, VxDungeonTreasureWindow::TICKET, VxChickenWorldWindow::TICKET,
              std::string_view(VxWorldBossWindow::TICKET_ITEM),
              std::string_view(VxGuardianBridgeWindow::TICKET_ITEM)}) {
            std::string error;
            const auto item = VxTestManager::GenerateTestItem(std::string(ticket), 0, 0, false, 5.0, error);
            ASSERT_TRUE(item) << error;
            character->AddItemInfo(*item);
        }
        character->m_dungeonInfo.m_topStage = 220;
        VxElementDungeonNetInfo fire;
        fire.m_elementId = static_cast<std::int32_t>(VxElementType::FIRE);
        fire.m_value = 2;
        character->m_dungeonInfo.SetElementInfo(fire);
        character->m_dungeonInfo.AddOpenedElement(fire.m_elementId);
        character->m_dungeonInfo.AddOpenedElement(static_cast<std::int32_t>(VxElementType::WATER));
        constexpr std::int64_t kMinutes = ((3 * 24) + 4) * 60 + 5;
        VxWorldBossSeasonInfo boss;
        boss.m_remainMinutes = kMinutes;
        character->m_dungeonInfo.SetWorldBossSeasonInfo(boss);
        VxGuardianBridgeSeasonInfo bridge;
        bridge.m_remainMinutes = kMinutes;
        VxGuardianBridgeManager::Instance()->SetSeasonInfo(bridge);
    }
    // A contents entry clicked as a person clicks it, and the frames of its knock's answer.
    void ClickEntry(const char* entry) {
        const std::string path = "VxGui/ui_root/root_master_new/menu_contents/sv_contents/grid_contents/" +
                                 std::string(entry) + "/btn_enter";
        ASSERT_TRUE(ClickWhenTouchable(path)) << path;
        Step(3);
    }
    template <class W>
    void Close(W* window) {
        if (window) window->Close();
        Step(2);
    }
};

TEST_F(ShownTextsTest, EveryWindowOfEveryModeShowsItsTextsFilled) {
    ASSERT_NO_FATAL_FAILURE(CreatePlayerToStandby());
    ASSERT_NO_FATAL_FAILURE(EnterStageToPlay());
    ASSERT_NO_FATAL_FAILURE(MidGamePlayer());
    VxMasterWindow* master = Gui()->MasterWindow();
    ASSERT_NE(master, nullptr);
    master->UpdateWindow();
    Step(2);
    ASSERT_NO_FATAL_FAILURE(ExpectFilled(&master->gameObject(), "the main window", {"lab_quest_desc"}));
    for (int tab = 0; tab < static_cast<int>(VxMenuCategory::MAX); ++tab) {
        const auto category = static_cast<VxMenuCategory>(tab);
        master->OpenMenu(category, false);
        Step(2);
        ExpectFilled(&master->gameObject(), "the main window's " + ToString(category) + " tab");
    }
    master->OpenMenu(VxMenuCategory::MENU_CONTENTS, false);
    Step(2);

    ASSERT_NO_FATAL_FAILURE(ClickEntry("contents_element"));
    VxElementDungeonWindow* element = Gui()->ElementDungeonWindow();
    ASSERT_NE(element, nullptr) << "the element entry opened no lobby";
    ExpectFilled(&element->gameObject(), "the element dungeon lobby");
    // The cleared fire line shows its floor.
    EXPECT_EQ(VxUtil::FindChildComponent<engine::ui::Label>(
                  VxUtil::FindChild(&element->gameObject(), "cell_fire", true), "lab_floor")
                  ->text,
              "2");
    engine::GameObject* fireButton =
        VxUtil::FindChild(VxUtil::FindChild(&element->gameObject(), "cell_fire", true), "dungeon_btn", true);
    ASSERT_NE(fireButton, nullptr);
    ASSERT_TRUE(engine::test::SendClick(fireButton));
    Step(2);
    ExpectFilled(
        Gui()->ElementDungeonInfoWindow() ? &Gui()->ElementDungeonInfoWindow()->gameObject() : nullptr,
        "the element floor card", {"lab_dungeon_name", "lab_stage", "lab_have_count_free"});
    Close(Gui()->ElementDungeonInfoWindow());
    Close(element);

    struct Entry {
        const char* entry;
        const char* where;
        std::function<VxWindow*()> lobby;
        std::initializer_list<const char*> described;
    };
    const Entry entries[] = {
        {"contents_treasure",
         "the treasure dungeon lobby",
         [] { return Gui()->DungeonTreasureWindow(); },
         {}},
        {"contents_worldboss",
         "the world boss lobby",
         [] { return Gui()->WorldBossWindow(); },
         {"lab_season_end_time"}},
        {"contents_chickenworld", "the chicken world lobby", [] { return Gui()->ChickenWorldWindow(); }, {}},
        {"contents_guardianbridge",
         "the guarded bridge lobby",
         [] { return Gui()->GuardianBridgeWindow(); },
         {"lab_season_end_time"}},
    };
    for (const Entry& e : entries) {
        ASSERT_NO_FATAL_FAILURE(ClickEntry(e.entry));
        VxWindow* lobby = e.lobby();
        ASSERT_NE(lobby, nullptr) << e.entry << " opened no lobby";
        ExpectFilled(&lobby->gameObject(), e.where, e.described);
        Close(lobby);
    }
    // The world boss lobby's season clock counts the season's 3 days, 4 hours and 5 minutes down.
    ASSERT_NO_FATAL_FAILURE(ClickEntry("contents_worldboss"));
    ASSERT_NE(Gui()->WorldBossWindow(), nullptr);
    EXPECT_NE(VxUtil::FindChildComponent<engine::ui::Label>(&Gui()->WorldBossWindow()->gameObject(),
                                                            "lab_season_end_time")
                  ->text.find("3d 4h"),
              std::string::npos);
    Close(Gui()->WorldBossWindow());

    // The gateway lobby (from the character tab) and the results a run ends with.
    Gui()->CreateGatewayWindow();
    Step(2);
    ExpectFilled(Gui()->GatewayWindow() ? &Gui()->GatewayWindow()->gameObject() : nullptr,
                 "the gateway lobby");
    Close(Gui()->GatewayWindow());
    for (const bool success : {true, false}) {
        Gui()->CreateContentsResultWindow();
        VxContentsResultWindow* result = Gui()->ContentsResultWindow();
        ASSERT_NE(result, nullptr);
        result->SetResultText(success);
        // A run's gains, as the leave answer hands them over.
        VxGainedItemInfo gold;
        gold.m_itemCode = GoldCode();
        gold.m_amount = 250;
        result->SetGetItems(std::vector<VxGainedItemInfo>{gold});
        Step(2);
        ExpectFilled(&result->gameObject(),
                     success ? "a dungeon's success result" : "a dungeon's failure result");
        Close(result);
    }
    Gui()->CreateWorldBossResultWindow();
    Step(2);
    ExpectFilled(Gui()->WorldBossResultWindow() ? &Gui()->WorldBossResultWindow()->gameObject() : nullptr,
                 "the world boss result");
    EXPECT_TRUE(LoggedErrors().empty());
}

TEST_F(OfflinePlayTest, ASecondStartFindsTheSaveAndGoesToStandby) {
    ASSERT_NO_FATAL_FAILURE(CreatePlayerToStandby());
    ASSERT_NO_FATAL_FAILURE(EnterStageToPlay());
    ASSERT_NO_FATAL_FAILURE(WinARunWith250Gold());
    ASSERT_EQ(OwnedGold(), 250);

    // The save is in the preference file at once, not only when the client quits.
    std::ifstream file(dataFolder() / "prefs.json");
    std::stringstream text;
    text << file.rdbuf();
    EXPECT_NE(text.str().find(VxIOSystem::KEY_SINGLE_GAME_DATA), std::string::npos)
        << "the save was not written";

    RestartEngine();
    ASSERT_NO_FATAL_FAILURE(StartToWaiting(VxLoginMethod::GUEST));
    ASSERT_TRUE(ClickWhenTouchable("btn_start"));
    ASSERT_GE(RunUntil([] { return SceneIs(VxSceneType::STANDBY) || SceneIs(VxSceneType::MASTER); }, 2000),
              0);
    const auto& history = VxSceneManager::Instance()->History();
    EXPECT_EQ(std::find(history.begin(), history.end(), VxSceneType::CREATE), history.end())
        << "a saved player is not created again";
    VxCharacterInfo* character = VxMy::Instance()->CharacterInfo();
    ASSERT_NE(character, nullptr);
    EXPECT_EQ(character->m_nickname, kNickname);
    EXPECT_EQ(OwnedGold(), 250) << "the stage reward of the first start";
    ASSERT_NO_FATAL_FAILURE(ExpectNoConnection());
}

class OfflineStartingPlayerTest : public OfflinePlayTest {
protected:
    OfflineStartingPlayerTest() { startingPlayer = "Runner"; }

    // A guest start: the starting player created, the stage entered and played.
    void StartToPlay() {
        ASSERT_NO_FATAL_FAILURE(StartToWaiting(VxLoginMethod::GUEST));
        ASSERT_TRUE(ClickWhenTouchable("btn_start"));
        ASSERT_NO_FATAL_FAILURE(EnterStageToPlay());
        ASSERT_NE(VxMy::Instance()->CharacterInfo(), nullptr);
    }
};

TEST_F(OfflineStartingPlayerTest, AStartWithoutASaveCreatesThePlayerWithoutTheCreationScene) {
    ASSERT_NO_FATAL_FAILURE(StartToWaiting(VxLoginMethod::GUEST));
    ASSERT_TRUE(ClickWhenTouchable("btn_start"));
    ASSERT_GE(RunUntil([] { return SceneIs(VxSceneType::STANDBY) || SceneIs(VxSceneType::MASTER); }, 2000),
              0);
    const auto& history = VxSceneManager::Instance()->History();
    EXPECT_EQ(std::find(history.begin(), history.end(), VxSceneType::CREATE), history.end());
    VxCharacterInfo* character = VxMy::Instance()->CharacterInfo();
    ASSERT_NE(character, nullptr);
    EXPECT_EQ(character->m_characterId, 1u);
    EXPECT_EQ(character->m_nickname, "Runner");
    EXPECT_EQ(character->GetLevel(), 1);
    ASSERT_NO_FATAL_FAILURE(EnterStageToPlay());
    ASSERT_NO_FATAL_FAILURE(ExpectNoConnection());
}

TEST_F(OfflineStartingPlayerTest, AStartWithASaveKeepsTheSavedPlayer) {
    ASSERT_NO_FATAL_FAILURE(StartToWaiting(VxLoginMethod::GUEST));
    ASSERT_TRUE(ClickWhenTouchable("btn_start"));
    ASSERT_GE(RunUntil([] { return SceneIs(VxSceneType::STANDBY) || SceneIs(VxSceneType::MASTER); }, 2000),
              0);
    RestartEngine();
    ASSERT_NO_FATAL_FAILURE(StartToWaiting(VxLoginMethod::GUEST));
    ASSERT_TRUE(ClickWhenTouchable("btn_start"));
    ASSERT_GE(RunUntil([] { return SceneIs(VxSceneType::STANDBY) || SceneIs(VxSceneType::MASTER); }, 2000),
              0);
    ASSERT_EQ(VxMy::Instance()->GetCharacterCount(), 1) << "the saved player, not a second one";
    EXPECT_EQ(VxMy::Instance()->CharacterInfo()->m_nickname, "Runner");
}

// The requests of the main window and its windows, sent as their buttons send them, land in their
// packets.
TEST_F(OfflineStartingPlayerTest, EquipmentGrowthDrawPresentAndWorldBossRequestsAreAnsweredByTheirPackets) {
    ASSERT_NO_FATAL_FAILURE(StartToPlay());
    VxNet* net = VxNet::Instance();
    VxCharacterInfo* character = VxMy::Instance()->CharacterInfo();
    const auto preset = character->GetEquipPreset(1);
    ASSERT_NE(preset, nullptr);
    const std::uint64_t weapon = preset->GetUid(0);
    ASSERT_NE(weapon, 0u) << "the starting weapon is worn in entry 0";

    net->REQ_UNEQUIP_ITEM(weapon, 1);
    Step(1);
    EXPECT_EQ(preset->GetUid(0), 0u) << "the unequip packet emptied the weapon's entry";
    net->REQ_EQUIP_ITEM(weapon, 1);
    Step(1);
    EXPECT_EQ(preset->GetUid(0), weapon) << "the equip packet put it back";

    net->REQ_HUNTER_GROW(3, 5);
    Step(1);
    EXPECT_EQ(character->GetPassiveLevel(3), 5) << "the item level packet set slot 3";

    VxGameInfo::Instance()->ClearGambleGetItem();
    net->REQ_GAMBLE(0, 3);
    Step(1);
    EXPECT_EQ(VxGameInfo::Instance()->GambleGetItems().size(), 3u) << "the draw packet picked three";

    // The seven-day present: its daily-active record of kind 2 gets the third field 1.
    net->REQ_EVENT_WEEK_REWARD(1, false);
    Step(1);
    const VxDailyActiveInfo* week =
        VxMy::Instance()->m_myInfo.GetDailyActiveInfo(static_cast<VxEventRewardKind>(2));
    ASSERT_NE(week, nullptr);
    EXPECT_EQ(week->m_value, 1);

    // The world-boss knock opens the world boss window.
    net->REQ_KNOCK_DUNGEON(VxDungeonType::WORLD_BOSS);
    Step(1);
    EXPECT_NE(VxGui::Instance()->WorldBossWindow(), nullptr);

    // A request the imitation has no answer for is dropped, with a warning, and changes nothing.
    net->REQ_REVIEW();
    Step(1);
    EXPECT_EQ(VxTransactionQueue::Instance().Count(), 0);
    ASSERT_NO_FATAL_FAILURE(ExpectNoConnection());
}

// A skill item's unmount clears its skill entry (the skill clear packet), where any other item's empties
// its equipment entry; a gateway victory raises the gateway step and shows the contents result, a
// gateway entry goes to the gateway scene; a leave of a kind the imitation does not play is not
// answered.
TEST_F(OfflineStartingPlayerTest, SkillUnmountsGatewayLeavesAndEntriesAreAnsweredByTheirPackets) {
    ASSERT_NO_FATAL_FAILURE(StartToPlay());
    VxNet* net = VxNet::Instance();
    VxCharacterInfo* character = VxMy::Instance()->CharacterInfo();

    std::int32_t skillCode = 0;
    for (const auto& [code, row] : VxDataManager::Instance()->ItemTables().m_itemDataTable)
        if (row && row->Kind == VxItemKind::SKILL) {
            skillCode = row->Code;
            break;
        }
    ASSERT_NE(skillCode, 0) << "the item table holds a SKILL row";
    const VxItemNetInfo skill =
        VxTestManager::GenerateTestItem(static_cast<std::uint32_t>(skillCode), 0, 0, false, 1.0);
    character->AddItemInfo(skill);
    const std::uint64_t uid = skill.m_key.m_uniqueId;
    const auto skills = character->GetSelectedSkillPreset();
    ASSERT_NE(skills, nullptr);
    net->REQ_EQUIP_SKILL(uid, 0, 2);
    Step(1);
    EXPECT_EQ(skills->GetUid(2), uid) << "the skill slot packet filled entry 2";
    net->REQ_UNEQUIP_SKILL(uid, skills->m_index);
    Step(1);
    EXPECT_EQ(skills->GetUid(2), 0u) << "the skill clear packet emptied it";

    const std::int32_t step = character->m_promotionLevel;
    net->REQ_DUNGEON_LEAVE(VxDungeonType::GATEWAY, VxBattleResult::VICTORY, 1, 0);
    Step(1);
    EXPECT_EQ(character->m_promotionLevel, step + 1);
    EXPECT_NE(VxGui::Instance()->ContentsResultWindow(), nullptr);

    // A gateway entry: the entry packet stores the step and goes to the gateway scene.
    ASSERT_NE(character->m_dungeonInfo.m_gatewayStage, 1u);
    net->REQ_ENTER_DUNGEON(VxDungeonType::GATEWAY, 1);
    Step(1);
    EXPECT_EQ(character->m_dungeonInfo.m_gatewayStage, 1u);
    ASSERT_GE(RunUntil([] { return SceneIs(VxSceneType::GATEWAY); }, 3000), 0);

    EXPECT_FALSE(VxOfflinePlay::Answer(std::make_shared<VxTxnDungeonLeave>(
        VxNet::MakeResultInfo(VxDungeonType::TREASURE, VxBattleResult::VICTORY, 1, 0))));
    ASSERT_NO_FATAL_FAILURE(ExpectNoConnection());
}

TEST(OfflineOptionTest, ADevelopmentBuildTakesTheOptionAndAStartingPlayerOfTheCreationWindowsLength) {
    EXPECT_EQ(VxOfflineOptionRefusal(), nullptr);
    EXPECT_STREQ(VxOfflinePlay::OPTION, "--offline");
    EXPECT_STREQ(VxOfflinePlay::PLAYER_OPTION, "--offline-player");
    const struct {
        const char* name;
        bool valid;
    } cases[] = {{"", false},
                 {"R", false},
                 {"Ru", true},
                 {"Runner123456", true},
                 {"Runner1234567", false},
                 {"\xed\x97\x8c\xed\x84\xb0", true}};  // two Hangul syllables: two characters
    for (const auto& c : cases) EXPECT_EQ(VxOfflinePlay::IsValidStartingPlayer(c.name), c.valid) << c.name;
}

}  // namespace
#endif
