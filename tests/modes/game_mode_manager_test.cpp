// The game mode manager: the mode table after Init, the current mode type and dungeon kind, the enter
// and exit routines, state requests, the give-up and stage boss call the main window asks for, the
// pause, the server monster queues and the builders that give each run's records their monster ids,
// the bars they feed, and the stage cycle index.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "../model/model_fixture.h"
#include "actors/actor_manager.h"
#include "actors/hunter_actor.h"
#include "combat/hunter_stats.h"
#include "core/base/config.h"
#include "data/tables/dungeon_tables.h"
#include "data/tables/monster_tables.h"
#include "data/tables/stage_tables.h"
#include "engine/random.h"
#include "engine/test/fixture.h"
#include "engine/time.h"
#include "model/character_info.h"
#include "model/my.h"
#include "modes/chicken_world_mode.h"
#include "modes/element_mode.h"
#include "modes/game_mode_manager.h"
#include "modes/gateway_mode.h"
#include "modes/guardian_bridge_mode.h"
#include "modes/stage_mode.h"
#include "modes/treasure_mode.h"
#include "modes/world_boss_mode.h"

namespace {

// Drives the mode manager singleton through its public calls and reads the result from its record
// queues, from the current mode and from two vectors that log what the bar and count links
// receive. SetUp runs Init and installs those links, so a test starts in NONE with empty logs. The
// helpers plant rows in the data tables and records in the queues; a test then calls a builder and
// reads the active ids back. Routines run to their first wait when started and go on with Step,
// while state requests wait for Tick, so the order of these calls decides what a check sees.
class GameModeManagerTest : public vxtest::ModelFixture {
protected:
    // The links are installed after Init, so nothing Init might report lands in the logs and the
    // first entry in bars or counts belongs to the test. A failed ASSERT here keeps the test body
    // from running, so the tests can use modes without a null check.
    void SetUp() override {
        vxtest::ModelFixture::SetUp();
        modes = VxGameModeManager::Instance();
        ASSERT_NE(modes, nullptr);
        ASSERT_TRUE(modes->Init());
        VxGameModeManager::Links().setBossBarRate = [this](float rate) { bars.push_back(rate); };
        VxGameModeManager::Links().setHuntCount = [this](std::int32_t count) { counts.push_back(count); };
    }
    // The links are static and hold lambdas that capture this fixture, so they are replaced by
    // empty ones before the fixture object dies; a later call would otherwise write through a
    // dangling pointer. The scripted draws go too, because the random source is shared between
    // tests.
    void TearDown() override {
        VxGameModeManager::Links() = VxGameModeLinks{};
        engine::Random::Shared().ClearScript();
        vxtest::ModelFixture::TearDown();
    }

    // The same row object goes into the id table and the name table. Stage, gateway and element
    // rows name their monsters by text while the records need an id, so a monster must be findable
    // by name.
    void MonsterRow(std::int32_t id, const std::string& name,
                    VxMonsterRarity rarity = VxMonsterRarity::NORMAL) {
        auto row = std::make_shared<VxMonsterData>();
        row->id = id;
        row->name = name;
        row->rarity = rarity;
        dm().MonsterTables().m_monsterDataTable.TryAdd(id, row);
        dm().MonsterTables().m_monsterDataNameTable.TryAdd(name, row);
    }
    // The returned reference points at the row the table's shared pointer keeps alive, so a test
    // can still set fields such as the hp after the row was added. Tests with two rows add them in
    // rising order of startLevel.
    VxStageData& StageRow(std::uint64_t startLevel, const std::string& boss, std::vector<std::string> names) {
        auto row = std::make_shared<VxStageData>();
        row->startLevel = startLevel;
        row->bossMonsterName = boss;
        row->monsterNames = std::move(names);
        dm().StageTables().m_stageDataList.push_back(row);
        return *row;
    }
    // Fills the active queue by way of the incoming list, with serials 1 to n and monster code 0.
    // The zero code makes it plain that an id read later was written by a builder. The take-over
    // replaces whatever was active before.
    void ActiveRecords(int n) {
        for (int i = 0; i < n; ++i) modes->AddMonsterInfo(Record(static_cast<std::uint32_t>(i + 1), 0));
        modes->UpdateAllMonsterInfo();
    }
    // Reads the active queue without popping, so a test can check the ids and still count or
    // inspect the same records afterwards.
    std::vector<std::int32_t> ActiveIds() const {
        std::vector<std::int32_t> ids;
        for (const VxMonsterNetInfo& info : modes->MonsterInfos()) ids.push_back(info.m_monsterCode);
        return ids;
    }
    // The serial identifies a record on its way through the queues, while the monster code is the
    // part a builder overwrites. The other fields keep their defaults.
    static VxMonsterNetInfo Record(std::uint32_t serial, std::int32_t monsterCode) {
        VxMonsterNetInfo info;
        info.m_uniqueId = serial;
        info.m_monsterCode = monsterCode;
        return info;
    }

