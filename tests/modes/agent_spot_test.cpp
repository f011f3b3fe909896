// The spawn spot's generators at a fixed frame time: the stage's interval, cap and restart from the
// first offset, a refused attempt switching the generator off, the dungeon placements and the element
// HP factor, the treasure chests' cap and forward steps, the chicken world's cap and grid, the stage
// boss, and the index lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../core/base/app_fixture.h"
#include "actors/actor_manager.h"
#include "actors/hunter_actor.h"
#include "actors/monster_actor.h"
#include "combat/unit_stats.h"
#include "core/base/config.h"
#include "core/base/resource_manager.h"
#include "data/reader/data_manager.h"
#include "data/tables/hunter_tables.h"
#include "data/tables/monster_tables.h"
#include "data/tables/stage_tables.h"
#include "engine/transform.h"
#include "model/character_info.h"
#include "model/game_info.h"
#include "model/my.h"
#include "modes/agent_spot.h"
#include "modes/game_mode_manager.h"
#include "modes/map_manager.h"
#include "modes/stage_mode.h"
#include "modes/wave_file.h"

#include "monster_rows.h"

namespace {

using engine::Vector3;
using S = VxUnitState;

constexpr int NORMAL = 5, BOSS = 6;
constexpr float kDt = 0.5f;

class SpawnSpotTest : public vxtest::AppFixture {
protected:
    SpawnSpotTest() { resourceRoot = std::string(VX_SOURCE_DIR) + "/content"; }
    void SetUp() override {
        AppFixture::SetUp();
        ASSERT_TRUE(VxConfig::Instance()->Init());
        actors = VxActorManager::Instance();
        ASSERT_TRUE(actors->Init());
        modes = VxGameModeManager::Instance();
        ASSERT_TRUE(modes->Init());
        ASSERT_TRUE(VxMapManager::Instance()->Init());
        spot = VxMapManager::Instance()->AgentSpot();
        ASSERT_NE(spot, nullptr);
        Row(NORMAL, VxMonsterRarity::NORMAL);
        Row(BOSS, VxMonsterRarity::BOSS);
        // Monster HP 120 and boss HP 2500 from level 1 on.
        auto band = std::make_shared<VxStageData>();
        band->startLevel = 1;
        band->monsterHp = 120;
        band->bossHp = 2500;
        VxDataManager::Instance()->StageTables().m_stageDataList.push_back(band);
        hunter = actors->CreateHunterEx(character, true);
        ASSERT_NE(hunter, nullptr);
        hunter->transform().SetPosition({0, 0, 10});
        VxAgentSpot::Links() = {};
        VxGameModeManager::Links() = {};
    }
    void TearDown() override {
        VxAgentSpot::Links() = {};
        VxGameModeManager::Links() = {};
        AppFixture::TearDown();
    }
    static void Row(int id, VxMonsterRarity rarity) {
        dungeon_test::AddMonsterRow(id, "spot monster " + std::to_string(id), rarity);
    }
    static VxMonsterNetInfo Record(std::uint32_t serial, int monsterId = NORMAL) {
        VxMonsterNetInfo r;
        r.m_uniqueId = serial;
        r.m_monsterCode = monsterId;
        r.m_level = 10;
        return r;
    }
    void Stage(int n) {
        for (int i = 0; i < n; ++i) modes->AddStageMonsterInfo(Record(static_cast<std::uint32_t>(100 + i)));
    }
    void Dungeon(int n, int monsterId = NORMAL) {
        for (int i = 0; i < n; ++i)
            modes->AddMonsterInfo(Record(static_cast<std::uint32_t>(200 + i), monsterId));
        modes->UpdateAllMonsterInfo();
    }
    void Wave(const std::string& body) {
        VxWaveFile wave;
        std::string error;
        ASSERT_TRUE(VxWaveFile::Parse("<wave>" + body + "</wave>", "wave/T", spot->m_genOffsets, wave, error))
            << error;
        spot->ApplyWave(std::move(wave));
    }
    std::vector<VxMonsterActor*> Enemies() const {
        std::vector<VxMonsterActor*> out;
        for (VxUnitActor* u : actors->GetUnitsByTeamIdx(2))
            if (auto* m = dynamic_cast<VxMonsterActor*>(u)) out.push_back(m);
        return out;
    }
    int Live() const { return actors->GetUnitCountByTeamIdx(2, VxUnitType::MAX); }
    void KillAll() {
        for (VxMonsterActor* m : Enemies()) actors->RemoveUnit(m);
    }
    // One frame of kDt, then the update.
    template <class F>
    void Frame(F update) {
        Step(1, kDt);
        update();
    }

