/*
 * Runs a dungeon mode without a server or real windows and records what it sends out. SetUp starts
 * the managers, makes one selected character and puts recorders in place of the requests and
 * window links; a test then adds rows and records, enters a mode and advances it frame by frame.
 * Calls made by the mode end up in the fixture's lists, which tests read and clear between steps.
 * The installed pointer and lambdas refer to the fixture itself, so TearDown takes them out before
 * the fixture goes. Rows and records must be in place before EnterAndReady, because the entry
 * reads them.
 */
#pragma once
// Shared by the dungeon mode tests: the game's managers on the project's content, a selected character,
// monster rows, a recording fake of the modes' server requests and of their window links, an input
// window for the touch input, and frames of a fixed time that tick the mode manager after the engine's
// step.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../core/base/app_fixture.h"
#include "actors/actor_manager.h"
#include "actors/hunter_actor.h"
#include "actors/monster_actor.h"
#include "combat/unit_stats.h"
#include "core/base/app_control.h"
#include "core/base/config.h"
#include "data/reader/data_manager.h"
#include "data/tables/item_tables.h"
#include "data/tables/monster_tables.h"
#include "data/tables/stage_tables.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/routine.h"
#include "guide/input_system.h"
#include "model/character_info.h"
#include "model/game_info.h"
#include "model/my.h"
#include "modes/agent_spot.h"
#include "modes/game_mode_manager.h"
#include "modes/map_manager.h"
#include "modes/mode_requests.h"
#include "modes/mode_window_links.h"
#include "monster_rows.h"
#include "presentation/camera.h"
#include "presentation/camera_manager.h"

namespace dungeon_test {

using State = VxGameModeState;

// 0.25 s is exact in binary, so second counts land on whole frames.
constexpr float kDt = 0.25f;

// Every request as one line: "Name arg ...".
class RecordingRequests : public VxModeRequests {
public:
    void ReadyDungeon(VxDungeonType kind, std::uint64_t id) override {
        Add("ReadyDungeon " + Kind(kind) + " " + std::to_string(id));
    }
    void DungeonLeave(VxDungeonType kind, VxBattleResult result, std::uint64_t id, std::int32_t n) override {
        Add("DungeonLeave " + Kind(kind) + " " + Result(result) + " " + std::to_string(id) + " " +
            std::to_string(n));
    }
    void LeaveTreasure(std::uint64_t id, VxBattleResult result) override {
        Add("LeaveTreasure " + std::to_string(id) + " " + Result(result));
    }
    void LeaveChickenWorld(std::uint64_t id, VxBattleResult result) override {
        Add("LeaveChickenWorld " + std::to_string(id) + " " + Result(result));
    }
    // The damage goes into its own list, so a test can compare it as a number and not through the
    // rounding of std::to_string, which prints six decimals.
    void LeaveWorldBoss(double damage, VxBattleResult result, std::uint64_t id) override {
        damages.push_back(damage);
        Add("LeaveWorldBoss " + Result(result) + " " + std::to_string(id));
    }
    // Passed on to the facade, which takes the reported ids off the game state's list.
    void NextMonsterInfo(VxDungeonType kind) override {
        // The line is added before the call is passed on, so the order in sent is the order in
        // which the mode asked. Without the passing on, the reported ids would stay on the list
        // and a mode would report the same kills again.
        Add("NextMonsterInfo " + Kind(kind));
        VxModeRequests::NextMonsterInfo(kind);
    }
    void EnterDungeon(VxDungeonType kind, std::uint64_t id) override {
        Add("EnterDungeon " + Kind(kind) + " " + std::to_string(id));
    }
    void EnterStage() override { Add("EnterStage"); }

    // Holds requests from the start of the test, including the ready request; tests clear it
    // before the step they want to look at alone.
    std::vector<std::string> sent;
    std::vector<double> damages;

private:
    void Add(std::string line) { sent.push_back(std::move(line)); }
    static std::string Kind(VxDungeonType kind) { return std::string(ToString(kind)); }
    static std::string Result(VxBattleResult result) { return std::string(ToString(result)); }
};

using vxtest::FreezeRecorder;

class DungeonModeFixture : public vxtest::AppFixture {
protected:
    DungeonModeFixture() { resourceRoot = std::string(VX_SOURCE_DIR) + "/content"; }

