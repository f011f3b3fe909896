/*
 * Fills the power saving screen and handles its unlock slider. Init draws the stage, battery and
 * network once, then starts two endless routines: CoClock updates the clock and the elapsed time
 * each frame, CoRefresh repeats the three slower readings. The slider's change callback turns
 * power saving off through VxGameInfo, while the thumb's press callback resets an unfinished
 * slide.
 */
#include "ui/windows/power_saving_window.h"

#include <cstdint>

#include "core/util/string_format.h"
#include "core/util/util.h"
#include "engine/application.h"
#include "engine/text/datetime.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/ui/controls.h"
#include "engine/ui/events.h"
#include "engine/ui/label.h"
#include "model/character_info.h"
#include "model/game_info.h"
#include "model/my.h"

bool VxPowerSavingWindow::Init() {
    VxWindow::Init();
    m_sldUnlock = FindChildComponent<engine::ui::Slider>("sld_excution");
    m_sldBattery = FindChildComponent<engine::ui::Slider>("sld_battery");
    m_labStage = FindChildComponent<engine::ui::Label>("lab_stage");
    m_labTime = FindChildComponent<engine::ui::Label>("lab_time");
    m_labRealTime = FindChildComponent<engine::ui::Label>("lab_real_time");
    m_goNetOn = FindChild("spr_on");
    m_goNetOff = FindChild("spr_off");
    engine::Ref<VxPowerSavingWindow> self(this);
    if (engine::ui::Slider* unlock = m_sldUnlock.get()) {
        unlock->onChange.Add([self] {
            if (VxPowerSavingWindow* w = self.get()) w->OnSliderChange();
        });
        if (engine::GameObject* thumb = FindChild(unlock, "thumb"))
            engine::ui::EventListener::Get(*thumb)->onPress.Add(
                [self](engine::Ref<engine::GameObject> obj, bool pressed) {
                    if (VxPowerSavingWindow* w = self.get()) w->OnPressSword(std::move(obj), pressed);
                });
    }
    // CoRefresh waits before its first round, so without these calls the screen would show the
    // template's values for the first 10 s.
    RefreshStage();
    RefreshBattery();
    RefreshNetwork();
    StartRoutine(CoClock(), "CoClock");
    StartRoutine(CoRefresh(), "CoRefresh");
    return true;
}

void VxPowerSavingWindow::RefreshStage() {
    VxMy* my = VxMy::Instance();
    const VxCharacterInfo* character = my ? my->GetCurrentCharacter() : nullptr;
    if (!character) return;
    const std::uint64_t stage = character->m_dungeonInfo.m_stage;
    // A stored stage of 0 is shown as "STAGE 1"; other values are shown as they are.
    if (engine::ui::Label* label = m_labStage.get())
        label->text = VxStringFormat::Format(STAGE_FORMAT, stage == 0 ? std::uint64_t{1} : stage);
}

void VxPowerSavingWindow::RefreshBattery() {
    engine::ui::Slider* battery = m_sldBattery.get();
    if (!battery) return;
    const float level = engine::SystemInfo::batteryLevel();
    // For example, 0.35 stays 0.35, while -1 becomes 1.
    battery->SetValue(level >= 0.0f && level <= 1.0f ? level : 1.0f);
}

void VxPowerSavingWindow::RefreshNetwork() {
    // Any kind of connection counts as online; one icon is switched on and the other off.
    const bool online =
        engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
    VxUtil::SetActive(m_goNetOn, online);
    VxUtil::SetActive(m_goNetOff, !online);
}

void VxPowerSavingWindow::OnSliderChange() {
    engine::ui::Slider* unlock = m_sldUnlock.get();
    // Runs on each change during the slide and acts only at the full value of 1, so the player
    // need not let go of the sword first.
    if (!unlock || unlock->value() < 1.0f) return;
    if (VxGameInfo* info = VxGameInfo::Instance()) info->SetActivePowerSaving(false);
}

void VxPowerSavingWindow::OnPressSword(engine::Ref<engine::GameObject> obj, bool pressed) {
    (void)obj;
    engine::ui::Slider* unlock = m_sldUnlock.get();
    // Only the release matters. A slider already at the end is left there, since OnSliderChange
    // has dealt with it.
    if (pressed || !unlock || unlock->value() >= 1.0f) return;
    unlock->SetValue(0.0f);
}

engine::Routine VxPowerSavingWindow::CoClock() {
    for (;;) {
        if (engine::ui::Label* clock = m_labRealTime.get())
            clock->text = engine::text::DateTime::Now().ToString();
        // Summed up from 0 frame by frame, so the elapsed time counts from the opening of this
        // window and starts over with a new one.
        m_elapsed += engine::Time::unscaledDeltaTime();
        if (engine::ui::Label* time = m_labTime.get()) time->text = VxUtil::GetRemainTimeText(m_elapsed);
        co_await engine::NextFrame{};
    }
}

engine::Routine VxPowerSavingWindow::CoRefresh() {
    for (;;) {
        co_await engine::WaitRealtime{REFRESH_SECONDS};
        RefreshStage();
        RefreshBattery();
        RefreshNetwork();
    }
}
