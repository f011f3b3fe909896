#pragma once
// The guarded-bridge battle on the real content: a lane scene with every spot ("SPOT_INFO", sides "1P"
// and "2P"), the eight lane unit rows naming the bridge classes, a stage row, the player's character
// with a hunter row, and a mode whose settings come from the test's own text (or the shipped file)
// and whose server requests are recorded.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../model/model_fixture.h"
#include "actors/actor_manager.h"
#include "app/start/game_components.h"
#include "core/util/util.h"
#include "data/tables/dungeon_tables.h"
#include "data/tables/hunter_tables.h"
#include "data/tables/monster_tables.h"
#include "engine/object.h"
#include "engine/registry.h"
#include "engine/transform.h"
#include "modes/guardian_bridge_mode.h"

namespace bridge_test {

// Records the requests instead of sending them and reads its settings from `settingsText`.
class TestBridgeMode : public VxGuardianBridgeMode {
    ENGINE_COMPONENT(TestBridgeMode, VxGuardianBridgeMode)

public:
    std::string settingsText;
    std::uint64_t stage = 1;
    std::vector<std::string> requests;

protected:
    std::uint64_t EnteredStage() const override { return stage; }
    // Without a text of the test's own, the shipped file.
    bool LoadSettings() override {
        return settingsText.empty() ? VxGuardianBridgeMode::LoadSettings() : ParseSettings(settingsText);
    }
    void SendReadyRequest(std::uint64_t id) override { requests.push_back("ready " + std::to_string(id)); }
    void SendLeaveRequest(VxBattleResult result, std::uint64_t id) override {
        requests.push_back(std::string("leave ") + std::string(ToString(result)) + " " + std::to_string(id));
    }
};

// A settings text: counts, times and percents as given, every unit kind at the given percents.
struct Tuning {
    int melee = 3;
    int range = 2;
    float groupRegen = 30;
    float regen = 1.5f;
    float champWait = 3;
};

inline std::string SettingsText(const Tuning& t) {
    auto unit = [](const std::string& kind, int attack, int hp, const std::string& speed) {
        return "<" + kind + " attack=\"" + std::to_string(attack) + "\" hp=\"" + std::to_string(hp) +
               "\" attackSpeed=\"" + speed +
               "\" invincible=\"false\" noAttack=\"false\" fire=\"1\" water=\"2\" wind=\"3\" holy=\"4\" "
               "dark=\"5\"/>";
    };
    auto side = [&](const std::string& name, int percent) {
        return "<" + name + ">" + unit("minion", percent, percent, "1.5") +
               unit("tower", percent, 2 * percent, "0") + unit("champ", 999, 999, "9") +
               unit("nexus", percent, 3 * percent, "0.5") + "</" + name + ">";
    };
    return "<test><stage level=\"2\" minionMeleeCount=\"" + std::to_string(t.melee) +
           "\" minionRangeCount=\"" + std::to_string(t.range) + "\" minionGroupRegenTime=\"" +
           std::to_string(t.groupRegen) + "\" minionRegenTime=\"" + std::to_string(t.regen) +
           "\" minionSpeed=\"0.75\" champWaitTime=\"" + std::to_string(t.champWait) +
           "\" isCreateTower=\"true\" isCreateMinion=\"true\" isCreateEnemyChamp=\"true\" "
           "minionToChampReduce=\"11\" minionToTowerReduce=\"12\" minionToMinionReduce=\"13\" "
           "minionToNexusReduce=\"14\" towerToMinionReduce=\"15\" towerToChampReduce=\"16\" "
           "champToChampReduce=\"17\" champToNexusReduce=\"18\" champRegenTime=\"5\" "
           "enemyRegenIncreaseTime=\"2\" "
           "InvincibleCoolTime=\"20\" InvincibleTime=\"3\" healPercent=\"10\" champ2MinionPer=\"21\" "
           "tower2MinonPer=\"22\" minion2MinionPer=\"23\" champ2TowerPer=\"24\" minion2TowerPer=\"25\" "
           "champ2NexusPer=\"26\" minion2NexusPer=\"27\" tower2ChampPer=\"28\" minion2ChampPer=\"29\"/>" +
           side("my", 100) + side("enemy", 50) + "</test>";
}

class BridgeFixture : public vxtest::ModelFixture {
protected:
    static constexpr float kDt = 0.25f;  // a binary fraction: waits end on an exact frame
    // Stage row: minion 10/100, tower 20/200, champion 30/300, guardian 40/400.
    static constexpr double kStage[8] = {10, 100, 20, 200, 30, 300, 40, 400};

