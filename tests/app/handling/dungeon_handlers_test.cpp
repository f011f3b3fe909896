// The dungeon flow answers and the dungeon information pushes: the enter answer per kind (scene, id
// kept, monsters committed), a STAGE enter in the main scene forcing NEXT, the refusal boxes, the
// stage leave table, DUPULICATE_PROCESS keeping everything, a refused answer never leaving a stage run
// stuck, the knock answers, the open answer and the information pushes.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../../support/net_fixture.h"
#include "../../support/scene_support.h"
#include "app/handling/dungeon_flow.h"
#include "core/base/scene_manager.h"
#include "data/reader/data_manager.h"
#include "managers/world_boss_manager.h"
#include "model/character_info.h"
#include "model/game_info.h"
#include "model/my.h"
#include "modes/chicken_world_mode.h"
#include "modes/element_mode.h"
#include "modes/game_mode_manager.h"
#include "modes/gateway_mode.h"
#include "modes/stage_mode.h"
#include "modes/treasure_mode.h"
#include "modes/world_boss_mode.h"
#include "net/client/host_net.h"
#include "net/client/host_transactions.h"
#include "net/client/net.h"
#include "net/client/transaction_queue.h"
#include "ui/framework/gui.h"
#include "ui/windows/element_dungeon_window.h"
#include "ui/windows/lobby_window.h"
#include "wire/messages/bodies.h"

namespace {

using Kind = VxDungeonType;
using State = VxGameModeState;
using EnterR = VxPkt_HS2C_DUNGEON_ENTER::Result;
using LeaveR = VxPkt_HS2C_DUNGEON_LEAVE::Result;
using KnockR = VxPkt_HS2C_DUNGEON_KNOCK::Result;

// The wire bodies hold the dungeon kind as a plain 16-bit number, and a scoped enum does not
// convert to one by itself.
std::uint16_t K(Kind kind) {
    return static_cast<std::uint16_t>(kind);
}

// The tests call the host handlers directly with bodies built here, then read the effects from the
// selected character's dungeon state, VxGameInfo, the mode manager, the stage mode and the
// recorded notices. The raw pointers below are set in SetUp and own nothing.
class DungeonHandlersTest : public VxNetFixture {
protected:
    void SetUp() override {
        VxNetFixture::SetUp();
        host = Net().m_hostNet.get();
        ASSERT_NE(host, nullptr);
        // The queue is shared through its Instance, and QueuedEnters reads all of it, so a request
        // left by another test would be counted here. TearDown resets it again for the next one.
        VxTransactionQueue::Instance().ResetState();
        auto& general = VxDataManager::Instance()->m_langTable.GetOrAdd(0);
        for (int id : {98, 330, 332, 333, 334, 335, 336, 337}) general.TryAdd(id, VxTestText(id));
        character = VxTestSelectCharacter(7);
        ASSERT_NE(character, nullptr);
        // state points into this character's own m_dungeonInfo. The check makes sure that VxMy
        // gives out the same record as the one the tests read.
        ASSERT_EQ(VxMy::Instance()->CharacterInfo(), character);
        state = &character->m_dungeonInfo;
        game = VxGameInfo::Instance();
        modes = VxGameModeManager::Instance();
        ASSERT_TRUE(modes->Init());
        stage = modes->StageMode();
        ASSERT_NE(stage, nullptr);

        std::vector<VxSceneManager::SceneEntry> list;
        // One stub is listed for each type from 0 up to, but not including, MAX, so a test can
        // stand in whichever scene it needs. The list has to be set before the scene manager's
        // Init below.
        for (int t = 0; t < static_cast<int>(VxSceneType::MAX); ++t)
            list.push_back(VxSceneManager::Entry<VxStubScene>(static_cast<VxSceneType>(t)));
        VxSceneManager::SetSceneList(std::move(list));
        scenes = VxSceneManager::Instance();
        ASSERT_TRUE(scenes->Init());
        // Tests start outside the main scene. Those that need the stage's behaviour in the main
        // scene call Stand(VxSceneType::MASTER) themselves.
        Stand(VxSceneType::STANDBY);
    }
    void TearDown() override {
        // The scene list is static and outlives the fixture, so the stubs are taken out again.
        VxSceneManager::SetSceneList({});
        VxTransactionQueue::Instance().ResetState();
        VxNetFixture::TearDown();
    }

