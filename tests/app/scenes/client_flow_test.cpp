// The client as vxclient runs it (boot scene, real window manager and network facade) against the
// test peer's agent, front and host servers on 127.0.0.1: a guest signs in, creates a hunter, selects
// it and reaches the standby scene, which knocks the stage.
//
// The person's side is played through the UI (clicks and typing on the real windows). Where a scene
// has no window to click yet, the UI test stops there and says so; the facade tests below send the
// same requests the scenes' windows send, so the host side of the flow is covered either way.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "../../core/base/app_fixture.h"
#include "../../support/bridge_peer.h"
#include "../../support/dungeon_peer.h"
#include "../../support/item_peer.h"
#include "../../support/login_peers.h"
#include "actors/actor_manager.h"
#include "actors/bridge_monster_actor.h"
#include "app/scenes/title_scene.h"
#include "app/start/app.h"
#include "client_flow_fixture.h"
#include "combat/attack_info.h"
#include "core/base/config.h"
#include "core/base/scene_manager.h"
#include "core/base/setting_manager.h"
#include "data/reader/data_manager.h"
#include "engine/scene.h"
#include "engine/ui/controls.h"
#include "engine/ui/driver.h"
#include "engine/ui/label.h"
#include "model/character_info.h"
#include "model/game_info.h"
#include "model/hunter_record_kind.h"
#include "model/item_info.h"
#include "model/my.h"
#include "model/option_effect.h"
#include "modes/environment_manager.h"
#include "modes/game_mode_manager.h"
#include "modes/guardian_bridge_mode.h"
#include "modes/stage_mode.h"
#include "net/client/agent_net.h"
#include "net/client/front_net.h"
#include "net/client/host_net.h"
#include "net/client/net.h"
#include "net/client/transaction_queue.h"
#include "presentation/sound_manager.h"
#include "ui/framework/gui.h"
#include "ui/main/master_window.h"
#include "ui/windows/create_window.h"
#include "ui/windows/get_item_window.h"
#include "ui/windows/guardian_bridge_play_window.h"
#include "ui/windows/item_use_window.h"
#include "ui/windows/order_popup_window.h"
#include "ui/windows/server_check_window.h"
#include "ui/windows/title_window.h"
#include "wire/messages/bodies.h"
#include "wire/messages/msg_ids.h"
#include "wire/transport/tcp_client.h"

namespace {

using vxflow::ClientFlowTest;
using vxflow::kHeldHunter;
using vxflow::StandbyToMasterTest;

// ---- through the UI ----

TEST_F(ClientFlowTest, AGuestSignsInCreatesAHunterSelectsItAndTheStandbySceneKnocksTheStage) {
    // With default options the host's account holds no hunter, and no dungeon or item part is
    // added to its script.
    StartPeers();
    // NONE also sets m_clickGuest, which makes GuestLogInAndStart press the guest button. With the
    // default GUEST the title signs in by itself.
    ASSERT_NO_FATAL_FAILURE(StartClientToLoginMethod(VxLoginMethod::NONE));
    // The helper above accepts any of three title states, so this narrows it to the signed-out
    // one, where the log-in buttons show.
    ASSERT_TRUE(Pump([] { return TitleIn(VxTitleState::LOGIN_METHOD); }));

    // The redirect came from a development server: the title's version label says so.
    auto* version = engine::test::FindUiObject("lab_ver");
    ASSERT_NE(version, nullptr);
    auto* versionLabel = version->GetComponent<engine::ui::Label>();
    ASSERT_NE(versionLabel, nullptr);
    // rfind from position 0 is a prefix test: the text must begin with the green QA mark, and the
    // version after it is left open. StartPeers sets live to 0, which leads to this label.
    EXPECT_EQ(versionLabel->text.rfind("[00ff00]QA ver ", 0), 0u) << versionLabel->text;

    ASSERT_NO_FATAL_FAILURE(GuestLogInAndStart());
    // The front server handed over the account the host log-in carries.
    ASSERT_EQ(HostFrames(VxHostMsgId::C2HS_HUNTER_LOGIN).size(), 1u);
    const auto login = HostBody<VxPkt_C2HS_HUNTER_LOGIN>(VxHostMsgId::C2HS_HUNTER_LOGIN);
    // StartPeers builds the front from default options and no change was passed, so a
    // default-constructed value holds the same account and key that the front handed out.
    EXPECT_EQ(login.m_accountId, VxFrontScriptOptions{}.accountId);
    EXPECT_EQ(login.m_otpKey, VxFrontScriptOptions{}.otpKey);

    // A new account holds no hunter: the creation scene follows the title.
    ASSERT_TRUE(Pump([] { return SceneIs(VxSceneType::CREATE); })) << "never reached CREATE";
    EXPECT_EQ(VxMy::Instance()->GetCharacterCount(), 0);
    ASSERT_NO_FATAL_FAILURE(TypeNameAndCreate("Hunter7"));
    ASSERT_TRUE(Pump([] { return SceneIs(VxSceneType::SCENARIO); })) << "the creation answer moved nowhere";
    // Fatal, because the next line reads the first create frame. It also shows that one press sent
    // one request.
    ASSERT_EQ(HostFrames(VxHostMsgId::C2HS_HUNTER_CREATE).size(), 1u);
    EXPECT_EQ(HostBody<VxPkt_C2HS_HUNTER_CREATE>(VxHostMsgId::C2HS_HUNTER_CREATE).m_nickName, "Hunter7");
    ASSERT_EQ(VxMy::Instance()->GetCharacterCount(), 1);
    // Index 0 exists because the count was just asserted to be 1. The id is compared with the
    // peer's first free hunter id and is used again for the selection.
    const std::uint64_t created = VxMy::Instance()->m_myInfo.m_characterInfos[0]->m_characterId;
    EXPECT_EQ(created, VxHostScriptOptions{}.nextHunterId);

    // The story: the player skips it, and the select scene picks the new hunter.
    if (!Touchable("btn_skip", 20000)) GTEST_SKIP() << "the flow stops in SCENARIO: no skip button shows";
    // The condition above only waited for the button to become touchable; the press itself happens
    // here.
    ASSERT_TRUE(ClickWhenTouchable("btn_skip"));
    // Both scenes are accepted, since the selection may already have been answered when the scenes
    // are looked at. The select request itself is checked next.
    ASSERT_TRUE(Pump([] { return SceneIs(VxSceneType::SELECT) || SceneIs(VxSceneType::STANDBY); }));
    ASSERT_TRUE(Pump([this] { return HostSent(VxHostMsgId::C2HS_HUNTER_SELECT); })) << "nothing was selected";
    EXPECT_EQ(HostBody<VxPkt_C2HS_HUNTER_SELECT>(VxHostMsgId::C2HS_HUNTER_SELECT).m_hunterId, created);

    ASSERT_TRUE(Pump([] { return SceneIs(VxSceneType::STANDBY); })) << "the selection answer moved nowhere";
    ASSERT_NO_FATAL_FAILURE(ExpectStageKnock());
    VxCharacterInfo* current = VxMy::Instance()->CharacterInfo();
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->m_characterId, created);
    EXPECT_EQ(current->m_nickname, "Hunter7");
    // Each error logged during the whole flow becomes its own failure, so a run that reaches the
    // knock with errors on the way does not pass.
    for (const std::string& error : LoggedErrors()) ADD_FAILURE() << "logged: " << error;
}

