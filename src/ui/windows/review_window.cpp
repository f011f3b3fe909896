#include "ui/windows/review_window.h"

#include "app/util/string_format.h"
#include "data/reader/constants.h"
#include "engine/application.h"
#include "ui/windows/window_clicks.h"

bool VxReviewWindow::Init() {
    VxWindow::Init();
    VxBindClick(this, FindChild("btn_ok"), &VxReviewWindow::OnClickOk);
    return true;
}

void VxReviewWindow::OnClickOk() {
    engine::Application::OpenURL(VxStringFormat::Format(STORE_PAGE_FORMAT, VxGameConstants::APP_ID()));
    Close();
}
