#pragma once
// VxPowerSavingWindow: the screen drawn while power saving is on (the game keeps running behind it).
// It shows the current stage, the time spent in power saving (unscaled, so it runs while the game's
// time scale is 0), the clock, the battery and the network state; sliding the sword to the end of
// "sld_excution" leaves power saving at once, letting go of it earlier snaps it back.
//
// Decisions:
// - The stage, battery and network refresh every 10 s of real time.
// - A battery level the device cannot tell (-1), or any level outside 0 to 1, shows as full.
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/routine.h"
#include "engine/ui/controls.h"
#include "ui/framework/window.h"

namespace engine::ui {
class Label;
}  // namespace engine::ui

class VxPowerSavingWindow : public VxWindow {
    ENGINE_COMPONENT(VxPowerSavingWindow, VxWindow)

public:
    static constexpr const char* STAGE_FORMAT = "STAGE {0}";
    static constexpr float REFRESH_SECONDS = 10.0f;

    bool Init() override;
    void RefreshStage();
    void RefreshBattery();
    void RefreshNetwork();
    void OnSliderChange();
    void OnPressSword(engine::Ref<engine::GameObject> obj, bool pressed);

    float Elapsed() const { return m_elapsed; }
    engine::ui::Slider* UnlockSlider() const { return m_sldUnlock.get(); }

private:
    engine::Routine CoClock();
    engine::Routine CoRefresh();

    engine::Ref<engine::ui::Slider> m_sldUnlock;
    engine::Ref<engine::ui::Slider> m_sldBattery;
    engine::Ref<engine::ui::Label> m_labStage;
    engine::Ref<engine::ui::Label> m_labTime;
    engine::Ref<engine::ui::Label> m_labRealTime;
    engine::Ref<engine::GameObject> m_goNetOn;
    engine::Ref<engine::GameObject> m_goNetOff;
    float m_elapsed = 0.0f;
};