// Covers the path of an account that already holds hunters. Two are listed, and the test does not
// assume which one the select scene picks.
TEST_F(ClientFlowTest, AnAccountWithAHunterGoesThroughSelectToTheStandbyKnock) {
    VxHostScriptOptions host;
    host.hunters = {VxTestHunter(kHeldHunter + 1, "Other", 3), VxTestHunter(kHeldHunter, "Held", 3, 1, 35)};
    // One record with the value 6 is given to the host, so that its arrival on the chosen
    // character can be recognised at the end.
    host.records = std::vector<VxHunterRecordInfo>(1);
    host.records->front().m_kind = static_cast<std::int32_t>(VxHunterRecordKind::HUNTER_CONNECT_S_DAY);
    host.records->front().m_value = 6;
    StartPeers(host);
    ASSERT_NO_FATAL_FAILURE(StartClientToLoginMethod());
    ASSERT_NO_FATAL_FAILURE(GuestLogInAndStart());
    ASSERT_TRUE(Pump([] { return SceneIs(VxSceneType::SELECT) || SceneIs(VxSceneType::STANDBY); }))
        << "a held hunter must lead to SELECT";
    VxMy* my = VxMy::Instance();
    ASSERT_EQ(my->GetCharacterCount(), 2);
    // The list keeps the order of the host's hunters, so index 1 is \"Held\". Its trailing
    // argument 35 arrives as the stage.
    EXPECT_EQ(my->m_myInfo.m_characterInfos[1]->m_nickname, "Held");
    EXPECT_EQ(my->m_myInfo.m_characterInfos[1]->m_dungeonInfo.m_stage, 35u);
    EXPECT_EQ(HostFrames(VxHostMsgId::C2HS_HUNTER_CREATE).size(), 0u);

    ASSERT_TRUE(Pump([this] { return HostSent(VxHostMsgId::C2HS_HUNTER_SELECT); }));
    // The chosen id is taken from the request itself, and all later checks compare with it, so
    // they hold for either hunter.
    const std::uint64_t selected =
        HostBody<VxPkt_C2HS_HUNTER_SELECT>(VxHostMsgId::C2HS_HUNTER_SELECT).m_hunterId;
    ASSERT_TRUE(Pump([] { return SceneIs(VxSceneType::STANDBY); }));
    ASSERT_NO_FATAL_FAILURE(ExpectStageKnock());

    // The pushes ahead of the answer made the chosen hunter the current one and filled it.
    EXPECT_EQ(my->m_myInfo.m_selectedCharacterId, selected);
    VxCharacterInfo* current = my->CharacterInfo();
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->m_characterId, selected);
    const auto record = current->GetRecordInfo(VxHunterRecordKind::HUNTER_CONNECT_S_DAY);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->m_value, 6);
}

// ---- from the standby knock into the main hunting scene ----

TEST_F(StandbyToMasterTest, TheKnockAnswerEntersTheStageAndTheEnterAnswerOpensTheMainScene) {
    // A highest stage of 40 differs from the hunter's current stage of 35, so the checks below can
    // tell the two fields apart.
    VxDungeonScriptOptions dungeon;
    dungeon.topStage = 40;
    ASSERT_NO_FATAL_FAILURE(LogInToStandby(dungeon));
    ASSERT_TRUE(Pump([this] { return HostSent(VxHostMsgId::C2HS_DUNGEON_ENTER); }))
        << "the knock answer sent no enter";
    // Nothing is clicked between the knock and this request: the client sends the enter by itself
    // when the knock's answer arrives.
    const auto enter = HostBody<VxPkt_C2HS_DUNGEON_ENTER>(VxHostMsgId::C2HS_DUNGEON_ENTER);
    EXPECT_EQ(enter.m_dungeonType, 0) << "STAGE";
    EXPECT_EQ(enter.m_dungeonId, 35u) << "the current stage of the selected hunter";

    ASSERT_TRUE(Pump([] { return SceneIs(VxSceneType::MASTER); })) << "the enter answer moved nowhere";
    VxCharacterInfo* character = VxMy::Instance()->CharacterInfo();
    ASSERT_NE(character, nullptr);
    EXPECT_EQ(character->m_dungeonInfo.m_stage, 35u);
    EXPECT_EQ(character->m_dungeonInfo.m_topStage, 40u) << "the stage information push";
    EXPECT_EQ(character->m_dungeonInfo.m_currentDungeon, VxDungeonType::STAGE);

    // The main scene forces READY once it is shown: the ready request names the stage, and its answer
    // starts the run.
    ASSERT_TRUE(Pump([this] { return HostSent(VxHostMsgId::C2HS_DUNGEON_READY); }));
    // The ready must name the same kind and stage as the enter before it, here kind 0 and stage
    // 35.
    const auto ready = HostBody<VxPkt_C2HS_DUNGEON_READY>(VxHostMsgId::C2HS_DUNGEON_READY);
    EXPECT_EQ(ready.m_dungeonType, 0);
    EXPECT_EQ(ready.m_dungeonId, 35u);
    // The host keeps all frames since the start, so these counts cover the whole log-in and would
    // show a repeated ready or enter.
    EXPECT_EQ(HostFrames(VxHostMsgId::C2HS_DUNGEON_READY).size(), 1u);
    EXPECT_TRUE(VxGameInfo::Instance()->m_canEnterDungeon);
    EXPECT_EQ(HostFrames(VxHostMsgId::C2HS_DUNGEON_ENTER).size(), 1u) << "one enter, no second scene change";
}