    // The scene manager's current scene (the notice recorder does not change scenes by itself).
    void Stand(VxSceneType type) {
        // ChangeScene only begins the move. The frames have to run until the transition is over
        // before the current type can be relied on, and a negative answer from RunUntil fails the
        // test.
        scenes->ChangeScene(type);
        ASSERT_GE(RunUntil([&] { return !scenes->IsTransitionScene(); }, 100), 0);
        ASSERT_EQ(scenes->GetCurrentSceneType(), type);
    }
    // The stage mode current and standing in the state.
    void StageIn(State s) {
        // The stage mode's own enter runs without a map or stage rows here.
        if (!m_stageExpected) {
            // Both errors are announced once per test, however often StageIn is called. The tables
            // of cases call it in a loop, which is why m_stageExpected remembers that it was done.
            ExpectError("no such script");
            ExpectError("no stage row for the current stage");
            m_stageExpected = true;
        }
        modes->StartRoutine(modes->OnEnter(VxGameModeType::STAGE));
        ASSERT_EQ(modes->CurrentMode(), stage);
        // This sets the current state at once, and the check below covers that state alone. A test
        // that compares the next state afterwards sets it first with SetNextState, since entering
        // the mode or an earlier case may have left another value there.
        stage->ChangeUpdateImmediate(s);
        ASSERT_EQ(stage->CurrentState(), s);
    }
    // Monsters differ in their serial alone, which is how the tests tell which list a monster came
    // from.
    static VxMonsterNetInfo Monster(std::uint32_t serial) {
        VxMonsterNetInfo info;
        info.m_uniqueId = serial;
        info.m_monsterCode = 10;
        return info;
    }
    static VxGainedItemInfo Reward(std::uint64_t uid, std::int32_t code, std::int64_t amount) {
        VxGainedItemInfo item;
        item.m_uniqueId = uid;
        item.m_itemCode = code;
        item.m_amount = amount;
        return item;
    }
    // A leave body carries its kind inside m_resultInfo, and the id and battle outcome one level
    // deeper in m_key, unlike the enter body, which has kind and id at its top level.
    static VxPkt_HS2C_DUNGEON_LEAVE Leave(LeaveR result, Kind kind, VxBattleResult outcome, std::uint64_t id,
                                          std::vector<VxGainedItemInfo> items = {}) {
        VxPkt_HS2C_DUNGEON_LEAVE body;
        body.m_result = static_cast<std::uint16_t>(result);
        body.m_resultInfo.m_dungeonType = K(kind);
        body.m_resultInfo.m_key.m_dungeonId = id;
        body.m_resultInfo.m_key.m_battleResult = static_cast<std::uint16_t>(outcome);
        body.m_getItems = std::move(items);
        return body;
    }
    // The id stays 64 bits wide up to the handler, so a case can show which part of a large id is
    // kept.
    static VxPkt_HS2C_DUNGEON_ENTER Enter(EnterR result, Kind kind, std::uint64_t id) {
        VxPkt_HS2C_DUNGEON_ENTER body;
        body.m_result = static_cast<std::uint16_t>(result);
        body.m_dungeonType = K(kind);
        body.m_dungeonId = id;
        body.m_value = 99;
        return body;
    }
    // The result keeps the queue's order and skips transactions of other types. The pointers are
    // borrowed: they hold as long as the queue keeps its transactions, so they must not be used
    // after ResetState.
    template <class T>
    static std::vector<T*> Queued() {
        std::vector<T*> out;
        for (const auto& t : VxTransactionQueue::Instance().Transactions())
            if (auto* member = dynamic_cast<T*>(t.get())) out.push_back(member);
        return out;
    }
    // The enter requests queued so far as (kind, id), read back from their send packets.
    std::vector<std::pair<std::uint16_t, std::uint64_t>> QueuedEnters() {
        std::vector<std::pair<std::uint16_t, std::uint64_t>> out;
        for (VxTxnDungeonEnter* t : Queued<VxTxnDungeonEnter>()) {
            // The body is built as it would be sent, so a test compares the values on the wire and
            // not the members of the transaction.
            const VxPkt_C2HS_DUNGEON_ENTER body = t->RequestFor(1);
            out.emplace_back(body.m_dungeonType, body.m_dungeonId);
        }
        return out;
    }

