// The game mode base: handlers found by name on the run-time class, one change per tick with ENTER
// before UPDATE, EXIT running while the new state already reads as current, forced re-entry through
// MAX, the last request winning, GIVE_UP sending the own hunter home, the empty mode's exit stopping
// only its own routines, and the hunter's skills rebuilt with the skill cells refreshed.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../model/model_fixture.h"
#include "actors/actor_manager.h"
#include "actors/hunter_actor.h"
#include "combat/hunter_stats.h"
#include "data/tables/skill_data.h"
#include "modes/game_mode.h"
#include "modes/game_mode_manager.h"

namespace {

// Logs every handler it overrides with the state read at that moment.
class RecordingMode : public VxGameMode {
    // Gives the class its own run-time type with VxGameMode as base. The handlers are looked up by
    // name on that type, so the overrides below depend on it.
    ENGINE_COMPONENT(RecordingMode, VxGameMode)

public:
    void READY_ENTER() override { Log("READY_ENTER"); }
    void READY_UPDATE() override { Log("READY_UPDATE"); }
    void READY_EXIT() override { Log("READY_EXIT"); }
    // PLAY is requested in the tests only to be overtaken by a later request. Logging its ENTER
    // makes a PLAY that ran by mistake visible.
    void PLAY_ENTER() override { Log("PLAY_ENTER"); }
    void CLEAR_ENTER() override { Log("CLEAR_ENTER"); }
    // Only the EXIT of GIVE_UP is overridden. Its ENTER stays with the base class, whose own
    // behaviour the give-up tests check.
    void GIVE_UP_EXIT() override { Log("GIVE_UP_EXIT"); }

