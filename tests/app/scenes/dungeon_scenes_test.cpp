// The dungeon scenes and the world-boss scene on the project's content, entered the way the game
// enters them (the dungeon enter answer through the host handlers and the scene manager): a golden
// trace of frames for one entry and exit of the gateway and of the world-boss scene, each kind's
// windows switched for the run and back, the hunter's callbacks bound to the play window of the entry,
// the world-boss and bridge exits' single knock after their windows are back, and every resource the
// scenes name present in content/.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../../modes/dungeon_mode_fixture.h"
#include "../../support/scene_support.h"
#include "actors/actor_manager.h"
#include "actors/hunter_actor.h"
#include "app/handling/host_handlers.h"
#include "app/scenes/dungeon_scenes.h"
#include "app/scenes/world_boss_scene.h"
#include "battle_scene_fixture.h"
#include "core/base/config.h"
#include "core/base/resource_manager.h"
#include "core/base/scene_manager.h"
#include "core/util/string_format.h"
#include "data/lang/lang_mgr.h"
#include "data/reader/data_manager.h"
#include "data/tables/dungeon_tables.h"
#include "data/tables/hunter_tables.h"
#include "data/tables/monster_tables.h"
#include "data/tables/stage_tables.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "engine/ui/label.h"
#include "model/character_info.h"
#include "model/my.h"
#include "modes/game_mode_manager.h"
#include "modes/mode_requests.h"
#include "net/client/host_transactions.h"
#include "net/client/transaction_queue.h"
#include "presentation/sound_manager.h"
#include "ui/framework/gui.h"
#include "ui/main/master_window.h"
#include "ui/windows/chicken_world_window.h"
#include "ui/windows/dungeon_play_window.h"
#include "ui/windows/dungeon_treasure_window.h"
#include "ui/windows/element_dungeon_window.h"
#include "ui/windows/guardian_bridge_play_window.h"
#include "ui/windows/guardian_bridge_window.h"
#include "ui/windows/loading_window.h"
#include "ui/windows/world_boss_window.h"
#include "wire/messages/bodies.h"

