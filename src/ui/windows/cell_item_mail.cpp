/*
 * Writes an item row and its amount into child widgets found by name at each call, so no lookup
 * has to run beforehand.
 */
#include "ui/windows/cell_item_mail.h"

#include "core/util/number_format.h"
#include "data/tables/item_tables.h"
#include "ui/framework/row_widgets.h"

void VxCellItemMail::SetData(const VxItemData& row, double amount, bool showName) {
    engine::GameObject* self = &gameObject();
    // Keeps the address of the caller's row, which therefore has to outlive its use here.
    m_data = &row;
    VxRowWidgets::SetSprite(self, "spr_tier_bg", VxItemData::GetTierGradationSprite(row.Tier));
    VxRowWidgets::SetSprite(self, "tex_icon", row.IconName);
    VxRowWidgets::SetText(self, "lab_count", VxNumberFormat::ToUnitText(amount));
    VxRowWidgets::SetText(self, "lab_name", showName ? row.Name : std::string());
}
