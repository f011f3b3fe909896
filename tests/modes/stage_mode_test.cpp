// The stage mode with a recording fake of its requests and windows: the clear path from the enter
// routine through CLEAR, the transition, NEXT and READY again; the boss stage and the VICTORY report;
// the fail path and the stage a failed run enters again; the reload's clean-up tiers; give-up only in
// READY and PLAY; a refused answer never leaving the stage covered or stuck; the cool-time save and
// load.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../core/base/app_fixture.h"
#include "actors/actor_manager.h"
#include "actors/hunter_actor.h"
#include "actors/monster_actor.h"
#include "actors/skill_slot.h"
#include "combat/unit_stats.h"
#include "core/base/app_control.h"
#include "core/base/config.h"
#include "core/base/resource_manager.h"
#include "data/reader/data_manager.h"
#include "data/tables/hunter_tables.h"
#include "data/tables/monster_tables.h"
#include "data/tables/skill_data.h"
#include "data/tables/stage_tables.h"
#include "dungeon_mode_fixture.h"
#include "engine/transform.h"
#include "engine/ui/controls.h"
#include "model/character_info.h"
#include "model/game_info.h"
#include "model/my.h"
#include "modes/agent_spot.h"
#include "modes/game_mode_manager.h"
#include "modes/map_manager.h"
#include "modes/stage_mode.h"
#include "presentation/camera.h"
#include "presentation/camera_manager.h"
#include "presentation/model.h"

#include "monster_rows.h"

namespace {

using State = VxGameModeState;
using Calls = std::vector<std::string>;

// The id of the one monster row; Rec uses it as the monster code, so each record the tests send
// finds that row.
constexpr int NORMAL = 5;
// A quarter of a second is exact in binary, so four frames add up to exactly one second and delays
// can be counted in frames without rounding.
constexpr float kDt = 0.25f;

using dungeon_test::FreezeRecorder;

// Installs an application control for one scope, then puts the previous one back.
class ScopedAppControl {
public:
    // The member initialiser reads the current control before the body replaces it; the other
    // order would save the new one. The control is only pointed to, so it has to be declared
    // before this object and thus outlive it.
    explicit ScopedAppControl(VxAppControl* control) : m_previous(VxAppControl::Current()) {
        VxAppControl::Install(control);
    }
    ~ScopedAppControl() { VxAppControl::Install(m_previous); }
    // Copying is ruled out because each copy would put the previous control back at its own end,
    // possibly in the middle of another scope.
    ScopedAppControl(const ScopedAppControl&) = delete;
    ScopedAppControl& operator=(const ScopedAppControl&) = delete;

private:
    VxAppControl* m_previous;
};

// Runs the real managers and the real stage mode, and replaces just the requests and window links
// with lambdas that write text. Tests drive the mode with Enter, Play and EnterAnswer, which act
// out the server's answers, and then compare the text exactly, so the order of the calls is tested
// too.
class StageModeTest : public vxtest::AppFixture {
protected:
    StageModeTest() { resourceRoot = std::string(VX_SOURCE_DIR) + "/content"; }
    void SetUp() override {
        AppFixture::SetUp();
        ASSERT_TRUE(VxConfig::Instance()->Init());
        actors = VxActorManager::Instance();
        ASSERT_TRUE(actors->Init());
        modes = VxGameModeManager::Instance();
        ASSERT_TRUE(modes->Init());
        stage = modes->StageMode();
        ASSERT_NE(stage, nullptr);
        dungeon_test::AddMonsterRow(NORMAL, "orc");
        auto hunterRow = std::make_shared<VxHunterData>();
        hunterRow->id = 1;
        hunterRow->actionName = "hunter_katana";
        VxDataManager::Instance()->HunterTables().m_hunterDataTable.TryAdd(1, hunterRow);
        // Comes after the monster and the hunter row have been added, since both name the actions
        // their actors use.
        ASSERT_TRUE(VxResourceManager::Instance()->CachingActionData());
        auto band = std::make_shared<VxStageData>();
        band->startLevel = 1;
        band->monsterHp = 120;
        band->bossHp = 2500;
        band->waveName = "STAGE_WAVE_1";
        band->bossMonsterName = "orc";
        band->monsterNames = {"orc"};
        VxDataManager::Instance()->StageTables().m_stageDataList.push_back(band);
        VxMy* my = VxMy::Instance();
        my->m_myInfo.m_characterInfos.push_back(std::make_shared<VxCharacterInfo>());
        // The raw pointer stays valid when the list grows, because the list holds shared pointers
        // and the character itself does not move.
        character = my->m_myInfo.m_characterInfos.back().get();
        character->m_characterId = 1;
        character->m_hunterDataId = 1;
        my->m_myInfo.m_selectedCharacterId = 1;
        // The current stage 5 and the highest stage 20 are far apart, so a request shows which one
        // was used: farming gives 5 and a boss call 20 + 1 = 21.
        character->m_dungeonInfo.m_stage = 5;
        character->m_dungeonInfo.m_topStage = 20;

        VxStageMode::Requests().ready = [this](std::uint64_t id) { Record("ready " + std::to_string(id)); };
        VxStageMode::Requests().leave = [this](VxBattleResult r, std::uint64_t id) {
            Record("leave " + ToString(r) + " " + std::to_string(id));
        };
        VxStageMode::Requests().enter = [this](std::uint64_t id) { Record("enter " + std::to_string(id)); };
        VxStageModeLinks& l = VxStageMode::Links();
        l.setBlockSkillPreset = [this](bool b) { Record(std::string("block ") + (b ? "on" : "off")); };
        // The mode reads and writes the fixture's flag through these two links. A test that
        // assigns autoBoss directly leaves no entry, so an "autoBoss off" in the log comes from
        // the mode itself.
        l.isAutoBoss = [this] { return autoBoss; };
        l.setAutoBoss = [this](bool on) {
            autoBoss = on;
            Record(std::string("autoBoss ") + (on ? "on" : "off"));
        };
        l.setBossCallButtonState = [this](VxMenuButtonState s) { Record("button " + ToString(s)); };
        l.updateMyHp = [this] { Record("updateMyHp"); };
        l.updateStage = [this] { Record("updateStage"); };
        l.playWarningFx = [this] { Record("warning"); };
        l.closeAutoHuntWindow = [this] { Record("closeAutoHunt"); };
        // These three go into a list of their own, so that the exact comparisons of the main log
        // do not have to name them.
        l.setPlaying = [this](bool on) { window.push_back(std::string("playing ") + (on ? "on" : "off")); };
        l.updateWindow = [this] { window.push_back("updateWindow"); };
        l.refresh = [this] { window.push_back("refresh"); };
        l.tickSkillCooldowns = [this] { ++skillTicks; };
        l.screenFadeOut = [this] { return Fade("fadeOut"); };
        l.screenFadeIn = [this] { return Fade("fadeIn"); };
        VxAgentSpot::Links() = {};
    }
    void TearDown() override {
        // The requests and links are reached through static functions and their lambdas hold this
        // fixture's address. They are emptied before the base tears down, so that nothing still
        // running can call into a fixture that is going away.
        VxStageMode::Requests() = VxStageMode::NetRequests();
        VxStageMode::Links() = {};
        VxAgentSpot::Links() = {};
        AppFixture::TearDown();
    }

