// Each content run from the hunt against the test peer on 127.0.0.1: the knock and the enter, the
// kind's scene and mode, the fight driven to its end through the units' damage path, the leave the
// peer checks (kind, run, result, kills, damage), and the way back to the stage. A refused leave of
// one kind still takes the client back to the stage.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "../../support/dungeon_kinds_peer.h"
#include "../../support/item_peer.h"
#include "../../support/login_peers.h"
#include "actors/actor_manager.h"
#include "actors/unit_actor.h"
#include "client_flow_fixture.h"
#include "combat/attack_info.h"
#include "data/kinds/game_mode_type.h"
#include "engine/test/ui_driver.h"
#include "model/character_info.h"
#include "model/game_info.h"
#include "model/my.h"
#include "modes/game_mode.h"
#include "ui/framework/gui.h"
#include "ui/main/master_window.h"
#include "ui/windows/auto_hunt_window.h"
#include "ui/windows/contents_result_window.h"
#include "ui/windows/gateway_window.h"
#include "wire/messages/battle_result.h"
#include "wire/messages/dungeon_type.h"

namespace {

using vxflow::StandbyToMasterTest;

struct RunCase {
    const char* name;
    VxDungeonType kind;
    std::uint64_t run;  // the id the enter names
    VxSceneType scene;
    VxGameModeType mode;
    // Kills every monster as it comes (false: the boss takes a bounded blow each step for its time).
    bool killAll;
    // The leave answer opens the content result window, whose close enters the stage.
    bool resultWindow;
};

// Gateway step 1, element floor 1001 (fire 1), treasure step 1, chicken world 1, the world boss season's run.
const RunCase kRuns[] = {
    {"Gateway", VxDungeonType::GATEWAY, 1, VxSceneType::GATEWAY, VxGameModeType::GATEWAY, true, true},
    {"Element", VxDungeonType::ELEMENT, 1001, VxSceneType::ELEMENT, VxGameModeType::ELEMENT, true, true},
    {"Treasure", VxDungeonType::TREASURE, 1, VxSceneType::TREASURE, VxGameModeType::TREASURE, true, true},
    {"ChickenWorld", VxDungeonType::CHICKEN_WORLD, 1, VxSceneType::CHICKEN_WORLD,
     VxGameModeType::CHICKEN_WORLD, true, true},
    {"WorldBoss", VxDungeonType::WORLD_BOSS, 7, VxSceneType::WOLRD_BOSS, VxGameModeType::WOLRD_BOSS, false,
     false},
};

class DungeonFlowTest : public StandbyToMasterTest, public ::testing::WithParamInterface<RunCase> {
protected:
    DungeonFlowTest() {
        m_hostPart = [this](VxTestPeer::Script next) {
            return VxDungeonKindsScript(m_options, m_log, std::move(next));
        };
    }

    // Logged in and hunting, with every content open to the hunter.
    void Hunt() {
        VxDungeonScriptOptions dungeon;
        dungeon.topStage = m_topStage;
        dungeon.dungeonMonsterCount = static_cast<int>(m_options.listedMonsters);
        ASSERT_NO_FATAL_FAILURE(LogInToStandby(dungeon, m_items));
        ASSERT_TRUE(Pump([] { return BackOnTheStage(); })) << "the hunt did not start";
    }
    // From the hunt: the knock and the enter of the run, the kind's scene, then (unless told not to)
    // the fight until PLAY.
    void Enter(const RunCase& c, bool untilPlay = true) {
        VxNet::Instance()->REQ_KNOCK_DUNGEON(c.kind);
        VxNet::Instance()->REQ_ENTER_DUNGEON(c.kind, c.run);
        ASSERT_TRUE(Pump([&c] { return SceneIs(c.scene); })) << "the enter answer moved nowhere";
        if (!untilPlay) return;
        ASSERT_TRUE(Pump([&c] { return ModeIn(c.mode, VxGameModeState::PLAY); }))
            << "the ready answer started no run";
    }
    // Fixed frames until the run leaves PLAY: every enemy that shows is struck down (tenth-second
    // frames), or the boss takes a bounded blow each half-second frame of its fight.
    void Fight(const RunCase& c) {
        const float step = c.killAll ? 0.1f : 0.5f;
        const int frames = c.killAll ? 10 * 70 : 2 * 130;
        for (int i = 0; i < frames && ModeIn(c.mode, VxGameModeState::PLAY); ++i) {
            if (VxActorManager* actors = VxActorManager::IfExists())
                for (VxUnitActor* enemy : actors->GetUnitsByTeamIdx(2))
                    if (!enemy->IsDie()) Hit(enemy, c.killAll ? 1e15 : 10.0);
            Step(1, step);
        }
    }
    // The peer's record of the leave at that index, accepted.
    VxDungeonKindsLog::Leave Left(std::size_t index) {
        if (!Pump([this, index] { return m_log->Leaves().size() > index; })) {
            ADD_FAILURE() << "no leave came";
            return {};
        }
        return m_log->Leaves()[index];
    }

