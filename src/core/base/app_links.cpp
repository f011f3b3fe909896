/*
 * Holds the one process-wide set of links and gives each operation its fallback. Callers go
 * through Current(), which hands out the installed object or a plain base object. The bodies here
 * run for that base object and for an operation a derived class leaves alone: they report through
 * Unlinked, then return nothing, false, an empty list or a finished routine.
 */
#include "core/base/app_links.h"

#include <set>
#include <string>

#include "engine/log.h"

namespace {

std::shared_ptr<VxAppLinks>& Installed() {
    static std::shared_ptr<VxAppLinks> links;
    return links;
}

}  // namespace

engine::Routine VxAppLinks::EndAtOnce() {
    co_return;
}

// The reference does not own the object: a later Install may drop the last owner, so ask again for
// each use instead of keeping it.
VxAppLinks& VxAppLinks::Current() {
    static VxAppLinks unlinked;
    auto& installed = Installed();
    return installed ? *installed : unlinked;
}

void VxAppLinks::Install(std::shared_ptr<VxAppLinks> links) {
    Installed() = std::move(links);
}

void VxAppLinks::Unlinked(const char* operation) {
    // Once per operation: a frame-tick step would otherwise log every frame.
    static std::set<std::string> logged;
    // insert reports true only for a new name, so a second NetTick stays silent whichever object
    // it came through.
    if (logged.insert(operation).second)
        engine::Log::Error(std::string("VxAppLinks.") + operation +
                           ": no links installed (VxRegisterGameComponents)");
}

void VxAppLinks::NetTick() {
    Unlinked("NetTick");
}
bool VxAppLinks::NetInit() {
    Unlinked("NetInit");
    return false;
}
void VxAppLinks::ConnectAgentServer() {
    Unlinked("ConnectAgentServer");
}
void VxAppLinks::ConnectFrontServer() {
    Unlinked("ConnectFrontServer");
}
void VxAppLinks::SetGuestLogin(bool) {
    Unlinked("SetGuestLogin");
}
void VxAppLinks::SetPlayerLoginId(const std::string&) {
    Unlinked("SetPlayerLoginId");
}
bool VxAppLinks::GuiInit() {
    Unlinked("GuiInit");
    return false;
}
void VxAppLinks::GuiTick() {
    Unlinked("GuiTick");
}
bool VxAppLinks::ScreenCurtainInit() {
    Unlinked("ScreenCurtainInit");
    return false;
}
void VxAppLinks::ClosePauseWindow() {
    Unlinked("ClosePauseWindow");
}
// Neither callback is run, so a caller that waits for an answer gets none.
void VxAppLinks::ShowMessageBox(bool, const std::string&, const std::string&, BoxCallback, BoxCallback) {
    Unlinked("ShowMessageBox");
}
// Not a coroutine itself, so the error is logged at the call, even if the returned routine is
// never run.
engine::Routine VxAppLinks::CoCapture() {
    Unlinked("CoCapture");
    return EndAtOnce();
}
engine::Routine VxAppLinks::CoScreenDissolveOut() {
    Unlinked("CoScreenDissolveOut");
    return EndAtOnce();
}
std::vector<engine::Camera*> VxAppLinks::GuiCameras() {
    Unlinked("GuiCameras");
    return {};
}
bool VxAppLinks::BackKeyUsed() {
    Unlinked("BackKeyUsed");
    return false;
}
void VxAppLinks::CreateTitleWindow() {
    Unlinked("CreateTitleWindow");
}
void VxAppLinks::RemoveTitleWindow() {
    Unlinked("RemoveTitleWindow");
}
engine::Routine VxAppLinks::CoTitleFx() {
    Unlinked("CoTitleFx");
    return EndAtOnce();
}
void VxAppLinks::SetVisibleLoginMethod(bool) {
    Unlinked("SetVisibleLoginMethod");
}
void VxAppLinks::SetVisibleStartButton(bool) {
    Unlinked("SetVisibleStartButton");
}
void VxAppLinks::SetVisibleChangeGoogleAccountButton(bool) {
    Unlinked("SetVisibleChangeGoogleAccountButton");
}
void VxAppLinks::CreateServerSelectWindow() {
    Unlinked("CreateServerSelectWindow");
}
void VxAppLinks::StopMusic(float) {
    Unlinked("StopMusic");
}
void VxAppLinks::ClearSounds() {
    Unlinked("ClearSounds");
}
