#pragma once
// VxCouponWindow: the coupon entry of the settings window. The typed code keeps its letters and digits
// only; an unchanged preset sends nothing; otherwise the web service is asked to confirm the code (it
// is then redeemed with the host server) and the window closes.
#include <string>

#include "engine/object.h"
#include "engine/ref.h"
#include "engine/ui/controls.h"
#include "ui/framework/window.h"

class VxCouponWindow : public VxWindow {
    ENGINE_COMPONENT(VxCouponWindow, VxWindow)

public:
    bool Init() override;
    void OnClickOk();

    engine::ui::TextInput* Input() const { return m_input.get(); }

private:
    engine::Ref<engine::ui::TextInput> m_input;
    std::string m_initialText;
};