    std::vector<std::string> log;

private:
    // An entry such as READY_EXIT@WAIT means that the READY exit ran while WAIT already read as
    // current.
    void Log(const std::string& what) { log.push_back(what + "@" + std::string(ToString(CurrentState()))); }
};

// A hunter that records the unit states asked of it.
class RecordingHunter : public VxHunterActor {
    ENGINE_COMPONENT(RecordingHunter, VxHunterActor)

public:
    // Does not call the base class, so the request is noted and the hunter itself never changes
    // state.
    void SetNextState(VxUnitState state) override { requested.push_back(state); }
    std::vector<VxUnitState> requested;
};

using Log = std::vector<std::string>;

class GameModeTest : public vxtest::ModelFixture {
protected:
    // The mode sits on its own object outside the manager's table, so nothing but the test's own
    // Tick calls drives it.
    RecordingMode* MakeMode() {
        engine::Ref<engine::GameObject> go = engine::GameObject::Create("mode");
        return go->AddComponent<RecordingMode>();
    }
    // One test installs a link that captures a local counter by reference. The links are static,
    // so they must be emptied before another test can call them.
    void TearDown() override {
        VxGameModeManager::Links() = VxGameModeLinks{};
        vxtest::ModelFixture::TearDown();
    }
};

TEST_F(GameModeTest, ANewModeTickedWithoutARequestStaysInNone) {
    RecordingMode* mode = MakeMode();
    mode->Tick();
    mode->Tick();
    EXPECT_EQ(mode->CurrentState(), VxGameModeState::NONE);
    EXPECT_TRUE(mode->log.empty());
    // Pins the number behind MAX, so a shift in the numbering of the states shows up here.
    EXPECT_EQ(static_cast<int>(VxGameModeState::MAX), 13);
}

TEST_F(GameModeTest, AChangeRunsEnterBeforeUpdateAndTheOldExitSeesTheNewState) {
    RecordingMode* mode = MakeMode();
    mode->SetNextState(VxGameModeState::READY);
    EXPECT_EQ(mode->CurrentState(), VxGameModeState::NONE) << "nothing runs before the tick";
    EXPECT_TRUE(mode->log.empty());
    mode->Tick();
    EXPECT_EQ(mode->log, (Log{"READY_ENTER@READY", "READY_UPDATE@READY"}));
    mode->log.clear();
    // With no new request a tick runs UPDATE alone; ENTER belongs to the tick of the change.
    mode->Tick();
    EXPECT_EQ(mode->log, (Log{"READY_UPDATE@READY"}));

    // A state without an override runs the base's empty handlers.
    mode->log.clear();
    mode->SetNextState(VxGameModeState::WAIT);
    mode->Tick();
    // The state switches before the old exit runs, so an exit handler cannot learn from
    // CurrentState which state it is leaving. WAIT's own ENTER and UPDATE log nothing.
    EXPECT_EQ(mode->log, (Log{"READY_EXIT@WAIT"}));
    EXPECT_EQ(mode->CurrentState(), VxGameModeState::WAIT);
}

TEST_F(GameModeTest, ForcedReentryReadsMaxUntilTheTickAndRunsExitAndEnterAgain) {
    RecordingMode* mode = MakeMode();
    mode->SetNextState(VxGameModeState::READY);
    mode->Tick();
    mode->log.clear();

    mode->SetNextState(VxGameModeState::READY);
    mode->Tick();
    EXPECT_EQ(mode->log, (Log{"READY_UPDATE@READY"})) << "the current state without force changes nothing";

    mode->log.clear();
    // Force sets the current state to MAX, so the requested READY differs from it and the tick
    // sees a change. The exit still bound is READY's, which is why it runs first.
    mode->SetNextState(VxGameModeState::READY, true);
    EXPECT_EQ(mode->CurrentState(), VxGameModeState::MAX);
    EXPECT_EQ(mode->NextState(), VxGameModeState::READY);
    EXPECT_TRUE(mode->log.empty());
    mode->Tick();
    EXPECT_EQ(mode->log, (Log{"READY_EXIT@READY", "READY_ENTER@READY", "READY_UPDATE@READY"}));
    EXPECT_EQ(mode->CurrentState(), VxGameModeState::READY);
}

TEST_F(GameModeTest, TheLastRequestBeforeATickWins) {
    RecordingMode* mode = MakeMode();
    mode->SetNextState(VxGameModeState::READY);
    mode->Tick();
    mode->log.clear();
    mode->SetNextState(VxGameModeState::PLAY);
    mode->SetNextState(VxGameModeState::CLEAR);
    mode->Tick();
    // PLAY was overwritten before the tick, so it is neither entered nor left. The change goes
    // straight from READY to CLEAR.
    EXPECT_EQ(mode->log, (Log{"READY_EXIT@CLEAR", "CLEAR_ENTER@CLEAR"}));

    // A request for the current state after another one also wins: no change at the tick.
    mode->log.clear();
    mode->SetNextState(VxGameModeState::PLAY);
    mode->SetNextState(VxGameModeState::CLEAR);
    mode->Tick();
    EXPECT_TRUE(mode->log.empty());
    EXPECT_EQ(mode->CurrentState(), VxGameModeState::CLEAR);
}

TEST_F(GameModeTest, ImmediateChangeAndInitState) {
    RecordingMode* mode = MakeMode();
    mode->ChangeUpdateImmediate(VxGameModeState::READY);
    EXPECT_EQ(mode->log, (Log{"READY_ENTER@READY"})) << "no tick, so no UPDATE";
    // Resets the current state only. No exit handler runs here, and the pending state is left as
    // it was, which the next tick shows.
    mode->InitState();
    EXPECT_EQ(mode->CurrentState(), VxGameModeState::NONE);
    mode->log.clear();
    mode->Tick();  // the next state is still READY: it is entered again, the bound EXIT runs first
    EXPECT_EQ(mode->log, (Log{"READY_EXIT@READY", "READY_ENTER@READY", "READY_UPDATE@READY"}));

    EXPECT_FALSE(mode->IsReserveTown());
    mode->ToggleReserveTown();
    EXPECT_TRUE(mode->IsReserveTown());
}

TEST_F(GameModeTest, GiveUpSendsTheOwnHunterToReturnWithoutAnOverride) {
    VxActorManager* actors = VxActorManager::Instance();
    ASSERT_NE(actors, nullptr);
    actors->Init();
    engine::Ref<engine::GameObject> go = engine::GameObject::Create("hunter");
    RecordingHunter* hunter = go->AddComponent<RecordingHunter>();
    // The base class's GIVE_UP entry finds its hunter through the actor manager, so the recording
    // hunter has to be registered there before the tick.
    actors->SetMyActor(hunter);

    RecordingMode* mode = MakeMode();
    mode->SetNextState(VxGameModeState::GIVE_UP);
    mode->Tick();
    EXPECT_EQ(hunter->requested, (std::vector<VxUnitState>{VxUnitState::RETURN}));
    mode->Tick();
    EXPECT_EQ(hunter->requested.size(), 1u) << "ENTER only, not UPDATE";
    mode->SetNextState(VxGameModeState::READY);
    mode->Tick();
    // The log starts with the exit because the GIVE_UP entry ran in the base class, which does not
    // log.
    EXPECT_EQ(mode->log, (Log{"GIVE_UP_EXIT@READY", "READY_ENTER@READY", "READY_UPDATE@READY"}));
}

// No own hunter is registered here. The entry has to cope with that, and the state change still
// goes through.
TEST_F(GameModeTest, GiveUpWithoutAHunterDoesNothing) {
    RecordingMode* mode = MakeMode();
    mode->SetNextState(VxGameModeState::GIVE_UP);
    mode->Tick();
    EXPECT_EQ(mode->CurrentState(), VxGameModeState::GIVE_UP);
}

// Runs until it is stopped, giving up control once a frame, so the checks below can tell a stopped
// routine from one left alone.
engine::Routine Forever() {
    for (;;) co_await engine::NextFrame{};
}

TEST_F(GameModeTest, TheEmptyModesExitStopsItsOwnRoutinesOnly) {
    VxGameModeManager* modes = VxGameModeManager::Instance();
    ASSERT_NE(modes, nullptr);
    ASSERT_TRUE(modes->Init());
    VxGameMode* empty = modes->CurrentMode();
    ASSERT_NE(empty, nullptr);
    EXPECT_STREQ(empty->Type().name.c_str(), "VxEmptyMode");
    RecordingMode* other = MakeMode();
    // Three endless routines on three owners: the empty mode, an unrelated mode and the manager.
    // The exit is started on the manager, so stopping the empty mode's routines leaves the exit
    // itself running.
    engine::RoutineHandle own = empty->StartRoutine(Forever());
    engine::RoutineHandle foreign = other->StartRoutine(Forever());
    engine::RoutineHandle managers = modes->StartRoutine(Forever());
    engine::RoutineHandle exit = modes->StartRoutine(empty->OnExit());
    EXPECT_TRUE(own.stopped());
    EXPECT_TRUE(foreign.running());
    EXPECT_TRUE(managers.running());
    EXPECT_TRUE(exit.running()) << "it waits one frame";
    Step(1);
    EXPECT_TRUE(exit.finished());
    EXPECT_FALSE(exit.stopped());
}

TEST_F(GameModeTest, RefreshHunterSkillsRebuildsTheSkillsAndRefreshesTheCells) {
    int refreshes = 0;
    // The lambda writes to a local of this test, so the link is valid only until the test body
    // ends; TearDown removes it.
    VxGameModeManager::Links().refreshSkillSlots = [&refreshes] { ++refreshes; };
    VxActorManager* actors = VxActorManager::Instance();
    ASSERT_NE(actors, nullptr);
    actors->Init();
    engine::Ref<engine::GameObject> go = engine::GameObject::Create("hunter");
    VxHunterActor* hunter = go->AddComponent<VxHunterActor>();
    auto stats = std::make_unique<VxHunterStats>();
    stats->SetBaseStats(10, 500, 1);
    hunter->SetStats(std::move(stats));
    actors->SetMyActor(hunter);
    SelectNewCharacter();

    // A slot the selected (empty) preset does not hold goes away.
    VxSkillData row;
    hunter->Stats()->SetSkillSlot(2, &row, nullptr, false);
    // Checked before the refresh, so that the null afterwards proves the slot was removed and not
    // merely never filled.
    ASSERT_NE(hunter->Stats()->GetSkillSlot(2), nullptr);
    // A fresh mode outside the manager is enough: the hunter comes from the actor manager and the
    // preset from the selected character, so both must be in place before this call.
    MakeMode()->RefreshHunterSkills();
    EXPECT_EQ(hunter->Stats()->GetSkillSlot(2), nullptr);
    EXPECT_EQ(refreshes, 1);
}

}  // namespace