namespace {

using Kind = VxDungeonType;
using State = VxGameModeState;

using scene_test::Event;
using scene_test::Note;

// The modes' requests, noted in the trace.
class TraceRequests : public dungeon_test::RecordingRequests {
public:
    // Goes into the same event list as the curtain events, so a test can count the requests with
    // Named("ready") and also compare their place with a curtain's. The text joins the kind's name
    // and the id: the gateway kind with id 3 gives "ready GATEWAY 3".
    void ReadyDungeon(VxDungeonType kind, std::uint64_t id) override {
        Note("ready " + std::string(ToString(kind)) + " " + std::to_string(id));
    }
};

// The enter answer carries the kind as a 16-bit number, so the enum has to be cast before it goes
// into the body.
std::uint16_t K(Kind kind) {
    return static_cast<std::uint16_t>(kind);
}

class DungeonScenesTest : public scene_test::BattleSceneFixture {
protected:
    // The order matters: the base fixture first, then the requests and the table rows the entries
    // need, then the scenes, and last the change to MASTER from which each test starts.
    void SetUp() override {
        BattleSceneFixture::SetUp();
        // A fatal assertion in the base SetUp leaves only that function, so without this check the
        // lines below would run on a half-built fixture.
        if (HasFatalFailure()) return;
        // Only the address of the member is handed over, so TearDown has to put null back before
        // the fixture is destroyed.
        VxModeRequests::Install(&requests);
        VxDataManager& dm = *VxDataManager::Instance();
        // The dungeon rows further down repeat these monster names as text: "gate keeper" in
        // textB, "A" and "X" in the element row, "abyss lord" in the boss row. A name changed here
        // has to change there too.
        dungeon_test::AddMonsterRow(5, "gate keeper", VxMonsterRarity::NORMAL);
        // The id comes from the mode manager's own constant, so the row follows it if the constant
        // changes.
        dungeon_test::AddMonsterRow(VxGameModeManager::TREASURE_MONSTER_ID, "chest", VxMonsterRarity::NORMAL);
        dungeon_test::AddMonsterRow(1000011, "chicken A", VxMonsterRarity::NORMAL);
        dungeon_test::AddMonsterRow(11, "A", VxMonsterRarity::NORMAL);
        dungeon_test::AddMonsterRow(90, "X", VxMonsterRarity::BOSS);
        // The world boss, with a body that reaches from its place to the hunter's attack line.
        dungeon_test::AddMonsterRow(207, "abyss lord", VxMonsterRarity::BOSS).valueC = 22;
        auto gateway = std::make_shared<VxDungeonGatewayData>();
        gateway->id = 3;
        gateway->numberA = 10;
        gateway->numberC = 2;
        gateway->numberD = 30;
        gateway->textB = "gate keeper";
        // The key repeats the row's id, and it is also the id the gateway tests put in their enter
        // answer.
        dm.DungeonTables().m_dungeonGatewayTable.TryAdd(3, gateway);
        auto element = std::make_shared<VxDungeonElementData>();
        element->uniqueIndex = 1001;
        element->element = VxElementType::FIRE;
        element->numberA = 7;
        element->numberB = 9;
        element->numberC = 2;
        element->numberD = 20;
        element->waveName = "ELEMENT_WAVE";
        element->bossMonsterName = "X";
        element->monsterNames = {"A"};
        dm.DungeonTables().m_dungeonElementTable.TryAdd(1001, element);
        auto boss = std::make_shared<VxDungeonWorldBossData>();
        boss->id = 2;
        boss->textA = "abyss lord";
        boss->intA = 5;
        dm.DungeonTables().m_dungeonWorldBossTable.TryAdd(2, boss);

        auto season = std::make_shared<VxWorldBossSeasonInfo>();
        // The world-boss test expects this number in its request, "ready WORLD_BOSS 77", although
        // its enter answer carries 55. The two differ on purpose in the test, so a request built
        // from the answer's id would fail it.
        season->m_baseValue1 = 77;
        season->m_baseValue2 = 2;
        season->m_seasonValue1 = 2;
        character->m_dungeonInfo.m_worldBossSeason = season;

        // The game's dungeon scenes, the others standing in.
        StartScenes([](VxSceneType type, std::vector<VxSceneManager::SceneEntry>& list) {
            switch (type) {
                case VxSceneType::GATEWAY:
                    list.push_back(VxSceneManager::Entry<VxGatewayScene>(type));
                    return true;
                case VxSceneType::TREASURE:
                    list.push_back(VxSceneManager::Entry<VxTreasureScene>(type));
                    return true;
                case VxSceneType::ELEMENT:
                    list.push_back(VxSceneManager::Entry<VxElementScene>(type));
                    return true;
                case VxSceneType::CHICKEN_WORLD:
                    list.push_back(VxSceneManager::Entry<VxChickenWoldScene>(type));
                    return true;
                case VxSceneType::WOLRD_BOSS:
                    list.push_back(VxSceneManager::Entry<VxWorldBossScene>(type));
                    return true;
                case VxSceneType::GUARDIAN_BRIDGE:
                    list.push_back(VxSceneManager::Entry<VxGuardianBridgeScene>(type));
                    return true;
                default:
                    return false;
            }
        });
        // Every test begins in MASTER, the scene Leave also returns to. The list is cleared after
        // this change, not before, so the curtains of the change itself are not counted in the
        // test's trace.
        ChangeTo(VxSceneType::MASTER);
        events.clear();
    }
    void TearDown() override {
        // The requests are taken out before the base fixture shuts down, so nothing it does while
        // closing can reach this recorder.
        VxModeRequests::Install(nullptr);
        BattleSceneFixture::TearDown();
    }