    VxHostNet* host = nullptr;
    VxCharacterInfo* character = nullptr;
    VxElementDungeonInfo* state = nullptr;
    VxGameInfo* game = nullptr;
    VxGameModeManager* modes = nullptr;
    VxStageMode* stage = nullptr;
    VxSceneManager* scenes = nullptr;
    bool m_stageExpected = false;
};

// An element lobby without its template that counts its ticket refreshes.
class CountingElementLobby : public VxElementDungeonWindow {
    ENGINE_COMPONENT(CountingElementLobby, VxElementDungeonWindow)

public:
    bool Init() override { return true; }
    // The base version is not called, so a refresh needs no widgets and leaves just the count.
    void UpdateTicket() override { ++tickets; }
    int tickets = 0;
};

// All kinds run one after another on the same state. The ids are not cleared between cases, so the
// block at the end can read what each kind kept and at the same time show that no later kind
// overwrote it.
TEST_F(DungeonHandlersTest, AnEnterAnswerOfEachKindGoesToItsSceneAndKeepsItsId) {
    VxGui* gui = VxGui::Instance();
    engine::Ref<engine::GameObject> lobbyObject = engine::GameObject::Create("element lobby");
    auto* elementLobby = gui->AddWindow<CountingElementLobby>(lobbyObject.get());
    gui->SetElementDungeonWindow(elementLobby);
    // Taken after the window was opened and set, so a refresh made while opening it does not count
    // towards the one expected below.
    const int tickets = elementLobby->tickets;
    struct Case {
        Kind kind;
        std::uint64_t id;
        // Without a value the answer must not change the scene at all.
        std::optional<VxSceneType> scene;
        bool commits;  // the incoming monster list becomes the active one
    };
    const Case cases[] = {
        {Kind::STAGE, 57, VxSceneType::MASTER, false},
        {Kind::WORLD_BOSS, 0x1'0000'0005ull, VxSceneType::WOLRD_BOSS, true},
        {Kind::GATEWAY, 3, VxSceneType::GATEWAY, true},
        {Kind::ELEMENT, 1002, VxSceneType::ELEMENT, true},
        {Kind::TREASURE, 4294967297ull, VxSceneType::TREASURE, true},
        {Kind::CHICKEN_WORLD, 0xFFFF'FFFF'FFFF'FFFEull, VxSceneType::CHICKEN_WORLD, true},
        {Kind::GURDIAN_BRIDGE, 12, VxSceneType::GUARDIAN_BRIDGE, true},
        {Kind::ARENA, 5, std::nullopt, false},
        {Kind::FLASH, 5, std::nullopt, false},
        {Kind::ARCADE, 5, std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.kind));
        m_notices.scenes.clear();
        // Set to false before each answer, so the check at the end of the loop shows that a stage
        // enter turns it on and the other kinds leave it off.
        game->m_canEnterDungeon = false;
        // A hunted monster and a battle log are put in first. Otherwise the checks for empty ones
        // after the answer would pass even if nothing was cleared.
        game->AddHuntingMonsterId(41);
        game->GetBattleDetailLog(3);
        // Kinds that do not commit leave serial 3 in the incoming list. Without this clear, the
        // FLASH case would take over the 3 left by ARENA, and its active list would hold three
        // monsters instead of the expected two.
        modes->ClearMonsterInfo();
        modes->AddMonsterInfo(Monster(1));
        modes->AddMonsterInfo(Monster(2));
        // This makes serials 1 and 2 the active list. Serial 3 is added afterwards and waits, so a
        // commit gives one active monster, serial 3, and no commit leaves the two.
        modes->UpdateAllMonsterInfo();
        modes->AddMonsterInfo(Monster(3));  // the incoming list of this run

        host->OnHS2C_DUNGEON_ENTER(Enter(EnterR::SUCCESS, c.kind, c.id));

        EXPECT_EQ(state->m_currentDungeon, c.kind);
        EXPECT_EQ(game->GetHuntingMonsterCount(), 0);
        EXPECT_TRUE(game->BattleDetailLogs().empty());
        if (c.scene) {
            ASSERT_EQ(m_notices.scenes.size(), 1u);
            EXPECT_EQ(m_notices.scenes[0], *c.scene);
        } else {
            EXPECT_TRUE(m_notices.scenes.empty());
        }
        if (c.commits) {
            ASSERT_EQ(modes->GetCountMonsterInfo(), 1);
            EXPECT_EQ(modes->MonsterInfos().front().m_uniqueId, 3u);
        } else {
            EXPECT_EQ(modes->GetCountMonsterInfo(), 2) << "the active list is left alone";
        }
        EXPECT_EQ(game->m_canEnterDungeon, c.kind == Kind::STAGE);
    }
    EXPECT_EQ(elementLobby->tickets, tickets + 1)
        << "only the element enter refreshes the open lobby's tickets";
    // The ids as kept: full u64 for world boss, gateway and element, the low 32 bits for the others.
    EXPECT_EQ(state->m_stage, 57u);
    EXPECT_EQ(state->m_worldBossStage, 0x1'0000'0005ull);
    EXPECT_EQ(state->m_gatewayStage, 3u);
    EXPECT_EQ(state->m_elementStage, 1002u);
    // 4294967297 is 2^32 + 1, so its low 32 bits are 1.
    EXPECT_EQ(state->TreasureId(), 1);
    // The low 32 bits of the id are 0xFFFFFFFE, which reads as -2 in a signed 32-bit number.
    EXPECT_EQ(state->ChickenWorldId(), -2);
    EXPECT_EQ(state->GuardianBridgeId(), 12);
}

TEST_F(DungeonHandlersTest, AStageEnterInTheMainSceneRestartsTheStageThroughAForcedNext) {
    Stand(VxSceneType::MASTER);
    // An ASSERT inside a helper returns from the helper alone. The wrapper ends the test as well,
    // so it does not go on with the stage in a wrong state.
    ASSERT_NO_FATAL_FAILURE(StageIn(State::NEXT));
    m_notices.scenes.clear();
    host->OnHS2C_DUNGEON_ENTER(Enter(EnterR::SUCCESS, Kind::STAGE, 8));
    EXPECT_TRUE(m_notices.scenes.empty()) << "no scene change in the main scene";
    EXPECT_EQ(stage->NextState(), State::NEXT);
    // With MAX as the current state, the next state differs from it even when the same state is
    // asked for again. That is how the tests here recognise a forced change.
    EXPECT_EQ(stage->CurrentState(), State::MAX) << "forced: NEXT runs again although it is current";
    EXPECT_EQ(state->m_stage, 8u);
}

TEST_F(DungeonHandlersTest, ARefusedEnterShowsItsBoxAndChangesNothing) {
    struct Case {
        EnterR result;
        Kind kind;
        std::optional<std::string> box;
    };
    // The box depends on result and kind together. FAIL_TIME has its own fixed text for ARENA and
    // for FLASH, the language table's 334 for WORLD_BOSS and GURDIAN_BRIDGE, and no box for
    // ELEMENT.
    const Case cases[] = {
        {EnterR::FAIL_BAN, Kind::TREASURE, std::string("해당 던전은 현재 이용이 불가능합니다.")},
        {EnterR::FAIL_COST, Kind::ARENA, std::string("결투장 입장 티켓이 부족합니다.")},
        {EnterR::FAIL_COST, Kind::ELEMENT, VxTestText(98)},
        {EnterR::FAIL_CONDITION, Kind::GATEWAY, VxTestText(333)},
        {EnterR::FAIL_BATTLE_ID, Kind::ELEMENT, std::nullopt},
        {EnterR::FAIL_TIME, Kind::ARENA, std::string("결투장 정산중입니다.\n금일 자정에 완료됩니다.")},
        {EnterR::FAIL_TIME, Kind::FLASH, std::string("벽력일섬 정산중입니다.\n금일 자정에 완료됩니다.")},
        {EnterR::FAIL_TIME, Kind::WORLD_BOSS, VxTestText(334)},
        {EnterR::FAIL_TIME, Kind::GURDIAN_BRIDGE, VxTestText(334)},
        {EnterR::FAIL_TIME, Kind::ELEMENT, std::nullopt},
        {EnterR::FAIL_DAY, Kind::WORLD_BOSS, VxTestText(335)},
        {EnterR::FAIL_DAY, Kind::TREASURE, std::nullopt},
        {EnterR::FAIL_END_DUNGEON, Kind::GURDIAN_BRIDGE, VxTestText(336)},
        {EnterR::FAIL_END_DUNGEON, Kind::STAGE, std::nullopt},
    };
    // The state stands at stage 30 while the refused answers carry id 77, so a write by a refusal
    // would show up in m_stage.
    state->m_currentDungeon = Kind::STAGE;
    state->m_stage = 30;
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.kind) + " result " + std::to_string(static_cast<int>(c.result)));
        m_notices.boxes.clear();
        m_notices.scenes.clear();
        game->AddHuntingMonsterId(41);
        host->OnHS2C_DUNGEON_ENTER(Enter(c.result, c.kind, 77));
        if (c.box) {
            ASSERT_EQ(m_notices.boxes.size(), 1u);
            EXPECT_EQ(m_notices.boxes[0].message, *c.box);
            EXPECT_EQ(m_notices.boxes[0].caption, VxTestText(6));
            EXPECT_EQ(m_notices.boxes[0].type, VxMessageBoxType::OK);
        } else {
            EXPECT_TRUE(m_notices.boxes.empty());
        }
        EXPECT_TRUE(m_notices.scenes.empty());
        EXPECT_EQ(state->m_currentDungeon, Kind::STAGE);
        EXPECT_EQ(state->m_stage, 30u);
        // One id is added per case and a refusal removes none, so the check asks for more than
        // zero and not for an exact count.
        EXPECT_GT(game->GetHuntingMonsterCount(), 0);
    }
}

