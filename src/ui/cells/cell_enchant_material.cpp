/*
 * Shows how much of one enchant material the player owns against what the step costs. The cost
 * names its item by string, so SetData first finds the table row and then uses the row's code to
 * look up the owned amount.
 */
#include "ui/cells/cell_enchant_material.h"

#include <cstdint>

#include "core/util/string_format.h"
#include "core/util/whole_number.h"
#include "data/reader/entries.h"
#include "data/tables/item_tables.h"
#include "ui/cells/cell_look.h"
#include "ui/framework/row_widgets.h"

bool VxCellEnchantMaterial::Init() {
    engine::GameObject* self = &gameObject();
    for (const char* name : {"lab_enchant", "lab_level", "lab_info", "spr_new", "spr_lock", "spr_equiped"})
        VxRowWidgets::SetActive(self, name, false);
    VxRowWidgets::SetActive(self, "lab_count", true);
    return true;
}

void VxCellEnchantMaterial::SetData(const std::shared_ptr<VxItemInfo>& item, const VxMaterialCost& cost) {
    (void)item;
    engine::GameObject* self = &gameObject();
    const VxItemData* row = VxCellLook::RowByName(cost.itemName, "VxCellEnchantMaterial");
    // The label is switched on again here for a cell whose earlier material had no row. Without a
    // row the method ends, and the tier colour and icon keep their last look.
    VxRowWidgets::SetActive(self, "lab_count", row != nullptr);
    if (!row) return;
    // The same whole number feeds both the text and the colour, so the two cannot disagree: 30
    // owned for a cost of 50 reads "30 / 50" in the short colour.
    const auto owned = VxWholeNumber(VxCellLook::OwnedAmount(row->Code));
    VxRowWidgets::SetText(self, "lab_count", VxStringFormat::Format("{0} / {1}", owned, cost.amount));
    VxCellLook::SetColor(
        self, "lab_count",
        VxCellLook::HaveNeedColor(static_cast<double>(owned), static_cast<double>(cost.amount)));
    VxCellLook::SetColor(self, "spr_class", VxItemData::GetTierColor(row->Tier));
    VxRowWidgets::SetSprite(self, "tex_icon", row->IconName);
}
