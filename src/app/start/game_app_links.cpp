/*
 * Forwards calls from the application core to the network facade, window manager, screen curtain,
 * title window and sound manager. The class keeps no state: each call looks its target up afresh
 * and checks that it is there. With no target, an action does nothing, a query or init returns
 * false or an empty list, and a routine ends at once. Callers can therefore use the links at any
 * point of start-up or shutdown without asking first what exists.
 */
#include "app/start/game_app_links.h"

#include "data/kinds/message_box_type.h"
#include "engine/world.h"
#include "net/client/net.h"
#include "presentation/sound_manager.h"
#include "ui/framework/gui.h"
#include "ui/framework/screen_curtain_system.h"
#include "ui/windows/pause_window.h"
#include "ui/windows/server_select_window.h"
#include "ui/windows/title_window.h"

// ---- network facade ----

void VxGameAppLinks::NetTick() {
    // The facade ticks from the first frame on, before its Init (nothing is connected then).
    if (VxNet* net = VxNet::Instance()) net->Tick();
}

// False covers both a missing facade and an Init that failed; the caller cannot tell them apart.
bool VxGameAppLinks::NetInit() {
    VxNet* net = VxNet::Instance();
    return net && net->Init();
}

void VxGameAppLinks::ConnectAgentServer() {
    if (VxNet* net = VxNet::Instance()) net->ConnectAgentServer();
}

void VxGameAppLinks::ConnectFrontServer() {
    if (VxNet* net = VxNet::Instance()) net->ConnectFrontServer();
}

void VxGameAppLinks::SetGuestLogin(bool guest) {
    if (VxNet* net = VxNet::Instance()) net->SetIsGuestLogin(guest);
}

void VxGameAppLinks::SetPlayerLoginId(const std::string& id) {
    if (VxNet* net = VxNet::Instance()) net->SetPlayerLoginId(id);
}

// ---- window manager ----

bool VxGameAppLinks::GuiInit() {
    VxGui* gui = VxGui::Instance();
    return gui && gui->Init();
}

// Exists is asked before Instance here and in the other calls that only make sense on a window
// manager already there.
void VxGameAppLinks::GuiTick() {
    if (VxGui::Exists()) VxGui::Instance()->Tick();
}

bool VxGameAppLinks::ScreenCurtainInit() {
    VxScreenCurtainSystem* curtain = VxScreenCurtainSystem::Instance();
    return curtain && curtain->Init();
}

// The window is identified by its C++ type, so no pointer to it has to be kept.
void VxGameAppLinks::ClosePauseWindow() {
    if (VxGui::Exists()) VxGui::Instance()->PopWindow(typeid(VxPauseWindow));
}

// Without a window manager this returns having called neither callback, so a caller must not count
// on an answer. The core's callbacks take no argument while the window's take the clicked object,
// hence the small wrappers below.
void VxGameAppLinks::ShowMessageBox(bool withCancel, const std::string& caption, const std::string& message,
                                    BoxCallback onOk, BoxCallback onCancel) {
    VxGui* gui = VxGui::Instance();
    if (!gui) return;
    // An absent callback stays absent, so the box stores no close action for it.
    VxWindow::ClickCallback ok, cancel;
    // The callback is captured by value because the box is answered after this function has
    // returned and its parameters are gone.
    if (onOk) ok = [onOk](engine::Ref<engine::GameObject>) { onOk(); };
    if (onCancel) cancel = [onCancel](engine::Ref<engine::GameObject>) { onCancel(); };
    gui->ShowMessageBox(withCancel ? VxMessageBoxType::OK_CANCEL : VxMessageBoxType::OK, caption, message, ok,
                        cancel);
}

// Returns a routine in either case, so the caller can wait on it without a check.
// CoScreenDissolveOut and CoTitleFx follow the same pattern.
engine::Routine VxGameAppLinks::CoCapture() {
    VxScreenCurtainSystem* curtain = VxScreenCurtainSystem::Instance();
    return curtain ? curtain->CoCapture() : EndAtOnce();
}

engine::Routine VxGameAppLinks::CoScreenDissolveOut() {
    VxScreenCurtainSystem* curtain = VxScreenCurtainSystem::Instance();
    return curtain ? curtain->CoScreenDissolveOut() : EndAtOnce();
}

// Lists the hidden, main and power-saving cameras in that order, leaving out those that are null.
// The list can be empty, and the pointers are plain ones that pass no ownership.
std::vector<engine::Camera*> VxGameAppLinks::GuiCameras() {
    std::vector<engine::Camera*> cameras;
    if (!VxGui::Exists()) return cameras;
    VxGui* gui = VxGui::Instance();
    for (engine::Camera* camera : {gui->HiddenGuiCamera(), gui->GuiCamera(), gui->PowerSavingCamera()})
        if (camera) cameras.push_back(camera);
    return cameras;
}

bool VxGameAppLinks::BackKeyUsed() {
    return VxGui::Exists() && VxGui::Instance()->IsBackKeyUsed();
}

// ---- title window ----

void VxGameAppLinks::CreateTitleWindow() {
    if (VxGui* gui = VxGui::Instance()) gui->CreateTitleWindow();
}

void VxGameAppLinks::RemoveTitleWindow() {
    if (VxGui::Exists()) VxGui::Instance()->RemoveWindow(typeid(VxTitleWindow));
}

namespace {

// Null when there is no window manager or when it has no title window, so the calls below need
// just one check.
VxTitleWindow* TitleWindow() {
    VxGui* gui = VxGui::IfExists();
    return gui ? gui->TitleWindow() : nullptr;
}

}  // namespace

engine::Routine VxGameAppLinks::CoTitleFx() {
    VxTitleWindow* window = TitleWindow();
    return window ? window->CoTitleFx() : EndAtOnce();
}
void VxGameAppLinks::SetVisibleLoginMethod(bool visible) {
    if (VxTitleWindow* window = TitleWindow()) window->SetVisibleLoginMethod(visible);
}
void VxGameAppLinks::SetVisibleStartButton(bool visible) {
    if (VxTitleWindow* window = TitleWindow()) window->SetVisibleStartButton(visible);
}
void VxGameAppLinks::SetVisibleChangeGoogleAccountButton(bool visible) {
    if (VxTitleWindow* window = TitleWindow()) window->SetVisibleChangeGoogleAccountButton(visible);
}
// Goes to the window manager directly, so it does not depend on the title window being open.
void VxGameAppLinks::CreateServerSelectWindow() {
    if (VxGui* gui = VxGui::Instance()) gui->CreateServerSelectWindow();
}

// ---- sound manager ----

void VxGameAppLinks::StopMusic(float fadeSeconds) {
    if (VxSoundManager* sound = VxSoundManager::Instance()) sound->StopBGM(fadeSeconds);
}

void VxGameAppLinks::ClearSounds() {
    if (VxSoundManager* sound = VxSoundManager::Instance()) sound->Clear();
}