    // The enter answer of the kind, handled as the host's.
    bool EnterByAnswer(Kind kind, std::uint64_t id, const std::function<void()>& watch = {}) {
        // The answer is handled inside Change, so the scene change it causes is run and traced
        // there. The optional watch is passed on unchanged; an empty one means nothing is observed
        // on the way.
        return Change(
            [&] {
                VxPkt_HS2C_DUNGEON_ENTER body;
                body.m_result = static_cast<std::uint16_t>(VxPkt_HS2C_DUNGEON_ENTER::Result::SUCCESS);
                body.m_dungeonType = K(kind);
                body.m_dungeonId = id;
                handlers.OnHS2C_DUNGEON_ENTER(body);
            },
            watch);
    }
    bool Leave(const std::function<void()>& watch = {}) {
        // An exit needs no answer from the host: the scene manager is asked directly for MASTER.
        return Change([this] { scenes->ChangeScene(VxSceneType::MASTER); }, watch);
    }
    // An entry's curtains: cleared for the loading window as the entry begins, covered once loading is
    // complete (no sooner than one second, 60 frames, after its target is set), cleared again 4
    // frames later: the loading window closed, a frame; the unload's own frame and one after it;
    // the collect, a frame; the game view's fade-in (no game window here) ends at once.
    void ExpectEntryCurtains(const std::vector<Event>& curtains) const {
        // The size is asserted first because the lines below index three events. The assertion
        // leaves only this helper, so callers wrap the call in ASSERT_NO_FATAL_FAILURE to stop the
        // test as well.
        ASSERT_EQ(curtains.size(), 3u) << ::testing::PrintToString(events);
        EXPECT_EQ(curtains[0], (Event{0, "dissolve"})) << ::testing::PrintToString(events);
        EXPECT_EQ(curtains[1].what, "capture");
        EXPECT_EQ(curtains[2].what, "dissolve");
        // Only a lower bound here, since loading may take longer than its minimum, while the gap
        // after it is exact. A capture at frame 75 passes, and then the second dissolve has to
        // fall on frame 79.
        EXPECT_GE(curtains[1].frame - curtains[0].frame, 60);
        EXPECT_EQ(curtains[2].frame - curtains[1].frame, 4) << ::testing::PrintToString(events);
    }
    // The play window's hit-point read-out, written by the hunter's callbacks.
    static engine::ui::Label* HpLabel(VxDungeonPlayWindow* play) {
        // The label is found by the name of its game object. Without a match the result is null,
        // so callers assert on it before writing its text.
        for (engine::ui::Label* l : play->gameObject().GetComponentsInChildren<engine::ui::Label>(true))
            if (l->gameObject().name() == "lab_my_hp") return l;
        return nullptr;
    }
    static engine::GameObject* Child(VxWindow* window, const std::string& name) {
        return window->TryFindChild(name);
    }

    // Registered by address in SetUp, so it has to live as long as the fixture does.
    TraceRequests requests;
    VxHostHandlers handlers;
};

// Follows one whole visit: the entry's curtains, the one READY after them, the windows and music
// of the run, then the exit, which unlike the world boss's clears the field and queues no knock.
TEST_F(DungeonScenesTest, TheGatewaySceneEntersItsModeBehindTheLoadingWindowAndForcesReadyOnceAtTheEnd) {
    VxGui::Instance()->CreateMasterWindow();
    ASSERT_TRUE(EnterByAnswer(Kind::GATEWAY, 3));
    // Runs a few frames past the end of the change, so that a second READY arriving late would be
    // in the list and make the count below 2.
    Step(3);
    ASSERT_NE(scenes->GetCurrentSceneAs<VxGatewayScene>(), nullptr) << "the enter answer reaches the scene";
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "NEW_MAP_1_COLLISION");

    const std::vector<Event> curtains = Curtains();
    ASSERT_NO_FATAL_FAILURE(ExpectEntryCurtains(curtains));

