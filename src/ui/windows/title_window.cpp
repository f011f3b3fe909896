/*
 * Shows and hides the title screen's controls and passes its clicks on. Init fills the control
 * handles and hides the controls, so it has to run before the other methods have anything to act
 * on; the SetVisible methods then switch them in groups. Most log-in clicks store a method in the
 * settings and then move the title scene to its next state, while start, server and language
 * clicks go to the network facade or the window manager. CoTitleFx is a routine spread over many
 * frames.
 */
#include "ui/windows/title_window.h"

#include "core/base/build_config.h"
#include "core/base/scene_manager.h"
#include "core/base/setting_manager.h"
#include "core/base/title_control.h"
#include "core/util/string_format.h"
#include "core/util/util.h"
#include "engine/ui/events.h"
#include "engine/ui/label.h"
#include "model/game_info.h"
#include "net/client/net.h"
#include "presentation/camera_manager.h"
#include "presentation/sound_manager.h"
#include "ui/framework/gui.h"
#include "ui/framework/screen_curtain_system.h"
#include "ui/windows/window_clicks.h"

namespace {

constexpr const char* kVersionFormat = "ver {0}";
constexpr const char* kQaVersionFormat = "[00ff00]QA ver {0}";

void SetActive(engine::GameObject* obj, bool active) {
    if (obj) obj->SetActive(active);
}

// Without a network facade this reads as not live, so the QA version text is used and the guest
// button may show.
bool IsRealServer() {
    VxNet* net = VxNet::Instance();
    return net && net->IsRealServer();
}

bool IsTitleScene() {
    return VxSceneManager::Exists() &&
           VxSceneManager::Instance()->GetCurrentSceneType() == VxSceneType::TITLE;
}

VxTitleControl* TitleScene() {
    return VxSceneManager::Exists() ? VxSceneManager::Instance()->GetCurrentSceneAs<VxTitleControl>()
                                    : nullptr;
}

void StoreLoginMethod(VxLoginMethod method) {
    if (VxSettingManager* settings = VxSettingManager::Instance()) settings->SetLoginMethod(method);
}

}  // namespace

// Empty without game info; the label then shows just the fixed part of its format.
std::string VxTitleWindow::VersionText() {
    VxGameInfo* info = VxGameInfo::Instance();
    return info ? info->Ver() : std::string();
}

bool VxTitleWindow::Init() {
    VxWindow::Init();
    auto find = [this](const char* name) { return FindChild(name); };
    m_goCi = find("ci");
    m_goTitle = find("title");
    m_btnServerSelect = find("btn_server_select");
    m_btnStart = find("btn_start");
    m_btnChangeAccount = find("btn_change_account");
    m_btnLanguage = find("btn_language");
    m_btnGoogleLogin = find("btn_google_login");
    m_btnGooglePlayLogin = find("btn_google_play_login");
    m_btnGuestLogin = find("btn_guest_login");
    m_btnPidLogin = find("btn_pid_login");
    m_goIosLogin = find("pos_ios");
    m_goAosLogin = find("pos_aos");
    // The name label is searched for under the server button; without that button its handle stays
    // empty and SetVisibleStartButton skips the name.
    if (engine::GameObject* server = m_btnServerSelect.get())
        m_labServerName = FindChildComponent<engine::ui::Label>(server, "lab_server_name");
    m_labVersion = FindChildComponent<engine::ui::Label>("lab_ver");

    VxBindClick(this, m_btnStart.get(), &VxTitleWindow::OnClickStart);
    VxBindClick(this, m_btnServerSelect.get(), &VxTitleWindow::OnClickServerSelect);
    VxBindClick(this, m_btnChangeAccount.get(), &VxTitleWindow::OnClickChangeAccount);
    VxBindClick(this, m_btnLanguage.get(), &VxTitleWindow::OnClickLanguage);
    VxBindClick(this, m_btnGooglePlayLogin.get(), &VxTitleWindow::OnClickGooglePlayLogin);
    VxBindClick(this, m_btnGoogleLogin.get(), &VxTitleWindow::OnClickGoogleLogin);
    // This guest button goes to the scene's own guest log-in, whereas the iOS one below stores
    // GUEST and changes the scene's state.
    VxBindClick(this, m_btnGuestLogin.get(), &VxTitleWindow::OnClickDevGuestLogin);
    VxBindClick(this, m_btnPidLogin.get(), &VxTitleWindow::OnClickPidLogin);
    VxBindClick(this, find("btn_apple_login_ios"), &VxTitleWindow::OnClickAppleLogin);
    VxBindClick(this, find("btn_google_login_ios"), &VxTitleWindow::OnClickGoogleLogin);
    VxBindClick(this, find("btn_guest_login_ios"), &VxTitleWindow::OnClickGuestLogin);

    for (engine::GameObject* obj :
         {m_goAosLogin.get(), m_btnChangeAccount.get(), m_btnLanguage.get(), m_btnGoogleLogin.get(),
          m_btnGooglePlayLogin.get(), m_btnGuestLogin.get(), m_btnPidLogin.get(), m_goCi.get(),
          m_goTitle.get(), m_btnServerSelect.get(), m_btnStart.get(), m_goIosLogin.get()})
        SetActive(obj, false);
    if (engine::ui::Label* version = m_labVersion.get())
        version->text = VxStringFormat::Format(kVersionFormat, VersionText());
    return true;
}

void VxTitleWindow::SetVisibleLoginMethod(bool show) {
    SetActive(m_goAosLogin.get(), show);
    SetActive(m_btnGoogleLogin.get(), show);
    SetActive(m_btnGooglePlayLogin.get(), show);
    // Both buttons below need show: on the live server offLive is false even with show true;
    // elsewhere show true gives true and show false still hides them.
    const bool offLive = show && !IsRealServer();
    SetActive(m_btnGuestLogin.get(), offLive);
    SetActive(m_btnPidLogin.get(), offLive && kVxDevelopmentBuild);
}

