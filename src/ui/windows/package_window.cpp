/*
 * Finds the grid once in Init, then clears it and lays it out again on each refresh.
 */
#include "ui/windows/package_window.h"

#include "core/util/util.h"
#include "engine/ui/layout.h"

bool VxPackageWindow::Init() {
    VxWindow::Init();
    m_grid = FindChild("grid_package");
    return true;
}

void VxPackageWindow::UpdateWindow() {
    engine::GameObject* grid = m_grid.get();
    // Without a grid the refresh does nothing.
    if (!grid) return;
    VxUtil::DestroyChildren(grid);
    if (auto* layout = grid->GetComponent<engine::ui::Grid>()) layout->Reposition();
}