    // READY, forced, exactly once, after the last curtain; its request names the gateway step.
    const std::vector<Event> ready = Named("ready");
    ASSERT_EQ(ready.size(), 1u) << ::testing::PrintToString(events);
    EXPECT_EQ(ready[0].what, "ready GATEWAY 3");
    // Gives an event's place in the list, not its frame, because two events of one frame still
    // have an order. The search compares frame and text together, so the two dissolves, at least
    // 64 frames apart, are not mixed up.
    const auto at = [&](const Event& e) {
        return std::find(events.begin(), events.end(), e) - events.begin();
    };
    EXPECT_GT(at(ready[0]), at(curtains[2]));
    VxGameModeManager* modes = VxGameModeManager::Instance();
    EXPECT_EQ(modes->GetCurrentModeType(), VxGameModeType::GATEWAY);
    EXPECT_EQ(modes->CurrentMode()->CurrentState(), State::READY);

    VxGui* gui = VxGui::Instance();
    EXPECT_EQ(gui->LoadingWindow(), nullptr);
    ASSERT_NE(gui->DungeonPlayWindow(), nullptr);
    EXPECT_TRUE(VxSoundManager::Instance()->IsPlayBGM("Battle Loop #1"));
    ASSERT_NE(gui->MasterWindow(), nullptr);
    EXPECT_EQ(gui->MasterWindow()->GameMode(), Kind::GATEWAY);

    // The exit covers the screen at once, then the play window goes and the field is cleared.
    events.clear();
    ASSERT_TRUE(Leave());
    const std::vector<Event> exitCurtains = Curtains();
    ASSERT_EQ(exitCurtains.size(), 1u) << ::testing::PrintToString(events);
    EXPECT_EQ(exitCurtains[0], (Event{0, "capture"}));
    EXPECT_EQ(gui->DungeonPlayWindow(), nullptr);
    EXPECT_EQ(VxActorManager::Instance()->MyActor(), nullptr) << "the field is cleared, the hunter too";
    EXPECT_EQ(Named("ready").size(), 0u);
    EXPECT_EQ(QueuedKnocks(Kind::GATEWAY), 0) << "the pattern's exit sends nothing";
}

