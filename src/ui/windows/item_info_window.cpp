#include "ui/windows/item_info_window.h"

#include "core/util/util.h"
#include "data/lang/lang_mgr.h"
#include "data/tables/item_tables.h"
#include "ui/cells/cell_item_reward.h"
#include "ui/framework/row_widgets.h"

bool VxItemInfoWindow::Init() {
    VxWindow::Init();
    engine::GameObject* slot = TryFindChild("equiped_items");
    m_cell = slot ? VxUtil::GetOrAddComponent<VxCellItemReward>(slot) : nullptr;
    if (VxCellItemReward* cell = m_cell.get()) cell->Init();
    return true;
}

void VxItemInfoWindow::SetItemData(const VxItemData* row) {
    if (!row) return;
    m_itemData = row;
    engine::GameObject* self = &gameObject();
    VxLangMgr* lang = VxLangMgr::Instance();
    VxRowWidgets::SetText(self, "lab_item_name", lang ? lang->GetItemText(row->Code) : std::string());
    VxRowWidgets::SetText(self, "labInfo", lang ? lang->GetItemDescText(row->DescKey) : std::string());
    if (VxCellItemReward* cell = m_cell.get()) cell->SetData(row, 0, false);
}