// The leave request is sent directly through the network facade, so no boss has to be fought. The
// test then follows how the client starts the next run without leaving the main scene.
TEST_F(StandbyToMasterTest, LeavingABossStageWithVictoryMovesTheHuntToThatStageInPlace) {
    VxDungeonScriptOptions dungeon;
    // The highest stage starts at 40, so a victory on stage 41 has to raise it to 41.
    dungeon.topStage = 40;
    VxGainedItemInfo reward;
    reward.m_itemCode = 910001;
    reward.m_amount = 500;
    dungeon.bossRewards = {reward};
    ASSERT_NO_FATAL_FAILURE(LogInToStandby(dungeon));
    ASSERT_TRUE(Pump([] { return SceneIs(VxSceneType::MASTER); }));
    ASSERT_TRUE(Pump([this] { return HostSent(VxHostMsgId::C2HS_DUNGEON_READY); }));
    // Taken only after the main scene is reached and the first ready is out, so any growth from
    // here on would be a scene change caused by the leave.
    const std::size_t scenesBefore = VxSceneManager::Instance()->History().size();

    // The run's report, as the stage mode sends it after beating the boss of stage 41.
    VxNet::Instance()->REQ_DUNGEON_LEAVE_STAGE(VxBattleResult::VICTORY, 41, 0);
    // The first ready belongs to the run on stage 35, so the second one marks the start of the
    // next run.
    ASSERT_TRUE(Pump([this] { return HostFrames(VxHostMsgId::C2HS_DUNGEON_READY).size() >= 2; }))
        << "the hunt did not start its next run";
    // The transition entered the stage the server moved the hunter to, and the enter answer reloaded
    // it in the main scene without a scene change.
    ASSERT_EQ(HostFrames(VxHostMsgId::C2HS_DUNGEON_ENTER).size(), 2u);
    // Index 1 is the second frame of each kind. Enter and ready must both name stage 41.
    EXPECT_EQ(HostBody<VxPkt_C2HS_DUNGEON_ENTER>(VxHostMsgId::C2HS_DUNGEON_ENTER, 1).m_dungeonId, 41u);
    EXPECT_EQ(HostBody<VxPkt_C2HS_DUNGEON_READY>(VxHostMsgId::C2HS_DUNGEON_READY, 1).m_dungeonId, 41u);
    EXPECT_TRUE(SceneIs(VxSceneType::MASTER));
    // An unchanged history length shows that the main scene was not even reloaded as a new entry,
    // which the scene type alone would not reveal.
    EXPECT_EQ(VxSceneManager::Instance()->History().size(), scenesBefore);
    VxCharacterInfo* character = VxMy::Instance()->CharacterInfo();
    ASSERT_NE(character, nullptr);
    EXPECT_EQ(character->m_dungeonInfo.m_topStage, 41u);
    EXPECT_EQ(character->m_dungeonInfo.m_stageClearCount, 0u);
    // The peer was given one reward, so exactly one entry with the same code and amount is
    // expected.
    const auto& rewards = VxGameInfo::Instance()->AdventureRewardItems();
    ASSERT_EQ(rewards.size(), 1u) << "the boss stage's reward";
    EXPECT_EQ(rewards[0].m_itemCode, 910001);
    EXPECT_EQ(rewards[0].m_amount, 500);
}

// A defeat on stage 35 has to continue the hunt on 35 - 1 = 34, and with no boss rewards
// configured the reward list stays empty.
TEST_F(StandbyToMasterTest, AFailedFarmingRunEntersTheStageBelow) {
    ASSERT_NO_FATAL_FAILURE(LogInToStandby({}));
    ASSERT_TRUE(Pump([this] { return HostSent(VxHostMsgId::C2HS_DUNGEON_READY); }));
    // Sent after the first ready, so the run on stage 35 is under way when its defeat is reported.
    VxNet::Instance()->REQ_DUNGEON_LEAVE_STAGE(VxBattleResult::DEFEAT, 35, 0);
    ASSERT_TRUE(Pump([this] { return HostFrames(VxHostMsgId::C2HS_DUNGEON_READY).size() >= 2; }));
    EXPECT_EQ(HostBody<VxPkt_C2HS_DUNGEON_ENTER>(VxHostMsgId::C2HS_DUNGEON_ENTER, 1).m_dungeonId, 34u);
    EXPECT_EQ(HostBody<VxPkt_C2HS_DUNGEON_READY>(VxHostMsgId::C2HS_DUNGEON_READY, 1).m_dungeonId, 34u);
    EXPECT_TRUE(VxGameInfo::Instance()->AdventureRewardItems().empty());
}

TEST_F(StandbyToMasterTest, ARefusedStageEnterShowsItsBoxAndLeavesThePlayerInStandby) {
    VxDungeonScriptOptions dungeon;
    // The key is the dungeon kind, and 0 is STAGE, so only the hunt's enter is refused while the
    // knock before it still succeeds.
    dungeon.enterResultByKind[0] = 3;  // FAIL_CONDITION
    ASSERT_NO_FATAL_FAILURE(LogInToStandby(dungeon));
    ASSERT_TRUE(Pump([this] { return HostSent(VxHostMsgId::C2HS_DUNGEON_ENTER); }));
    ASSERT_TRUE(Pump([] { return VxGui::Instance()->MsgBoxCount() > 0; })) << "no refusal box";
    // Another 30 frames run before the negative checks, so that a scene change or a ready request
    // that comes late would still be caught.
    Step(30);
    EXPECT_TRUE(SceneIs(VxSceneType::STANDBY));
    EXPECT_FALSE(HostSent(VxHostMsgId::C2HS_DUNGEON_READY));
    EXPECT_FALSE(VxGameInfo::Instance()->m_canEnterDungeon);
}

TEST_F(StandbyToMasterTest, AMissingMonsterListStillOpensTheMainSceneAndSendsTheReady) {
    VxDungeonScriptOptions dungeon;
    // The peer leaves out the monster lists. Entering must not wait for them, or the client would
    // stay in standby.
    dungeon.sendMonsterLists = false;
    ASSERT_NO_FATAL_FAILURE(LogInToStandby(dungeon));
    ASSERT_TRUE(Pump([] { return SceneIs(VxSceneType::MASTER); }));
    ASSERT_TRUE(Pump([this] { return HostSent(VxHostMsgId::C2HS_DUNGEON_READY); }));
    // A count of 0 confirms that the lists really did not come, so the ready above was sent
    // without them.
    EXPECT_EQ(VxGameModeManager::Instance()->GetCountStageMonsterInfo(), 0);
}

