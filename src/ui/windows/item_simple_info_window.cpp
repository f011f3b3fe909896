#include "ui/windows/item_simple_info_window.h"

#include "core/util/util.h"
#include "data/tables/item_tables.h"
#include "ui/cells/cell_small_item.h"
#include "ui/framework/row_widgets.h"

bool VxItemSimpleInfoWindow::Init() {
    VxWindow::Init();
    VxRowWidgets::SetActive(&gameObject(), "btn_use", false);
    engine::GameObject* slot = TryFindChild("equiped_items");
    m_cell = slot ? VxUtil::GetOrAddComponent<VxCellSmallItem>(slot) : nullptr;
    if (VxCellSmallItem* cell = m_cell.get()) cell->Init();
    return true;
}

void VxItemSimpleInfoWindow::SetItemData(const VxItemData* row) {
    if (!row) return;
    m_itemData = row;
    engine::GameObject* self = &gameObject();
    VxRowWidgets::SetText(self, "lab_item_name", row->Name);
    VxRowWidgets::SetText(self, "labInfo", row->DescKey);
    if (VxCellSmallItem* cell = m_cell.get()) cell->SetItem(0, row, 0);
}
