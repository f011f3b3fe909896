/*
 * Initialises the window and keeps a reference to its grid.
 */
#include "ui/windows/package_reward_window.h"

bool VxPackageRewardWindow::Init() {
    VxWindow::Init();
    m_grid = TryFindChild("grid_package");
    return true;
}