void VxTitleWindow::SetVisibleChangeGoogleAccountButton(bool show) {
    SetActive(m_btnChangeAccount.get(), show);
}

void VxTitleWindow::SetVisibleStartButton(bool show) {
    VxGameInfo* info = VxGameInfo::Instance();
    const bool onlyOne = info && info->IsOnlyOneServer();
    SetActive(m_btnServerSelect.get(), onlyOne ? false : show);
    SetActive(m_btnStart.get(), show);
    if (show) {
        if (engine::ui::Label* label = m_labServerName.get()) {
            // An id of 0 is shown as server 1: selected 0 gives the name of 1, selected 3 the name
            // of 3.
            const int selected = info ? info->GetSelectedServerID() : 0;
            label->text = VxSettingManager::GetServerName(selected == 0 ? 1 : selected);
        }
    }
    SetActive(m_btnLanguage.get(), show);
}

// The server is tested at the time of the call, so the text has to be refreshed after that answer
// changes; Init writes the plain form without testing.
void VxTitleWindow::UpdateVersionInfo() {
    engine::ui::Label* version = m_labVersion.get();
    if (!version) return;
    version->text = VxStringFormat::Format(IsRealServer() ? kVersionFormat : kQaVersionFormat, VersionText());
}

// The members are read again after each wait, so the window must outlive the routine. The curtain
// system must exist too, while the camera and sound managers may be absent.
engine::Routine VxTitleWindow::CoTitleFx() {
    using Curtain = VxScreenCurtainSystem;
    for (int i = 0; i < 3; ++i) co_await engine::NextFrame{};
    SetActive(m_goCi.get(), true);
    co_await Curtain::Instance()->CoScreenFadeIn(Curtain::FADE_SPEED);
    co_await engine::WaitSeconds{1.0f};
    // The swap from m_goCi to m_goTitle sits between this fade-out and the next fade-in; moved
    // outside them, the change would be seen happening.
    co_await Curtain::Instance()->CoScreenFadeOut();
    SetActive(m_goCi.get(), false);
    SetActive(m_goTitle.get(), true);
    co_await Curtain::Instance()->CoScreenFadeIn(Curtain::FADE_SPEED);
    co_await engine::WaitSeconds{1.0f};
    if (VxCameraManager* camera = VxCameraManager::Instance()) camera->SetActiveCamera(false);
    for (int i = 0; i < 3; ++i) co_await engine::NextFrame{};
    if (VxSoundManager* sound = VxSoundManager::Instance()) sound->PlayBGM(TITLE_BGM, 0.0f);
    Curtain::Instance()->ScreenOut();
}

// ---- clicks ----

void VxTitleWindow::OnClickStart() {
    // Hidden before the request goes out, so a second press cannot send it again.
    SetVisibleStartButton(false);
    if (VxNet* net = VxNet::Instance()) net->REQ_ENTER_HOSTSERVER();
}

void VxTitleWindow::OnClickServerSelect() {
    SetVisibleStartButton(false);
    if (VxGui* gui = VxGui::Instance()) gui->CreateServerSelectWindow();
}

void VxTitleWindow::OnClickChangeAccount() {
    // NONE is stored before the state change, so the LOGIN_METHOD state does not start with the
    // old choice.
    StoreLoginMethod(VxLoginMethod::NONE);
    if (VxTitleControl* scene = TitleScene()) scene->SetNextSate(VxTitleState::LOGIN_METHOD);
}

void VxTitleWindow::OnClickLanguage() {
    if (VxGui* gui = VxGui::Instance()) gui->CreateLanguageSelectWindow();
}

void VxTitleWindow::OnClickGooglePlayLogin() {
    if (!IsTitleScene()) return;
    if (VxTitleControl* scene = TitleScene()) scene->GooglePlayLogin();
}

void VxTitleWindow::OnClickGoogleLogin() {
    // Google, Apple and iOS guest clicks all lead to AUTHBYGUEST; the stored method is what tells
    // them apart, so it is set first.
    StoreLoginMethod(VxLoginMethod::GOOGLE);
    if (VxTitleControl* scene = TitleScene()) scene->SetNextSate(VxTitleState::AUTHBYGUEST);
}

void VxTitleWindow::OnClickAppleLogin() {
    if (!IsTitleScene()) return;
    StoreLoginMethod(VxLoginMethod::APPLE);
    if (VxTitleControl* scene = TitleScene()) scene->SetNextSate(VxTitleState::AUTHBYGUEST);
}

void VxTitleWindow::OnClickGuestLogin() {
    if (!IsTitleScene()) return;
    StoreLoginMethod(VxLoginMethod::GUEST);
    // Of the log-in clicks here only this one also sets the account connect type, again before the
    // state change.
    if (VxGameInfo* info = VxGameInfo::Instance()) info->SetAccountConnectType(VxAccountConnectType::GUEST);
    if (VxTitleControl* scene = TitleScene()) scene->SetNextSate(VxTitleState::AUTHBYGUEST);
}

void VxTitleWindow::OnClickDevGuestLogin() {
    if (!IsTitleScene()) return;
    if (VxTitleControl* scene = TitleScene()) scene->GuetLogin();
}

void VxTitleWindow::OnClickPidLogin() {
    if constexpr (!kVxDevelopmentBuild) return;
    if (!IsTitleScene()) return;
    if (VxGui* gui = VxGui::Instance()) gui->CreatePidLoginWindow();
}