    VxGameModeManager* modes = nullptr;
    // Holds one entry for each call of the link, in order. Comparing the whole vector therefore
    // checks the number of updates as well as their values.
    std::vector<float> bars;
    std::vector<std::int32_t> counts;
};

// NONE has a real component behind it, so a current mode exists before anything is entered. The
// modes sit on the manager's own game object, which the address comparison in the loop checks.
TEST_F(GameModeManagerTest, InitFillsTheTableAndMakesTheEmptyModeCurrent) {
    EXPECT_EQ(modes->GetCurrentModeType(), VxGameModeType::NONE);
    ASSERT_NE(modes->CurrentMode(), nullptr);
    EXPECT_EQ(modes->CurrentMode()->Type().name, "VxEmptyMode");
    EXPECT_EQ(modes->GetCurrentDungeonType(), VxDungeonType::STAGE);
    struct Row {
        VxGameModeType type;
        const char* className;
    };
    const Row table[] = {
        {VxGameModeType::NONE, "VxEmptyMode"},
        {VxGameModeType::STAGE, "VxStageMode"},
        {VxGameModeType::GATEWAY, "VxGatewayMode"},
        {VxGameModeType::TREASURE, "VxTreasureMode"},
        {VxGameModeType::ELEMENT, "VxElementMode"},
        {VxGameModeType::WOLRD_BOSS, "VxWorldBossMode"},
        {VxGameModeType::CHICKEN_WORLD, "VxChickenWorldMode"},
        {VxGameModeType::GUARDIAN_BRIDGE, "VxGuardianBridgeMode"},
    };
    for (const Row& row : table) {
        VxGameMode* mode = modes->GetGameMode(row.type);
        ASSERT_NE(mode, nullptr) << ToString(row.type);
        EXPECT_EQ(mode->Type().name, row.className);
        EXPECT_EQ(&mode->gameObject(), &modes->gameObject());
    }
    // These types have no component, so the lookup gives null and a caller has to check for it.
    EXPECT_EQ(modes->GetGameMode(VxGameModeType::TOOL_ACTION), nullptr);
    EXPECT_EQ(modes->GetGameMode(VxGameModeType::TEST), nullptr);
    EXPECT_EQ(modes->GetGameMode(VxGameModeType::MAX), nullptr);
    // The typed accessors must hand out the same objects as the table. The cast to the base class
    // makes both sides the same pointer type.
    EXPECT_EQ(static_cast<VxGameMode*>(modes->StageMode()), modes->GetGameMode(VxGameModeType::STAGE));
    EXPECT_EQ(static_cast<VxGameMode*>(modes->GatewayMode()), modes->GetGameMode(VxGameModeType::GATEWAY));
    EXPECT_EQ(static_cast<VxGameMode*>(modes->TreasureMode()), modes->GetGameMode(VxGameModeType::TREASURE));
    EXPECT_EQ(static_cast<VxGameMode*>(modes->ElementMode()), modes->GetGameMode(VxGameModeType::ELEMENT));
    EXPECT_EQ(static_cast<VxGameMode*>(modes->WorldBossMode()),
              modes->GetGameMode(VxGameModeType::WOLRD_BOSS));
    EXPECT_EQ(static_cast<VxGameMode*>(modes->ChickenWorldMode()),
              modes->GetGameMode(VxGameModeType::CHICKEN_WORLD));
    EXPECT_EQ(static_cast<VxGameMode*>(modes->GuardianBridgeMode()),
              modes->GetGameMode(VxGameModeType::GUARDIAN_BRIDGE));

    // Init again keeps the same components and leaves the monster lists alone.
    VxGameMode* stage = modes->GetGameMode(VxGameModeType::STAGE);
    // The stage record counts at once, while the other waits in the incoming list and shows only
    // after the take-over below. Both have to survive the second Init.
    modes->AddStageMonsterInfo(Record(1, 10));
    modes->AddMonsterInfo(Record(2, 20));
    ASSERT_TRUE(modes->Init());
    EXPECT_EQ(modes->GetCountStageMonsterInfo(), 1);
    modes->UpdateAllMonsterInfo();
    EXPECT_EQ(modes->GetCountMonsterInfo(), 1);
    EXPECT_EQ(modes->GetGameMode(VxGameModeType::STAGE), stage);
    // An Init that added its components again would give 2 here.
    EXPECT_EQ(modes->gameObject().GetComponents<VxStageMode>().size(), 1u);
}

// Types without a dungeon of their own fall back to STAGE: NONE, GUARDIAN_BRIDGE, TOOL_ACTION and
// TEST all read as STAGE here.
TEST_F(GameModeManagerTest, EachModeTypeGivesItsDungeonKind) {
    struct Row {
        VxGameModeType mode;
        VxDungeonType dungeon;
    };
    const Row table[] = {
        {VxGameModeType::NONE, VxDungeonType::STAGE},
        {VxGameModeType::STAGE, VxDungeonType::STAGE},
        {VxGameModeType::GATEWAY, VxDungeonType::GATEWAY},
        {VxGameModeType::TREASURE, VxDungeonType::TREASURE},
        {VxGameModeType::ELEMENT, VxDungeonType::ELEMENT},
        {VxGameModeType::WOLRD_BOSS, VxDungeonType::WORLD_BOSS},
        {VxGameModeType::CHICKEN_WORLD, VxDungeonType::CHICKEN_WORLD},
        {VxGameModeType::GUARDIAN_BRIDGE, VxDungeonType::STAGE},
        {VxGameModeType::TOOL_ACTION, VxDungeonType::STAGE},
        {VxGameModeType::TEST, VxDungeonType::STAGE},
    };
    // The lane battle's entry needs its scene's spots; without them it says so and builds nothing.
    ExpectError("VxGuardianBridgeMode: the scene has no SPOT_INFO");
    // There is no Step between start and check, because the type is recorded before the entry's
    // first wait. The entries follow one another without an OnExit, so a new entry must replace
    // the old type by itself.
    for (const Row& row : table) {
        modes->StartRoutine(modes->OnEnter(row.mode));
        EXPECT_EQ(modes->GetCurrentModeType(), row.mode);
        EXPECT_EQ(modes->GetCurrentDungeonType(), row.dungeon) << ToString(row.mode);
    }
}

TEST_F(GameModeManagerTest, EnteringRecordsTheTypeAndExitKeepsIt) {
    modes->StartRoutine(modes->OnEnter(VxGameModeType::STAGE));
    EXPECT_EQ(modes->GetCurrentModeType(), VxGameModeType::STAGE);
    EXPECT_EQ(modes->CurrentMode(), modes->GetGameMode(VxGameModeType::STAGE));
    // The exit clears neither the type nor the pointer, so a mode that has been left still reads
    // as current until the next entry or Init.
    modes->StartRoutine(modes->OnExit());
    EXPECT_EQ(modes->GetCurrentModeType(), VxGameModeType::STAGE);
    EXPECT_EQ(modes->CurrentMode(), modes->GetGameMode(VxGameModeType::STAGE));
    modes->StartRoutine(modes->OnEnter(VxGameModeType::TEST));
    EXPECT_EQ(modes->GetCurrentModeType(), VxGameModeType::TEST);
    // MAX is refused and the previous type stays. TEST was accepted just before although it has no
    // component either, so having a component is not what decides this.
    modes->StartRoutine(modes->OnEnter(VxGameModeType::MAX));
    EXPECT_EQ(modes->GetCurrentModeType(), VxGameModeType::TEST);
    modes->Init();
    EXPECT_EQ(modes->GetCurrentModeType(), VxGameModeType::NONE);
}

TEST_F(GameModeManagerTest, TheGiveUpAndTheStageBossCallFollowTheRunningMode) {
    modes->StartRoutine(modes->OnEnter(VxGameModeType::TEST));  // an empty entry: no running mode
    EXPECT_FALSE(modes->CanGiveUpRunningMode()) << "no running mode";
    EXPECT_FALSE(modes->CanCallStageBoss());
    EXPECT_FALSE(modes->IsStageBossCreated());
    EXPECT_FALSE(modes->GiveUpRunningMode()) << "nothing to ask";

    ASSERT_TRUE(modes->Init());
    EXPECT_FALSE(modes->CanGiveUpRunningMode()) << "the empty mode in NONE";
    // Init made the empty mode current again, so this request goes to that mode and not to the
    // stage.
    modes->SetNextState(VxGameModeState::READY, true);
    modes->Tick();
    EXPECT_TRUE(modes->CanGiveUpRunningMode()) << "READY";
    EXPECT_FALSE(modes->CanCallStageBoss()) << "the running mode is not the stage";
    EXPECT_TRUE(modes->GiveUpRunningMode());
    // A true result means the request was made; the mode reads GIVE_UP only after this tick.
    modes->Tick();
    ASSERT_NE(modes->CurrentMode(), nullptr);
    EXPECT_EQ(modes->CurrentMode()->CurrentState(), VxGameModeState::GIVE_UP);
    EXPECT_FALSE(modes->CanGiveUpRunningMode()) << "a run given up is not given up twice";
    EXPECT_FALSE(modes->GiveUpRunningMode());

    // The stage mode is called directly while the empty mode is still current. The flag thus
    // follows the stage mode itself, whichever mode is running.
    modes->StageMode()->ApearBossMonster();
    EXPECT_TRUE(modes->IsStageBossCreated());
}

// Never ends by itself, so only a stop can finish it and stopped() has one possible cause. The
// wait in each pass hands control back; without it the loop would hang the test.
engine::Routine Forever() {
    for (;;) co_await engine::NextFrame{};
}

TEST_F(GameModeManagerTest, EnterAndExitRunTheModesRoutinesOnTheManager) {
    engine::RoutineHandle enter = modes->StartRoutine(modes->OnEnter(VxGameModeType::GATEWAY));
    EXPECT_TRUE(enter.running()) << "the mode's enter waits one frame";
    Step(1);
    EXPECT_TRUE(enter.finished());

    VxGameMode* gateway = modes->GetGameMode(VxGameModeType::GATEWAY);
    // This routine belongs to the gateway component, whereas the exit below is started on the
    // manager. Stopping the mode's routines therefore does not cut off the exit that does the
    // stopping.
    engine::RoutineHandle play = gateway->StartRoutine(Forever());
    engine::RoutineHandle exit = modes->StartRoutine(modes->OnExit());
    EXPECT_TRUE(play.stopped()) << "the mode's own routines stop first";
    EXPECT_TRUE(exit.running());
    Step(1);
    EXPECT_TRUE(exit.finished());
    // A stopped routine is over as well, so this check shows that the exit reached its own end.
    EXPECT_FALSE(exit.stopped());
}

TEST_F(GameModeManagerTest, RequestsReachTheCurrentModeOnly) {
    modes->StartRoutine(modes->OnEnter(VxGameModeType::STAGE));
    VxGameMode* stage = modes->CurrentMode();
    ASSERT_NE(stage, nullptr);
    modes->SetNextState(VxGameModeState::READY, true);
    // A forced request makes the current state read MAX right away; READY is entered only by the
    // tick that follows.
    EXPECT_EQ(stage->CurrentState(), VxGameModeState::MAX);
    modes->Tick();
    EXPECT_EQ(stage->CurrentState(), VxGameModeState::READY);
    modes->StopGameMode();
    EXPECT_EQ(stage->CurrentState(), VxGameModeState::NONE) << "at once, without a tick";

    // An empty entry leaves no current mode: requests, ticks, stops and the exit do nothing.
    modes->StartRoutine(modes->OnEnter(VxGameModeType::TEST));
    EXPECT_EQ(modes->CurrentMode(), nullptr);
    modes->SetNextState(VxGameModeState::READY, true);
    modes->Tick();
    modes->StopGameMode();
    // The stage was the last real mode. Its state and its pending state are both still NONE, so
    // the READY request was dropped and did not reach the mode that ran before.
    EXPECT_EQ(stage->CurrentState(), VxGameModeState::NONE);
    EXPECT_EQ(stage->NextState(), VxGameModeState::NONE);
    engine::RoutineHandle exit = modes->StartRoutine(modes->OnExit());
    EXPECT_TRUE(exit.finished()) << "ends at once";
    modes->StartRoutine(modes->OnEnter(VxGameModeType::TOOL_ACTION));
    EXPECT_EQ(modes->CurrentMode(), nullptr);
}

// A saved 0 counts as nothing saved: a pause taken while time already stands still leaves the
// later scale of 0.25 alone. The exact comparisons are sound because 0.75, 0.5 and 0.25 have exact
// float values.
TEST_F(GameModeManagerTest, PauseSavesTheTimeScaleAndASavedZeroIsNotRestored) {
    engine::Time::SetTimeScale(0.75f);
    modes->Pause(false);  // nothing saved yet
    EXPECT_EQ(engine::Time::timeScale(), 0.75f);
    engine::Time::SetTimeScale(0.5f);
    modes->Pause(true);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    modes->Pause(false);
    EXPECT_EQ(engine::Time::timeScale(), 0.5f);

    engine::Time::SetTimeScale(0.0f);
    modes->Pause(true);  // saves 0
    engine::Time::SetTimeScale(0.25f);
    modes->Pause(false);
    EXPECT_EQ(engine::Time::timeScale(), 0.25f);
    // The time scale is static and outlives the test, so it is put back to 1 for whatever runs
    // next.
    engine::Time::SetTimeScale(1.0f);
}

// Incoming dungeon records wait until they are taken over; both queues pop front first and an empty
// pop changes nothing; taking over an empty incoming list empties the active queue and the boss.
TEST_F(GameModeManagerTest, MonsterQueuesTakeOverAndPopInOrder) {
    modes->AddMonsterInfo(Record(1, 100));
    modes->AddMonsterInfo(Record(2, 200));
    EXPECT_EQ(modes->GetCountMonsterInfo(), 0);
    EXPECT_FALSE(modes->PopMonsterInfo().has_value());
    // Set before the take-over to show that the boss is dropped even when the incoming list does
    // hold records.
    modes->SetBossMonsterInfo(Record(9, 900));
    modes->UpdateAllMonsterInfo();
    EXPECT_FALSE(modes->GetBossMonsterInfo().has_value());
    ASSERT_EQ(modes->GetCountMonsterInfo(), 2);
    auto first = modes->PopMonsterInfo();
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->m_uniqueId, 1u);
    EXPECT_EQ(first->m_monsterCode, 100);
    EXPECT_EQ(modes->GetCountMonsterInfo(), 1);

