/*
 * Fills the icon from an item name, an item code or a reward entry. The entry form forwards to the
 * name form, and both look-ups end in Draw only when a row is found, so a failed one touches
 * neither icon nor count.
 */
#include "ui/cells/cell_reward_item.h"

#include "data/reader/entries.h"
#include "data/tables/item_tables.h"
#include "ui/cells/cell_look.h"
#include "ui/framework/row_widgets.h"

void VxCellRewardItem::Draw(const VxItemData& row, std::int64_t count) {
    engine::GameObject* self = &gameObject();
    VxCellLook::SetIconTexture(self, "tex_icon", row);
    VxCellLook::SetColor(self, "spr_class", VxItemData::GetTierColor(row.Tier));
    SetItemCount(count);
}

void VxCellRewardItem::SetRewardItemData(const std::string& itemKey, std::int64_t count) {
    if (const VxItemData* row = VxCellLook::RowByName(itemKey, "VxCellRewardItem")) Draw(*row, count);
}

void VxCellRewardItem::SetRewardItemData(const VxRewardItem& entry) {
    SetRewardItemData(entry.itemName, entry.amount);
}

void VxCellRewardItem::SetRewardItemData(std::int32_t code, std::int64_t count) {
    if (const VxItemData* row = VxCellLook::RowByCode(code, "VxCellRewardItem")) Draw(*row, count);
}

// Changes only the label, so a count can be refreshed without a new look-up; 0 is written like any
// other value.
void VxCellRewardItem::SetItemCount(std::int64_t count) {
    VxRowWidgets::SetText(&gameObject(), "lab_count", std::to_string(count));
}
