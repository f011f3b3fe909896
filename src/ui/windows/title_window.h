#pragma once
// VxTitleWindow: the base window of the title scene. It plays the opening logo sequence, shows the
// log-in method buttons while no log-in method is stored, shows the version and, once a server list is
// known, the start controls. The log-in flow itself is the title scene's; the window forwards its
// clicks to the scene, the settings, the window manager and the network facade.
//
// Decisions:
// - Controls missing from the template are skipped.
// - The player-id log-in ("btn_pid_login") exists only in development builds: a release build keeps
//   it hidden even off the live server and its click does nothing. The guest button
//   ("btn_guest_login") keeps its rule in every build: shown with the log-in buttons off the live
//   server.
#include <string>

#include "engine/object.h"
#include "engine/ref.h"
#include "engine/routine.h"
#include "ui/framework/window.h"

namespace engine::ui {
class Label;
}

class VxTitleWindow : public VxWindow {
    ENGINE_COMPONENT(VxTitleWindow, VxWindow)

public:
    static constexpr const char* TITLE_BGM = "Battle Theme 3 Forward!";

    bool Init() override;

    void SetVisibleLoginMethod(bool show);
    void SetVisibleChangeGoogleAccountButton(bool show);
    // Start button, server button (hidden when the list holds exactly one server), the selected
    // server's name and the language button.
    void SetVisibleStartButton(bool show);
    // "ver {0}" on the live server, "[00ff00]QA ver {0}" elsewhere.
    void UpdateVersionInfo();
    // The logo sequence; the title scene runs it to its end in its CI state.
    engine::Routine CoTitleFx();

    // The version text shown ("{0}:{1}" of the version resource's number and code).
    static std::string VersionText();

private:
    void OnClickStart();
    void OnClickServerSelect();
    void OnClickChangeAccount();
    void OnClickLanguage();
    void OnClickGooglePlayLogin();
    void OnClickGoogleLogin();
    void OnClickAppleLogin();
    void OnClickGuestLogin();
    void OnClickDevGuestLogin();
    void OnClickPidLogin();

    engine::Ref<engine::GameObject> m_goCi;
    engine::Ref<engine::GameObject> m_goTitle;
    engine::Ref<engine::GameObject> m_btnServerSelect;
    engine::Ref<engine::GameObject> m_btnStart;
    engine::Ref<engine::GameObject> m_btnChangeAccount;
    engine::Ref<engine::GameObject> m_btnLanguage;
    engine::Ref<engine::GameObject> m_btnGoogleLogin;
    engine::Ref<engine::GameObject> m_btnGooglePlayLogin;
    engine::Ref<engine::GameObject> m_btnGuestLogin;
    engine::Ref<engine::GameObject> m_btnPidLogin;
    engine::Ref<engine::GameObject> m_goIosLogin;
    engine::Ref<engine::GameObject> m_goAosLogin;
    engine::Ref<engine::ui::Label> m_labServerName;
    engine::Ref<engine::ui::Label> m_labVersion;
};