    // A cleared incoming list taken over leaves nothing active, and the next take-over starts afresh.
    modes->AddMonsterInfo(Record(3, 300));
    modes->ClearMonsterInfo();
    modes->SetBossMonsterInfo(Record(9, 900));
    modes->UpdateAllMonsterInfo();
    EXPECT_EQ(modes->GetCountMonsterInfo(), 0);
    EXPECT_FALSE(modes->GetBossMonsterInfo().has_value());
    EXPECT_FALSE(modes->PopMonsterInfo().has_value());
    modes->AddMonsterInfo(Record(4, 400));
    modes->UpdateAllMonsterInfo();
    // The first call makes record 4 active. The second finds the incoming list empty and so
    // empties the active queue; calling it twice in a row loses the records.
    modes->UpdateAllMonsterInfo();
    EXPECT_EQ(modes->GetCountMonsterInfo(), 0);

    // Stage records have no incoming step: they count as soon as they are added, and their queue
    // and boss are kept apart from the dungeon ones.
    modes->AddStageMonsterInfo(Record(5, 500));
    modes->AddStageMonsterInfo(Record(6, 600));
    modes->SetStageBossMonsterInfo(Record(7, 700));
    ASSERT_EQ(modes->GetCountStageMonsterInfo(), 2);
    ASSERT_TRUE(modes->GetStageBossMonsterInfo().has_value());
    EXPECT_EQ(modes->GetStageBossMonsterInfo()->m_uniqueId, 7u);
    auto stage = modes->PopStageMonsterInfo();
    ASSERT_TRUE(stage.has_value());
    EXPECT_EQ(stage->m_uniqueId, 5u);
    // Clears the queue only; the stage boss set above is still there at the end.
    modes->ClearStageMonsterInfo();
    EXPECT_EQ(modes->GetCountStageMonsterInfo(), 0);
    EXPECT_FALSE(modes->PopStageMonsterInfo().has_value());
    EXPECT_TRUE(modes->GetStageBossMonsterInfo().has_value());
}