// One table drives the same visit for three kinds. Lobby windows are handled through the common
// base class, and each case brings its own way to open the lobby and to tell whether its room
// shows.
TEST_F(DungeonScenesTest, EachKindsLobbyWindowSwitchesToPlayForTheRunAndBack) {
    struct Case {
        Kind kind;
        std::uint64_t id;
        VxGameModeType mode;
        const char* music;
        std::function<VxWindow*()> openLobby;
        // Whether the lobby's room shows.
        std::function<bool(VxWindow*)> roomShown;
    };
    VxGui* gui = VxGui::Instance();
    // The treasure and chicken-world lobbies are hidden as a whole during the run, so the window's
    // own active flag answers. The element window is asked for its "pos_room" child instead.
    const auto wholeWindow = [](VxWindow* w) { return w->gameObject().activeSelf(); };
    const Case cases[] = {
        {Kind::TREASURE, 7, VxGameModeType::TREASURE, "Battle Loop #4",
         [gui] {
             return static_cast<VxWindow*>(
                 gui->CreateDungeonTreasureWindow()->GetComponent<VxDungeonTreasureWindow>());
         },
         wholeWindow},
        {Kind::CHICKEN_WORLD, 4, VxGameModeType::CHICKEN_WORLD, "Battle Loop #4",
         [gui] {
             return static_cast<VxWindow*>(
                 gui->CreateChickenWorldWindow()->GetComponent<VxChickenWorldWindow>());
         },
         wholeWindow},
        {Kind::ELEMENT, 1001, VxGameModeType::ELEMENT, "Battle Loop #4",
         [gui] {
             return static_cast<VxWindow*>(
                 gui->CreateElementDungeonWindow()->GetComponent<VxElementDungeonWindow>());
         },
         [](VxWindow* w) { return w->TryFindChild("pos_room")->activeSelf(); }},
    };
    gui->CreateMasterWindow();  // the hunt's main window, which each run sets to its kind
    // The rounds share the gui, the scene manager and the mode manager, so each one has to leave
    // the scene and remove its lobby before the next begins.
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.kind));
        VxWindow* lobby = c.openLobby();
        ASSERT_NE(lobby, nullptr);
        // Checked before the entry too; otherwise a room that had never been shown would pass the
        // check for hidden during the run.
        ASSERT_TRUE(c.roomShown(lobby));

        events.clear();
        ASSERT_TRUE(EnterByAnswer(c.kind, c.id));
        Step(2);
        VxGameModeManager* modes = VxGameModeManager::Instance();
        EXPECT_EQ(modes->GetCurrentModeType(), c.mode);
        EXPECT_EQ(Named("ready").size(), 1u) << ::testing::PrintToString(events);
        EXPECT_FALSE(c.roomShown(lobby)) << "the lobby is switched to the run";
        ASSERT_NE(gui->MasterWindow(), nullptr);
        EXPECT_EQ(gui->MasterWindow()->GameMode(), c.kind) << "the top bar is the dungeon's";
        VxDungeonPlayWindow* play = gui->DungeonPlayWindow();
        ASSERT_NE(play, nullptr);
        EXPECT_TRUE(VxSoundManager::Instance()->IsPlayBGM(c.music));

        // The hunter's callbacks write the play window's read-out of this entry.
        VxHunterActor* hunter = VxActorManager::Instance()->MyActor();
        ASSERT_NE(hunter, nullptr);
        ASSERT_TRUE(hunter->DoDamaged);
        ASSERT_TRUE(hunter->DoHeal);
        engine::ui::Label* label = HpLabel(play);
        ASSERT_NE(label, nullptr);
        // The text is reset to "-" before each call, so neither the entry's own read-out nor the
        // first callback's can pass for the second's. After DoDamaged has written its "current /
        // maximum" style of text, DoHeal has to write it again from "-".
        for (const auto& callback : {hunter->DoDamaged, hunter->DoHeal}) {
            label->text = "-";
            callback();
            EXPECT_NE(label->text.find(" / "), std::string::npos) << label->text;
        }

        ASSERT_TRUE(Leave());
        EXPECT_TRUE(c.roomShown(lobby)) << "the lobby is back";
        EXPECT_EQ(gui->DungeonPlayWindow(), nullptr);
        EXPECT_EQ(VxActorManager::Instance()->MyActor(), nullptr);
        // The lobby pointer is not used past this line; the frame that follows lets the removal
        // run its course before the next kind opens its window.
        gui->RemoveWindow(lobby);
        Step(1);
    }
}

// The hunter keeps its callbacks while the window they write to goes away. There is no expectation
// after the calls: the test passes when both return without touching freed memory.
TEST_F(DungeonScenesTest, ThePlayWindowsCallbacksReachNothingOnceTheWindowOfTheEntryIsGone) {
    ASSERT_TRUE(EnterByAnswer(Kind::GATEWAY, 3));
    VxHunterActor* hunter = VxActorManager::Instance()->MyActor();
    ASSERT_NE(hunter, nullptr);
    ASSERT_TRUE(hunter->DoDamaged);
    // Only the window is removed, not the scene left, because the gateway's exit would clear the
    // hunter as well and leave no callbacks to call.
    VxGui::Instance()->RemoveWindow(typeid(VxDungeonPlayWindow));
    Step(1);
    ASSERT_EQ(VxGui::Instance()->DungeonPlayWindow(), nullptr);
    hunter->DoDamaged();  // reaches no freed window (the sanitizer watches)
    hunter->DoHeal();
}

