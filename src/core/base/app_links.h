#pragma once
// VxAppLinks: the application core's calls into higher layers: the window framework (VxGui, the screen
// curtain, the title window), the network facade (VxNet) and the sound manager. The application
// object, the scene manager and the title scene make these calls only through Current(), so tests
// can put a recording fake in place and drive the start-up and the log-in flow without windows or
// servers.
//
// The game's links (VxGameAppLinks, app/start) forward to the real classes and are installed with the
// game's component list; without the object they reach (no title window, no window manager) an
// operation does nothing and a routine ends at once. With no links installed at all, every operation
// logs an error naming itself and does nothing, so a missing installation shows at once.
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/object.h"
#include "engine/present/camera.h"
#include "engine/ref.h"
#include "engine/routine.h"

class VxAppLinks {
public:
    using BoxCallback = std::function<void()>;

    virtual ~VxAppLinks() = default;

    // The links in use: the installed ones, else links that log each call as unlinked.
    static VxAppLinks& Current();
    // Installs links (none removes them).
    static void Install(std::shared_ptr<VxAppLinks> links);

    // ---- network facade ----
    virtual void NetTick();
    virtual bool NetInit();
    virtual void ConnectAgentServer();
    virtual void ConnectFrontServer();
    virtual void SetGuestLogin(bool guest);
    virtual void SetPlayerLoginId(const std::string& id);

    // ---- window manager ----
    virtual bool GuiInit();
    virtual void GuiTick();
    virtual bool ScreenCurtainInit();
    // Closes the pause window when it is open.
    virtual void ClosePauseWindow();
    // An OK / OK_CANCEL box with language texts; OK and cancel run their callbacks, then close.
    virtual void ShowMessageBox(bool withCancel, const std::string& caption, const std::string& message,
                                BoxCallback onOk, BoxCallback onCancel);
    // Covers the screen with the curtain; CoScreenDissolveOut clears it again.
    virtual engine::Routine CoCapture();
    virtual engine::Routine CoScreenDissolveOut();
    // The window manager's cameras for the camera stack, in the order hidden-GUI, GUI, power-saving
    // (absent ones left out).
    virtual std::vector<engine::Camera*> GuiCameras();
    // Whether the window manager used this frame's back-key press (to close a window).
    virtual bool BackKeyUsed();

    // ---- title window ----
    virtual void CreateTitleWindow();
    virtual void RemoveTitleWindow();
    virtual engine::Routine CoTitleFx();
    virtual void SetVisibleLoginMethod(bool visible);
    virtual void SetVisibleStartButton(bool visible);
    virtual void SetVisibleChangeGoogleAccountButton(bool visible);
    virtual void CreateServerSelectWindow();

    // ---- sound manager ----
    virtual void StopMusic(float fadeSeconds);
    virtual void ClearSounds();

    // A routine that ends at once (a routine link whose object is absent).
    static engine::Routine EndAtOnce();

protected:
    // Logs that an operation ran without installed links.
    static void Unlinked(const char* operation);
};
