/*
 * Draws a book item from its table row, with a look that depends on whether the item is owned.
 * Init comes first: it hides template parts and sets the icon material.
 */
#include "ui/windows/cell_book_item.h"

#include <string>

#include "core/util/util.h"
#include "core/util/whole_number.h"
#include "data/tables/item_tables.h"
#include "engine/present/material.h"
#include "engine/ui/sprite.h"
#include "ui/cells/cell_look.h"
#include "ui/framework/row_widgets.h"

void VxCellBookItem::Init() {
    engine::GameObject* self = &gameObject();
    for (const char* name : {"lab_level", "lab_info", "spr_lock", "spr_new", "spr_equiped"})
        VxRowWidgets::SetActive(self, name, false);
    VxCellLook::SetIconMaterial(self, "tex_icon");
}

void VxCellBookItem::SetItem(const VxItemData* row, bool showOne) {
    // Returning before m_data is set keeps the earlier row together with its look.
    if (!row) return;
    engine::GameObject* self = &gameObject();
    m_data = row;
    VxCellLook::SetColor(self, "spr_class", VxItemData::GetTierColor(row->Tier));
    VxCellLook::SetIconTexture(self, "tex_icon", *row);
    const bool owned = VxCellLook::IsOwned(row->Code);
    VxCellLook::SetSilhouette(self, "tex_icon", !owned);
    VxRowWidgets::SetActive(self, "lab_count", owned);
    // An unowned book stops here, as a silhouette with its count label hidden.
    if (!owned) return;
    // An owned book is drawn in full colour, whatever look its icon had before.
    if (auto* icon = VxUtil::FindChildComponent<engine::ui::Texture>(self, "tex_icon");
        icon && icon->material)
        icon->material->DisableKeyword(VxCellLook::GRAYSCALE_KEYWORD);
    const double amount = VxCellLook::FirstOwnedAmount(row->Code);
    std::string count = "0";
    // An amount of 0 stays "0" even with showOne; an amount of 12 reads "1" with it and "12"
    // without.
    if (amount > 0) count = showOne ? "1" : std::to_string(VxWholeNumber(amount));
    VxRowWidgets::SetText(self, "lab_count", count);
}