    // The order matters: the configuration comes before the managers, and the recorders are
    // installed last, so what Init does is not recorded.
    void SetUp() override {
        AppFixture::SetUp();
        ASSERT_TRUE(VxConfig::Instance()->Init());
        // At a frame of 0.25 s this wait is 6 frames, and the spot time below is 2.
        VxConfig::CustomData()->m_contentsClearTime = 1.5f;
        VxConfig::CustomData()->m_spotTime = 0.5f;
        actors = VxActorManager::Instance();
        ASSERT_TRUE(actors->Init());
        modes = VxGameModeManager::Instance();
        ASSERT_TRUE(modes->Init());
        cameras = VxCameraManager::Instance();
        ASSERT_TRUE(cameras->Init());
        game = VxGameInfo::Instance();
        ASSERT_NE(game, nullptr);
        // The game info is a singleton, so ids left on its list would count towards a report.
        game->ClearHuntingMonsterId();
        VxMy* my = VxMy::Instance();
        my->m_myInfo.m_characterInfos.push_back(std::make_shared<VxCharacterInfo>());
        // The list's shared pointer owns the character; this raw pointer is good only while that
        // entry stays in the list.
        character = my->m_myInfo.m_characterInfos.back().get();
        character->m_characterId = 1;
        my->m_myInfo.m_selectedCharacterId = 1;
        // Monster HP 120 and boss HP 2500 from level 1 on.
        auto band = std::make_shared<VxStageData>();
        // A band that starts at level 1 also covers the level 10 given to the server records.
        band->startLevel = 1;
        band->monsterHp = 120;
        band->bossHp = 2500;
        dm().StageTables().m_stageDataList.push_back(band);
        // The facade gets the address of a fixture member, not a copy, so the tests can read the
        // calls straight from it.
        VxModeRequests::Install(&requests);
        VxAppControl::Install(&app);
        VxGameModeManager::Links() = {};
        VxGameModeManager::Links().setBossBarRate = [this](float rate) { bossBar.push_back(rate); };
        VxGameModeManager::Links().setHuntCount = [this](std::int32_t count) { hunts.push_back(count); };
        VxModeWindowLinks& links = VxModeWindowLinks::Installed();
        // links is a reference to the installed object, so emptying it and setting the four
        // callbacks changes what the modes call. Callbacks not set here stay empty.
        links = {};
        links.setPlaying = [this](bool on) { Window(std::string("setPlaying ") + (on ? "true" : "false")); };
        links.setVisibleBossHp = [this](bool on) {
            Window(std::string("setVisibleBossHp ") + (on ? "true" : "false"));
        };
        links.setClearLimitTime = [this](float rate) { limitBar.push_back(rate); };
        links.tickPlaySkillCells = [this] { ++skillTicks; };
        // The touch input takes its switch only with an input window.
        m_savedInputLinks = VxInputSystem::Links();
        m_inputWindow = engine::GameObject::Create("input window");
        // The window is looked up at each call, so the link gives what the reference holds at that
        // time and not a pointer kept from SetUp.
        VxInputSystem::Links().inputWindow = [this] { return m_inputWindow.get(); };
    }
    // Everything that points into the fixture is taken out, and the window reference dropped,
    // before the base tears the engine down. The input links get their saved value back, while the
    // others are set to empty.
    void TearDown() override {
        VxInputSystem::Links() = m_savedInputLinks;
        m_inputWindow = engine::Ref<engine::GameObject>();
        VxModeRequests::Install(nullptr);
        VxAppControl::Install(nullptr);
        VxGameModeManager::Links() = {};
        VxModeWindowLinks::Installed() = {};
        AppFixture::TearDown();
    }

    static VxDataManager& dm() { return *VxDataManager::Instance(); }