    VxCharacterInfo character;
    VxActorManager* actors = nullptr;
    VxGameModeManager* modes = nullptr;
    VxAgentSpot* spot = nullptr;
    VxHunterActor* hunter = nullptr;
};

TEST_F(SpawnSpotTest, AStageFillsOneMonsterPerIntervalUpToTheCapThenRestartsFromTheFirstOffset) {
    Wave(
        R"(<info limitCount="5" spotTime="3"/><gen line="1" spot1="0"/><gen line="2" spot1="3" spot2="4"/>)");
    Stage(12);
    spot->SetMonsterCount(12, VxDungeonType::DUNGEON_MAX);
    spot->StartAdventureMonsterGenerate();
    const auto update = [&] { spot->UpdateAdventureMonsterGenerate(); };
    std::vector<int> liveAfterFrame;
    for (int frame = 1; frame <= 40; ++frame) {
        Frame(update);
        liveAfterFrame.push_back(Live());
    }
    // One creation every 6 frames of 0.5 s; frame 36 is refused at the cap and switches off.
    for (int frame = 1; frame <= 40; ++frame)
        EXPECT_EQ(liveAfterFrame[static_cast<std::size_t>(frame - 1)], std::min(frame / 6, 5))
            << "frame " << frame;
    EXPECT_FALSE(spot->m_isCreateAdventureMonster);
    EXPECT_EQ(spot->m_monsterCount, 7);
    EXPECT_EQ(modes->GetCountStageMonsterInfo(), 7);

    // Lines [0] and [3, 4]: x 0, -1, 1, then the first line again; 20 ahead of the hunter.
    std::vector<Vector3> positions;
    for (VxMonsterActor* m : Enemies()) positions.push_back(m->transform().position());
    EXPECT_EQ(positions,
              (std::vector<Vector3>{{0, 0, 30}, {-1, 0, 30}, {1, 0, 30}, {0, 0, 30}, {-1, 0, 30}}));
    for (VxMonsterActor* m : Enemies()) {
        EXPECT_EQ(m->m_nextState, S::STAND);
        EXPECT_LT(Vector3::Distance(m->transform().forward(), {0, 0, -1}), 1e-5f);
        EXPECT_EQ(m->m_teamIdx, 2);
    }
    EXPECT_EQ(Enemies()[0]->Stats()->m_uniqueId, 100u) << "the queue's front first";

    // All dead: the mode switches on again. The timer ran on while off (4 frames = 2 s since the
    // refusal), so one second later the first offset of the first line is used.
    KillAll();
    spot->SetActiveCreateAdventureMonster(true);
    Frame(update);
    EXPECT_EQ(Live(), 0);
    Frame(update);
    ASSERT_EQ(Live(), 1);
    EXPECT_EQ(Enemies()[0]->transform().position(), Vector3(0, 0, 30));
}

TEST_F(SpawnSpotTest, ARefusedAttemptSwitchesTheStageGatewayAndElementGeneratorsOff) {
    Wave(R"(<info limitCount="5" spotTime="0.5"/><gen line="1" spot1="0"/>)");
    spot->StartAdventureMonsterGenerate();
    Frame([&] { spot->UpdateAdventureMonsterGenerate(); });
    EXPECT_FALSE(spot->m_isCreateAdventureMonster) << "empty stage queue";
    Stage(3);
    Frame([&] { spot->UpdateAdventureMonsterGenerate(); });
    EXPECT_EQ(Live(), 0) << "stays off until the mode turns it on";

    spot->StartElementMonsterGenerate();
    Frame([&] { spot->UpdateGatewayMonsterGenerate(false); });
    EXPECT_FALSE(spot->m_isCreateDungeonMonster);
    spot->SetActiveCreateElementMonster(true);
    Frame([&] { spot->UpdateElementMonsterGenerate(false); });
    EXPECT_FALSE(spot->m_isCreateDungeonMonster);

    spot->SetActiveCreateElementMonster(true);
    Frame([&] { spot->UpdateTreasureMonsterGenerate(false); });
    EXPECT_TRUE(spot->m_isCreateDungeonMonster) << "the treasure generator ignores the result";
}

TEST_F(SpawnSpotTest, DungeonMonstersStand28To35AheadAndElementOnesTakeTheHpFactorButNotTheBoss) {
    Wave(R"(<info limitCount="5" spotTime="0.5"/><gen line="1" spot1="2"/>)");
    VxConfig::CustomData()->m_elementMonsterMultiHp = 2.0f;
    std::vector<float> bossBar;
    VxGameModeManager::Links().setBossBarRate = [&](float rate) { bossBar.push_back(rate); };
    Dungeon(1);
    ASSERT_TRUE(spot->CreateGateWayMonsters(false));
    ASSERT_EQ(Enemies().size(), 1u);
    VxMonsterActor* gateway = Enemies()[0];
    EXPECT_DOUBLE_EQ(gateway->Stats()->GetMaxHp(), 120);
    EXPECT_FALSE(gateway->DoDamaged) << "only element monsters report their damage";
    actors->RemoveUnit(gateway);

    modes->AddMonsterInfo(Record(301));
    modes->AddMonsterInfo(Record(302, BOSS));
    modes->UpdateAllMonsterInfo();
    for (int i = 0; i < 40; ++i) {
        spot->SetMonsterCount(3, VxDungeonType::DUNGEON_MAX);
        modes->AddMonsterInfo(Record(400));
        modes->UpdateAllMonsterInfo();
        ASSERT_TRUE(spot->CreateElementMonsters(false));
    }
    for (VxMonsterActor* m : Enemies()) {
        const Vector3 p = m->transform().position();
        EXPECT_EQ(p.x, 2);
        EXPECT_GE(p.z, 10 + 28);
        EXPECT_LE(p.z, 10 + 35);
        EXPECT_DOUBLE_EQ(m->Stats()->GetMaxHp(), 240);
        EXPECT_DOUBLE_EQ(m->Stats()->m_hp, 240) << "the factor fills the HP too";
    }
    EXPECT_EQ(spot->m_monsterCount, 2);

    KillAll();
    modes->AddMonsterInfo(Record(500, BOSS));
    modes->UpdateAllMonsterInfo();
    ASSERT_TRUE(spot->CreateElementMonsters(false));
    ASSERT_EQ(Enemies().size(), 1u);
    VxMonsterActor* boss = Enemies()[0];
    EXPECT_DOUBLE_EQ(boss->Stats()->GetMaxHp(), 2500) << "the boss keeps its row HP";
    EXPECT_FALSE(boss->IsActiveKillTime()) << "no boss HUD in an element run";
    ASSERT_TRUE(boss->DoDamaged) << "its damage goes to the mode manager's boss bar";
    boss->DoDamaged();
    EXPECT_EQ(bossBar.size(), 1u);
}

TEST_F(SpawnSpotTest, TheEleventhChestWaitsAndEveryAttemptStepsTwoAndAHalfForward) {
    Dungeon(12);
    spot->SetMonsterCount(12, VxDungeonType::DUNGEON_MAX);
    spot->StartElementMonsterGenerate();
    hunter->transform().SetPosition({0, 0, 300});
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(spot->CreateTreasureMonsters(false));
    std::vector<float> zs;
    for (VxMonsterActor* m : Enemies()) {
        zs.push_back(m->transform().position().z);
        EXPECT_EQ(m->m_nextState, S::SPAWN);
    }
    EXPECT_EQ(zs, (std::vector<float>{20, 22.5f, 25, 27.5f, 30, 32.5f, 35, 37.5f, 40, 42.5f}))
        << "absolute, not from the hunter";
    EXPECT_FALSE(spot->CreateTreasureMonsters(false)) << "ten chests at once";
    EXPECT_FLOAT_EQ(spot->m_treasureSpawnZ, 45) << "a refused attempt does not step";
    VxMonsterActor* first = Enemies()[0];
    ASSERT_TRUE(first->DoDie && first->DoDieRecord);
    const int crashed = modes->HuntCount();
    first->DoDie();
    EXPECT_EQ(modes->HuntCount(), crashed + 1) << "the mode manager counts the chest";
    VxGameInfo::Instance()->ClearHuntingMonsterId();
    first->DoDieRecord(first->Stats()->m_uniqueId);
    EXPECT_EQ(VxGameInfo::Instance()->GetHuntingMonsterCount(), 1);
    actors->RemoveUnit(first);
    ASSERT_TRUE(spot->CreateTreasureMonsters(false));
    EXPECT_EQ(Enemies().back()->transform().position(), Vector3(0, 0, 45));
    EXPECT_FLOAT_EQ(spot->m_treasureSpawnZ, 47.5f);
    EXPECT_EQ(spot->m_monsterCount, 1);
    spot->StartElementMonsterGenerate();
    EXPECT_FLOAT_EQ(spot->m_treasureSpawnZ, 20);
}

TEST_F(SpawnSpotTest, TheChickenWorldKeepsThirtyOnItsGridEverySixthOfASecond) {
    spot->m_spotTime = 9;
    spot->StartChickenWorldMonsterGenerate();
    EXPECT_FLOAT_EQ(spot->m_spotTime, 1.0f / 6.0f);
    ASSERT_EQ(spot->m_chickenPositions.size(), 30u);
    EXPECT_EQ(spot->m_chickenPositions[0], Vector3(-2.5f, 0, -5));
    EXPECT_EQ(spot->m_chickenPositions[4], Vector3(2.5f, 0, -5));
    EXPECT_EQ(spot->m_chickenPositions[5], Vector3(-2.5f, 0, -3));
    EXPECT_EQ(spot->m_chickenPositions[15], Vector3(-2.5f, 0, 5));
    EXPECT_EQ(spot->m_chickenPositions[29], Vector3(2.5f, 0, 1));

    Dungeon(32);
    for (int i = 0; i < 30; ++i) ASSERT_TRUE(spot->CreateChickenWorldMonsters());
    EXPECT_FALSE(spot->CreateChickenWorldMonsters()) << "thirty at once";
    EXPECT_EQ(modes->GetCountMonsterInfo(), 2);
    for (VxMonsterActor* m : Enemies()) {
        const Vector3 p = m->transform().position();
        EXPECT_GE(p.x, -2.7f);
        EXPECT_LE(p.x, 2.7f);
        EXPECT_GE(p.z, -7.0f);
        EXPECT_LE(p.z, 7.0f);
        EXPECT_LT(Vector3::Distance(m->transform().forward(), {1, 0, 0}), 1e-5f)
            << m->transform().forward().ToString();
        EXPECT_EQ(m->m_nextState, S::SPAWN);
    }
    const int hunted = modes->HuntCount();
    Enemies()[0]->DoDie();
    EXPECT_EQ(modes->HuntCount(), hunted + 1) << "the mode manager counts the chicken";

    // Timing: one attempt per sixth of a second, with no switch.
    KillAll();
    spot->StartChickenWorldMonsterGenerate();
    for (int i = 0; i < 2; ++i) Frame([&] { spot->UpdateChickenWorldMonsterGenerator(); });
    EXPECT_EQ(Live(), 2);

    // A later wave without an "info" element keeps the chicken world's interval.
    Wave(R"(<gen line="1" spot1="0"/>)");
    EXPECT_FLOAT_EQ(spot->m_spotTime, 1.0f / 6.0f);
}

TEST_F(SpawnSpotTest, TheStageBossSendsTheOthersAwayClearsMissilesAndStopsTheStage) {
    std::vector<std::string> calls;
    VxStageMode* stage = modes->StageMode();
    ASSERT_NE(stage, nullptr);
    // The boss's HUD is connected before the stage mode hears of the boss.
    VxAgentSpot::Links().connectBossHud = [&](VxMonsterActor&) {
        calls.push_back(stage->IsCreatedBossMonster() ? "hud after the stage mode" : "hud");
    };
    Wave(R"(<info limitCount="5" spotTime="1"/><gen line="2" spot1="1" spot2="2"/>)");
    Stage(3);
    spot->SetMonsterCount(3, VxDungeonType::DUNGEON_MAX);
    spot->StartAdventureMonsterGenerate();
    ASSERT_TRUE(spot->CreateAdventureMonsters());
    actors->CreateMissile("none", 1);
    ASSERT_EQ(actors->MissileCount(), 1);

    spot->CreateBossMonster();
    EXPECT_EQ(spot->m_monsterCount, 2) << "without a boss record nothing happens";
    EXPECT_EQ(actors->MissileCount(), 1);
    EXPECT_FALSE(stage->IsCreatedBossMonster());

    VxMonsterNetInfo boss = Record(999, BOSS);
    modes->SetStageBossMonsterInfo(boss);
    VxGameInfo::Instance()->AddBattleLogDamage(1, 10);
    ASSERT_FALSE(VxGameInfo::Instance()->BattleDetailLogs().empty());
    spot->CreateBossMonster();
    EXPECT_TRUE(VxGameInfo::Instance()->BattleDetailLogs().empty());
    EXPECT_EQ(spot->m_monsterCount, 0);
    EXPECT_TRUE(spot->IsClear());
    EXPECT_EQ(actors->MissileCount(), 0);
    EXPECT_FALSE(spot->m_isCreateAdventureMonster);
    EXPECT_EQ(spot->m_waveSpotIndex, 0);
    EXPECT_EQ(calls, (std::vector<std::string>{"hud"}));
    EXPECT_TRUE(stage->IsCreatedBossMonster()) << "the stage mode knows its boss is out";
    std::vector<VxMonsterActor*> enemies = Enemies();
    ASSERT_EQ(enemies.size(), 2u);
    EXPECT_EQ(enemies[0]->m_nextState, S::DISAPEAR);
    EXPECT_EQ(enemies[1]->Stats()->m_uniqueId, 999u);
    EXPECT_EQ(enemies[1]->transform().position(), Vector3(0, 0, 40));
    EXPECT_TRUE(enemies[1]->IsActiveKillTime());
    EXPECT_EQ(enemies[1]->m_nextState, S::STAND);
}

TEST_F(SpawnSpotTest, CountsLimitsAndIndexLists) {
    Wave(R"(<info limitCount="2" spotTime="1"/><gen line="2" spot1="1" spot2="2"/>)");
    EXPECT_FALSE(spot->IsLimitedCreateMonster()) << "2 offsets + 0 live is not above 2";
    Stage(1);
    ASSERT_TRUE(spot->CreateAdventureMonsters());
    spot->m_waveSpotIndex = 0;
    EXPECT_TRUE(spot->IsLimitedCreateMonster()) << "2 offsets + 1 live";
    spot->SetMonsterCount(1, VxDungeonType::DUNGEON_MAX);
    EXPECT_FALSE(spot->IsClear());
    spot->SetMonsterCount(0, VxDungeonType::DUNGEON_MAX);
    EXPECT_TRUE(spot->IsClear());

    for (int i : {4, 8, 15}) spot->AddMonsterIndex(i);
    spot->AddBossMonsterIndex(7);
    EXPECT_EQ(spot->GetBossCount(), 1);
    EXPECT_EQ(spot->GetMonsterIndex(1), 8);
    for (int i = 0; i < 20; ++i) {
        const int drawn = spot->GetMonsterIndex(5);
        EXPECT_TRUE(drawn == 4 || drawn == 8 || drawn == 15) << drawn;
    }
    const Vector3 gen = spot->GetRandomGen();
    EXPECT_NE(std::find(spot->m_genOffsets.begin(), spot->m_genOffsets.end(), gen), spot->m_genOffsets.end());
}

TEST_F(SpawnSpotTest, TheHunterIsTheCurrentCharactersReadyAndHoldingAtSevenHundred) {
    int refreshed = 0;
    VxGameModeManager::Links().refreshSkillSlots = [&] { ++refreshed; };
    auto row = std::make_shared<VxHunterData>();
    row->id = 1;
    row->actionName = "hunter_katana";
    VxDataManager::Instance()->HunterTables().m_hunterDataTable.TryAdd(1, row);
    ASSERT_TRUE(VxResourceManager::Instance()->CachingActionData());
    auto mine = std::make_shared<VxCharacterInfo>();
    mine->m_hunterDataId = 1;
    VxMy::Instance()->m_myInfo.m_characterInfos = {mine};
    actors->Clear(false);
    VxUnitActor* made = spot->CreateMyHunter();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made, actors->MyActor());
    EXPECT_EQ(made->GetState(), S::READY) << "switched at once";
    EXPECT_EQ(made->m_holdPos, Vector3(0, 0, 700));
    EXPECT_LT(Vector3::Distance(made->transform().forward(), {0, 0, 1}), 1e-6f);
    EXPECT_EQ(made->m_teamIdx, 1);
    EXPECT_EQ(refreshed, 1);
    ASSERT_NE(made->Stats(), nullptr);
    EXPECT_EQ(made->Stats()->m_dungeonType, VxDungeonType::STAGE);

