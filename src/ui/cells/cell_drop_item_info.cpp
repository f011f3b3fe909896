#include "ui/cells/cell_drop_item_info.h"

#include "app/util/number_format.h"
#include "data/tables/item_tables.h"
#include "ui/framework/row_widgets.h"

void VxCellDropItemInfo::SetInfo(const VxItemData* row, double amount) {
    if (!row) return;
    engine::GameObject* self = &gameObject();
    if (m_itemData != row) {
        m_itemData = row;
        VxRowWidgets::SetSprite(self, "tex_icon", row->IconName);
    }
    VxRowWidgets::SetText(self, "lab_count", VxNumberFormat::ToUnitText(amount));
}
