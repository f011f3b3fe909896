/*
 * Wires the three buttons of the terms window to sending the agreement, quitting the application
 * or opening the terms page.
 */
#include "ui/windows/agreement_window.h"

#include "core/base/app_control.h"
#include "net/client/net.h"
#include "ui/windows/setting_window.h"
#include "ui/windows/window_clicks.h"

bool VxAgreementWindow::Init() {
    VxWindow::Init();
    VxBindClick(this, FindChild("btn_agree"), &VxAgreementWindow::OnClickAgree);
    VxBindClick(this, FindChild("btn_cancel"), &VxAgreementWindow::OnClickCancel);
    VxBindClick(this, FindChild("btn_help"), &VxAgreementWindow::OnClickHelp);
    return true;
}

void VxAgreementWindow::OnClickAgree() {
    // The window closes right after the request is sent, without waiting for the server's answer.
    if (VxNet* net = VxNet::Instance()) net->REQ_AGREEMENT();
    Close();
}

void VxAgreementWindow::OnClickCancel() {
    VxAppControl::QuitApplication();
}

void VxAgreementWindow::OnClickHelp() {
    VxSettingWindow::OpenTermsPage();
}