// Five records go in. Serials 1 to 4 take the names A, B, A, B in turn, which gives 11, 12, 11,
// 12, and serial 5 leaves the queue to become the boss with id 91.
TEST_F(GameModeManagerTest, StageRecordsTakeTheRowsIdsInTurnAndTheLastBecomesTheBoss) {
    MonsterRow(11, "A");
    MonsterRow(12, "B");
    MonsterRow(90, "X");
    MonsterRow(91, "Y");
    StageRow(1, "X", {"A", "B"});
    StageRow(21, "Y", {"B"});
    VxCharacterInfo& c = SelectNewCharacter();
    // The two stage fields point at different rows on purpose. Stage 5 lies in the row starting at
    // 1, which supplies the ordinary monsters, while the top stage plus one is 21 and picks the
    // boss Y.
    c.m_dungeonInfo.m_stage = 5;
    c.m_dungeonInfo.m_topStage = 20;  // the boss comes from the row of stage 21
    for (std::uint32_t serial = 1; serial <= 5; ++serial) modes->AddStageMonsterInfo(Record(serial, 0));

    modes->CreateStageMonsterIndex();
    ASSERT_TRUE(modes->GetStageBossMonsterInfo().has_value());
    EXPECT_EQ(modes->GetStageBossMonsterInfo()->m_uniqueId, 5u);
    EXPECT_EQ(modes->GetStageBossMonsterInfo()->m_monsterCode, 91);
    ASSERT_EQ(modes->GetCountStageMonsterInfo(), 4);
    const std::int32_t expected[] = {11, 12, 11, 12};
    for (std::uint32_t i = 0; i < 4; ++i) {
        auto info = modes->PopStageMonsterInfo();
        ASSERT_TRUE(info.has_value());
        EXPECT_EQ(info->m_uniqueId, i + 1);
        EXPECT_EQ(info->m_monsterCode, expected[i]);
    }

    // A stage entered before any stage record: no boss, nothing else happens.
    modes->CreateStageMonsterIndex();
    // The first call left a boss with id 91, so this also shows that an old boss does not linger
    // when there is no record to replace it.
    EXPECT_FALSE(modes->GetStageBossMonsterInfo().has_value());
    EXPECT_EQ(modes->GetCountStageMonsterInfo(), 0);
}

