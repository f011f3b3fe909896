/*
 * Routes what the network client wants to show or do to whoever can carry it out. Most notices go
 * through Target, which prefers the observer and falls back on the installed links. Quitting, the
 * forced update, title states and scene changes ask the observer first and otherwise act on the
 * application or scene manager directly. Log is the exception, as it bypasses the observer. Links
 * have to be installed before the first notice that needs them, or that notice is lost with an
 * error.
 */
#include "net/client/net_notice.h"

#include <string>

#include "core/base/app_control.h"
#include "core/base/scene_manager.h"
#include "data/lang/lang_mgr.h"
#include "data/reader/constants.h"
#include "engine/application.h"
#include "engine/log.h"

namespace {

// Neither pointer owns its object. Whoever installs one must keep it alive until it is replaced or
// set back to null.
VxNetNotice::Observer* g_observer = nullptr;
VxNetNotice::Observer* g_links = nullptr;

// The observer, else the links; null (with an error naming the notice) when neither is set.
VxNetNotice::Observer* Target(const char* notice) {
    if (g_observer) return g_observer;
    if (!g_links)
        engine::Log::Error(std::string("VxNetNotice.") + notice +
                           ": no links installed (VxRegisterGameComponents)");
    return g_links;
}

}  // namespace

void VxNetNotice::SetObserver(Observer* observer) {
    g_observer = observer;
}

VxNetNotice::Observer* VxNetNotice::GetObserver() {
    return g_observer;
}

void VxNetNotice::SetLinks(Observer* links) {
    g_links = links;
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
    // The box lives only for the duration of this call. A receiver that runs the actions later, on
    // a click, has to copy them.
    const Box box{type, Text(kCaptionText), message, std::move(onOk), std::move(onCancel)};
    if (Observer* target = Target("ShowBox")) target->OnBox(box);
}

void VxNetNotice::ShowEndingBox(const std::string& message, Action onOk) {
    ShowBox(VxMessageBoxType::OK, message, onOk, onOk);
}

void VxNetNotice::ShowKickBox(std::int32_t kickCode) {
    ShowEndingBox(KickcodeText(kickCode), kickCode == 1 ? Action(&AppUpdate) : Action(&Quit));
}

void VxNetNotice::Quit() {
    // With an observer installed the process keeps running, so a quit can be watched without
    // ending the program. Code after a call to Quit must therefore not rely on the program being
    // gone.
    if (g_observer) {
        g_observer->OnQuit();
        return;
    }
    if (VxAppControl* app = VxAppControl::Current()) {
        app->Quit();
        return;
    }
    engine::Application::Quit();  // no application object (tools): quit all the same
}

void VxNetNotice::ShowSimpleMessage(const std::string& message) {
    if (Observer* target = Target("ShowSimpleMessage")) target->OnSimpleMessage(Text(kCaptionText), message);
}

void VxNetNotice::AppUpdate() {
    if (g_observer) {
        g_observer->OnAppUpdate();
        return;
    }
    if (VxAppControl* app = VxAppControl::Current()) {
        app->AppUpdate();
        return;
    }
    // Reached only with neither an observer nor an application object.
    engine::Application::OpenURL(VxGameConstants::STORE_PAGE());
    engine::Application::Quit();
}

void VxNetNotice::SetTitleState(VxTitleState state) {
    if (g_observer) {
        g_observer->OnTitleState(state);
        return;
    }
    VxSceneManager* scenes = VxSceneManager::Instance();
    // When there is no scene manager or no title scene is obtained, the request is dropped without
    // an error.
    if (VxTitleControl* title = scenes ? scenes->GetCurrentSceneAs<VxTitleControl>() : nullptr)
        title->SetNextSate(state);
}

void VxNetNotice::OpenAgreementWindow() {
    if (Observer* target = Target("OpenAgreementWindow")) target->OnAgreementWindow();
}

void VxNetNotice::OpenServerCheckWindow(double minutes) {
    if (Observer* target = Target("OpenServerCheckWindow")) target->OnServerCheckWindow(minutes);
}

void VxNetNotice::RefreshTitleVersion() {
    if (Observer* target = Target("RefreshTitleVersion")) target->OnTitleVersionRefresh();
}

void VxNetNotice::SignOutPlatform(VxAccountConnectType previous) {
    if (Observer* target = Target("SignOutPlatform")) target->OnSignOut(previous);
}

void VxNetNotice::RefreshAllWindows() {
    if (Observer* target = Target("RefreshAllWindows")) target->OnRefreshAllWindows();
}

void VxNetNotice::Log(std::string_view line, int kind) {
    // The developer log records nothing. These lines name internal states ("AG - ....CheckAuth"): the
    // console shows them at the verbose level, and the connection says in words what happens
    // (VxNetConnection::Describe lines). The log is not an observer's: tests that watch the notices
    // still log.
    engine::Log::Verbose(line);
    // Tests g_links directly instead of calling Target, so a missing link does not add an error
    // for every log line. The kind matters only to the links, since the engine log above takes
    // every line as verbose.
    if (g_links) g_links->OnLog(line, kind);
}

void VxNetNotice::ChangeScene(VxSceneType scene) {
    if (g_observer) {
        g_observer->OnChangeScene(scene);
        return;
    }
    if (VxSceneManager* scenes = VxSceneManager::Instance()) scenes->ChangeScene(scene);
}