// The stage mode is never entered here, as SetUp only initialises the modes. The leave handler
// still sets its next state, and that is what the cases read.
TEST_F(DungeonHandlersTest, AStageLeaveMovesTheStageModeOnAndCountsTheClears) {
    struct Case {
        VxBattleResult outcome;
        std::uint64_t stageId;
        State next;
        std::uint64_t clearsAfter;  // from 4
    };
    // The stage id makes no difference: VICTORY at 39, 40 and 41 ends the same way. CLEAR raises
    // the count from 4 to 5, the other outcomes set it to 0, and an outcome of MAX is handled like
    // a defeat.
    const Case cases[] = {
        {VxBattleResult::VICTORY, 40, State::TRANSITION, 0},
        {VxBattleResult::VICTORY, 39, State::TRANSITION, 0},
        {VxBattleResult::VICTORY, 41, State::TRANSITION, 0},
        {VxBattleResult::CLEAR, 40, State::TRANSITION_CLEAR, 5},
        {VxBattleResult::DEFEAT, 40, State::TRANSITION_FAIL, 0},
        {VxBattleResult::MAX, 40, State::TRANSITION_FAIL, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.outcome) + " at " + std::to_string(c.stageId));
        // Put back to 4 for each case, since the case before may have left 0 or 5. This is the
        // same record that state points to.
        character->m_dungeonInfo.m_stageClearCount = 4;
        game->m_canEnterDungeon = true;
        game->AddHuntingMonsterId(41);
        host->OnHS2C_DUNGEON_LEAVE(Leave(LeaveR::SUCCESS, Kind::STAGE, c.outcome, c.stageId));
        EXPECT_FALSE(game->m_canEnterDungeon);
        EXPECT_EQ(game->GetHuntingMonsterCount(), 0);
        EXPECT_EQ(stage->NextState(), c.next);
        EXPECT_EQ(character->m_dungeonInfo.m_stageClearCount, c.clearsAfter);
        EXPECT_EQ(m_notices.boxes.size(), 0u);
    }
}

