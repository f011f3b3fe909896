#include "ui/windows/item_select_window.h"

#include "core/base/resource_manager.h"
#include "core/util/util.h"
#include "data/lang/lang_mgr.h"
#include "data/reader/data_manager.h"
#include "data/tables/item_tables.h"
#include "data/tables/replacement_tables.h"
#include "engine/log.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "model/character_info.h"
#include "model/item_info.h"
#include "model/my.h"
#include "ui/cells/cell_item_reward.h"
#include "ui/framework/row_widgets.h"
#include "ui/windows/cell_select_item.h"

bool VxItemSelectWindow::Init() {
    VxWindow::Init();
    m_name = FindChildComponent<engine::ui::Label>("lab_item_name");
    m_cell = FindChildComponent<VxCellItemReward>("equiped_items");
    m_grid = FindChild("grid_select");
    if (VxCellItemReward* cell = m_cell.get()) cell->Init();
    return true;
}

void VxItemSelectWindow::SetItemData(const VxItemData* row) {
    m_itemData = row;
    engine::GameObject* grid = m_grid.get();
    VxUtil::DestroyChildren(grid);
    if (!row) return;
    const VxLangMgr* lang = VxLangMgr::IfExists();
    if (engine::ui::Label* label = m_name.get())
        label->text = lang ? lang->GetItemText(row->Code) : std::string();
    VxMy* my = VxMy::IfExists();
    const VxCharacterInfo* character = my ? my->CharacterInfo() : nullptr;
    const auto owned = character ? character->GetItemByCode(row->Code) : nullptr;
    if (VxCellItemReward* cell = m_cell.get()) cell->SetData(row, 0, false);
    const VxDataManager* dm = VxDataManager::IfExists();
    const auto* group = dm ? dm->GetItemReplacementSelectDataGroup(row->Name) : nullptr;
    for (std::size_t i = 0; owned && group && grid && i < group->size(); ++i) {
        const auto& entry = (*group)[i];
        if (!entry) continue;
        engine::GameObject* obj =
            VxRowWidgets::AddClone(grid, VxCellSelectItem::TEMPLATE, "VxItemSelectWindow");
        if (!obj) break;
        VxCellSelectItem* cell = obj->GetComponent<VxCellSelectItem>();
        if (!cell) cell = obj->AddComponent<VxCellSelectItem>();
        cell->Init();
        cell->SetData(owned->m_uniqueId, dm->GetItemDataByString(entry->ItemName));
    }
    if (auto* layout = grid ? grid->GetComponent<engine::ui::Grid>() : nullptr) layout->Reposition();
}
