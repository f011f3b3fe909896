/*
 * Filters the typed coupon code, compares it with the preset text and hands a changed code to the
 * web service.
 */
#include "ui/windows/coupon_window.h"

#include "ui/windows/create_window.h"
#include "ui/windows/window_clicks.h"
#include "weblib/tolva_api.h"

bool VxCouponWindow::Init() {
    VxWindow::Init();
    VxBindClick(this, FindChild("btn_ok"), &VxCouponWindow::OnClickOk);
    m_input = VxCreateWindow::BindFilteredInput(*this, m_initialText);
    return true;
}

void VxCouponWindow::OnClickOk() {
    // The click can come without a submit, so the text is filtered here too.
    VxCreateWindow::FilterInput(m_input.get());
    const std::string code = m_input ? m_input->value() : std::string();
    if (code == m_initialText) return;
    if (VxTolvaSoft::VxTolvaApi* api = VxTolvaSoft::VxTolvaApi::Instance()) api->RequestCoupon(code);
    Close();
}