// The three leaves build on each other. The duplicate comes first, while the reward list is still
// empty and the stage's next state is NONE, so whatever it added or moved would be seen.
TEST_F(DungeonHandlersTest, ALeaveAddsItsRewardsInOrderAndDuplicateProcessKeepsEverything) {
    game->AddHuntingMonsterId(41);
    host->OnHS2C_DUNGEON_LEAVE(
        Leave(LeaveR::DUPULICATE_PROCESS, Kind::STAGE, VxBattleResult::CLEAR, 5, {Reward(11, 3001, 7)}));
    EXPECT_EQ(game->GetHuntingMonsterCount(), 1);
    EXPECT_TRUE(game->AdventureRewardItems().empty());
    EXPECT_EQ(stage->NextState(), State::NONE);

    // The run ended in DEFEAT, and its rewards are added all the same: the outcome does not decide
    // whether they are kept.
    host->OnHS2C_DUNGEON_LEAVE(Leave(LeaveR::SUCCESS, Kind::GATEWAY, VxBattleResult::DEFEAT, 5,
                                     {Reward(11, 3001, 7), Reward(12, 3002, 9)}));
    EXPECT_EQ(game->GetHuntingMonsterCount(), 0);
    ASSERT_EQ(game->AdventureRewardItems().size(), 2u);
    EXPECT_EQ(game->AdventureRewardItems()[0].m_uniqueId, 11u);
    EXPECT_EQ(game->AdventureRewardItems()[1].m_amount, 9);
    EXPECT_EQ(stage->NextState(), State::NONE) << "a content's leave does not move the stage mode";

    // A kind beyond the last one stops after the rewards.
    host->OnHS2C_DUNGEON_LEAVE(
        Leave(LeaveR::SUCCESS, static_cast<Kind>(15), VxBattleResult::CLEAR, 5, {Reward(13, 3003, 1)}));
    // Rewards gather over several leaves: two from the gateway run and one from this answer make
    // three.
    EXPECT_EQ(game->AdventureRewardItems().size(), 3u);
    EXPECT_EQ(stage->NextState(), State::NONE);
}

TEST_F(DungeonHandlersTest, AWorldBossLeaveDropsTheHeldSeasonRewardAndKeepsTheRunsRewards) {
    VxWorldBossManager* boss = VxWorldBossManager::Instance();
    ASSERT_NE(boss, nullptr);
    // A season reward and one older item are put in first, so the leave has something to drop and
    // something to replace. Had the run's two items been appended, there would be three.
    boss->SetWorldBossRewardInfo(VxSeasonRewardInfo{});
    boss->SetWorldBossGetItems({Reward(1, 3000, 1)});
    host->OnHS2C_DUNGEON_LEAVE(Leave(LeaveR::SUCCESS, Kind::WORLD_BOSS, VxBattleResult::VICTORY, 2,
                                     {Reward(21, 3005, 40), Reward(22, 3006, 2)}));
    EXPECT_FALSE(boss->RewardInfo().has_value()) << "the season reward goes with the run";
    ASSERT_EQ(boss->GetItems().size(), 2u) << "the run's rewards replace the earlier ones";
    EXPECT_EQ(boss->GetItems()[0].m_itemCode, 3005);
    EXPECT_EQ(boss->GetItems()[1].m_amount, 2);
    EXPECT_EQ(stage->NextState(), State::NONE) << "the stage mode is not moved";

    // The successful leave dropped the season reward, so it is set again before the refused one.
    // The refused answer brings one item, and a list that still holds two shows that it was not
    // taken over.
    boss->SetWorldBossRewardInfo(VxSeasonRewardInfo{});
    host->OnHS2C_DUNGEON_LEAVE(Leave(LeaveR::DUPULICATE_PROCESS, Kind::WORLD_BOSS, VxBattleResult::VICTORY, 2,
                                     {Reward(23, 3007, 1)}));
    EXPECT_TRUE(boss->RewardInfo().has_value()) << "a refused leave keeps it";
    EXPECT_EQ(boss->GetItems().size(), 2u);
}

// A stage state that waits for an answer would wait for ever if that answer is a refusal. The
// handlers get it going again by forcing READY, but only where the refused answer is the one being
// waited for.
TEST_F(DungeonHandlersTest, ARefusedAnswerNeverLeavesTheStageRunStuck) {
    struct Case {
        const char* what;
        State waiting;
        bool enter;  // else a DUPULICATE_PROCESS leave
        bool recovers;
    };
    // The three transitions wait for the enter answer, and CLEAR, FAIL and GIVE_UP wait for the
    // leave answer. In the last two rows the refusal belongs to another request, so forcing READY
    // would cut into a step that is still running.
    const Case cases[] = {
        {"enter refused in TRANSITION", State::TRANSITION, true, true},
        {"enter refused in TRANSITION_CLEAR", State::TRANSITION_CLEAR, true, true},
        {"enter refused in TRANSITION_FAIL", State::TRANSITION_FAIL, true, true},
        {"leave refused in CLEAR", State::CLEAR, false, true},
        {"leave refused in FAIL", State::FAIL, false, true},
        {"leave refused in GIVE_UP", State::GIVE_UP, false, true},
        {"a late duplicate leave during the transition", State::TRANSITION, false, false},
        {"an enter refused while READY waits for its own answer", State::READY, true, false},
    };
    // The transitions' and the recovery's fades run without the game view's template here.
    ExpectError("no template at \"gui/root_screen\"");
    Stand(VxSceneType::MASTER);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(StageIn(c.waiting));
        // The case before may have left READY as the next state. Without this line the check for
        // READY below could pass although the handler did nothing.
        stage->SetNextState(c.waiting);  // no request pending
        if (c.enter)
            host->OnHS2C_DUNGEON_ENTER(Enter(EnterR::FAIL_CONDITION, Kind::STAGE, 9));
        else
            host->OnHS2C_DUNGEON_LEAVE(
                Leave(LeaveR::DUPULICATE_PROCESS, Kind::STAGE, VxBattleResult::CLEAR, 9));
        if (c.recovers) {
            EXPECT_EQ(stage->NextState(), State::READY);
            EXPECT_EQ(stage->CurrentState(), State::MAX) << "READY is forced";
        } else {
            EXPECT_EQ(stage->NextState(), c.waiting);
            EXPECT_EQ(stage->CurrentState(), c.waiting);
        }
    }
}

