#include "ui/windows/itembook_window.h"

#include <string>

#include "core/base/resource_manager.h"
#include "core/util/util.h"
#include "data/reader/data_manager.h"
#include "data/tables/item_tables.h"
#include "engine/log.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll.h"
#include "ui/cells/cell_look.h"
#include "ui/cells/cell_small_item.h"

bool VxItembookWindow::Init() {
    VxWindow::Init();
    engine::GameObject* sv = FindChild("sv_items");
    auto* scroll = sv ? sv->GetComponent<engine::ui::ScrollView>() : nullptr;
    engine::GameObject* grid = FindChild("grid_items");
    VxUtil::DestroyChildren(grid);
    const VxDataManager* dm = VxDataManager::IfExists();
    VxResourceManager* resources = VxResourceManager::Instance();
    if (!grid || !dm || !resources) return true;
    for (const auto& [code, row] : dm->ItemTables().m_itemDataTable) {
        if (!row || row->UseKind == VxItemUseKind::IDENTIFY) continue;
        engine::GameObject* obj = resources->GetClone(VxCellSmallItem::TEMPLATE);
        auto* cell = obj ? obj->GetComponent<VxCellSmallItem>() : nullptr;
        if (!cell) {
            engine::Log::Error("VxItembookWindow: no small item cell");
            break;
        }
        obj->SetName("itemIdx_" + std::to_string(row->Code));
        VxUtil::AttachChild(grid, obj);
        if (auto* drag = obj->GetComponent<engine::ui::DragScroll>()) drag->scrollView = scroll;
        cell->Init();
        cell->SetItem(1, row.get(), 0);
        VxCellLook::SetClick(obj, [] {});
    }
    if (auto* layout = grid->GetComponent<engine::ui::Grid>()) layout->Reposition();
    return true;
}
