#include "ui/windows/month_package_window.h"

#include "core/base/resource_manager.h"
#include "core/util/util.h"
#include "data/reader/data_manager.h"
#include "data/tables/package_tables.h"
#include "engine/ui/layout.h"

bool VxMonthPackageWindow::Init() {
    VxWindow::Init();
    m_grid = FindChild("grid_package");
    m_cells.clear();
    engine::GameObject* grid = m_grid.get();
    if (!grid) return true;
    VxUtil::DestroyChildren(grid);
    VxDataManager* data = VxDataManager::Instance();
    VxResourceManager* resources = VxResourceManager::Instance();
    if (data && resources)
        for (const auto& [name, row] : data->PackageTables().m_packageDailyPresentDataTable) {
            engine::GameObject* obj = row ? resources->GetClone(VxCellMonthPackage::TEMPLATE) : nullptr;
            if (!obj) continue;
            VxUtil::AttachChild(grid, obj);
            if (VxCellMonthPackage* cell = obj->GetComponent<VxCellMonthPackage>()) {
                cell->Init();
                cell->SetData(*row);
                m_cells.emplace_back(cell);
            }
        }
    if (auto* layout = grid->GetComponent<engine::ui::Grid>()) layout->Reposition();
    return true;
}

void VxMonthPackageWindow::UpdateWindow() {
    for (const auto& cell : m_cells)
        if (VxCellMonthPackage* c = cell.get()) c->UpdateInfo();
}
