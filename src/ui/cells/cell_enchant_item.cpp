/*
 * Draws one owned item from its live record and its table row. Init hides the optional labels and
 * marks, so it has to run before SetItem, which then turns on those that apply. The item's unique
 * id is kept so that the owner of the list can tell which item a cell stands for.
 */
#include "ui/cells/cell_enchant_item.h"

#include "core/util/string_format.h"
#include "core/util/whole_number.h"
#include "data/tables/item_tables.h"
#include "model/character_info.h"
#include "model/item_info.h"
#include "model/my.h"
#include "ui/cells/cell_look.h"
#include "ui/framework/row_widgets.h"

bool VxCellEnchantItem::Init() {
    engine::GameObject* self = &gameObject();
    for (const char* name : {"lab_info", "spr_lock", "spr_new", "spr_equiped"})
        VxRowWidgets::SetActive(self, name, false);
    VxCellLook::SetIconMaterial(self, "tex_icon");
    return true;
}

void VxCellEnchantItem::SetItem(const std::shared_ptr<VxItemInfo>& item, bool showEquipped) {
    // A null item leaves the whole cell as it was, the kept id included.
    if (!item) return;
    engine::GameObject* self = &gameObject();
    m_itemID = item->m_uniqueId;
    const int level = item->GetEnchantLevel();
    // Level 0 writes an empty text, so a reused cell loses its old level; level 3 gives "Lv.3".
    VxRowWidgets::SetText(self, "lab_level",
                          level >= 1 ? VxStringFormat::Format("Lv.{0}", level) : std::string());
    const VxItemData* row = item->m_data;
    if (!row) row = VxCellLook::RowByCode(item->m_code, "VxCellEnchantItem");
    // Only rows with a MaxCount above 1 show a count; a MaxCount of 1, or no row, hides the label.
    const bool counted = row && row->MaxCount > 1;
    VxRowWidgets::SetActive(self, "lab_count", counted);
    if (counted)
        VxRowWidgets::SetText(self, "lab_count", std::to_string(VxWholeNumber(item->GetConfirmedAmount())));
    if (row) {
        VxCellLook::SetColor(self, "spr_class", VxItemData::GetTierColor(row->Tier));
        VxCellLook::SetIconTexture(self, "tex_icon", *row);
    }
    VxCellLook::SetSilhouette(self, "tex_icon", item->m_serverMark != 1);
    VxRowWidgets::SetActive(self, "spr_lock", item->m_mark == 1);
    // Without showEquipped the equipped mark is not touched and stays as Init or an earlier call
    // left it.
    if (showEquipped) {
        VxMy* my = VxMy::Instance();
        VxCharacterInfo* character = my ? my->CharacterInfo() : nullptr;
        VxRowWidgets::SetActive(self, "spr_equiped",
                                character && character->IsInAnyEquipPreset(item->m_uniqueId));
    }
}