    void Configure(engine::EngineConfig& config) override {
        ModelFixture::Configure(config);
        config.resourceRoot = std::string(VX_SOURCE_DIR) + "/content";
        config.loadLayers = true;
    }
    void RegisterComponents(engine::Registry& registry) override {
        VxRegisterGameComponents(registry);
        registry.Register<TestBridgeMode>();
    }
    void SetUp() override {
        ModelFixture::SetUp();
        actors = VxActorManager::Instance();
        ASSERT_NE(actors, nullptr);
        ASSERT_TRUE(actors->Init());
        auto hunterRow = std::make_shared<VxHunterData>();
        hunterRow->id = 1;
        hunterRow->actionName = "hunter_katana";
        dm().HunterTables().m_hunterDataTable.TryAdd(1, hunterRow);
        SelectNewCharacter().m_hunterDataId = 1;
        const std::pair<int, const char*> rows[] = {
            {VxGuardianBridgeMode::MY_NEXUS_ROW, "VxBridgeGuardianActor"},
            {VxGuardianBridgeMode::ENEMY_NEXUS_ROW, "VxBridgeGuardianActor"},
            {VxGuardianBridgeMode::MY_TOWER_ROW, "VxBridgeTowerActor"},
            {VxGuardianBridgeMode::ENEMY_TOWER_ROW, "VxBridgeTowerActor"},
            {VxGuardianBridgeMode::MY_MELEE_ROW, "VxBridgeMonsterActor"},
            {VxGuardianBridgeMode::MY_RANGE_ROW, "VxBridgeMonsterActor"},
            {VxGuardianBridgeMode::ENEMY_MELEE_ROW, "VxBridgeMonsterActor"},
            {VxGuardianBridgeMode::ENEMY_RANGE_ROW, "VxBridgeMonsterActor"},
        };
        for (const auto& [id, className] : rows) {
            auto row = std::make_shared<VxMonsterData>();
            row->id = id;
            row->className = className;
            row->kindName = "BRIDGE";
            row->actionName =
                std::string(className) == "VxBridgeTowerActor" ? "monster_mon_tower" : "monster_mon_orc";
            row->modelName = "mon_orc";
            row->modelScale = 1;
            row->scaleFactor = 1;
            row->hpBarHeight = 2;
            dm().MonsterTables().m_monsterDataTable.TryAdd(id, row);
        }
        auto stage = std::make_shared<VxDungeonGuardianBridgeData>();
        stage->id = 1;
        stage->stage = 10;
        stage->valueA = kStage[0];
        stage->valueB = kStage[1];
        stage->valueC = kStage[2];
        stage->valueD = kStage[3];
        stage->valueE = kStage[4];
        stage->valueF = kStage[5];
        stage->valueG = kStage[6];
        stage->valueH = kStage[7];
        dm().DungeonTables().m_dungeonGuardianBridgeTable.TryAdd(1, stage);
        // The row of the settings' level 2, which a rebuild in place reads: every value doubled.
        auto second = std::make_shared<VxDungeonGuardianBridgeData>(*stage);
        second->id = 2;
        second->valueD = 2 * kStage[3];
        second->valueF = 2 * kStage[5];
        dm().DungeonTables().m_dungeonGuardianBridgeTable.TryAdd(2, second);
        BuildLane();
        engine::Ref<engine::GameObject> go = engine::GameObject::Create("modes");
        mode = go->AddComponent<TestBridgeMode>();
        ASSERT_NE(mode, nullptr);
    }

    void TearDown() override {
        VxGuardianBridgeMode::HudLinks() = {};
        ModelFixture::TearDown();
    }

    // Own champion spot at z 0 facing +z, enemy champion spot at z 200 facing -z; nexuses behind the
    // champion spots, towers and minion spots in front of them.
    void BuildLane() {
        engine::Ref<engine::GameObject> root = engine::GameObject::Create(VxGuardianBridgeMode::SPOT_ROOT);
        for (const bool own : {true, false}) {
            engine::Ref<engine::GameObject> side = engine::GameObject::Create(own ? "1P" : "2P");
            VxUtil::AttachChild(root.get(), side.get());
            // Spots sit one level deeper on the enemy side: "at any depth".
            engine::Ref<engine::GameObject> holder = engine::GameObject::Create("holder");
            VxUtil::AttachChild(side.get(), holder.get());
            engine::GameObject* parent = own ? side.get() : holder.get();
            const float dir = own ? 1.0f : -1.0f;
            const float base = own ? 0.0f : 200.0f;
            auto spot = [&](const std::string& name, engine::Vector3 at) {
                engine::Ref<engine::GameObject> s = engine::GameObject::Create(name);
                VxUtil::AttachChild(parent, s.get());
                s->transform().SetPosition(at);
                s->transform().SetEulerAngles({0, own ? 0.0f : 180.0f, 0});
                return s.get();
            };
            spot("CHAMP", {0, 0, base});
            spot("GUARDIAN", {0, 0, base - 10 * dir});
            for (int i = 1; i <= 3; ++i) spot("TOWER_" + std::to_string(i), {0, 0, base + 40.0f * i * dir});
            spot("MINION_1", {-3, 0, base + 5 * dir});
            spot("MINION_2", {3, 0, base + 5 * dir});
        }
    }

    // The mode's entry routine run to its end.
    void Enter(const Tuning& tuning = {}) {
        mode->settingsText = SettingsText(tuning);
        engine::RoutineHandle run = mode->StartRoutine(mode->OnEnter());
        ASSERT_GE(RunUntil([&] { return !run.running(); }, 10, kDt), 0);
    }
    // One frame: the routines, then the mode's tick (as the mode manager does).
    void Frame() {
        Step(1, kDt);
        mode->Tick();
    }
    std::vector<VxUnitActor*> Minions(int team) const {
        return actors->GetUnitsByTeamUnitType(team, VxUnitType::MONSTER);
    }

    VxActorManager* actors = nullptr;
    TestBridgeMode* mode = nullptr;
};

}  // namespace bridge_test
