/*
 * Shows one material cost by resolving the item name to its row and comparing the player's amount
 * with the needed one. Init prepares the icon's material, and SetData can then be called again for
 * another cost.
 */
#include "ui/cells/cell_new_enchant_material.h"

#include <cstdint>

#include "core/util/string_format.h"
#include "core/util/whole_number.h"
#include "data/reader/entries.h"
#include "data/tables/item_tables.h"
#include "ui/cells/cell_look.h"
#include "ui/framework/row_widgets.h"

bool VxCellNewEnchantMaterial::Init() {
    VxCellLook::SetIconMaterial(&gameObject(), "tex_icon", VxCellLook::SKILL_ICON_MATERIAL);
    return true;
}

void VxCellNewEnchantMaterial::SetData(const VxMaterialCost& entry) {
    engine::GameObject* self = &gameObject();
    const VxItemData* row = VxCellLook::RowByName(entry.itemName, "VxCellNewEnchantMaterial");
    // Switched both ways, so a cell reused after a missing row shows its count again. With no row,
    // the icon and tint keep their previous look.
    VxRowWidgets::SetActive(self, "lab_count", row != nullptr);
    if (!row) return;
    VxCellLook::SetIconTexture(self, "tex_icon", *row);
    VxCellLook::SetColor(self, "spr_tear", VxItemData::GetTierColor(row->Tier));
    const auto have = VxWholeNumber(VxCellLook::OwnedAmount(row->Code));
    VxCellLook::SetColor(
        self, "lab_count",
        VxCellLook::HaveNeedColor(static_cast<double>(have), static_cast<double>(entry.amount)));
    // Owning 3 of a needed 5 reads "3 / 5".
    VxRowWidgets::SetText(self, "lab_count", VxStringFormat::Format("{0} / {1}", have, entry.amount));
}