// The main window over a running stage, read from the UI tree as a person would read the screen: the
// top bar, the stage caption, the hunter's hit points and skill strips, the boss bar once the boss is
// called, and the chat and notice lines that the host pushed before the scene opened.
TEST_F(StandbyToMasterTest, TheMainWindowsDumpDuringAStageShowsTheHudTheChatAndTheNotice) {
    VxDungeonScriptOptions dungeon;
    dungeon.topStage = 40;
    dungeon.passiveLevels = VxTestPassiveLevels();  // HP training at level 1000
    ASSERT_NO_FATAL_FAILURE(LogInToStandby(dungeon));
    VxSimpleNoticeInfo notice;
    notice.m_noticeId = 9;
    notice.m_text1 = "Maintenance at six";
    notice.m_value5 = 2;
    // The notice and the chat line are pushed while the client is still on its way out of standby,
    // so they must be kept until the main window exists to show them.
    m_host->Push(static_cast<std::uint16_t>(VxHostMsgId::HS2C_NOTICE_SIMPLE),
                 VxBodyBytes(VxPkt_HS2C_NOTICE_SIMPLE({notice})));
    VxChatSenderInfo sender;
    sender.m_key.m_firstId = 5;
    sender.m_key.m_hunterId = 55;
    sender.m_value2 = 12;
    sender.m_text = "Mira";
    VxChatBodyInfo body;
    body.m_value4 = 3;
    // The text contains a colour tag typed by a player. In the dump its opening bracket appears as
    // \"[[]\", so the tag is shown as plain text and does not colour the line.
    body.m_message = "hello [ff0000]all";
    m_host->Push(static_cast<std::uint16_t>(VxHostMsgId::HS2C_COMMUNITY_CHAT_MSG),
                 VxBodyBytes(VxPkt_HS2C_COMMUNITY_CHAT_MSG(sender, 0, body)));

    // The boss button is used only once the run is in PLAY. Stage() is null until the mode exists,
    // hence the check in front of it.
    ASSERT_TRUE(Pump([] {
        VxStageMode* stage = Stage();
        return SceneIs(VxSceneType::MASTER) && stage && stage->CurrentState() == VxGameModeState::PLAY;
    })) << "the stage never reached PLAY";
    ASSERT_TRUE(ClickWhenTouchable("btn_boss_call"));
    ASSERT_TRUE(Pump([] {
        VxStageMode* stage = Stage();
        return stage && stage->IsCreatedBossMonster();
    })) << "the boss call made no boss";
    // Two more frames pass after the boss exists, so the tree is not read on the very frame it was
    // created.
    Step(2);

    // The tree is dumped once, so all expectations below describe the same frame.
    const std::string dump = engine::test::UiDump();
    // Key lines of the tree; where a child shows the look (open, locked), the line and its child.
    const char* lines[] = {
        "lab_my_nick Label(depth=6) \"Held\"",
        "lab_my_level Label(depth=6) \"Lv.3\"",
        // The called boss is the stage after the highest one reached.
        "lab_floor Label(depth=6) \"STAGE 41\"",
        "enemy_hp Sprite(depth=3 sprite=bar_bg invalid) Slider(value=1)",
        "lab_simple_msg Label(depth=6) \"[FF0000]Mira : [E3D3B4]hello [[]ff0000]all\"",
        "lab_simple_notice Label(depth=6) \"Maintenance at six\"",
        "lab_buff_time Label(depth=6) \"-\"",
        "pos_my_hp Sprite(depth=3 sprite=hp_back invalid) Slider(",
        "lab_my_hp Label(depth=6) \"",
        "SKILL_SLOT_1 Sprite(depth=1 sprite=frame_item invalid)",
        "SKILL_SLOT_5 Sprite(depth=1 sprite=frame_item invalid)\n            spr_open Sprite(depth=3 "
        "sprite=icon_plus invalid)",
        "SKILL_SLOT_10 Sprite(depth=1 sprite=frame_item invalid)\n            spr_lock Sprite(depth=3 "
        "sprite=icon_lock invalid)",
    };
    // Each entry is searched as a piece of the dump. Entries that end in an open quote or bracket
    // leave the changing value after it unchecked. The spaces inside the two-line entries are part
    // of the match.
    for (const char* line : lines) EXPECT_NE(dump.find(line), std::string::npos) << line << "\n" << dump;
    // The hunter's maximum HP: HP training's base 2 + 1 per level x 1000, with no promotion factor.
    const std::size_t hp = dump.find("lab_my_hp Label(depth=6) \"");
    ASSERT_NE(hp, std::string::npos);
    // Cuts out the single line of the hit point label. Only the maximum is compared, 2 + 1 x 1000
    // = 1002 with its thousands separator, because the current value may already have dropped in
    // the fight.
    const std::string hpLine = dump.substr(hp, dump.find('\n', hp) - hp);
    EXPECT_NE(hpLine.find(" / 1,002\""), std::string::npos) << hpLine;
}

TEST_F(ClientFlowTest, WithEveryServerClosedTheServerCheckWindowCountsDownTheMaintenance) {
    // StartPeers runs this change after it has filled in the server list, so front() has an entry
    // to work on.
    StartPeers({}, [](VxFrontScriptOptions& front) {
        front.servers.front().m_value6 = 0;  // closed
        // Built from the entry above, so the closing has to be set first for the second form of
        // the list to carry it. The 90 is the remaining time in minutes.
        front.serversV2 = {{VxTestHostInfoV2(front.servers.front(), 90)}};
    });
    ASSERT_NO_FATAL_FAILURE(StartClientToLoginMethod());
    ASSERT_TRUE(Pump([] { return VxGui::Instance()->ServerCheckWindow() != nullptr; }))
        << "no server-check window";
    // 90 minutes, counted down by the frames since it opened.
    const double remain = VxGui::Instance()->ServerCheckWindow()->RemainTime();
    // The window counts in seconds, so 90 minutes are 5400. The remaining time must lie above 5395
    // and not above 5400, which leaves up to five seconds for the countdown before it is read.
    EXPECT_LE(remain, 90 * 60.0);
    EXPECT_GT(remain, 90 * 60.0 - 5.0);
    EXPECT_FALSE(TitleIn(VxTitleState::WAITING));
    // With no open server the title must not reach the start button's state, and no log-in may go
    // to the host.
    EXPECT_EQ(HostFrames(VxHostMsgId::C2HS_HUNTER_LOGIN).size(), 0u);
}

// Runs the whole start-up once per refusal code and looks for the matching text anywhere in the UI
// tree.
TEST_F(ClientFlowTest, TheFrontServersRefusalsShowTheirTextsInTheClientsLanguage) {
    struct Case {
        const char* name;
        std::uint16_t knockResult;
        std::string text;  // English text of the box
    };
    const Case cases[] = {
        {"too old a client", 2, "This version of the game is too old."},
        {"not open yet", 3, "The server is not open yet."},
    };
    bool first = true;
    for (const Case& c : cases) {
        // Adds the case's name to failures inside the loop, so it is clear which refusal went
        // wrong.
        SCOPED_TRACE(c.name);
        // SetUp has prepared the engine and the queue for the first case only. Later cases need a
        // new engine, and the transaction queue outlives it, so it is emptied by hand.
        if (!first) {
            RestartEngine();
            VxTransactionQueue::Instance().ResetState();
        }
        first = false;
        // Capturing the case by reference is enough, because StartPeers calls the change before it
        // returns. It also replaces the peers of the previous case.
        StartPeers({}, [&](VxFrontScriptOptions& front) { front.knockResult = c.knockResult; });
        ASSERT_NO_FATAL_FAILURE(StartClientToLoginMethod());
        ASSERT_TRUE(Pump([&] { return UiDump().find(c.text) != std::string::npos; })) << UiDump();
        // A refused front knock must not lead on to the state in which the start button is
        // offered.
        EXPECT_FALSE(TitleIn(VxTitleState::WAITING));
    }
}

// The same nickname is typed in both cases, and only the host's options decide why it is refused.
TEST_F(ClientFlowTest, TheCreationWindowShowsTheServersRefusalAndStays) {
    struct Case {
        const char* name;
        std::vector<std::string> taken;
        std::size_t maxHunters;
        std::string box;  // English text of the failure box
    };
    // Each case leaves one reason only: the first has room for four hunters but the name is taken,
    // the second has no taken names but room for none.
    const Case cases[] = {
        {"taken by another account", {"Nova"}, 4, "That nickname is already taken."},
        {"account full", {}, 0, "You cannot create any more hunters."},
    };
    bool first = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // As with the front's refusals, the second case needs a new engine and an emptied queue,
        // while SetUp has served the first.
        if (!first) {
            RestartEngine();
            VxTransactionQueue::Instance().ResetState();
        }
        first = false;
        VxHostScriptOptions host;
        host.takenNames = c.taken;
        host.maxHunters = c.maxHunters;
        StartPeers(host);
        ASSERT_NO_FATAL_FAILURE(StartClientToLoginMethod());
        ASSERT_NO_FATAL_FAILURE(GuestLogInAndStart());
        ASSERT_TRUE(Pump([] { return SceneIs(VxSceneType::CREATE); }));
        ASSERT_NO_FATAL_FAILURE(TypeNameAndCreate("Nova"));
        ASSERT_TRUE(Pump([&] { return UiDump().find(c.box) != std::string::npos; })) << UiDump();
        // The host peer is new in each case, so the count starts from zero and a create sent twice
        // would show.
        EXPECT_EQ(HostFrames(VxHostMsgId::C2HS_HUNTER_CREATE).size(), 1u);
        // After the refusal the player is still in the creation scene and no hunter was added on
        // the client.
        EXPECT_TRUE(SceneIs(VxSceneType::CREATE));
        EXPECT_EQ(VxMy::Instance()->GetCharacterCount(), 0);
    }
}

