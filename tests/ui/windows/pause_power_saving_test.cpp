// The pause window's time scale and its two buttons, and the power-saving screen: the sword slider,
// the battery and network marks, the unscaled time it counts, and the automatic switch after 600 s
// without a touch in the stage mode only.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/setting_manager.h"
#include "engine/application.h"
#include "engine/time.h"
#include "engine/ui/controls.h"
#include "engine/ui/events.h"
#include "engine/ui/label.h"
#include "model/character_info.h"
#include "model/game_info.h"
#include "model/my.h"
#include "modes/game_mode_manager.h"
#include "net/client/host_transactions.h"
#include "net/client/transaction_queue.h"
#include "ui/windows/pause_window.h"
#include "ui/windows/power_saving_window.h"
#include "window_test_support.h"
#include "wire/messages/battle_result.h"

namespace vx_test {
namespace {

// Drives the pause and power-saving windows against the real mode manager, game info and
// transaction queue. A test enters a mode or turns power saving on through the helpers, acts on
// the window by clicks or slider values, and then reads the result from the game state, the labels
// or the queued requests. The time scale, battery level and network state are static engine
// values, so a test sets the ones it relies on before it reads the window.
class PausePowerSavingTest : public WindowTest {
public:
    void SetUp() override {
        WindowTest::SetUp();
        ASSERT_TRUE(VxGameModeManager::Instance()->Init());
    }
    // Starts the mode's enter routine and runs one step, which has to be enough for the manager to
    // report the new mode. A failed ASSERT leaves only this helper, not the test that called it.
    void EnterMode(VxGameModeType type) {
        VxGameModeManager* modes = VxGameModeManager::Instance();
        modes->StartRoutine(modes->OnEnter(type));
        Step();
        ASSERT_EQ(modes->GetCurrentModeType(), type);
    }
    // The window isn't created by hand: setting the flag on the game info has to bring it up. The
    // result can be null, so callers assert it before use.
    VxPowerSavingWindow* StartPowerSaving() {
        VxGameInfo::Instance()->SetActivePowerSaving(true);
        return gui->PowerSavingWindow();
    }
};

// ---- pause ----

TEST_F(PausePowerSavingTest, ThePauseWindowHoldsTheTimeScaleAtZeroWhileItIsOpen) {
    // Starts from a known scale, so the 0 read after opening is the window's doing.
    engine::Time::SetTimeScale(1.0f);
    gui->CreatePauseWindow();
    VxPauseWindow* window = gui->PauseWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    // Further frames must not bring the scale back while the window is open.
    Step(3);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    gui->PopWindow(window, false);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f) << "its release plays again";
}

TEST_F(PausePowerSavingTest, ContinueAsksOnlyInTheStageAndGivingUpSendsADefeat) {
    gui->CreatePauseWindow();
    VxPauseWindow* window = gui->PauseWindow();
    ASSERT_NE(window, nullptr);
    EnterMode(VxGameModeType::GATEWAY);
    SendClick(Child(window, "btn_continue"));
    EXPECT_TRUE(Queued<VxTxnDungeonPausePlay>().empty()) << "another mode sends nothing";
    EXPECT_NE(gui->PauseWindow(), nullptr) << "and the window stays";

    // The same window is used again, because the refused click left it open.
    EnterMode(VxGameModeType::STAGE);
    SendClick(Child(window, "btn_continue"));
    auto resume = Queued<VxTxnDungeonPausePlay>();
    // Exactly one request also shows that the click in the other mode left nothing behind in the
    // queue.
    ASSERT_EQ(resume.size(), 1u);
    const auto body = resume[0]->RequestFor(resume[0]->Id());
    EXPECT_EQ(body.m_dungeonType, static_cast<std::uint16_t>(VxDungeonType::STAGE));
    // False is the resume side of the request: the button ends the pause.
    EXPECT_FALSE(body.m_isPause);

    VxGameMode* stage = VxGameModeManager::Instance()->CurrentMode();
    ASSERT_NE(stage, nullptr);
    // The next state is only taken over by a tick, so the mode is ticked by hand to reach PLAY
    // before the button is pressed.
    stage->SetNextState(VxGameModeState::PLAY);
    stage->Tick();
    ASSERT_EQ(stage->CurrentState(), VxGameModeState::PLAY);
    // The window's type is set to GATEWAY while the running mode is STAGE. The leave request must
    // carry GATEWAY, which shows that it takes its type from the window and not from the mode.
    window->SetCurrentDungeonType(VxDungeonType::GATEWAY);
    SendClick(Child(window, "btn_gameout"));
    EXPECT_EQ(stage->CurrentState(), VxGameModeState::NONE) << "the mode stops before the leave request";
    auto leave = Queued<VxTxnDungeonLeave>();
    ASSERT_EQ(leave.size(), 1u);
    const auto info = leave[0]->RequestFor(leave[0]->Id()).m_resultInfo;
    EXPECT_EQ(info.m_dungeonType, static_cast<std::uint16_t>(VxDungeonType::GATEWAY));
    EXPECT_EQ(info.m_key.m_battleResult, static_cast<std::uint16_t>(VxBattleResult::DEFEAT));
}

// ---- power saving ----

TEST_F(PausePowerSavingTest, TheSwordSnapsBackBeforeTheEndAndLeavesAtTheEnd) {
    VxPowerSavingWindow* window = StartPowerSaving();
    ASSERT_NE(window, nullptr);
    Step();
    engine::ui::Slider* sword = window->UnlockSlider();
    ASSERT_NE(sword, nullptr);
    EXPECT_FLOAT_EQ(sword->value(), 0.0f);
    engine::GameObject* thumb = VxUtil::FindChild(&sword->gameObject(), "thumb", true);
    ASSERT_NE(thumb, nullptr);

    // Just short of the end, so power saving must stay on.
    sword->SetValue(0.99f);
    EXPECT_TRUE(VxGameInfo::Instance()->IsPowerSaving());
    // Setting the value is not a drag, so the release is sent by hand: onPress with false on the
    // thumb is the moment the finger lets go.
    engine::ui::EventListener::Get(*thumb)->onPress.Invoke(engine::Ref<engine::GameObject>(thumb), false);
    EXPECT_FLOAT_EQ(sword->value(), 0.0f) << "let go before the end: back to the start";

    sword->SetValue(1.0f);
    EXPECT_FALSE(VxGameInfo::Instance()->IsPowerSaving()) << "the end leaves at once, before any release";
    // The flag falls at once, while the window is looked for one step later.
    Step();
    EXPECT_EQ(gui->PowerSavingWindow(), nullptr);
}

TEST_F(PausePowerSavingTest, BatteryNetworkStageAndTheUnscaledTimeSpent) {
    auto character = std::make_shared<VxCharacterInfo>();
    character->m_dungeonInfo.m_stage = 0;
    VxMy::Instance()->m_myInfo.m_characterInfos.push_back(character);
    // A negative level means that the platform can't tell the charge.
    engine::SystemInfo::SetBatteryLevel(-1.0f);
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    VxPowerSavingWindow* window = StartPowerSaving();
    ASSERT_NE(window, nullptr);
    Step();
    EXPECT_FLOAT_EQ(Child(window, "sld_battery")->GetComponent<engine::ui::Slider>()->value(), 1.0f)
        << "an unknown battery level shows full";
    EXPECT_FALSE(Child(window, "spr_on")->activeSelf());
    EXPECT_TRUE(Child(window, "spr_off")->activeSelf());
    EXPECT_EQ(Label(window, "lab_stage"), "STAGE 1") << "stage 0 reads as 1";

    // The refresh every 10 s picks up the changes.
    character->m_dungeonInfo.m_stage = 37;
    engine::SystemInfo::SetBatteryLevel(0.25f);
    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaCarrierDataNetwork);
    engine::Time::SetTimeScale(0.0f);
    // 21 steps of 0.5 s make 10.5 s, just past the 10 s refresh. With the time scale at 0, the new
    // stage, battery and network values can only arrive if the refresh runs on unscaled time.
    Step(21, 0.5f);
    // Put back before the checks, so the static scale doesn't stay at 0 after this test.
    engine::Time::SetTimeScale(1.0f);
    EXPECT_EQ(Label(window, "lab_stage"), "STAGE 37");
    EXPECT_FLOAT_EQ(Child(window, "sld_battery")->GetComponent<engine::ui::Slider>()->value(), 0.25f);
    EXPECT_TRUE(Child(window, "spr_on")->activeSelf());
    // The tolerance is a little over one 0.5 s step, so the frame in which counting began doesn't
    // matter.
    EXPECT_NEAR(window->Elapsed(), 10.5f, 0.6f) << "counted while the time scale was 0";
    // The seconds are left out, as they may read 10 or 11.
    EXPECT_EQ(Label(window, "lab_time").substr(0, 6), "00:00:");
    EXPECT_FALSE(Label(window, "lab_real_time").empty());
}