// Differs from the other kinds in three ways checked here: the map stays loaded, the lobby window
// itself switches between its two parts, and the exit knocks but keeps the mode and the hunter.
TEST_F(DungeonScenesTest, TheWorldBossSceneFightsOnTheLoadedMapAndKnocksOnceAfterItsWindowsAreBack) {
    VxGui* gui = VxGui::Instance();
    gui->CreateMasterWindow();
    ASSERT_NE(gui->CreateWorldBossWindow(), nullptr);
    VxWorldBossWindow* lobby = gui->WorldBossWindow();
    ASSERT_NE(lobby, nullptr);
    // Both parts are looked up once, before the entry, and the same pointers are read during the
    // run and at the knock; the window has to stay alive throughout.
    engine::GameObject* room = Child(lobby, "pos_room");
    engine::GameObject* playPart = Child(lobby, "pos_play");
    ASSERT_NE(room, nullptr);
    ASSERT_NE(playPart, nullptr);
    ASSERT_TRUE(room->activeSelf());
    ASSERT_FALSE(playPart->activeSelf());

    // Read before the entry, so the comparison holds whatever map the fixture has loaded.
    const std::string mapBefore = engine::SceneManager::GetActiveScene().name;
    ASSERT_TRUE(EnterByAnswer(Kind::WORLD_BOSS, 55));
    Step(3);
    ASSERT_NE(scenes->GetCurrentSceneAs<VxWorldBossScene>(), nullptr);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, mapBefore) << "the fight loads no map";

    const std::vector<Event> curtains = Curtains();
    ASSERT_NO_FATAL_FAILURE(ExpectEntryCurtains(curtains));
    const std::vector<Event> ready = Named("ready");
    ASSERT_EQ(ready.size(), 1u) << ::testing::PrintToString(events);
    EXPECT_EQ(ready[0].what, "ready WORLD_BOSS 77");
    // The same frame is allowed: with the last dissolve at frame 64, a READY at 64 passes and one
    // at 63 does not.
    EXPECT_GE(ready[0].frame, curtains[2].frame);

    VxGameModeManager* modes = VxGameModeManager::Instance();
    EXPECT_EQ(modes->GetCurrentModeType(), VxGameModeType::WOLRD_BOSS);
    EXPECT_FALSE(room->activeSelf()) << "the world-boss window shows its play layout";
    ASSERT_NE(gui->MasterWindow(), nullptr);
    EXPECT_EQ(gui->MasterWindow()->GameMode(), Kind::WORLD_BOSS);
    EXPECT_TRUE(playPart->activeSelf());
    VxDungeonPlayWindow* play = gui->DungeonPlayWindow();
    ASSERT_NE(play, nullptr);
    EXPECT_TRUE(VxSoundManager::Instance()->IsPlayBGM("Battle Loop #1"));
    VxHunterActor* hunter = VxActorManager::Instance()->MyActor();
    ASSERT_NE(hunter, nullptr);
    ASSERT_TRUE(hunter->DoDamaged);
    engine::ui::Label* label = HpLabel(play);
    ASSERT_NE(label, nullptr);
    label->text = "-";
    hunter->DoDamaged();
    EXPECT_NE(label->text.find(" / "), std::string::npos) << label->text;

    // The exit: covered at once; the knock, once, only when the play window is gone and the lobby
    // layout is back; the mode and the hunter are left to the next entry.
    events.clear();
    // Nothing may be queued before the exit, otherwise the 1 counted afterwards could be a knock
    // of the entry.
    ASSERT_EQ(QueuedKnocks(Kind::WORLD_BOSS), 0);
    bool windowsBackAtKnock = false;
    // The state of the windows has to be read at the moment the knock appears, since after the
    // exit they are back whatever the order was. Noting "knock" makes the condition false from
    // then on, so a later look cannot overwrite the first. If the knock came while the play window
    // was still up, the flag is false and stays so; without any knock it is false too.
    ASSERT_TRUE(Leave([&] {
        if (QueuedKnocks(Kind::WORLD_BOSS) > 0 && Named("knock").empty()) {
            Note("knock");
            windowsBackAtKnock =
                gui->DungeonPlayWindow() == nullptr && room->activeSelf() && !playPart->activeSelf();
        }
    }));
    // The note above is written once at most, so it cannot show a repeated knock; the queue's
    // count does.
    EXPECT_EQ(QueuedKnocks(Kind::WORLD_BOSS), 1);
    EXPECT_TRUE(windowsBackAtKnock);
    const std::vector<Event> exitCurtains = Curtains();
    ASSERT_EQ(exitCurtains.size(), 1u) << ::testing::PrintToString(events);
    EXPECT_EQ(exitCurtains[0], (Event{0, "capture"}));
    EXPECT_EQ(modes->GetCurrentModeType(), VxGameModeType::WOLRD_BOSS)
        << "the mode stays until the next entry";
    EXPECT_NE(VxActorManager::Instance()->MyActor(), nullptr) << "the exit does not clear the field";
}