// ---- items in the main hunting scene ----

class ItemFlowTest : public StandbyToMasterTest {
protected:
    // The uids name the three owned entries for Owned() and the requests. The codes further down
    // say what kind of item each one is.
    static constexpr std::uint64_t kSwordUid = 70001;
    static constexpr std::uint64_t kStoneUid = 70002;
    static constexpr std::uint64_t kBoxUid = 70003;
    static constexpr std::uint32_t kSwordCode = 1001;  // a common katana
    static constexpr std::uint32_t kStoneCode = 7;     // the enchant stone
    static constexpr std::uint32_t kBoxCode = 8001;    // the random weapon box
    // Signed, unlike the item codes above, so the mix request has to cast it.
    static constexpr std::int32_t kWeaponGain = 1002;
    static constexpr std::int32_t kDiamondCode = 3;

    // The starting inventory of the item tests. The sword stands first, which the lock test relies
    // on, and begins at growth 10. Each enchant step costs one of the five stones.
    static VxItemScriptOptions Items() {
        VxItemScriptOptions items;
        items.items = {VxTestItem(kSwordUid, kSwordCode, 1, 10), VxTestItem(kStoneUid, kStoneCode, 5),
                       VxTestItem(kBoxUid, kBoxCode, 2)};
        items.enchantMaterialCode = kStoneCode;
        items.enchantCost = 1;
        return items;
    }
    // Ends with the hunter hunting and the sword present, so tests can dereference
    // Owned(kSwordUid) right away. Callers need ASSERT_NO_FATAL_FAILURE to stop when it fails.
    void LogInToMaster(VxItemScriptOptions items) {
        ASSERT_NO_FATAL_FAILURE(LogInToStandby({}, std::move(items)));
        ASSERT_TRUE(Pump([] { return SceneIs(VxSceneType::MASTER); }));
        ASSERT_TRUE(Pump([this] { return HostSent(VxHostMsgId::C2HS_DUNGEON_READY); }));
        ASSERT_NE(Owned(kSwordUid), nullptr) << "the select push holds the server's items";
    }
    // Looks the entry up anew on each call and returns null once it is gone, which is how the
    // tests notice that a used-up item was removed.
    static std::shared_ptr<VxItemInfo> Owned(std::uint64_t uid) {
        VxCharacterInfo* character = VxMy::Instance()->CharacterInfo();
        return character ? character->GetItemByUid(uid) : nullptr;
    }
    // Counts only sounds that are in use, because a sound object with this name may exist without
    // playing.
    static int Chimes() {
        int n = 0;
        for (VxSound* sound : engine::FindObjectsOfType<VxSound>())
            if (sound->m_name == "sfx_chimes_magic_bell_ding_1" && sound->IsUsed) ++n;
        return n;
    }
    // The enchant page's send: it keeps the item and material, steps both locally, sets both copies and
    // sends the steps.
    static void SendEnchant(int steps) {
        // Item and material are handed to the pending entry before their values are stepped, and
        // the request goes out last. One stone is taken per step with no check, so five steps with
        // two stones give 2 - 5 = -3 locally until the server answers.
        const auto sword = Owned(kSwordUid);
        const auto stone = Owned(kStoneUid);
        ASSERT_NE(sword, nullptr);
        ASSERT_NE(stone, nullptr);
        VxPendingGrowth& pending = VxGameInfo::Instance()->m_pendingEnchant;
        pending.Begin(sword);
        pending.AddMaterial(stone);
        sword->m_growthCount.SetValue(sword->m_growthCount.GetValue() + steps);
        stone->m_amount.SetValue(stone->GetAmount() - steps);
        VxNet::Instance()->REQ_ITEM_ENCHANT(kSwordUid, steps);
    }
};

// Two rounds on the same sword: an accepted one that the server confirms, then one it refuses,
// after which the values must return to those of the first round.
TEST_F(ItemFlowTest, AnEnchantIsConfirmedByTheServerAndARefusedOneLeavesNoLocalGrowth) {
    ASSERT_NO_FATAL_FAILURE(LogInToMaster(Items()));
    // These pointers are kept through both rounds, so the test also relies on the server's pushes
    // updating the same objects.
    const auto sword = Owned(kSwordUid);
    const auto stone = Owned(kStoneUid);
    ASSERT_EQ(sword->m_growthCount.GetValue(), 10);
    ASSERT_DOUBLE_EQ(stone->GetAmount(), 5);

    ASSERT_NO_FATAL_FAILURE(SendEnchant(3));
    ASSERT_TRUE(Pump([] { return !VxGameInfo::Instance()->m_pendingEnchant.IsPending(); }))
        << "the enchant answer never came";
    ASSERT_EQ(HostFrames(VxHostMsgId::C2HS_ITEM_ENCHANT).size(), 1u);
    const auto sent = HostBody<VxPkt_C2HS_ITEM_ENCHANT>(VxHostMsgId::C2HS_ITEM_ENCHANT);
    EXPECT_EQ(sent.m_uniqueId, kSwordUid);
    EXPECT_EQ(sent.m_count, 3);
    // 10 + 3 = 13 as both the shown and the confirmed count, and 5 - 3 = 2 stones confirmed.
    EXPECT_EQ(sword->m_growthCount.GetValue(), 13) << "the server's push";
    EXPECT_EQ(sword->m_growthCount.GetConfirmed(), 13);
    EXPECT_DOUBLE_EQ(stone->GetConfirmedAmount(), 2);
    EXPECT_GE(Chimes(), 1) << "the enchant chime";
    // Taken between the two rounds, so the box counted at the end can only come from the refusal.
    const int boxesBefore = VxGui::Instance()->MsgBoxCount();

    // Five more steps than the two stones left: the server refuses with FAIL_COST.
    ASSERT_NO_FATAL_FAILURE(SendEnchant(5));
    // 13 + 5 = 18, read before the client has handled the answer. Without this check the return to
    // 13 would prove little.
    EXPECT_EQ(sword->m_growthCount.GetValue(), 18) << "the page's local steps";
    ASSERT_TRUE(Pump([] { return !VxGameInfo::Instance()->m_pendingEnchant.IsPending(); }));
    // The shown values fall back to the confirmed ones, 13 and 2, not to the values at the start
    // of the test.
    EXPECT_EQ(sword->m_growthCount.GetValue(), 13);
    EXPECT_EQ(sword->m_growthCount.GetConfirmed(), 13);
    EXPECT_DOUBLE_EQ(stone->GetAmount(), 2);
    EXPECT_DOUBLE_EQ(stone->GetConfirmedAmount(), 2);
    EXPECT_EQ(VxGui::Instance()->MsgBoxCount(), boxesBefore + 1) << "box 209";
}