TEST_F(PausePowerSavingTest, TheIdleTimerRunsOnlyInTheStageAndATouchResetsIt) {
    VxSettingManager::Instance()->SetIsActiveAutoPowerSaving(true);
    VxGameInfo* info = VxGameInfo::Instance();
    EnterMode(VxGameModeType::GATEWAY);
    // 700 s is well past the 600 s limit, so only the mode can be what keeps the timer from
    // firing.
    Step(700, 1.0f);
    EXPECT_FALSE(info->IsPowerSaving()) << "never outside the stage";
    EXPECT_FLOAT_EQ(info->IdleTime(), 0.0f);

    EnterMode(VxGameModeType::STAGE);
    // The first run stops short of the limit, and the touch comes in the step after it.
    Step(598, 1.0f);
    Mouse(0, true, {100, 100});
    Step(1, 1.0f);  // the touch in the 599th second
    Mouse(0, false, {100, 100});
    EXPECT_FLOAT_EQ(info->IdleTime(), 0.0f);
    // Without the reset the two runs would add up to 1197 s, far past 600. Counted from the touch
    // they make 598 s, so the screen stays off.
    Step(598, 1.0f);
    EXPECT_FALSE(info->IsPowerSaving()) << "one touch every 599 s keeps it off";
    // 598 + 3 = 601 s since the touch, which crosses the limit.
    Step(3, 1.0f);
    EXPECT_TRUE(info->IsPowerSaving());
    EXPECT_NE(gui->PowerSavingWindow(), nullptr);

    // Power saving is left by hand first, so the last check can only see a new automatic start.
    info->SetActivePowerSaving(false);
    VxSettingManager::Instance()->SetIsActiveAutoPowerSaving(false);
    Step(700, 1.0f);
    EXPECT_FALSE(info->IsPowerSaving()) << "the stored switch off";
}

}  // namespace
}  // namespace vx_test