TEST_F(GameModeManagerTest, GatewayRecordsAreBuiltFromTheStepsRow) {
    MonsterRow(77, "gate keeper");
    auto row = std::make_shared<VxDungeonGatewayData>();
    row->id = 3;
    row->numberA = 40;  // level
    row->numberC = 2;   // monster count
    row->textB = "gate keeper";
    dm().DungeonTables().m_dungeonGatewayTable.TryAdd(3, row);
    SelectNewCharacter().m_dungeonInfo.m_gatewayStage = 3;
    modes->AddMonsterInfo(Record(8, 800));  // a stale incoming record is dropped
    modes->SetBossMonsterInfo(Record(9, 900));

    // The records are made new from the row: two because numberC is 2, each with the id found
    // through the name in textB. The zero serials checked below show that record 8 was not reused.
    modes->CreateGatewayMonsterIdx();
    EXPECT_EQ(ActiveIds(), (std::vector<std::int32_t>{77, 77}));
    for (const VxMonsterNetInfo& info : modes->MonsterInfos()) {
        EXPECT_EQ(info.m_setUpValue, 40);
        EXPECT_EQ(info.m_level, 40);
        EXPECT_EQ(info.m_uniqueId, 0u);
    }
    // Building the run also drops the boss record 9 set before the call.
    EXPECT_FALSE(modes->GetBossMonsterInfo().has_value());
    modes->UpdateAllMonsterInfo();
    EXPECT_EQ(modes->GetCountMonsterInfo(), 0) << "nothing was left incoming";
}

