#include "ui/windows/inventory_window.h"

#include "core/base/resource_manager.h"
#include "core/util/util.h"
#include "data/tables/item_tables.h"
#include "engine/log.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll.h"
#include "model/character_info.h"
#include "model/item_info.h"
#include "model/my.h"
#include "ui/cells/cell_item_reward.h"
#include "ui/cells/cell_look.h"
#include "ui/framework/gui.h"
#include "ui/windows/item_select_window.h"
#include "ui/windows/item_use_window.h"

bool VxInventoryWindow::Init() {
    VxWindow::Init();
    if (engine::GameObject* sv = FindChild("sv_items")) m_scroll = sv->GetComponent<engine::ui::ScrollView>();
    m_grid = FindChild("grid_items");
    return true;
}

void VxInventoryWindow::OpenItem(const VxItemData* row) {
    VxGui* gui = VxGui::IfExists();
    if (!row || !gui) return;
    if (row->UseKind == VxItemUseKind::REPLACE_USE_SELECT) {
        gui->CreateItemSelectWindow();
        if (VxItemSelectWindow* select = gui->ItemSelectWindow()) select->SetItemData(row);
        return;
    }
    gui->CreateItemUseWindow();
    if (VxItemUseWindow* use = gui->ItemUseWindow()) use->SetItemData(row);
}

void VxInventoryWindow::UpdateWindow() {
    engine::GameObject* grid = m_grid.get();
    VxUtil::DestroyChildren(grid);
    VxMy* my = VxMy::IfExists();
    const VxCharacterInfo* character = my ? my->CharacterInfo() : nullptr;
    VxResourceManager* resources = VxResourceManager::Instance();
    if (!grid || !character || !resources) return;
    for (const auto& item : character->m_items) {
        const VxItemData* row = item ? item->m_data : nullptr;
        if (!row || !row->ShowInInventory || item->GetConfirmedAmount() < 1) continue;
        engine::GameObject* obj = resources->GetClone(VxCellItemReward::TEMPLATE);
        auto* cell = obj ? obj->GetComponent<VxCellItemReward>() : nullptr;
        if (!cell) {
            engine::Log::Error("VxInventoryWindow: no reward cell");
            break;
        }
        VxUtil::AttachChild(grid, obj);
        cell->Init();
        cell->SetData(row, item->GetConfirmedAmount(), false);
        // The inventory's tap in place of the cell's information window.
        VxCellLook::SetClick(obj, [row] { OpenItem(row); });
        if (auto* drag = obj->GetComponent<engine::ui::DragScroll>()) drag->scrollView = m_scroll;
    }
    if (auto* layout = grid->GetComponent<engine::ui::Grid>()) layout->Reposition();
}
