/*
 * Fills one item cell of a level-up view from its table row and two amounts, with the stars set by
 * a separate call.
 */
#include "ui/cells/cel_level_up_view_item.h"

#include "core/util/string_format.h"
#include "data/tables/item_tables.h"
#include "ui/cells/cell_look.h"
#include "ui/framework/row_widgets.h"

void VxCelLevelUpViewItem::SetData(const VxItemData* row, double owned, double required) {
    if (!row) return;
    engine::GameObject* self = &gameObject();
    VxCellLook::SetTierSprites(self, *row, "spr_tier", "spr_tier_text", "");
    VxCellLook::SetIconTexture(self, "tex_icon", *row);
    VxRowWidgets::SetText(self, "lab_item_name", row->Name);
    // Equal amounts count as enough: 5 of 5 is green, 4 of 5 red. The second colour code turns the
    // required amount white again.
    VxRowWidgets::SetText(
        self, "lab_item_count",
        VxStringFormat::Format(required <= owned ? "[00ff00]{0} [ffffff]/ {1}" : "[ff0000]{0} [ffffff]/ {1}",
                               owned, required));
}

void VxCelLevelUpViewItem::SetStarCount(int n) {
    VxRowWidgets::SetStars(&gameObject(), n);
}