// The entry is not run here: its outcome is set up by hand and only the exit routine is started,
// so the test covers the order of the exit's steps and nothing before them.
TEST_F(DungeonScenesTest, TheBridgeExitBringsTheHiddenWindowsBackThenKnocksOnceForTheBridge) {
    VxGui* gui = VxGui::Instance();
    gui->CreateMasterWindow();
    gui->CreateGuardianBridgeWindow();
    gui->CreateGuardianBridgePlayWindow();
    VxWindow* master = gui->MasterWindow();
    VxWindow* lobby = gui->GuardianBridgeWindow();
    ASSERT_NE(master, nullptr);
    ASSERT_NE(lobby, nullptr);
    ASSERT_NE(gui->GuardianBridgePlayWindow(), nullptr);
    // As the bridge's entry leaves them.
    master->gameObject().SetActive(false);
    lobby->gameObject().SetActive(false);
    VxScene* bridge = scenes->GetScene(VxSceneType::GUARDIAN_BRIDGE);
    ASSERT_NE(dynamic_cast<VxGuardianBridgeScene*>(bridge), nullptr);

    // The exit does not go through Change here, so the frame the trace counts from is set by hand;
    // the expected capture at frame 0 depends on it.
    scene_test::g_origin = engine::Time::frameCount();
    bool windowsBackAtKnock = false;
    engine::RoutineHandle exit = bridge->StartRoutine(bridge->OnExit());
    // The condition also does the watching. It looks for the knock before it answers whether the
    // routine has finished, so a knock queued in the exit's last step is still noted. The limit of
    // 20 keeps an exit that never finishes from hanging the test.
    ASSERT_GE(RunUntil(
                  [&] {
                      if (QueuedKnocks(Kind::GURDIAN_BRIDGE) > 0 && Named("knock").empty()) {
                          Note("knock");
                          windowsBackAtKnock = gui->GuardianBridgePlayWindow() == nullptr &&
                                               master->gameObject().activeSelf() &&
                                               lobby->gameObject().activeSelf();
                      }
                      return exit.finished();
                  },
                  20),
              0);
    EXPECT_EQ(QueuedKnocks(Kind::GURDIAN_BRIDGE), 1);
    EXPECT_TRUE(windowsBackAtKnock);
    const std::vector<Event> curtains = Curtains();
    ASSERT_EQ(curtains.size(), 1u) << ::testing::PrintToString(events);
    EXPECT_EQ(curtains[0], (Event{0, "capture"})) << "covered before the windows change";
}

// Every resource the dungeon and world-boss scenes name is in content/ and loads.
TEST_F(DungeonScenesTest, EveryResourceTheScenesNameLoads) {
    VxSoundManager* sound = VxSoundManager::Instance();
    // The names are read from the scenes' own MUSIC arrays, so a track added there is covered
    // without a change here. The views point into those arrays and copy nothing.
    std::vector<std::string_view> music(std::begin(VxDungeonScene::MUSIC), std::end(VxDungeonScene::MUSIC));
    music.insert(music.end(), std::begin(VxWorldBossScene::MUSIC), std::end(VxWorldBossScene::MUSIC));
    for (std::string_view name : music) {
        SCOPED_TRACE(std::string(name));
        // The name alone is not the resource's path; the sound manager's format turns it into one.
        auto clip = sound->GetResource(VxStringFormat::Format(VxSoundManager::BGM_FORMAT, std::string(name)));
        ASSERT_NE(clip, nullptr);
        // A clip object alone is not enough: an empty one would load as well but have no length.
        EXPECT_GT(clip->length, 0.0f);
    }
}

}  // namespace