// A ready answer names its kind but is not tied to the current mode: it has to reach the mode of
// that kind, and a success sets that mode's next state to PLAY.
TEST_F(DungeonHandlersTest, AReadyAnswerStartsTheBattleOfItsKindsModeAndARefusalRestartsAStageInReady) {
    using ReadyR = VxPkt_HS2C_DUNGEON_READY::Result;
    const auto Ready = [](ReadyR result, Kind kind) {
        VxPkt_HS2C_DUNGEON_READY body;
        body.m_result = static_cast<std::uint16_t>(result);
        body.m_dungeonType = K(kind);
        return body;
    };
    // The mode of the answer's kind gets the call even while the stage is current.
    const std::pair<Kind, VxGameMode*> kinds[] = {{Kind::WORLD_BOSS, modes->WorldBossMode()},
                                                  {Kind::GATEWAY, modes->GatewayMode()},
                                                  {Kind::ELEMENT, modes->ElementMode()},
                                                  {Kind::TREASURE, modes->TreasureMode()},
                                                  {Kind::CHICKEN_WORLD, modes->ChickenWorldMode()}};
    for (const auto& [kind, mode] : kinds) {
        SCOPED_TRACE(ToString(kind));
        ASSERT_NE(mode, nullptr);
        // The refusal has to come before the success. In the other order, the PLAY set by the
        // success would still be there when the refusal is checked.
        host->OnHS2C_DUNGEON_READY(Ready(ReadyR::FAIL_COST, kind));
        EXPECT_NE(mode->NextState(), State::PLAY);
        host->OnHS2C_DUNGEON_READY(Ready(ReadyR::SUCCESS, kind));
        EXPECT_EQ(mode->NextState(), State::PLAY);
    }

    ExpectError("no template at \"gui/root_screen\"");  // the recovery's fade runs without the view
    Stand(VxSceneType::MASTER);
    ASSERT_NO_FATAL_FAILURE(StageIn(State::READY));
    // The next state is READY already before the answer, so that value alone proves nothing. The
    // current state going to MAX is what shows that READY was requested anew.
    stage->SetNextState(State::READY);
    host->OnHS2C_DUNGEON_READY(Ready(ReadyR::FAIL_END_DUNGEON, Kind::STAGE));
    EXPECT_EQ(stage->NextState(), State::READY);
    EXPECT_EQ(stage->CurrentState(), State::MAX) << "READY is forced: the request goes out again";

    // The refusal left the current state at MAX, so the stage is put back in READY before the
    // successful answer.
    ASSERT_NO_FATAL_FAILURE(StageIn(State::READY));
    host->OnHS2C_DUNGEON_READY(Ready(ReadyR::SUCCESS, Kind::STAGE));
    EXPECT_EQ(stage->NextState(), State::PLAY);
}

// The stage goes on playing while the player asks for another content. A refusal of that content
// must not trigger the stage's recovery, which would restart the running battle.
TEST_F(DungeonHandlersTest, ARefusedContentEnterLeavesAPlayingStageAlone) {
    Stand(VxSceneType::MASTER);
    ASSERT_NO_FATAL_FAILURE(StageIn(State::PLAY));
    // With next and current both at PLAY, a forced READY would change the two values checked
    // below.
    stage->SetNextState(State::PLAY);
    host->OnHS2C_DUNGEON_ENTER(Enter(EnterR::FAIL_COST, Kind::ELEMENT, 1001));
    EXPECT_EQ(stage->CurrentState(), State::PLAY);
    EXPECT_EQ(stage->NextState(), State::PLAY);
}

