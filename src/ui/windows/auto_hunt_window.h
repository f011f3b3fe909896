#pragma once
// VxAutoHuntWindow: what the supply depot gathered while the player was away ("root_autohunt",
// pushed): the hunting time, the experience, the items and virtual currencies, and the collect button.
// Collecting sends the supply depot's leave, whose answer clears the gains and closes this window.
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/ui/label.h"
#include "ui/framework/window.h"

class VxAutoHuntWindow : public VxWindow {
    ENGINE_COMPONENT(VxAutoHuntWindow, VxWindow)

public:
    bool Init() override;
    void UpdateWindow() override;
    // "{0:00}:{1:00}:{2:00}" under a day, else text 400 with days, hours, minutes and seconds.
    void SetHuntingTime(double seconds);
    // With something gathered the leave is sent (its answer closes the window); with nothing the
    // window only closes.
    void OnClickGet();
    // The leave is sent after the window closes.
    void Close() override;

private:
    engine::Ref<engine::ui::Label> m_labTime;
    engine::Ref<engine::ui::Label> m_labExp;
    engine::Ref<engine::GameObject> m_svItems;
    engine::Ref<engine::GameObject> m_gridItems;
    engine::Ref<engine::GameObject> m_btnGet;
};
