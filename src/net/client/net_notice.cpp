#include "net/client/net_notice.h"

#include "app/core/app.h"
#include "app/core/game_services.h"
#include "app/core/lang_mgr.h"
#include "app/scenes/scene_manager.h"
#include "app/scenes/title_scene.h"
#include "data/reader/constants.h"
#include "engine/application.h"
#include "engine/log.h"
#include "engine/text/format.h"
#include "guide/log_system.h"
#include "ui/framework/gui.h"
#include "ui/windows/server_check_window.h"
#include "ui/windows/title_window.h"

namespace {

VxNetNotice::Observer* g_observer = nullptr;

VxWindow::ClickCallback ToClick(VxNetNotice::Action action) {
    if (!action) return {};
    return [action = std::move(action)](engine::Ref<engine::GameObject>) { action(); };
}

}  // namespace

void VxNetNotice::SetObserver(Observer* observer) {
    g_observer = observer;
}

VxNetNotice::Observer* VxNetNotice::GetObserver() {
    return g_observer;
}

std::string VxNetNotice::Text(int id) {
    VxLangMgr* lang = VxLangMgr::Instance();
    return lang ? lang->GetText(id) : std::string();
}

std::string VxNetNotice::KickcodeText(int code) {
    VxLangMgr* lang = VxLangMgr::Instance();
    return lang ? lang->GetKickcodeText(code) : std::string();
}

void VxNetNotice::ShowBox(VxMessageBoxType type, const std::string& message, Action onOk, Action onCancel) {
    Box box{type, Text(kCaptionText), message, std::move(onOk), std::move(onCancel)};
    if (g_observer) {
        g_observer->OnBox(box);
        return;
    }
    if (VxGui* gui = VxGui::Instance())
        gui->ShowMessageBox(box.type, box.caption, box.message, ToClick(box.onOk), ToClick(box.onCancel));
}

void VxNetNotice::ShowEndingBox(const std::string& message, Action onOk) {
    ShowBox(VxMessageBoxType::OK, message, onOk, onOk);
}

void VxNetNotice::ShowKickBox(std::int32_t kickCode) {
    ShowEndingBox(KickcodeText(kickCode), kickCode == 1 ? Action(&AppUpdate) : Action(&Quit));
}

void VxNetNotice::Quit() {
    if (g_observer) {
        g_observer->OnQuit();
        return;
    }
    if (VxApp* app = VxApp::Instance()) {
        app->Quit();
        return;
    }
    engine::Application::Quit();  // no application object (tools): quit all the same
}

void VxNetNotice::AppUpdate() {
    if (g_observer) {
        g_observer->OnAppUpdate();
        return;
    }
    if (VxApp* app = VxApp::Instance()) {
        app->AppUpdate();
        return;
    }
    engine::Application::OpenURL(engine::text::Format("market://details?id={0}", VxGameConstants::APP_ID()));
    engine::Application::Quit();
}

void VxNetNotice::SetTitleState(VxTitleState state) {
    if (g_observer) {
        g_observer->OnTitleState(state);
        return;
    }
    VxSceneManager* scenes = VxSceneManager::Instance();
    if (VxTitleScene* title = scenes ? scenes->GetCurrentSceneAs<VxTitleScene>() : nullptr)
        title->SetNextSate(state);
}

void VxNetNotice::OpenAgreementWindow() {
    if (g_observer) {
        g_observer->OnAgreementWindow();
        return;
    }
    if (VxGui* gui = VxGui::Instance()) gui->CreateAgreementWindow();
}

void VxNetNotice::OpenServerCheckWindow(double minutes) {
    if (g_observer) {
        g_observer->OnServerCheckWindow(minutes);
        return;
    }
    VxGui* gui = VxGui::Instance();
    if (!gui) return;
    gui->CreateServerCheckWindow();
    // The window is reused while open, so the countdown restarts from the newest time either way.
    if (VxServerCheckWindow* window = gui->ServerCheckWindow()) window->SetRemainTime(minutes);
}

void VxNetNotice::RefreshTitleVersion() {
    if (g_observer) {
        g_observer->OnTitleVersionRefresh();
        return;
    }
    // Before the title window exists there is no label to refresh.
    if (!VxGui::Exists()) return;
    if (VxTitleWindow* window = VxGui::Instance()->TitleWindow()) window->UpdateVersionInfo();
}

void VxNetNotice::SignOutPlatform(VxAccountConnectType previous) {
    if (g_observer) {
        g_observer->OnSignOut(previous);
        return;
    }
    VxGameServices* services = VxGameServices::Instance();
    if (!services) return;
    if (previous == VxAccountConnectType::GOOGLE)
        services->SignOutGoogle();
    else if (previous == VxAccountConnectType::GOOGLE_PLAY)
        services->SignOut();
}

void VxNetNotice::RefreshAllWindows() {
    if (g_observer) {
        g_observer->OnRefreshAllWindows();
        return;
    }
    if (VxGui* gui = VxGui::Instance()) gui->UpdateAllWindow();
}

void VxNetNotice::Log(std::string_view line, int kind) {
    // The developer log records nothing; the console is where a person sees the connection.
    engine::Log::Write(kind == 1 ? engine::LogLevel::Warning : engine::LogLevel::Info, line);
    if (VxLogSystem* log = VxLogSystem::Instance()) log->Log(line, kind);
}

void VxNetNotice::ChangeScene(VxSceneType scene) {
    if (g_observer) {
        g_observer->OnChangeScene(scene);
        return;
    }
    if (VxSceneManager* scenes = VxSceneManager::Instance()) scenes->ChangeScene(scene);
}