    // The kept hunter comes back from a treasure run (lowest-level targets) and a world boss run.
    auto* kept = static_cast<VxHunterActor*>(made);
    kept->SetTreasureHunter(true);
    kept->SetCurrentContentsType(VxDungeonType::WORLD_BOSS);
    ASSERT_EQ(spot->CreateMyHunter(), made) << "the kept hunter is reused";
    EXPECT_FALSE(kept->IsTreasureHunter());
    EXPECT_EQ(made->Stats()->m_dungeonType, VxDungeonType::STAGE);
    VxMy::Instance()->m_myInfo.m_characterInfos.clear();
    ExpectError("no current character");
    EXPECT_EQ(spot->CreateMyHunter(), nullptr);
}

TEST_F(SpawnSpotTest, AMonsterIdWithoutARowMakesNoMonsterButTheAttemptCounts) {
    Wave(R"(<info limitCount="5" spotTime="1"/><gen line="2" spot1="1" spot2="2"/>)");
    modes->AddStageMonsterInfo(Record(1, 4242));
    spot->SetMonsterCount(1, VxDungeonType::DUNGEON_MAX);
    ExpectError("no monster row 4242");
    EXPECT_TRUE(spot->CreateAdventureMonsters());
    EXPECT_EQ(Live(), 0);
    EXPECT_TRUE(spot->IsClear());
    EXPECT_EQ(spot->m_waveSpotIndex, 1) << "the walk moves on";
}