// Adds one element row whose key equals the selected character's element stage, so the builder
// finds it. Both tests rely on its three ordinary monsters and one boss.
class ElementTest : public GameModeManagerTest {
protected:
    void SetUp() override {
        GameModeManagerTest::SetUp();
        MonsterRow(11, "A");
        MonsterRow(12, "B");
        MonsterRow(90, "X", VxMonsterRarity::BOSS);
        auto row = std::make_shared<VxDungeonElementData>();
        row->uniqueIndex = 1001;
        row->numberA = 7;  // monster level
        row->numberB = 9;  // boss level
        row->numberC = 3;  // monster count
        row->bossMonsterName = "X";
        row->monsterNames = {"A", "B"};
        dm().DungeonTables().m_dungeonElementTable.TryAdd(1001, row);
        SelectNewCharacter().m_dungeonInfo.m_elementStage = 1001;
    }
};

TEST_F(ElementTest, ThreeDrawnMonstersAndTheBossLast) {
    // One draw for each ordinary monster, over two names: 0.0 gives index 0 and id 11, 0.99 times
    // 2 is 1.98 and gives index 1 and id 12. The boss comes from the row without a draw.
    engine::test::ScriptRandom(engine::Random::Shared(), {0.0, 0.99, 0.0});
    modes->CreateElementMonsterIndex();
    EXPECT_EQ(ActiveIds(), (std::vector<std::int32_t>{11, 12, 11, 90}));
    ASSERT_EQ(modes->GetCountMonsterInfo(), 4);
    // The level is written to two fields, and the ordinary monsters and the boss take it from
    // different columns: 7 and 9.
    EXPECT_EQ(modes->MonsterInfos()[0].m_level, 7);
    EXPECT_EQ(modes->MonsterInfos()[0].m_setUpValue, 7);
    EXPECT_EQ(modes->MonsterInfos()[3].m_level, 9);
    EXPECT_EQ(modes->MonsterInfos()[3].m_setUpValue, 9);
    // The element boss is the last record of the ordinary queue, so the separate boss slot stays
    // empty.
    EXPECT_FALSE(modes->GetBossMonsterInfo().has_value());
}

