/*
 * Fills a grid with cells cloned from one template. Init looks the grid up, and UpdateWindow
 * empties and refills it, so nothing kept in a cell survives a refresh.
 */
#include "ui/windows/buff_shop_window.h"

#include "core/base/resource_manager.h"
#include "core/util/util.h"
#include "data/reader/data_manager.h"
#include "data/tables/shop_tables.h"
#include "engine/ui/layout.h"

bool VxBuffShopWindow::Init() {
    VxWindow::Init();
    m_grid = FindChild("grid_product");
    return true;
}

void VxBuffShopWindow::UpdateWindow() {
    engine::GameObject* grid = m_grid.get();
    if (!grid) return;
    VxUtil::DestroyChildren(grid);
    VxDataManager* data = VxDataManager::Instance();
    VxResourceManager* resources = VxResourceManager::Instance();
    if (const auto* rows = data ? data->GetShopDatas(VxShopCategory::BUFF) : nullptr; rows && resources)
        for (const auto& row : *rows) {
            // A null row or a failed clone drops only that product; the rest are still listed.
            engine::GameObject* cell = row ? resources->GetClone(VxCellBuffProduct::TEMPLATE) : nullptr;
            if (!cell) continue;
            VxUtil::AttachChild(grid, cell);
            if (auto* product = cell->GetComponent<VxCellBuffProduct>()) product->SetData(*row);
        }
    // Laid out once, after the loop, so the new cells are placed together.
    if (auto* layout = grid->GetComponent<engine::ui::Grid>()) layout->Reposition();
}