TEST_F(DungeonHandlersTest, KnockAnswersSendTheStageEnterOrShowTheirBoxes) {
    // The knock answer carries no id. The stage enter takes its id from this field, so 35 has to
    // come back in the queued request.
    state->m_stage = 35;
    host->OnHS2C_DUNGEON_KNOCK(VxPkt_HS2C_DUNGEON_KNOCK(std::uint16_t{0}, K(Kind::STAGE)));
    host->OnHS2C_DUNGEON_KNOCK(VxPkt_HS2C_DUNGEON_KNOCK(std::uint16_t{0}, K(Kind::SUPPLY_DEPOT)));
    // Written as plain wire numbers and not through K, so the values of the two kinds are checked
    // too: STAGE goes out as 0 with id 35, SUPPLY_DEPOT as 3 with id 0.
    const std::vector<std::pair<std::uint16_t, std::uint64_t>> expected = {{0, 35}, {3, 0}};
    EXPECT_EQ(QueuedEnters(), expected);

    struct Case {
        KnockR result;
        Kind kind;
        std::optional<std::string> box;
    };
    // A knock refusal shows fewer boxes than an enter refusal. FAIL_COST for ELEMENT and FAIL_DAY
    // for WORLD_BOSS have a box on enter and none here.
    const Case cases[] = {
        {KnockR::FAIL_BAN, Kind::TREASURE, VxTestText(330)},
        {KnockR::FAIL_CONDITION, Kind::STAGE, VxTestText(332)},
        {KnockR::FAIL_TIME, Kind::WORLD_BOSS, VxTestText(334)},
        {KnockR::FAIL_TIME, Kind::GURDIAN_BRIDGE, VxTestText(334)},
        {KnockR::FAIL_TIME, Kind::ELEMENT, std::nullopt},
        {KnockR::FAIL_COST, Kind::ELEMENT, std::nullopt},
        {KnockR::FAIL_DAY, Kind::WORLD_BOSS, std::nullopt},
        {KnockR::FAIL_END_DUNGEON, Kind::WORLD_BOSS, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.kind) + " result " + std::to_string(static_cast<int>(c.result)));
        m_notices.boxes.clear();
        host->OnHS2C_DUNGEON_KNOCK(VxPkt_HS2C_DUNGEON_KNOCK(static_cast<std::uint16_t>(c.result), K(c.kind)));
        if (c.box) {
            ASSERT_EQ(m_notices.boxes.size(), 1u);
            EXPECT_EQ(m_notices.boxes[0].message, *c.box);
        } else {
            EXPECT_TRUE(m_notices.boxes.empty());
        }
    }
    EXPECT_EQ(QueuedEnters().size(), 2u) << "a refused knock sends nothing";
}

TEST_F(DungeonHandlersTest, MonsterListsClearAppendAndAreCommittedByTheEnterAnswer) {
    // Serial 99 stands for a leftover in the incoming list. If the clear push did not remove it,
    // the gateway enter below would commit three monsters instead of two.
    modes->AddMonsterInfo(Monster(99));
    host->OnHS2C_DUNGEON_MONSTER_INFOS_CLEAR(VxPkt_HS2C_DUNGEON_MONSTER_INFOS_CLEAR(0));
    host->OnHS2C_DUNGEON_MONSTER_INFOS(VxPkt_HS2C_DUNGEON_MONSTER_INFOS({Monster(1), Monster(2)}));
    host->OnHS2C_DUNGEON_MONSTER_INFOS(VxPkt_HS2C_DUNGEON_MONSTER_INFOS(std::vector<VxMonsterNetInfo>{}));
    // The pushes fill the incoming list alone, so the active one stays empty until an enter answer
    // commits it.
    EXPECT_EQ(modes->GetCountMonsterInfo(), 0);
    host->OnHS2C_DUNGEON_ENTER(Enter(EnterR::SUCCESS, Kind::GATEWAY, 2));
    ASSERT_EQ(modes->GetCountMonsterInfo(), 2) << "a count of 0 changed nothing";
    EXPECT_EQ(modes->MonsterInfos()[0].m_uniqueId, 1u);
    EXPECT_EQ(modes->MonsterInfos()[1].m_uniqueId, 2u);
    // Pushes after the commit wait for the next one.
    host->OnHS2C_DUNGEON_MONSTER_INFOS(VxPkt_HS2C_DUNGEON_MONSTER_INFOS({Monster(3)}));
    EXPECT_EQ(modes->GetCountMonsterInfo(), 2);
    host->OnHS2C_DUNGEON_ENTER(Enter(EnterR::SUCCESS, Kind::ELEMENT, 1001));
    // The count goes from two to one because a commit replaces the active list. Appending would
    // have given three.
    ASSERT_EQ(modes->GetCountMonsterInfo(), 1);
    EXPECT_EQ(modes->MonsterInfos()[0].m_uniqueId, 3u);
}

