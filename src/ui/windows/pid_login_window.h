#pragma once
// VxPidLoginWindow: the development log-in with a typed player id, opened by the title window's
// "btn_pid_login" off the live server. "btn_ok" sends the typed text unfiltered (an unchanged preset
// sends nothing) and closes the window.
//
// Decision: the log-in exists only in development builds; in a release build "btn_ok" does nothing.
#include <string>

#include "engine/object.h"
#include "engine/ref.h"
#include "engine/ui/controls.h"
#include "ui/framework/window.h"

class VxPidLoginWindow : public VxWindow {
    ENGINE_COMPONENT(VxPidLoginWindow, VxWindow)

public:
    bool Init() override;
    void OnClickOk();

    engine::ui::TextInput* Input() const { return m_input.get(); }

private:
    engine::Ref<engine::ui::TextInput> m_input;
    std::string m_initialText;
};
