#pragma once
// VxAgreementWindow: the terms agreement of a new account. "btn_agree" sends the agreement and closes
// the window, "btn_cancel" quits the application without sending anything, "btn_help" opens the
// terms page of the stored language.
#include "ui/framework/window.h"

class VxAgreementWindow : public VxWindow {
    ENGINE_COMPONENT(VxAgreementWindow, VxWindow)

public:
    bool Init() override;
    void OnClickAgree();
    void OnClickCancel();
    void OnClickHelp();
};