TEST_F(ElementTest, TheBossBarFollowsTheLivingEnemyHpOverTheTotal) {
    VxStageData& stage = StageRow(1, "X", {"A"});
    stage.monsterHp = 100;
    stage.bossHp = 1000;
    VxConfig::Instance()->LoadConfigData();  // no config file here: the defaults, then the factor below
    ASSERT_NE(VxConfig::CustomData(), nullptr);
    VxConfig::CustomData()->m_elementMonsterMultiHp = 2.0f;
    modes->CreateElementMonsterIndex();
    modes->InitElementMonsterHp();
    // Three monsters of 100 hp times the factor 2 make 600, and the boss adds its 1000 without the
    // factor: 1600 in all.
    EXPECT_DOUBLE_EQ(modes->TotalMonsterHp(), 3 * 100 * 2.0 + 1000);
    EXPECT_EQ(bars, (std::vector<float>{1.0f}));

    VxActorManager* actors = VxActorManager::Instance();
    ASSERT_NE(actors, nullptr);
    actors->Init();
    // Builds a unit with its own stats, which the actor owns after the move. m_hp is written after
    // SetBaseStats so that the value chosen by the test stands.
    auto unit = [actors](int team, double hp) {
        engine::Ref<engine::GameObject> go = engine::GameObject::Create("unit");
        VxHunterActor* actor = go->AddComponent<VxHunterActor>();
        auto stats = std::make_unique<VxHunterStats>();
        stats->SetBaseStats(10, 5000, 1);
        stats->m_teamIndex = team;
        stats->m_hp = hp;
        actor->SetStats(std::move(stats));
        actors->AddUnit(actor);
    };
    unit(2, 400);
    unit(2, 240);
    unit(1, 5000);  // the own side does not count
    modes->UpdateElementMonsterHp();
    ASSERT_EQ(bars.size(), 2u);
    // 400 and 240 make 640, and 640 over 1600 is 0.4. Counting the third unit as well would give
    // 3.525.
    EXPECT_FLOAT_EQ(bars[1], 640.0f / 1600.0f);
}

