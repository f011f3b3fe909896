/*
 * Shows a costume's state by comparing its table row with the player's character: the inventory
 * gives the lock, the equipment slot the worn mark.
 */
#include "ui/windows/cell_costume_item.h"

#include "data/tables/item_tables.h"
#include "model/character_info.h"
#include "model/item_info.h"
#include "model/my.h"
#include "ui/framework/row_widgets.h"

void VxCellCostumeItem::SetData(const VxItemData* row, bool selected) {
    m_itemData = row;
    engine::GameObject* self = &gameObject();
    if (!row) return;
    VxMy* my = VxMy::IfExists();
    const VxCharacterInfo* character = my ? my->CharacterInfo() : nullptr;
    // Without a character both lookups are null, so the costume shows as locked and not worn.
    const auto owned = character ? character->GetItemByCode(row->Code) : nullptr;
    const auto worn = character ? character->GetEquippedItem(row->EquipSlot) : nullptr;
    VxRowWidgets::SetSprite(self, "tex_icon", row->IconName);
    VxRowWidgets::SetActive(self, "spr_lock", !owned);
    // The slot may hold another item, so the codes are compared too.
    VxRowWidgets::SetActive(self, "spr_equip", worn && worn->m_code == row->Code);
    VxRowWidgets::SetActive(self, "spr_select", selected);
}