TEST_F(ItemFlowTest, UsingABoxOpensTheGotItemsWindowAndTheLastOneClosesTheItemUseWindow) {
    VxItemScriptOptions items = Items();
    items.useGains = {VxTestGain(0, kWeaponGain, 1)};
    ASSERT_NO_FATAL_FAILURE(LogInToMaster(items));
    VxGui* gui = VxGui::Instance();
    // Opened by hand because the use request is sent directly. The test needs the window there to
    // see it stay after the first box and close after the last.
    ASSERT_TRUE(gui->CreateItemUseWindow()) << "the item use window's template";

    VxNet::Instance()->REQ_USE_ITEM(kBoxUid, 1);
    ASSERT_TRUE(Pump([gui] { return gui->GetItemWindow() != nullptr; })) << "no got-items window";
    VxGetItemWindow* got = gui->GetItemWindow();
    ASSERT_EQ(got->GetItems().size(), 1u);
    EXPECT_EQ(got->GetItems()[0].m_itemCode, kWeaponGain);
    // One box is left after this use, 2 - 1 = 1, so the got-items window still carries the item
    // for using it again.
    ASSERT_NE(got->UseItemData(), nullptr);
    EXPECT_EQ(got->UseItemData()->Code, static_cast<std::int32_t>(kBoxCode)) << "offered for another use";
    ASSERT_NE(Owned(kBoxUid), nullptr);
    EXPECT_DOUBLE_EQ(Owned(kBoxUid)->GetConfirmedAmount(), 1);
    const auto weapon = VxMy::Instance()->CharacterInfo()->GetItemByCode(kWeaponGain);
    ASSERT_NE(weapon, nullptr) << "the gained weapon was pushed";
    EXPECT_NE(gui->ItemUseWindow(), nullptr) << "one box left: the window stays";

    // Uses up the last box, so this time its entry disappears and the window for using it has
    // nothing left to show.
    VxNet::Instance()->REQ_USE_ITEM(kBoxUid, 1);
    ASSERT_TRUE(Pump([] { return Owned(kBoxUid) == nullptr; })) << "the last box was not removed";
    // Waited for separately, since the window may close some frames after the item has been
    // removed.
    ASSERT_TRUE(Pump([gui] { return gui->ItemUseWindow() == nullptr; })) << "the item use window stays open";
    // One entry and not two: the window from the first use must not collect the gains of both.
    ASSERT_EQ(gui->GetItemWindow()->GetItems().size(), 1u) << "the second use's gains replace the first's";
    EXPECT_EQ(gui->GetItemWindow()->GetItems()[0].m_itemCode, kWeaponGain);
    EXPECT_EQ(HostFrames(VxHostMsgId::C2HS_ITEM_USE).size(), 2u);
}

// The box gives a weapon as well as diamonds, and still no got-items window may open.
TEST_F(ItemFlowTest, UsingABoxThatGivesDiamondsShowsThemInTheOrderPopupOnly) {
    VxItemScriptOptions items = Items();
    items.useGains = {VxTestGain(0, kDiamondCode, 40), VxTestGain(0, kWeaponGain, 1)};
    ASSERT_NO_FATAL_FAILURE(LogInToMaster(items));
    VxCharacterInfo* character = VxMy::Instance()->CharacterInfo();
    const double diamonds = character->GetDiamond();

    VxNet::Instance()->REQ_USE_ITEM(kBoxUid, 1);
    VxGui* gui = VxGui::Instance();
    // The popup may already be running the order or still hold it in its queue, so either one
    // counts. Checking only one of them could miss it between two frames.
    ASSERT_TRUE(Pump([gui] {
        const VxOrderPopupWindow* popup = gui->OrderPopupWindow();
        return popup && (popup->IsOrderRunning() || popup->OrderQueueSize() > 0);
    })) << "nothing reached the order popup";
    EXPECT_EQ(gui->GetItemWindow(), nullptr);
    // Compared with the amount before the use, so the check does not depend on how many diamonds
    // the account starts with.
    EXPECT_DOUBLE_EQ(character->GetDiamond(), diamonds + 40);
}

// The option change chain as the automatic change window starts it: a rare katana past its first
// transcend level with one random option, dice to pay, and the wanted option of OPTION row 1.
class OptionChainFlowTest : public ItemFlowTest {
protected:
    static constexpr std::uint32_t kRareSwordCode = 1003;
    static constexpr std::uint32_t kDiceCode = 8;
    static constexpr std::int32_t kWantedOption = 1;

    // The rolls are the percentages the peer gives to successive changes. A result of 0 accepts
    // the changes, another value refuses them.
    static VxItemScriptOptions ChainItems(std::vector<std::uint16_t> rolls, std::uint16_t result = 0) {
        VxItemScriptOptions items;
        VxItemNetInfo sword = VxTestItem(kSwordUid, kRareSwordCode, 1);
        sword.m_key.m_level = 1;
        VxItemOptionNetInfo option;
        option.m_optionIndex = 0;
        option.m_optionId = kWantedOption;
        // The item already carries the wanted option, but only at 10 percent, so the chain is
        // decided by how high the roll is and not by which option comes up.
        option.m_rollPercent = 10;
        sword.m_options = {option};
        // The dice take the uid that the other item tests use for the stone. That stone is not in
        // this inventory, so the two cannot clash.
        items.items = {sword, VxTestItem(kStoneUid, kDiceCode, 20)};
        items.optionRolls = std::move(rolls);
        items.optionResult = result;
        return items;
    }
    // The automatic change window's start: the wanted option and the item kept, the first change sent.
    static void StartChain() {
        // Follows the order the chain needs: the wanted options and the item's uid are stored
        // first, the item is selected in the main window, and only then is the first change sent.
        // Later changes are sent by the client as answers arrive.
        VxDataManager* data = VxDataManager::Instance();
        ASSERT_NE(data->GetOptionData(kWantedOption), nullptr);
        auto wanted = std::make_shared<std::vector<const VxOptionData*>>();
        wanted->push_back(data->GetOptionData(kWantedOption));
        VxGameInfo::Instance()->SetOptionAutoChangeSelectedOptionDatas(wanted, kSwordUid);
        VxMasterWindow* master = VxGui::Instance()->MasterWindow();
        ASSERT_NE(master, nullptr);
        master->m_selectedItem = Owned(kSwordUid);
        ASSERT_TRUE(master->SendOptionChange()) << "dice and a changeable option";
    }
    // Counts all option changes the host received, including the first one that StartChain sends.
    std::size_t Changes() const { return HostFrames(VxHostMsgId::C2HS_ITEM_OPTION_ALLOC).size(); }
};