// With no records, rows or units the total is 0. Init still sends a full bar, and the update must
// send 0, since 0 divided by 0 would be NaN.
TEST_F(GameModeManagerTest, ElementBarWithoutAnyHpIsZero) {
    modes->InitElementMonsterHp();
    EXPECT_EQ(modes->TotalMonsterHp(), 0);
    modes->UpdateElementMonsterHp();
    EXPECT_EQ(bars, (std::vector<float>{1.0f, 0.0f}));
}

TEST_F(GameModeManagerTest, TreasureRecordsAreChestsAndEachCrashMovesTheBarAndTheCount) {
    ActiveRecords(4);
    modes->CreateTreasureMonsterIndex();
    EXPECT_EQ(ActiveIds(), (std::vector<std::int32_t>(4, 1000009)));
    EXPECT_EQ(modes->TreasureMonsterCount(), 4);
    // The builder sends the starting 0 for the count but nothing for the bar, which is why bars
    // below holds just the three crashes.
    EXPECT_EQ(counts, (std::vector<std::int32_t>{0}));
    modes->CrashChest();
    modes->CrashChest();
    modes->CrashChest();
    EXPECT_EQ(modes->HuntCount(), 3);
    // The bar shows the share of chests left: 3 of 4, then 2 of 4, then 1 of 4.
    EXPECT_EQ(bars, (std::vector<float>{0.75f, 0.5f, 0.25f}));
    EXPECT_EQ(counts, (std::vector<std::int32_t>{0, 1, 2, 3}));

    // A run without chests: the bar reads 0, never a division by zero.
    modes->UpdateAllMonsterInfo();
    modes->CreateTreasureMonsterIndex();
    EXPECT_EQ(modes->TreasureMonsterCount(), 0);
    bars.clear();
    modes->CrashChest();
    EXPECT_EQ(bars, (std::vector<float>{0.0f}));
}

TEST_F(GameModeManagerTest, ChickenIdsAreDrawnFromTheirRangeAndHuntsCount) {
    ActiveRecords(2);
    // The two draws hit both ends of the range: 0.0 gives 1000011, and 0.999 times 2 is still
    // below 2, which gives 1000012.
    engine::test::ScriptRandom(engine::Random::Shared(), {0.0, 0.999});
    modes->CreateChickenWorldMonsterIndex();
    EXPECT_EQ(ActiveIds(), (std::vector<std::int32_t>{1000011, 1000012}));

    // With 200 records an even draw is practically certain to produce both ids, so the set
    // comparison shows that each is reached and that nothing else appears.
    ActiveRecords(200);
    modes->CreateChickenWorldMonsterIndex();
    std::set<std::int32_t> seen;
    for (std::int32_t id : ActiveIds()) seen.insert(id);
    EXPECT_EQ(seen, (std::set<std::int32_t>{1000011, 1000012})) << "1000013 is outside the range";
    // One 0 for each of the two builder calls: every new run starts its count afresh.
    EXPECT_EQ(counts, (std::vector<std::int32_t>{0, 0}));
    modes->HuntChicken();
    modes->HuntChicken();
    EXPECT_EQ(counts, (std::vector<std::int32_t>{0, 0, 1, 2}));
    // Unlike crashing a chest, a hunt moves only the count and sends no bar rate.
    EXPECT_TRUE(bars.empty());
}

TEST_F(GameModeManagerTest, StageCycleIndex) {
    struct Row {
        std::uint64_t stage;
        std::int32_t cycle;
    };
    // The values follow the stage modulo 50 in blocks of ten: 1 to 10 give 101, 11 to 20 give 201,
    // and 41 to 49 together with 0 give 501. So 61 leaves 11 and gives 201, while 4000 and 0 both
    // give 501. The largest 64-bit stage leaves 15 and gives 201; cut to 32 bits it would leave 45
    // and give 501.
    const Row table[] = {{0, 501},  {1, 101},  {10, 101}, {11, 201},   {20, 201},
                         {21, 301}, {31, 401}, {40, 401}, {41, 501},   {50, 501},
                         {51, 101}, {60, 101}, {61, 201}, {4000, 501}, {~0ull, 201}};
    for (const Row& row : table)
        EXPECT_EQ(VxGameModeManager::GetStageCycleIndex(row.stage), row.cycle) << row.stage;
}

}  // namespace