TEST_F(DungeonHandlersTest, InformationPushesFillTheDungeonState) {
    host->OnHS2C_DUNGEON_STAGE_INFO(VxPkt_HS2C_DUNGEON_STAGE_INFO(std::uint64_t{12}, std::uint64_t{30}));
    EXPECT_EQ(state->m_stage, 12u);
    EXPECT_EQ(state->m_topStage, 30u);

    host->OnHS2C_DUNGEON_ELEMENT_OPEN_INFOS(
        VxPkt_HS2C_DUNGEON_ELEMENT_OPEN_INFOS(std::vector<std::int32_t>{1, 2, 3}));
    host->OnHS2C_DUNGEON_ELEMENT_OPEN_INFOS(
        VxPkt_HS2C_DUNGEON_ELEMENT_OPEN_INFOS(std::vector<std::int32_t>{3, 5}));
    // The second push replaces the first. A merge of both would have held 1, 2, 3 and 5.
    EXPECT_EQ(state->m_openedElements, (std::vector<std::int32_t>{3, 5}));

    VxElementDungeonNetInfo element;
    element.m_elementId = 2;
    element.m_value = 4;
    host->OnHS2C_DUNGEON_ELEMENT_INFOS(VxPkt_HS2C_DUNGEON_ELEMENT_INFOS({element}));
    // The record is kept across the second push, which must update it in place: whoever holds it,
    // such as an open window, then sees the 6 without asking again.
    const auto held = state->GetElementInfo(2);
    ASSERT_NE(held, nullptr);
    element.m_value = 6;
    host->OnHS2C_DUNGEON_ELEMENT_INFOS(VxPkt_HS2C_DUNGEON_ELEMENT_INFOS({element}));
    EXPECT_EQ(state->GetElementInfo(2), held) << "the held record stays the same object";
    EXPECT_EQ(held->m_value, 6);

    VxTreasureDungeonInfo treasure;
    treasure.m_value = 8;
    host->OnHS2C_DUNGEON_TREASURE_INFOS(VxPkt_HS2C_DUNGEON_TREASURE_INFOS(treasure));
    EXPECT_EQ(state->m_treasureValue, 8);

    VxGuardianBridgeInfo bridge;
    // A negative value shows that the sign survives on the way into the state.
    bridge.m_value = -3;
    host->OnHS2C_DUNGEON_GUARDIAN_BRIDGE_INFO(VxPkt_HS2C_DUNGEON_GUARDIAN_BRIDGE_INFO(bridge));
    EXPECT_EQ(state->m_guardianBridgeValue, -3);

    host->OnHS2C_DUNGEON_SUPPLY_DEPOT_REWARD_TIME(
        VxPkt_HS2C_DUNGEON_SUPPLY_DEPOT_REWARD_TIME(std::int64_t{10}));
    // The pushed 10 is kept as 600.0, sixty times the value on the wire.
    EXPECT_DOUBLE_EQ(game->AutoHuntingTime(), 600.0);

    // The world boss attacks: each push replaces the mode's list.
    VxWorldBossMode* boss = modes->WorldBossMode();
    ASSERT_NE(boss, nullptr);
    VxWorldBossAttackInfo a, b, c;
    a.m_value1 = 1;
    b.m_value1 = 2;
    c.m_value1 = 3;
    c.m_value2 = -4;
    host->OnHS2C_DUNGEON_WORLD_BOSS_ATTACK_INFOS(VxPkt_HS2C_DUNGEON_WORLD_BOSS_ATTACK_INFOS({a, b}));
    host->OnHS2C_DUNGEON_WORLD_BOSS_ATTACK_INFOS(VxPkt_HS2C_DUNGEON_WORLD_BOSS_ATTACK_INFOS({c}));
    ASSERT_EQ(boss->AttackInfos().size(), 1u);
    EXPECT_EQ(boss->AttackInfos()[0].m_value1, 3);
    EXPECT_EQ(boss->AttackInfos()[0].m_value2, -4);
}

// A lobby window without its template that counts its refreshes.
class CountingLobbyWindow : public VxLobbyWindow {
    ENGINE_COMPONENT(CountingLobbyWindow, VxLobbyWindow)

public:
    bool Init() override { return true; }
    // The base refresh is left out, so the window needs none of its widgets and the count is the
    // whole effect.
    void UpdateWindow() override { ++updates; }
    int updates = 0;
};

TEST_F(DungeonHandlersTest, AnOpenAnswerRefreshesTheOpenLobbyOrShowsItsBox) {
    using R = VxPkt_HS2C_DUNGEON_OPEN::Result;
    auto Open = [](R r) { return VxPkt_HS2C_DUNGEON_OPEN(static_cast<std::uint16_t>(r), K(Kind::TREASURE)); };
    // Sent before a lobby window is set, so the handler has to cope with none being open and must
    // not show a box in its place.
    host->OnHS2C_DUNGEON_OPEN(Open(R::SUCCESS));  // no lobby open: nothing to refresh
    EXPECT_TRUE(m_notices.boxes.empty());

    VxGui* gui = VxGui::Instance();
    engine::Ref<engine::GameObject> go = engine::GameObject::Create("lobby");
    auto* lobby = gui->AddWindow<CountingLobbyWindow>(go.get());
    gui->SetLobbyWindow(lobby);
    struct Case {
        R result;
        int updates;
        bool box;
    };
    // ALREADY_OPEN is the one refusal with a box. The two error results neither refresh the lobby
    // nor tell the player anything.
    const Case cases[] = {
        {R::SUCCESS, 1, false},
        {R::ALREADY_OPEN, 0, true},
        {R::ERROR_OPEN_KEY, 0, false},
        {R::ERROR_CONDITION, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.result));
        // Set back for each case, which also drops a refresh made while the window was being
        // opened, so the expected numbers are simply 1 or 0.
        lobby->updates = 0;
        m_notices.boxes.clear();
        host->OnHS2C_DUNGEON_OPEN(Open(c.result));
        EXPECT_EQ(lobby->updates, c.updates);
        if (c.box) {
            ASSERT_EQ(m_notices.boxes.size(), 1u);
            EXPECT_EQ(m_notices.boxes[0].message, VxTestText(337));
            EXPECT_EQ(m_notices.boxes[0].caption, VxTestText(6));
            EXPECT_EQ(m_notices.boxes[0].type, VxMessageBoxType::OK);
        } else {
            EXPECT_TRUE(m_notices.boxes.empty());
        }
    }
}

}  // namespace