TEST_F(SpawnSpotTest, AnEmptyWaveOrLinePlacesAtTheCentreAndTheWalkMovesOn) {
    Wave(R"(<info limitCount="9" spotTime="1"/><gen line="0"/><gen line="1" spot1="4"/>)");
    Stage(3);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(spot->CreateAdventureMonsters());
    std::vector<float> xs;
    for (VxMonsterActor* m : Enemies()) xs.push_back(m->transform().position().x);
    EXPECT_EQ(xs, (std::vector<float>{0, 1, 0}));
    KillAll();
    Wave(R"(<info limitCount="9" spotTime="1"/>)");
    EXPECT_EQ(spot->m_waveLineCount, 0);
    Stage(1);
    ASSERT_TRUE(spot->CreateAdventureMonsters());
    ASSERT_EQ(Enemies().size(), 1u);
    EXPECT_EQ(Enemies()[0]->transform().position(), Vector3(0, 0, 30));
    EXPECT_EQ(spot->m_waveLineIndex, 0);
}

// A stage queue that counts records but hands none out.
class EmptyHandedModes : public VxGameModeManager {
    ENGINE_COMPONENT(EmptyHandedModes, VxGameModeManager)

public:
    std::optional<VxMonsterNetInfo> PopStageMonsterInfo() override { return std::nullopt; }
};