    void Record(std::string call) { calls.push_back(std::move(call)); }
    // A fade that takes one frame.
    engine::Routine Fade(std::string name) {
        // The name is taken by value, so the routine's frame has its own copy that lasts until the
        // routine ends.
        Record(name);
        co_await engine::NextFrame{};
    }
    // Returns what was recorded since the last Take and leaves the log empty, so a test can check
    // one phase at a time.
    Calls Take() {
        Calls out;
        out.swap(calls);
        return out;
    }
    std::vector<std::string> Requests() const {
        std::vector<std::string> out;
        // Keeps the entries that start with one of the three request names; rfind with position 0
        // is a prefix test. The log is not emptied, so a Take is needed before the next phase or
        // old requests are seen again.
        for (const auto& c : calls)
            if (c.rfind("ready", 0) == 0 || c.rfind("leave", 0) == 0 || c.rfind("enter", 0) == 0)
                out.push_back(c);
        return out;
    }
    static VxMonsterNetInfo Rec(std::uint32_t serial) {
        VxMonsterNetInfo r;
        r.m_uniqueId = serial;
        r.m_monsterCode = NORMAL;
        r.m_level = 10;
        return r;
    }
    // n stage records; the last becomes the boss record at the load.
    void StageRecords(int n) {
        // The serials start at 100. Since the last record is set apart for the boss,
        // StageRecords(4) leaves three ordinary monsters and StageRecords(1) leaves none, which
        // makes a run that clears at once.
        for (int i = 0; i < n; ++i) modes->AddStageMonsterInfo(Rec(static_cast<std::uint32_t>(100 + i)));
    }
    // One frame, then the scene's tick of the modes.
    void Frame() {
        // The engine step comes first and the modes' tick second, so a routine moves on before the
        // mode looks at its state. A state asked for between frames is reached within this call.
        Step(1, kDt);
        modes->Tick();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    // Frames until the mode reads that state (at most 60).
    void RunTo(State state) {
        for (int i = 0; i < 60 && stage->CurrentState() != state; ++i) Frame();
        ASSERT_EQ(stage->CurrentState(), state);
    }
    // The main scene's enter sequence: the enter routine, then READY forced.
    void Enter() {
        bool done = false;
        // The lambda captures nothing and gets its pointers as parameters, because a coroutine
        // copies its parameters into its frame but not the captures of the lambda. The done flag
        // is a local of Enter, so the routine has to end before Enter returns.
        auto run = [](VxGameModeManager* m, bool* d) -> engine::Routine {
            co_await m->OnEnter(VxGameModeType::STAGE);
            *d = true;
        };
        modes->StartRoutine(run(modes, &done));
        // Uses Step and not Frame, so the modes are not ticked until the enter routine is through
        // and READY has been set.
        for (int i = 0; i < 10 && !done; ++i) Step(1, kDt);
        ASSERT_TRUE(done);
        ASSERT_NE(actors->MyActor(), nullptr);
        modes->SetNextState(State::READY, true);
        Frame();
        ASSERT_EQ(stage->CurrentState(), State::READY);
    }
    // The scene's exit sequence, run to its end.
    void Leave() {
        bool done = false;
        auto run = [](VxGameModeManager* m, bool* d) -> engine::Routine {
            co_await m->OnExit();
            *d = true;
        };
        // Unlike Enter this waits with whole frames, so the mode keeps ticking while the exit
        // routine runs.
        modes->StartRoutine(run(modes, &done));
        for (int i = 0; i < 10 && !done; ++i) Frame();
        ASSERT_TRUE(done);
    }
    // READY answered: PLAY.
    void Play() {
        // StartBattle takes the place of the server's answer to the ready request; the frame after
        // it carries out the change to PLAY.
        stage->StartBattle();
        Frame();
        ASSERT_EQ(stage->CurrentState(), State::PLAY);
    }
    // The enter answer in the main scene, then frames until READY again.
    void EnterAnswer() {
        // A test has to add the new stage records before this call, because the reload that runs
        // between NEXT and READY uses them.
        modes->SetNextState(State::NEXT, true);
        Frame();
        ASSERT_EQ(stage->CurrentState(), State::NEXT);
        RunTo(State::READY);
    }
    void SkillSlots(std::vector<float> remains) {
        VxUnitStats* stats = actors->MyActor()->Stats();
        ASSERT_NE(stats, nullptr);
        // Replaces all skills with one per value given, each with a full cool time of 10 and the
        // remaining time set to that value. A value of 0 makes a skill that is ready.
        stats->ClearSkills();
        for (std::size_t i = 0; i < remains.size(); ++i) {
            skillRows.push_back(std::make_unique<VxSkillData>());
            VxSkillData& row = *skillRows.back();
            row.m_name = "skill " + std::to_string(skillRows.size());
            row.m_coolTime = 10;
            stats->SetSkillSlot(static_cast<std::int32_t>(i), &row, nullptr, false);
            ASSERT_NE(stats->GetSkillAt(static_cast<std::int32_t>(i)), nullptr);
            stats->GetSkillAt(static_cast<std::int32_t>(i))->SetRemainCoolTime(remains[i]);
        }
    }
    std::vector<float> Remains() const {
        std::vector<float> out;
        const VxUnitStats* stats = actors->MyActor()->Stats();
        for (const auto& slot : stats->m_skillList) out.push_back(slot->m_remainCoolTime);
        return out;
    }

    VxActorManager* actors = nullptr;
    VxGameModeManager* modes = nullptr;
    VxStageMode* stage = nullptr;
    VxCharacterInfo* character = nullptr;
    bool autoBoss = false;
    Calls calls;
    // The main window's play flag and reload refreshes, and its cool-down ticks.
    Calls window;
    int skillTicks = 0;
    // Owns the rows that the skill slots were given by address. Each row is allocated on its own,
    // so adding more does not move the earlier ones, and none is removed during a test, because
    // older slots may still refer to them.
    std::vector<std::unique_ptr<VxSkillData>> skillRows;
};

TEST_F(StageModeTest, AClearedFarmingRunReportsClearEntersTheSameStageAndReloadsToReady) {
    StageRecords(1);  // the boss record only: nothing to send
    Enter();
    EXPECT_EQ(modes->GetStageBossMonsterInfo().has_value(), true);
    EXPECT_EQ(stage->LoadedStageId(), 5u);
    // The hunter is placed at z -10, behind the line at z 0 that he has to cross before the camera
    // starts to follow him.
    EXPECT_EQ(actors->MyActor()->transform().position(), engine::Vector3(0, 0, -10));
    EXPECT_EQ(Requests(), (Calls{"ready 5"}));
    Take();

    actors->MyActor()->Stats()->m_hpRecovery = 5;  // recovers, so the timed recovery runs
    Play();
    EXPECT_TRUE(actors->MyActor()->Stats()->m_tickEnabled);
    EXPECT_TRUE(actors->MyActor()->IsHpRecoveryActive());
    EXPECT_EQ(actors->MyActor()->m_nextState, VxUnitState::SPAWN);
    VxModel* body = actors->MyActor()->Model();
    ASSERT_NE(body, nullptr);
    ASSERT_NE(body->HpSlider(), nullptr);
    // Sets the bar to less than a third first, so that the full bar found at the clear is a change
    // made by the clear and not the value it had from the start.
    body->SetHpRate(0.3f);
    RunTo(State::CLEAR);
    EXPECT_FLOAT_EQ(body->HpSlider()->value(), 1.0f) << "the hunter's bar full at the clear";
    ASSERT_NE(body->HpBar(), nullptr);
    EXPECT_TRUE(body->HpBar()->activeSelf()) << "a rate of 100 keeps it shown";
    EXPECT_FALSE(actors->MyActor()->IsHpRecoveryActive());
    EXPECT_EQ(Take(), (Calls{"button ENABLE", "button DISABLE", "closeAutoHunt"}));
    EXPECT_FALSE(actors->MyActor()->Stats()->m_tickEnabled) << "PLAY_EXIT";
    EXPECT_EQ(window, (Calls{"playing on", "playing off"}));
    EXPECT_EQ(skillTicks, 1) << "the one PLAY frame ticked the skill cells";

    // The leave request one scaled second later (4 frames of 0.25 s).
    Frames(3);
    EXPECT_TRUE(Requests().empty());
    Frames(2);
    EXPECT_EQ(Requests(), (Calls{"leave CLEAR 5"}));
    Take();

    // The leave answer (CLEAR): the transition fades out, then enters the same stage.
    modes->SetNextState(State::TRANSITION_CLEAR);
    Frames(3);
    EXPECT_EQ(Take(), (Calls{"fadeOut", "enter 5"}));

    // The next run's record arrives before the enter answer, as the reload needs it. The flag
    // below is set to false so that the check after the reload shows the mode switched it on.
    StageRecords(1);
    VxGameInfo::Instance()->m_canEnterDungeon = false;
    EnterAnswer();
    EXPECT_EQ(Take(), (Calls{"block off", "fadeIn", "ready 5"}));
    EXPECT_TRUE(VxGameInfo::Instance()->m_canEnterDungeon);
    EXPECT_EQ(window, (Calls{"playing on", "playing off", "updateWindow", "refresh"}));
    EXPECT_EQ(skillTicks, 1) << "no tick outside PLAY";
}

TEST_F(StageModeTest, MonstersAllDeadWhileTheSpotHasMoreSwitchesTheGeneratorOnAgain) {
    StageRecords(4);
    Enter();
    VxAgentSpot* spot = VxMapManager::Instance()->AgentSpot();
    ASSERT_EQ(spot->m_monsterCount, 3);
    Play();
    // No monster is alive at this moment, but three are still to come, so the mode must stay in
    // PLAY and turn the generator back on instead of taking the empty field for a clear.
    spot->m_isCreateAdventureMonster = false;
    Frame();
    EXPECT_EQ(stage->CurrentState(), State::PLAY);
    EXPECT_TRUE(spot->m_isCreateAdventureMonster);
}

TEST_F(StageModeTest, AClearAndADeathInOneFrameIsAClear) {
    StageRecords(1);
    Enter();
    stage->StartBattle();
    // With the boss record alone there is nothing to fight, so the run counts as cleared at once.
    // The death is set before the first PLAY update so that both conditions hold in the same
    // update, and the clear has to win.
    actors->MyActor()->SetStateImmediate(VxUnitState::DIE);
    Frame();  // PLAY's first update sees both
    ASSERT_EQ(stage->CurrentState(), State::PLAY);
    Frame();
    EXPECT_EQ(stage->CurrentState(), State::CLEAR);
}

TEST_F(StageModeTest, TheAutomaticBossComesAtPlay) {
    StageRecords(3);
    // The option is on before PLAY begins, because entering PLAY is when the mode asks for it. The
    // button then goes to APPEAR, where a farming run shows ENABLE.
    autoBoss = true;
    Enter();
    Take();
    Play();
    EXPECT_TRUE(stage->IsCreatedBossMonster());
    EXPECT_EQ(character->m_dungeonInfo.m_stage, 21u) << "highest reached 20 + 1";
    EXPECT_EQ(Take(), (Calls{"updateMyHp", "updateStage", "block on", "warning", "button APPEAR"}));
}

TEST_F(StageModeTest, AStageEnteredBeforeAnyStageRecordMakesNoBossAndIsAPlainClear) {
    autoBoss = true;
    Enter();
    EXPECT_FALSE(modes->GetStageBossMonsterInfo().has_value());
    Play();
    EXPECT_FALSE(stage->IsCreatedBossMonster());
    RunTo(State::CLEAR);
    Frames(5);
    // The automatic boss is on, but without a record no boss can be made, so the stage stays 5 and
    // the report says CLEAR and not VICTORY.
    EXPECT_EQ(Requests(), (Calls{"ready 5", "leave CLEAR 5"}));
}

TEST_F(StageModeTest, FailFreezesHalfASecondAndTurnsAutomaticControlOffUntilItsExit) {
    FreezeRecorder app;
    // Declared after the recorder, so it is destroyed first and the previous control is back
    // before the recorder goes away.
    ScopedAppControl installed(&app);
    StageRecords(3);
    Enter();
    Play();
    VxHunterActor* hunter = actors->MyActor();
    ASSERT_TRUE(hunter->IsAuto());
    hunter->SetStateImmediate(VxUnitState::DIE);
    RunTo(State::FAIL);
    EXPECT_EQ(app.freezes, (std::vector<float>{0.5f}));
    EXPECT_FALSE(hunter->IsAuto());
    EXPECT_FALSE(hunter->IsHpRecoveryActive());
    // Leaving FAIL is what gives the automatic control back, so the test moves to the transition
    // and looks at the same hunter again.
    modes->SetNextState(State::TRANSITION_FAIL);
    Frame();
    EXPECT_TRUE(hunter->IsAuto());
}

TEST_F(StageModeTest, LeavingTheSceneStopsThePendingLeaveRequestAndSavesTheCoolTimes) {
    StageRecords(1);
    Enter();
    Play();
    RunTo(State::CLEAR);
    Take();
    // The slots are filled after CLEAR has already saved its cool times, so the 2.0 found at the
    // end can only have been saved by the exit.
    SkillSlots({2.0f});
    Leave();
    // Five frames are 1.25 seconds, longer than the one-second delay of the leave request, so a
    // routine that was still running would have sent it by now.
    Frames(5);
    EXPECT_EQ(Requests(), Calls{}) << "CoClear was stopped";
    EXPECT_EQ(stage->SavedCoolTimes(), (std::vector<float>{2.0f}));
}

TEST_F(StageModeTest, NextStopsARunningPlayRoutineSoTheCameraWaitsForTheNewRun) {
    VxCameraManager* cameras = VxCameraManager::Instance();
    ASSERT_TRUE(cameras->Init());
    VxCamera* follow = cameras->KCam();
    ASSERT_NE(follow, nullptr);
    StageRecords(3);
    Enter();
    VxHunterActor* hunter = actors->MyActor();
    Play();
    hunter->transform().SetPosition({0, 0, -5});
    Frame();
    EXPECT_FALSE(follow->m_isFollow) << "still below z 0";

    // The enter answer arrives before the hunter reached z 0.
    modes->SetNextState(State::NEXT, true);
    Frame();
    ASSERT_EQ(stage->CurrentState(), State::NEXT);
    // The hunter is now past z 0, the point a leftover PLAY routine would be waiting for. Only the
    // engine is stepped, so nothing but a routine could switch the camera on here.
    hunter->transform().SetPosition({0, 0, 5});
    Step(1, kDt);
    EXPECT_FALSE(follow->m_isFollow);
}

TEST_F(StageModeTest, TheBossStageIsTheNextStageCappedAt4000) {
    struct Case {
        std::uint64_t top, expected;
    };
    // The result is the highest stage plus one, at most 4000: 20 gives 21, 3999 gives 4000, and
    // 4000 would give 4001 but stays at 4000. The current stage is set to 7 to show that it plays
    // no part.
    for (const Case& c : {Case{20, 21}, Case{3999, 4000}, Case{4000, 4000}}) {
        character->m_dungeonInfo.m_stage = 7;
        character->m_dungeonInfo.m_topStage = c.top;
        EXPECT_EQ(VxStageMode::BossStage(), c.expected) << c.top;
    }
}

TEST_F(StageModeTest, ABossRunFillsTheHunterReportsVictoryAndStopsTheAutoBossAt4000) {
    StageRecords(1);
    Enter();
    Play();
    Take();
    // Puts the boss stage at 3999 + 1 = 4000, the cap, which is what makes the later transition
    // switch the automatic boss off.
    character->m_dungeonInfo.m_topStage = 3999;
    // One skill still has 4 seconds left and the hit points are set to 1 below, so that the refill
    // made by the boss call can be seen in both.
    SkillSlots({4, 0});
    VxUnitStats* stats = actors->MyActor()->Stats();
    stats->m_hp = 1;
    stage->ResetSaveStage();
    VxMapManager::Instance()->AgentSpot()->CreateBossMonster();  // the spot calls back ApearBossMonster
    EXPECT_TRUE(stage->IsCreatedBossMonster());
    EXPECT_EQ(character->m_dungeonInfo.m_stage, 4000u);
    EXPECT_EQ(stats->m_hp, stats->GetMaxHp());
    EXPECT_TRUE(stats->GetSkillAt(0)->IsReady());
    EXPECT_EQ(Take(), (Calls{"updateMyHp", "updateStage", "block on", "warning"}));

    // The boss falls: VICTORY for the boss stage.
    for (VxUnitActor* u : actors->GetUnitsByTeamIdx(2)) actors->RemoveUnit(u);
    RunTo(State::CLEAR);
    Frames(5);
    EXPECT_EQ(Requests(), (Calls{"leave VICTORY 4000"}));
    Take();

    autoBoss = true;
    modes->SetNextState(State::TRANSITION);
    Frames(3);
    EXPECT_EQ(Take(), (Calls{"fadeOut", "autoBoss off", "enter 4000"}));

    // The reload after a boss run restarts every cool time from full instead of the saved ones.
    StageRecords(1);
    EnterAnswer();
    EXPECT_EQ(Remains(), (std::vector<float>{10, 10}));
    EXPECT_FALSE(stage->IsCreatedBossMonster());
}

TEST_F(StageModeTest, AFailedRunReportsDefeatAndEntersOneStageBelowOrTheBossStageAgain) {
    struct Case {
        std::uint64_t stageId;
        bool bossRun;
        std::string expectedEnter;
    };
    // A lost farming run goes back one stage, 57 to 56, but not below 1. A lost boss run enters
    // its own stage again, which the next line of the case checks with 21.
    for (const Case& c :
         {Case{57, false, "enter 56"}, Case{1, false, "enter 1"}, Case{21, true, "enter 21"}}) {
        SCOPED_TRACE(c.stageId);
        character->m_dungeonInfo.m_stage = c.stageId;
        // The highest stage is set one lower than the current one, so that a boss call in the
        // third case arrives at 20 + 1 = 21, the stage the case expects.
        character->m_dungeonInfo.m_topStage = c.stageId - 1;
        StageRecords(3);
        if (stage->CurrentState() == State::NONE) {
            Enter();
        } else {
            modes->SetNextState(State::READY, true);
            Frame();
        }
        Play();
        if (c.bossRun) VxMapManager::Instance()->AgentSpot()->CreateBossMonster();
        // Switched on only after PLAY has begun. If it were on earlier, the boss would come by
        // itself and turn the two farming cases into boss runs.
        autoBoss = true;
        Take();
        actors->MyActor()->SetStateImmediate(VxUnitState::DIE);
        RunTo(State::FAIL);
        EXPECT_FALSE(autoBoss) << "FAIL switches the automatic boss off";
        Frames(5);
        EXPECT_EQ(Requests(), (Calls{"leave DEFEAT " + std::to_string(c.stageId)}));
        Take();
        modes->SetNextState(State::TRANSITION_FAIL);
        Frames(3);
        EXPECT_EQ(Requests(), (Calls{c.expectedEnter}));
        // The hunter has to stand again, or his death would end the next case's run as well.
        actors->MyActor()->SetStateImmediate(VxUnitState::STAND);
        modes->SetNextState(State::NONE, true);
        Frame();
    }
}

TEST_F(StageModeTest, AMonsterMadeFromARecordKeepsItForItsDropsAndItsKillReport) {
    StageRecords(1);
    Enter();
    VxAgentSpot* spot = VxMapManager::Instance()->AgentSpot();
    ASSERT_NE(spot, nullptr);
    VxMonsterNetInfo record = Rec(901);
    VxDropItemNetInfo gold;
    gold.m_dropId = 31;
    gold.m_itemCode = 4;
    gold.m_amount = 250;
    record.m_drops = {gold};
    // Serial, drop id and amount are all different numbers, so the checks below show that the
    // actor's record carries each of them and that none was taken from another field.
    VxMonsterActor* monster = spot->CreateMonsterByInfo(record, false);
    ASSERT_NE(monster, nullptr);
    ASSERT_TRUE(monster->MonsterNetInfo().has_value()) << "the actor keeps the record";
    EXPECT_EQ(monster->MonsterNetInfo()->m_uniqueId, 901u);
    ASSERT_EQ(monster->MonsterNetInfo()->m_drops.size(), 1u);
    EXPECT_EQ(monster->MonsterNetInfo()->m_drops[0].m_dropId, 31u);
    EXPECT_EQ(monster->MonsterNetInfo()->m_drops[0].m_amount, 250);
    VxActorManager::Instance()->RemoveUnit(monster);
}

TEST_F(StageModeTest, TheReloadTakesTheFullCleanUpAtABlockStartAfterAPortalOrABossCall) {
    StageRecords(1);
    character->m_dungeonInfo.m_stage = 22;
    Enter();
    ASSERT_EQ(stage->LoadedStageId(), 22u);
    VxAgentSpot* spot = VxMapManager::Instance()->AgentSpot();
    struct Case {
        const char* what;
        std::uint64_t stageId;
        bool portal, bossCall, poolCleared;
        std::uint64_t loadedAfter;
        bool portalAfter;
    };
    // In this order: each row starts from the loaded stage the row before left.
    const Case cases[] = {
        {"stage 22 again takes the short path", 22, false, false, false, 22, false},
        {"a portal to the loaded stage keeps the pool and both flags", 22, true, false, false, 22, true},
        {"a boss call clears even the same stage", 22, false, true, true, 22, false},
        {"stage 21 starts a block", 21, false, false, true, 21, false},
        {"the short path to 22 keeps the pool of 21", 22, false, false, false, 21, false},
        {"a portal to another stage clears the pool and the flag", 23, true, false, true, 23, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One pooled monster of the last run.
        VxMonsterActor* monster = spot->CreateMonsterByInfo(Rec(900), false);
        ASSERT_NE(monster, nullptr);
        // The monster keeps its record (its drops and the serial its kill reports).
        ASSERT_TRUE(monster->MonsterNetInfo().has_value());
        EXPECT_EQ(monster->MonsterNetInfo()->m_uniqueId, 900u);
        // Removing the monster puts it into the pool instead of destroying it, so after the reload
        // a count of 1 means the short path and 0 means the full clean-up.
        actors->RemoveUnit(monster);
        ASSERT_EQ(actors->PooledCount(NORMAL), 1);
        character->m_dungeonInfo.m_stage = c.stageId;
        stage->SetUsedPortal(c.portal);
        // Plays the part of a boss call: it makes the next reload a full one whatever the stage
        // is. The reload also has to reset this mark, which IsStageReset checks below.
        if (c.bossCall) stage->ResetSaveStage();
        StageRecords(1);
        EnterAnswer();
        EXPECT_EQ(actors->PooledCount(NORMAL), c.poolCleared ? 0 : 1);
        EXPECT_EQ(stage->LoadedStageId(), c.loadedAfter);
        EXPECT_EQ(stage->IsUsedPortal(), c.portalAfter);
        EXPECT_FALSE(stage->IsStageReset());
        // Each case expects to begin with exactly one pooled monster and with no portal flag, and
        // the short-path cases leave the first and the second case also the other behind.
        actors->ClearMonsterActorPool();
        stage->SetUsedPortal(false);
    }
}

TEST_F(StageModeTest, GiveUpActsOnlyInReadyAndPlay) {
    StageRecords(1);
    Enter();
    EXPECT_TRUE(stage->CanGiveUp()) << "READY";
    Play();
    RunTo(State::CLEAR);
    Take();
    // Had the give-up been accepted, its own leave request would join the one CLEAR sends after a
    // second; the check below finds exactly one.
    EXPECT_FALSE(stage->GiveUp()) << "CLEAR already sends its own leave request";
    Frames(5);
    EXPECT_EQ(Requests(), (Calls{"leave CLEAR 5"}));
    Take();

    modes->SetNextState(State::READY, true);
    Frame();
    // Without monsters to come PLAY would be cleared in its first update, and a clear wins over a
    // death in the same update, so FAIL could not be reached.
    VxMapManager::Instance()->AgentSpot()->m_monsterCount = 3;  // monsters still to come
    Play();
    actors->MyActor()->SetStateImmediate(VxUnitState::DIE);
    RunTo(State::FAIL);
    Take();
    EXPECT_FALSE(stage->GiveUp()) << "FAIL";
    Frames(5);
    EXPECT_EQ(Requests(), (Calls{"leave DEFEAT 5"}));
    Take();

    actors->MyActor()->SetStateImmediate(VxUnitState::STAND);
    modes->SetNextState(State::READY, true);
    Frame();
    Play();
    // Set after PLAY has begun, so that no boss is called and the give-up itself has something to
    // switch off.
    autoBoss = true;
    Take();
    EXPECT_TRUE(stage->GiveUp());
    // The request is sent inside GiveUp, before any frame has run. The state changes one frame
    // later.
    EXPECT_EQ(Take(), (Calls{"autoBoss off", "leave DEFEAT 5"}));
    Frame();
    EXPECT_EQ(stage->CurrentState(), State::GIVE_UP);
    EXPECT_EQ(actors->MyActor()->m_nextState, VxUnitState::RETURN);
}

TEST_F(StageModeTest, ARefusedAnswerFadesInAndSendsTheReadyRequestAgain) {
    StageRecords(1);
    Enter();
    Play();
    RunTo(State::CLEAR);
    Frames(5);
    modes->SetNextState(State::TRANSITION_CLEAR);
    Frames(3);
    Take();
    // The enter request was refused behind the faded-out screen.
    stage->RecoverFromRefusal();
    Frame();
    EXPECT_EQ(stage->CurrentState(), State::READY);
    EXPECT_EQ(Take(), (Calls{"fadeIn", "ready 5"}));

    // A refused ready answer: READY again, the request again.
    stage->RecoverFromRefusal();
    Frame();
    EXPECT_EQ(Take(), (Calls{"fadeIn", "ready 5"}));

    // A refused portal jump from PLAY leaves the run going.
    VxMapManager::Instance()->AgentSpot()->m_monsterCount = 3;
    Play();
    Take();
    // A refusal during PLAY must not disturb the fight: the state stays PLAY and no request is
    // sent, unlike in READY and after a death.
    stage->RecoverFromRefusal();
    Frame();
    EXPECT_EQ(stage->CurrentState(), State::PLAY);
    EXPECT_EQ(Requests(), Calls{});

    // A refused leave answer after a death: READY again, so the run starts anew.
    actors->MyActor()->SetStateImmediate(VxUnitState::DIE);
    RunTo(State::FAIL);
    // Waits out the one-second delay, so that the leave request has been sent before it is
    // answered with a refusal.
    Frames(5);
    ASSERT_EQ(Requests(), (Calls{"leave DEFEAT 5"}));
    Take();
    stage->RecoverFromRefusal();
    Frame();
    EXPECT_EQ(stage->CurrentState(), State::READY);
    EXPECT_EQ(Take(), (Calls{"fadeIn", "ready 5"}));
}

TEST_F(StageModeTest, CoolTimesSavedAtClearComeBackAfterTheReload) {
    StageRecords(1);
    Enter();
    // Three different values, one of them 0, show that the times are saved by slot position and
    // that a ready skill is saved as well.
    SkillSlots({1.5f, 0.0f, 7.0f});
    Play();
    RunTo(State::CLEAR);
    EXPECT_EQ(stage->SavedCoolTimes(), (std::vector<float>{1.5f, 0.0f, 7.0f}));
    Frames(5);
    modes->SetNextState(State::TRANSITION_CLEAR);
    Frames(3);
    // Two skills now: the third saved value has no skill and is ignored.
    SkillSlots({9.0f, 9.0f});
    StageRecords(1);
    EnterAnswer();
    EXPECT_EQ(Remains(), (std::vector<float>{1.5f, 0.0f}));
    EXPECT_TRUE(stage->SavedCoolTimes().empty());

    // Leaving the scene saves; entering loads.
    SkillSlots({3.0f});
    Leave();
    EXPECT_EQ(stage->SavedCoolTimes(), (std::vector<float>{3.0f}));
    // The slot is set to 8 after the exit saved 3, so reading 3 again shows that LoadStats wrote
    // the saved time over it.
    SkillSlots({8.0f});
    stage->LoadStats();
    EXPECT_EQ(Remains(), (std::vector<float>{3.0f}));
}

}  // namespace
