/*
 * Opens the store page through the application when btn_ok is clicked, then closes the window.
 */
#include "ui/windows/review_window.h"

#include "data/reader/constants.h"
#include "engine/application.h"
#include "ui/windows/window_clicks.h"

bool VxReviewWindow::Init() {
    VxWindow::Init();
    VxBindClick(this, FindChild("btn_ok"), &VxReviewWindow::OnClickOk);
    return true;
}

void VxReviewWindow::OnClickOk() {
    engine::Application::OpenURL(VxGameConstants::STORE_PAGE());
    Close();
}
