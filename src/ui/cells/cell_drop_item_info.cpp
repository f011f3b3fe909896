/*
 * Redraws the icon only for a row pointer other than the kept one, while the amount text is
 * rewritten on every call.
 */
#include "ui/cells/cell_drop_item_info.h"

#include "core/util/number_format.h"
#include "data/tables/item_tables.h"

void VxCellDropItemInfo::SetInfo(const VxItemData* row, double amount) {
    if (row && row != m_itemData) {
        m_itemData = row;
        if (engine::ui::Sprite* icon = m_texIcon.get()) icon->spriteName = row->IconName;
    }
    if (engine::ui::Label* count = m_labCount.get()) count->text = VxNumberFormat::ToUnitText(amount);
}