    static VxMonsterData& MonsterRow(int id, const std::string& name,
                                     VxMonsterRarity rarity = VxMonsterRarity::NORMAL) {
        return AddMonsterRow(id, name, rarity);
    }
    // The server's records of a run, taken over as the active list.
    void ServerRecords(int n) {
        // The unique ids run from 300 and every record has level 10. No monster code is set, so
        // the mode's entry has to supply it. Adding alone does not make the records active; the
        // update after the loop does.
        for (int i = 0; i < n; ++i) {
            VxMonsterNetInfo record;
            record.m_uniqueId = static_cast<std::uint32_t>(300 + i);
            record.m_level = 10;
            modes->AddMonsterInfo(record);
        }
        modes->UpdateAllMonsterInfo();
    }
    // Owns that many of the goods of that name.
    void OwnGoods(const std::string& name, std::int32_t code, std::int64_t amount) {
        auto row = std::make_shared<VxItemData>();
        row->Code = code;
        row->Name = name;
        // The row goes into both tables so that the goods can be found by code as well as by name.
        // The code also serves as the unique id, so calls with one code concern one item.
        dm().ItemTables().m_itemDataTable.TryAdd(code, row);
        dm().ItemTables().m_itemDataNameTable.TryAdd(name, row);
        VxItemNetKey key;
        key.m_uniqueId = static_cast<std::uint64_t>(code);
        key.m_itemCode = static_cast<std::uint32_t>(code);
        key.m_amount = amount;
        character->SetItemAmount(key, 0.0);
    }

    // The scene's enter sequence: the mode's entry routine to its end, then READY forced and ticked.
    VxGameMode* EnterAndReady(VxGameModeType type) {
        engine::RoutineHandle enter = modes->StartRoutine(modes->OnEnter(type));
        auto done = [&enter] { return enter.finished(); };
        RunUntil(done, 20);
        // READY is forced here because no scene runs to ask for it. The step and tick that follow
        // have the same order as in Frame, so READY has been handled when the mode is returned.
        modes->SetNextState(State::READY, true);
        Step(1, kDt);
        modes->Tick();
        return modes->CurrentMode();
    }
    // One frame of kDt, then the mode manager's tick.
    void Frame(int n = 1) {
        // The engine moves first and the mode manager second, so a mode sees the actors as they
        // are after this frame's step.
        for (int i = 0; i < n; ++i) {
            Step(1, kDt);
            modes->Tick();
        }
    }
    VxAgentSpot* Spot() const { return VxMapManager::Instance()->AgentSpot(); }
    VxHunterActor* Hunter() const { return actors->MyActor(); }
    // Needs a current mode, as the pointer is used unchecked.
    State Current() const { return modes->CurrentMode()->CurrentState(); }
    std::vector<VxMonsterActor*> Enemies() const {
        std::vector<VxMonsterActor*> out;
        // Team 2 is the monsters' side; the cast drops units of that team that are not monsters.
        for (VxUnitActor* u : actors->GetUnitsByTeamIdx(2))
            if (auto* m = dynamic_cast<VxMonsterActor*>(u)) out.push_back(m);
        return out;
    }
    void KillAll() {
        // Enemies returns a list of its own, so removing units does not disturb the loop. The
        // units are taken out directly, with no damage dealt and no death state set.
        for (VxMonsterActor* m : Enemies()) actors->RemoveUnit(m);
    }
    // False also when there is no camera yet, so a test can ask before the battle starts.
    bool Following() const { return cameras->KCam() && cameras->KCam()->m_isFollow; }
    bool Sent(const std::string& line) const {
        return std::find(requests.sent.begin(), requests.sent.end(), line) != requests.sent.end();
    }
    void Window(std::string call) { window.push_back(std::move(call)); }

    VxActorManager* actors = nullptr;
    VxGameModeManager* modes = nullptr;
    VxCameraManager* cameras = nullptr;
    VxGameInfo* game = nullptr;
    VxCharacterInfo* character = nullptr;
    RecordingRequests requests;
    FreezeRecorder app;
    std::vector<std::string> window;
    std::vector<float> bossBar;
    std::vector<std::int32_t> hunts;
    std::vector<float> limitBar;
    int skillTicks = 0;
    VxInputLinks m_savedInputLinks;
    engine::Ref<engine::GameObject> m_inputWindow;
};

}  // namespace dungeon_test
