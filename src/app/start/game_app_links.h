/*
 * Declares the concrete side of VxAppLinks, the interface through which the application core
 * reaches windows, network and sound. The core needs only the base class, so the headers of those
 * systems are included by the source file and not here. It has no data members, so one object can
 * serve the whole program.
 */
#pragma once
// VxGameAppLinks: the application core's links to the real window manager, screen curtain, title
// window, network facade and sound manager. Installed with the game's component list.
#include "core/base/app_links.h"

class VxGameAppLinks : public VxAppLinks {
public:
    void NetTick() override;
    bool NetInit() override;
    void ConnectAgentServer() override;
    void ConnectFrontServer() override;
    void SetGuestLogin(bool guest) override;
    void SetPlayerLoginId(const std::string& id) override;

    bool GuiInit() override;
    void GuiTick() override;
    bool ScreenCurtainInit() override;
    void ClosePauseWindow() override;
    void ShowMessageBox(bool withCancel, const std::string& caption, const std::string& message,
                        BoxCallback onOk, BoxCallback onCancel) override;
    // The two screen routines and CoTitleFx are returned for the caller to run; they end
    // immediately when their target is missing.
    engine::Routine CoCapture() override;
    engine::Routine CoScreenDissolveOut() override;
    std::vector<engine::Camera*> GuiCameras() override;
    bool BackKeyUsed() override;

    void CreateTitleWindow() override;
    void RemoveTitleWindow() override;
    engine::Routine CoTitleFx() override;
    void SetVisibleLoginMethod(bool visible) override;
    void SetVisibleStartButton(bool visible) override;
    void SetVisibleChangeGoogleAccountButton(bool visible) override;
    void CreateServerSelectWindow() override;

    void StopMusic(float fadeSeconds) override;
    void ClearSounds() override;
};
