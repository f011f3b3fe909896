/*
 * Remembers the preset text in Init and, on OK, hands a changed text to the title control,
 * provided the title is the current scene.
 */
#include "ui/windows/pid_login_window.h"

#include "core/base/build_config.h"
#include "core/base/scene_manager.h"
#include "core/base/title_control.h"
#include "ui/windows/window_clicks.h"

bool VxPidLoginWindow::Init() {
    VxWindow::Init();
    m_input = FindChildComponent<engine::ui::TextInput>("input");
    m_initialText = m_input ? m_input->value() : std::string();
    VxBindClick(this, FindChild("btn_ok"), &VxPidLoginWindow::OnClickOk);
    return true;
}

void VxPidLoginWindow::OnClickOk() {
    if constexpr (!kVxDevelopmentBuild) return;
    const std::string text = m_input ? m_input->value() : std::string();
    // An unchanged preset also leaves the window open; a changed text closes it, even when no
    // title control took the log-in.
    if (text == m_initialText) return;
    VxSceneManager* scenes = VxSceneManager::IfExists();
    if (VxTitleControl* title = scenes ? scenes->GetCurrentSceneAs<VxTitleControl>() : nullptr)
        title->PidLogin(text);
    Close();
}
