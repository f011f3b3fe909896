/*
 * Draws an item's tier look and its stars through two independent calls. A null row changes
 * nothing, and setting a row does not touch the stars.
 */
#include "ui/cells/cell_enchant_view_item.h"

#include "data/tables/item_tables.h"
#include "ui/cells/cell_look.h"
#include "ui/framework/row_widgets.h"

void VxCellEnchantViewItem::SetItemData(const VxItemData* row) {
    if (!row) return;
    engine::GameObject* self = &gameObject();
    VxCellLook::SetTierSprites(self, *row, "spr_tier", "spr_tier_text", "tex_icon");
    VxCellLook::SetTierInfo(self, *row, "spr_tier_color", "lab_tier_name", "lab_grade");
}

void VxCellEnchantViewItem::SetStarCount(int n) {
    VxRowWidgets::SetStars(&gameObject(), n);
}
