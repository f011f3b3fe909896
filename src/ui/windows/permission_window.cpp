/*
 * Binds the confirm button to its empty handler after the base initialisation.
 */
#include "ui/windows/permission_window.h"

#include "ui/windows/window_clicks.h"

bool VxPermissionWindow::Init() {
    VxWindow::Init();
    VxBindClick(this, FindChild("btn_confirm"), &VxPermissionWindow::OnClickConfirm);
    return true;
}