// The rolls 50 and 84 must each lead to another change and 90 must end the chain, which places the
// limit above 84 and no higher than 90.
TEST_F(OptionChainFlowTest, TheChainChangesTheOptionUntilTheWantedOneIsRolledHigh) {
    ASSERT_NO_FATAL_FAILURE(LogInToMaster(ChainItems({50, 84, 90})));
    ASSERT_NO_FATAL_FAILURE(StartChain());
    ASSERT_TRUE(Pump([] { return !VxGameInfo::Instance()->IsOptionAutoChanging(); }))
        << "the chain never ended";
    EXPECT_EQ(Changes(), 3u) << "50 and 84 are not high enough; 90 is";
    const VxOptionEffect* option = Owned(kSwordUid)->GetOptionAt(0);
    ASSERT_NE(option, nullptr);
    ASSERT_FALSE(option->m_rollPercents.empty());
    EXPECT_EQ(option->m_rollPercents.front(), 90);
    // Gives the client 30 more frames in which a fourth request would show up.
    Step(30);
    EXPECT_EQ(Changes(), 3u) << "nothing after the end";
}

TEST_F(OptionChainFlowTest, ARefusedChangeStopsSendingAndLeavesTheChainStanding) {
    // The single roll is not reached, because the result of 1 refuses the first change.
    ASSERT_NO_FATAL_FAILURE(LogInToMaster(ChainItems({50}, 1)));  // FAIL_COST
    const int boxes = VxGui::Instance()->MsgBoxCount();
    ASSERT_NO_FATAL_FAILURE(StartChain());
    ASSERT_TRUE(Pump([&] { return VxGui::Instance()->MsgBoxCount() > boxes; })) << "no box 209";
    Step(30);
    EXPECT_EQ(Changes(), 1u);
    // The refusal stops the sending but does not clear the chain's state, so the client still
    // counts as changing options automatically.
    EXPECT_TRUE(VxGameInfo::Instance()->IsOptionAutoChanging());
}

TEST_F(ItemFlowTest, AMixAndTheLocksAreAnsweredAndTheirItemsFollowTheServer) {
    VxItemScriptOptions items = Items();
    VxItemOptionNetInfo option;
    option.m_optionIndex = 0;
    option.m_optionId = 1;
    option.m_rollPercent = 40;
    // Index 0 is the sword in the list from Items(). It needs an option, or there would be nothing
    // for the option lock to act on.
    items.items[0].m_options = {option};
    ASSERT_NO_FATAL_FAILURE(LogInToMaster(items));
    ASSERT_NE(Owned(kSwordUid)->GetOptionAt(0), nullptr);
    ASSERT_FALSE(Owned(kSwordUid)->GetOptionAt(0)->m_locked);

    VxNet& net = *VxNet::Instance();
    // Three requests go out without waiting in between. The test waits only for the mix, which is
    // sent last, and then reads the effect of the option lock, so the order matters.
    net.REQ_ITEM_LOCK(1, kSwordUid);
    net.REQ_ITEM_OPTION_LOCK(kSwordUid, 0, true);
    net.REQ_MIX_ITEM(static_cast<std::uint32_t>(kWeaponGain), 2);
    VxCharacterInfo* character = VxMy::Instance()->CharacterInfo();
    ASSERT_TRUE(Pump([character] { return character->GetItemByCode(kWeaponGain) != nullptr; }))
        << "the mix was not answered";
    // Two were asked for, and the confirmed amount shows that they come from the server.
    EXPECT_DOUBLE_EQ(character->GetItemByCode(kWeaponGain)->GetConfirmedAmount(), 2);
    const VxOptionEffect* locked = Owned(kSwordUid)->GetOptionAt(0);
    ASSERT_NE(locked, nullptr);
    EXPECT_TRUE(locked->m_locked) << "the option lock's push";
    EXPECT_EQ(HostFrames(VxHostMsgId::C2HS_ITEM_LOCK).size(), 1u);
    EXPECT_EQ(HostBody<VxPkt_C2HS_ITEM_LOCK>(VxHostMsgId::C2HS_ITEM_LOCK).m_uniqueIds,
              std::vector<std::uint64_t>{kSwordUid});
}

// ---- the guarded bridge, entered from the hunt ----

class BridgeFlowTest : public StandbyToMasterTest {
protected:
    // Set in the constructor, so it is in place before StartPeers reads it. Copying the shared
    // pointer lets the peer and the test use the same log, and the member has its value by now
    // because its initializer runs before this body.
    BridgeFlowTest() {
        m_hostPart = [log = m_bridge](VxTestPeer::Script next) {
            return VxBridgeScript(log, std::move(next));
        };
    }
    static VxGuardianBridgeMode* Bridge() {
        return VxGameModeManager::Exists() ? VxGameModeManager::Instance()->GuardianBridgeMode() : nullptr;
    }
    // Checks the current mode's type as well as the state, so that a bridge mode object which is
    // not the running one does not count.
    static bool BridgeIn(VxGameModeState state) {
        VxGuardianBridgeMode* mode = Bridge();
        return mode &&
               VxGameModeManager::Instance()->GetCurrentModeType() == VxGameModeType::GUARDIAN_BRIDGE &&
               mode->CurrentState() == state;
    }
    // The bridge's ready requests so far (the hunt sends its own).
    std::vector<VxPkt_C2HS_DUNGEON_READY> BridgeReadies() const {
        // The index runs over all ready frames, those of the hunt included, because HostBody
        // counts them that way. The kind is filtered afterwards, so positions in the result count
        // bridge runs only.
        std::vector<VxPkt_C2HS_DUNGEON_READY> out;
        for (std::size_t i = 0; i < HostFrames(VxHostMsgId::C2HS_DUNGEON_READY).size(); ++i) {
            const auto ready = HostBody<VxPkt_C2HS_DUNGEON_READY>(VxHostMsgId::C2HS_DUNGEON_READY, i);
            if (ready.m_dungeonType == static_cast<std::uint16_t>(VxDungeonType::GURDIAN_BRIDGE))
                out.push_back(ready);
        }
        return out;
    }
    // Logged in and hunting, with the bridge open to the hunter (its highest stage 120).
    void HuntWithTheBridgeOpen() {
        // 120 is the highest stage reached, not the current one, which stays at the hunter's 35.
        VxDungeonScriptOptions dungeon;
        dungeon.topStage = 120;
        ASSERT_NO_FATAL_FAILURE(LogInToStandby(dungeon));
        ASSERT_TRUE(Pump([] { return SceneIs(VxSceneType::MASTER); }));
        ASSERT_TRUE(Pump([this] { return HostSent(VxHostMsgId::C2HS_DUNGEON_READY); }));
    }
    // From the hunt: the knock (as the main window's bridge button sends it), the lobby, the enter of the
    // run, the bridge scene; then the battle until PLAY.
    void EnterBridge(std::uint64_t run) {
        // The number of earlier bridge readies is kept, because the host remembers those of
        // previous runs. The new one is then found at exactly this index, also on a second entry
        // in the same test.
        const std::size_t readies = BridgeReadies().size();
        VxNet::Instance()->REQ_KNOCK_DUNGEON(VxDungeonType::GURDIAN_BRIDGE);
        ASSERT_TRUE(Pump([] { return VxGui::Instance()->GuardianBridgeWindow() != nullptr; }))
            << "the knock answer opened no bridge lobby";
        // The run number given here must come back in the ready request, where it is compared
        // below.
        VxNet::Instance()->REQ_ENTER_DUNGEON(VxDungeonType::GURDIAN_BRIDGE, run);
        ASSERT_TRUE(Pump([] { return SceneIs(VxSceneType::GUARDIAN_BRIDGE); }))
            << "the enter answer moved nowhere";
        ASSERT_TRUE(Pump([this, readies] { return BridgeReadies().size() > readies; }))
            << "the battle sent no ready";
        EXPECT_EQ(BridgeReadies()[readies].m_dungeonId, run);
        ASSERT_TRUE(Pump([] { return BridgeIn(VxGameModeState::PLAY); }))
            << "the ready answer started no battle";
        ASSERT_NE(VxGui::Instance()->GuardianBridgePlayWindow(), nullptr);
    }
    // A blow of the lane's own kind that no nexus survives, through the unit's damage path.
    static void Destroy(VxUnitActor* nexus) {
        // The damage goes through AddDamage, so the nexus dies the way it would in battle and the
        // mode reacts to it. The hit flag is set, so the blow does not depend on a hit roll.
        ASSERT_NE(nexus, nullptr);
        VxAttackInfo blow;
        blow.m_damage = 1e15;
        blow.m_attackerLevel = 1;
        blow.m_isAwaysHit = true;
        nexus->AddDamage(blow);
    }
    // The leave, as the peer accepted it, and its answer's result window.
    void ExpectLeft(std::size_t index, VxBattleResult result, std::uint64_t run) {
        // The index counts accepted leaves from 0 across the whole test, so the second run passes
        // 1.
        ASSERT_TRUE(Pump([this, index] { return m_bridge->Leaves().size() > index; })) << "no leave accepted";
        const VxDungeonResultInfo leave = m_bridge->Leaves()[index];
        EXPECT_EQ(leave.m_key.m_battleResult, static_cast<std::uint16_t>(result));
        EXPECT_EQ(leave.m_key.m_dungeonId, run);
        // The text behind the check is evaluated only when it fails, and then the list has an
        // entry for front() to return.
        EXPECT_TRUE(m_bridge->Refusals().empty()) << m_bridge->Refusals().front();
        ASSERT_TRUE(Pump([] { return VxGui::Instance()->ContentsResultWindow() != nullptr; }))
            << "the leave answer opened no result";
    }

