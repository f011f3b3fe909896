/*
 * Shows an item's tier art and icon, with a count text that the caller formats itself. SetItemData
 * stores the row and binds the tap; the handler reads m_itemData when tapped, so it follows the
 * row set last.
 */
#include "ui/cells/cell_item_simple.h"

#include "data/tables/item_tables.h"
#include "engine/ui/label.h"
#include "ui/cells/cell_look.h"
#include "ui/framework/row_widgets.h"

void VxCellItemSimple::SetItemData(const VxItemData* row) {
    engine::GameObject* self = &gameObject();
    m_itemData = row;
    if (row) {
        VxCellLook::SetTierSprites(self, *row, "spr_tier_bg", "spr_tier_text", "tex_icon");
    } else {
        VxRowWidgets::SetSprite(self, "spr_tier_bg", VxItemData::GetTierGradationSprite(0));
        VxRowWidgets::SetSprite(self, "spr_tier_text", VxItemData::GetTierGlowSprite(0));
        VxRowWidgets::SetSprite(self, "tex_icon", "empty");
    }
    // The handler is kept outside the cell, so it holds a Ref and checks it at the tap.
    engine::Ref<VxCellItemSimple> cell(this);
    VxCellLook::SetClick(self, [cell] {
        VxCellItemSimple* c = cell.get();
        if (c && c->m_itemData) VxCellLook::OpenItemInfo(*c->m_itemData);
    });
}

void VxCellItemSimple::SetCountText(std::string text) {
    VxRowWidgets::SetText(&gameObject(), "lab_count", std::move(text));
}

void VxCellItemSimple::SetTextWidth(int width) {
    if (engine::ui::Label* label = VxRowWidgets::Label(&gameObject(), "lab_count")) label->width = width;
}