    // An active object of the open windows by its name, below the named ancestors ("a/b/c"), clicked as
    // its handler receives it.
    bool ClickIn(const std::string& path) {
        engine::GameObject* obj = FindIn(path);
        return obj && static_cast<bool>(engine::test::SendClick(obj));
    }
    // The same object touched as a person touches it, once it can be hit.
    bool TouchIn(const std::string& path) {
        const engine::GameObject* obj = FindIn(path);
        if (!obj) return false;
        std::string full = obj->name();
        for (const engine::Transform* up = obj->transform().parent(); up; up = up->parent())
            full = up->gameObject().name() + "/" + full;
        return ClickWhenTouchable(full);
    }
    engine::GameObject* FindIn(const std::string& path) {
        std::vector<std::string> names;
        for (std::size_t from = 0;;) {
            const std::size_t slash = path.find('/', from);
            names.push_back(path.substr(from, slash == std::string::npos ? std::string::npos : slash - from));
            if (slash == std::string::npos) break;
            from = slash + 1;
        }
        const auto below = [&](engine::Transform* t) {
            std::size_t k = names.size() - 1;
            for (engine::Transform* up = t->parent(); up && k > 0; up = up->parent())
                if (up->gameObject().name() == names[k - 1]) --k;
            return k == 0;
        };
        engine::GameObject* obj = nullptr;
        const auto find = [&] {
            for (engine::Transform* t : engine::FindObjectsOfType<engine::Transform>()) {
                engine::GameObject& o = t->gameObject();
                if (o.name() == names.back() && o.activeInHierarchy() && !o.IsPendingDestroy() && below(t)) {
                    obj = &o;
                    return true;
                }
            }
            return false;
        };
        if (!Pump(find)) {
            ADD_FAILURE() << "no active " << path;
            return nullptr;
        }
        return obj;
    }
    // The items the server holds for the hunter (none: the starter goods only), and its top stage.
    std::optional<VxItemScriptOptions> m_items;
    std::uint64_t m_topStage = 120;
    VxDungeonKindsOptions m_options;
    std::shared_ptr<VxDungeonKindsLog> m_log = std::make_shared<VxDungeonKindsLog>();
};

TEST_P(DungeonFlowTest, TheRunIsEnteredFoughtToItsEndLeftAndTheClientIsBackOnTheStage) {
    const RunCase& c = GetParam();
    m_options.worldBossRun = 7;
    ASSERT_NO_FATAL_FAILURE(Hunt());
    ASSERT_NO_FATAL_FAILURE(Enter(c));
    ASSERT_NO_FATAL_FAILURE(Fight(c));
    ASSERT_TRUE(Pump([&c] { return ModeIn(c.mode, VxGameModeState::CLEAR); }))
        << "the run did not end cleared";

    const VxDungeonKindsLog::Leave leave = Left(0);
    EXPECT_TRUE(m_log->Problems().empty()) << m_log->Problems().front();
    EXPECT_EQ(leave.kind, static_cast<std::uint16_t>(c.kind));
    EXPECT_EQ(leave.id, c.run);
    EXPECT_EQ(leave.result, static_cast<std::uint16_t>(VxBattleResult::VICTORY));
    EXPECT_FALSE(leave.refused);
    if (c.kind == VxDungeonType::TREASURE || c.kind == VxDungeonType::CHICKEN_WORLD) {
        std::vector<std::uint32_t> kills = leave.killIds;
        std::sort(kills.begin(), kills.end());
        EXPECT_EQ(kills, (std::vector<std::uint32_t>{1, 2, 3})) << "every listed monster, once";
    }
    if (c.kind == VxDungeonType::WORLD_BOSS) {
        EXPECT_GT(leave.totalDamage, 0.0);
    }
    EXPECT_EQ(m_log->OpenKind(), -1) << "the run is closed";

    if (c.resultWindow) {
        ASSERT_TRUE(Pump([] { return VxGui::Instance()->ContentsResultWindow() != nullptr; }))
            << "the leave answer opened no result";
        // A won gateway step pushes the promotion effect over the result; it closes itself when its
        // presentation ends, which opens the way to the result's close.
        if (c.kind == VxDungeonType::GATEWAY) {
            ASSERT_NE(VxGui::Instance()->PromotionFxWindow(), nullptr) << "a won step shows its promotion";
            ASSERT_TRUE(Pump([] { return VxGui::Instance()->PromotionFxWindow() == nullptr; }))
                << "the promotion effect never closed itself";
        }
        ASSERT_TRUE(ClickWhenTouchable("btn_close"));
    } else {
        VxNet::Instance()->REQ_ENTER_STAGE();  // the world boss window's way back
    }
    ASSERT_TRUE(Pump([] { return BackOnTheStage(); })) << "the client did not return to the stage";
}

// Timed out: nothing is struck and the run's time runs out (fixed half-second frames); the leave
// reports DEFEAT and a lost element floor goes straight back to the stage, with no content result.
TEST_F(DungeonFlowTest, AnElementRunThatTimesOutIsLeftAsADefeatAndTheClientIsBackOnTheStage) {
    const RunCase& c = kRuns[1];
    ASSERT_NO_FATAL_FAILURE(Hunt());
    ASSERT_NO_FATAL_FAILURE(Enter(c));
    for (int i = 0; i < 2 * 70 && ModeIn(c.mode, VxGameModeState::PLAY); ++i) Step(1, 0.5f);
    ASSERT_TRUE(ModeIn(c.mode, VxGameModeState::FAIL)) << "the time limit did not end the run";

    const VxDungeonKindsLog::Leave leave = Left(0);
    EXPECT_TRUE(m_log->Problems().empty()) << m_log->Problems().front();
    EXPECT_EQ(leave.kind, static_cast<std::uint16_t>(c.kind));
    EXPECT_EQ(leave.id, c.run);
    EXPECT_EQ(leave.result, static_cast<std::uint16_t>(VxBattleResult::DEFEAT));
    ASSERT_TRUE(Pump([] { return BackOnTheStage(); })) << "the client did not return to the stage";
    EXPECT_EQ(VxGui::Instance()->ContentsResultWindow(), nullptr) << "a lost floor shows no content result";
}

// Refused by the peer: a treasure leave (the run has ended and waits for its answer), then a gateway
// ready (the run waits to start). Either way the client goes back to the stage and hunts on.
TEST_F(DungeonFlowTest, ARefusedLeaveOrReadyOfAContentRunTakesTheClientBackToTheStage) {
    m_options.refuseLeaves = {static_cast<std::uint16_t>(VxDungeonType::TREASURE)};
    m_options.refuseReadies = {static_cast<std::uint16_t>(VxDungeonType::GATEWAY)};
    ASSERT_NO_FATAL_FAILURE(Hunt());

    const RunCase& treasure = kRuns[2];
    ASSERT_NO_FATAL_FAILURE(Enter(treasure));
    ASSERT_NO_FATAL_FAILURE(Fight(treasure));
    const VxDungeonKindsLog::Leave leave = Left(0);
    EXPECT_TRUE(leave.refused);
    EXPECT_EQ(m_log->Problems(), (std::vector<std::string>{"the leaves of kind 12 are refused"}));
    ASSERT_TRUE(Pump([] { return BackOnTheStage(); }))
        << "the refused leave left the client in the treasure run";

    const RunCase& gateway = kRuns[0];
    const std::size_t readies = HostFrames(VxHostMsgId::C2HS_DUNGEON_READY).size();
    ASSERT_NO_FATAL_FAILURE(Enter(gateway, false));
    ASSERT_TRUE(
        Pump([this, readies] { return HostFrames(VxHostMsgId::C2HS_DUNGEON_READY).size() > readies; }));
    ASSERT_TRUE(Pump([] { return BackOnTheStage(); }))
        << "the refused ready left the client in the gateway run";
    EXPECT_EQ(m_log->Leaves().size(), 1u) << "the refused gateway run sent no leave";
}

// A stray leave that names another run is refused by the peer while the run plays: the run goes on,
// and its own leave is accepted once it is cleared.
TEST_F(DungeonFlowTest, AStrayLeaveIsRefusedWhileTheRunPlaysOnToItsOwnLeave) {
    ASSERT_NO_FATAL_FAILURE(Hunt());
    const RunCase& treasure = kRuns[2];
    ASSERT_NO_FATAL_FAILURE(Enter(treasure));
    VxNet::Instance()->REQ_DUNGEON_LEAVE_TREASURE(9, VxBattleResult::VICTORY);
    ASSERT_TRUE(Pump([this] { return !m_log->Problems().empty(); })) << "the stray leave was not refused";
    EXPECT_EQ(m_log->Problems(), (std::vector<std::string>{"a leave of run 9 while run 1 is open"}));
    EXPECT_TRUE(ModeIn(treasure.mode, VxGameModeState::PLAY)) << "a refusal during the run ends nothing";
    EXPECT_EQ(m_log->OpenKind(), static_cast<int>(VxDungeonType::TREASURE));

    ASSERT_NO_FATAL_FAILURE(Fight(treasure));
    const VxDungeonKindsLog::Leave leave = Left(1);
    EXPECT_FALSE(leave.refused);
    EXPECT_EQ(leave.id, 1u);
    ASSERT_TRUE(Pump([] { return VxGui::Instance()->ContentsResultWindow() != nullptr; }));
    ASSERT_TRUE(ClickWhenTouchable("btn_close"));
    ASSERT_TRUE(Pump([] { return BackOnTheStage(); }));
}

// Each content as a player reaches it: the contents tab's enter button, touched once the lobby of the
// last run is closed (the gateway's knock comes from the character tab), the lobby's own buttons (the
// element line and its floor card's enter, the treasure and chicken-world challenge, the gateway's next
// step), the run fought to its end, and the result window's close back to the stage. Then a treasure quick
// clear from its lobby, whose result closes where the player is, and the supply depot's gathering collected.
namespace lobby {

// The ticket goods of the item table: chicken world 11, element 12, treasure 13.
std::vector<VxItemNetInfo> Tickets() {
    std::vector<VxItemNetInfo> items = VxTestStarterItems(vxflow::kHeldHunter);
    std::uint64_t unique = 7000;
    for (std::uint32_t code : {11u, 12u, 13u}) {
        VxItemNetInfo item;
        item.m_key.m_uniqueId = ++unique;
        item.m_key.m_itemCode = code;
        item.m_key.m_amount = 5;
        items.push_back(item);
    }
    return items;
}

}  // namespace lobby

TEST_F(DungeonFlowTest, EachContentIsEnteredFromItsLobbyAndItsResultClosesBackToTheStage) {
    m_items = VxItemScriptOptions{};
    m_items->items = lobby::Tickets();
    m_topStage =
        VxMasterWindow::CHICKEN_WORLD_TOP_STAGE;  // the contents tab opens the chicken world from here
    ASSERT_NO_FATAL_FAILURE(Hunt());
    struct Entry {
        const RunCase* run;
        const char* contentsButton;  // "" for the knock of another tab
        std::vector<std::string> lobbyClicks;
    };
    const Entry entries[] = {
        {&kRuns[1],
         "contents_element/btn_enter",
         {"cell_fire/dungeon_btn", "root_element_dungeon_info/btn_enter"}},
        {&kRuns[2], "contents_treasure/btn_enter", {"root_treasure_dungeon/btn_challenge"}},
        {&kRuns[3], "contents_chickenworld/btn_enter", {"root_chicken_world/btn_challenge"}},
        {&kRuns[0], "", {"root_gateway/1/btn_challenge"}},
    };
    std::size_t leaves = 0;
    for (const Entry& e : entries) {
        const RunCase& c = *e.run;
        SCOPED_TRACE(c.name);
        if (*e.contentsButton) {
            // The last run's lobby came back over the list when the run ended, as a lobby does; the
            // player closes it with a touch of the contents tab, which also closes the tab when it was
            // open, so a second touch opens it again.
            ASSERT_TRUE(TouchIn("grid_menu/MENU_CONTENTS"));
            ASSERT_TRUE(Pump([] {
                VxGui* gui = VxGui::Instance();
                return !gui->ElementDungeonWindow() && !gui->DungeonTreasureWindow() &&
                       !gui->ChickenWorldWindow();
            })) << "the tab's touch left a lobby open";
            engine::GameObject* tab = engine::ui::FindUiObject("menu_contents");
            if (!tab || !tab->activeInHierarchy()) {
                ASSERT_TRUE(TouchIn("grid_menu/MENU_CONTENTS"));
            }
            tab = engine::ui::FindUiObject("menu_contents");
            ASSERT_TRUE(tab && tab->activeInHierarchy()) << "two touches of the tab did not open it";
            ASSERT_TRUE(TouchIn(e.contentsButton)) << "the contents tab has no " << e.contentsButton;
        } else {
            VxNet::Instance()->REQ_KNOCK_DUNGEON(c.kind);
        }
        for (const std::string& click : e.lobbyClicks) ASSERT_TRUE(TouchIn(click)) << click;
        ASSERT_TRUE(Pump([&c] { return SceneIs(c.scene); })) << "the lobby's enter moved nowhere";
        ASSERT_TRUE(Pump([&c] { return ModeIn(c.mode, VxGameModeState::PLAY); }));
        ASSERT_NO_FATAL_FAILURE(Fight(c));
        const VxDungeonKindsLog::Leave leave = Left(leaves++);
        EXPECT_FALSE(leave.refused) << (m_log->Problems().empty() ? "" : m_log->Problems().back());
        EXPECT_EQ(leave.kind, static_cast<std::uint16_t>(c.kind));
        EXPECT_EQ(leave.id, c.run) << "the lobby entered the run the peer expects";
        ASSERT_TRUE(Pump([] { return VxGui::Instance()->ContentsResultWindow() != nullptr; }));
        if (c.kind == VxDungeonType::GATEWAY) {
            ASSERT_TRUE(Pump([] { return VxGui::Instance()->PromotionFxWindow() == nullptr; }));
        }
        ASSERT_TRUE(TouchIn("root_element_dungeon_result/btn_close"));
        ASSERT_TRUE(Pump([] { return BackOnTheStage(); })) << "the result did not close back to the stage";
    }
}

TEST_F(DungeonFlowTest, ATreasureQuickClearAndTheSupplyDepotAreCollectedWhereThePlayerIs) {
    m_items = VxItemScriptOptions{};
    m_items->items = lobby::Tickets();
    VxGainedItemInfo stone;
    stone.m_uniqueId = 8101;
    stone.m_itemCode = 13;
    stone.m_amount = 1;
    m_options.quickClearGains = {stone};
    VxAutoHuntItemInfo gathered;
    gathered.m_key.m_itemCode = 5;  // experience
    gathered.m_amount = 900;
    m_options.supplyDepotItems = {gathered};
    m_options.supplyDepotSeconds = 3600;
    ASSERT_NO_FATAL_FAILURE(Hunt());

    // The treasure stage the server sent; 0 would be refused by the lobby itself (text 107).
    VxMy::Instance()->CharacterInfo()->m_dungeonInfo.m_treasureValue = 3;
    ASSERT_TRUE(TouchIn("grid_menu/MENU_CONTENTS"));
    ASSERT_TRUE(TouchIn("contents_treasure/btn_enter"));
    ASSERT_TRUE(TouchIn("root_treasure_dungeon/btn_quick_clear"));
    ASSERT_TRUE(Pump([] { return VxGui::Instance()->ContentsResultWindow() != nullptr; }));
    const std::vector<VxDungeonKindsLog::QuickClear> clears = m_log->QuickClears();
    ASSERT_EQ(clears.size(), 1u);
    EXPECT_EQ(clears[0].kind, static_cast<std::uint16_t>(VxDungeonType::TREASURE));
    EXPECT_EQ(clears[0].step, 3);
    const std::size_t enters = HostFrames(VxHostMsgId::C2HS_DUNGEON_ENTER).size();
    ASSERT_TRUE(TouchIn("root_element_dungeon_result/btn_close"));
    ASSERT_TRUE(Pump([] { return VxGui::Instance()->ContentsResultWindow() == nullptr; }));
    EXPECT_EQ(HostFrames(VxHostMsgId::C2HS_DUNGEON_ENTER).size(), enters) << "a quick clear enters nothing";
    EXPECT_TRUE(BackOnTheStage());

    VxNet::Instance()->REQ_KNOCK_DUNGEON(VxDungeonType::SUPPLY_DEPOT);
    ASSERT_TRUE(Pump([] { return VxGui::Instance()->AutoHuntWindow() != nullptr; }));
    VxGui::Instance()->AutoHuntWindow()->UpdateWindow();
    EXPECT_NE(engine::ui::FindUiObject("lab_exp"), nullptr);
    ASSERT_TRUE(ClickIn("root_autohunt/btn_get"));
    ASSERT_TRUE(Pump([] { return VxGui::Instance()->AutoHuntWindow() == nullptr; }))
        << "the leave's answer did not close the window";
    EXPECT_EQ(VxGameInfo::Instance()->AutoHuntingRewardExp(), 0) << "the gathering is collected";
    EXPECT_TRUE(BackOnTheStage());
}

INSTANTIATE_TEST_SUITE_P(EveryKind, DungeonFlowTest, ::testing::ValuesIn(kRuns),
                         [](const ::testing::TestParamInfo<RunCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