TEST_F(SpawnSpotTest, AStageAttemptThatGetsNoRecordEndsTheRunsCount) {
    engine::DestroyImmediate(&modes->gameObject());
    EmptyHandedModes* empty = engine::GameObject::Create("modes")->AddComponent<EmptyHandedModes>();
    ASSERT_EQ(VxGameModeManager::Instance(), empty);
    empty->AddStageMonsterInfo(Record(1));
    spot->SetMonsterCount(6, VxDungeonType::DUNGEON_MAX);
    EXPECT_TRUE(spot->CreateAdventureMonsters());
    EXPECT_EQ(spot->m_monsterCount, 0);
    EXPECT_TRUE(spot->IsClear());
    EXPECT_EQ(Live(), 0);
}

TEST_F(SpawnSpotTest, TheMapManagerKeepsOneSpotAcrossModes) {
    spot->m_monsterCount = 9;
    ASSERT_TRUE(VxMapManager::Instance()->Init());
    EXPECT_EQ(VxMapManager::Instance()->AgentSpot(), spot);
    EXPECT_EQ(spot->m_monsterCount, 9);
    VxMapManager::Instance()->SetLimitMonsterCount(17);
    EXPECT_EQ(spot->m_limitAdventureMonsterCount, 17);
    engine::RoutineHandle create =
        VxMapManager::Instance()->StartRoutine(VxMapManager::Instance()->CoCreateSpotData(3));
    EXPECT_TRUE(create.running()) << "waits one frame";
    Step(1);
    EXPECT_FALSE(create.running());
    EXPECT_EQ(VxMapManager::Instance()->AgentSpot(), spot);
}

}  // namespace