    // Shared with the host peer's script: the peer writes leaves, refusals and the open run, and
    // the tests read them.
    std::shared_ptr<VxBridgePeerLog> m_bridge = std::make_shared<VxBridgePeerLog>();
};

// Plays two runs in one session, so state left over from the won battle would disturb the lost
// one. Different run numbers, 2 and 3, keep their requests apart.
TEST_F(BridgeFlowTest, ABridgeBattleIsWonThenLostAndLeftEachTime) {
    ASSERT_NO_FATAL_FAILURE(HuntWithTheBridgeOpen());

    // Won: the enemy nexus falls; CLEAR, and 2 s later the leave reports the victory of run 2.
    ASSERT_NO_FATAL_FAILURE(EnterBridge(2));
    // The shipped stage 2 row's lane attacks at the shipped 100 %: tower 80, guardian 120.
    ASSERT_NE(Bridge()->m_firstEnemyTower.get(), nullptr);
    EXPECT_DOUBLE_EQ(Bridge()->m_firstEnemyTower->Stats()->GetAttack(), 80);
    EXPECT_DOUBLE_EQ(Bridge()->m_enemyNexus->Stats()->GetAttack(), 120);
    EXPECT_DOUBLE_EQ(Bridge()->m_enemyChamp->Stats()->GetMaxHp(), 1600) << "stage 2's champion HP column";
    // Only the enemy nexus is destroyed, and the mode itself has to notice it, go to CLEAR and
    // send the leave. The test sends none.
    ASSERT_NO_FATAL_FAILURE(Destroy(Bridge()->m_enemyNexus.get()));
    ASSERT_TRUE(Pump([] { return BridgeIn(VxGameModeState::CLEAR); }));
    ASSERT_NO_FATAL_FAILURE(ExpectLeft(0, VxBattleResult::VICTORY, 2));

    // Back to the hunt, then lost: the own nexus falls.
    VxNet::Instance()->REQ_ENTER_STAGE();
    ASSERT_TRUE(Pump([] { return SceneIs(VxSceneType::MASTER); }))
        << "the stage did not take the hunter back";
    // Entered from the hunt again, which the stage request above had to restore first.
    ASSERT_NO_FATAL_FAILURE(EnterBridge(3));
    ASSERT_NO_FATAL_FAILURE(Destroy(Bridge()->m_myNexus.get()));
    ASSERT_TRUE(Pump([] { return BridgeIn(VxGameModeState::FAIL); }));
    ASSERT_NO_FATAL_FAILURE(ExpectLeft(1, VxBattleResult::DEFEAT, 3));
    // The peer shows 0 when no run is open, so both leaves were accepted and closed their run.
    EXPECT_EQ(m_bridge->OpenRun(), 0u) << "both runs left";
}

// Uses its own checks at the end instead of ExpectLeft, because that helper demands an empty list
// of refusals and here one is expected.
TEST_F(BridgeFlowTest, ThePeerRefusesALeaveOfAnotherRunAndTheBattleStillEnds) {
    ASSERT_NO_FATAL_FAILURE(HuntWithTheBridgeOpen());
    ASSERT_NO_FATAL_FAILURE(EnterBridge(2));
    // Reports a victory for run 9 while run 2 is being fought. The peer must refuse it without
    // closing run 2.
    VxNet::Instance()->REQ_DUNGEON_LEAVE_GUARDIAN_BRIDGE(VxBattleResult::VICTORY, 9);
    ASSERT_TRUE(Pump([this] { return !m_bridge->Refusals().empty(); })) << "the stray leave was not refused";
    EXPECT_EQ(m_bridge->Refusals(), (std::vector<std::string>{"a leave of run 9 while run 2 is open"}));
    EXPECT_TRUE(m_bridge->Leaves().empty());
    EXPECT_EQ(m_bridge->OpenRun(), 2u) << "the run stays open";

    // The battle is still going on in the client, so the own nexus can fall and the mode sends the
    // proper leave for run 2.
    ASSERT_NO_FATAL_FAILURE(Destroy(Bridge()->m_myNexus.get()));
    ASSERT_TRUE(Pump([this] { return !m_bridge->Leaves().empty(); }));
    // The first accepted leave is the defeat of run 2, so the stray victory left no trace in the
    // list.
    EXPECT_EQ(m_bridge->Leaves()[0].m_key.m_battleResult, static_cast<std::uint16_t>(VxBattleResult::DEFEAT));
    EXPECT_EQ(m_bridge->Leaves()[0].m_key.m_dungeonId, 2u);
}

}  // namespace
