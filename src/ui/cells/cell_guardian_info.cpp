/*
 * Draws an owned guardian item looked up by its unique id in the player's character. Init hides
 * the selection frame, and SetSelected alone controls it afterwards.
 */
#include "ui/cells/cell_guardian_info.h"

#include "data/tables/item_tables.h"
#include "model/character_info.h"
#include "model/item_info.h"
#include "model/my.h"
#include "ui/cells/cell_look.h"
#include "ui/framework/row_widgets.h"

void VxCellGuardianInfo::Init() {
    VxRowWidgets::SetActive(&gameObject(), "spr_selected", false);
}

void VxCellGuardianInfo::SetItemID(std::uint64_t uniqueId) {
    // Stored before the lookup, so ItemID returns the requested id even when no item is found and
    // the widgets stay unchanged.
    m_uniqueId = uniqueId;
    VxMy* my = VxMy::Instance();
    const VxCharacterInfo* character = my ? my->CharacterInfo() : nullptr;
    const auto item = character ? character->GetItemByUid(uniqueId) : nullptr;
    if (!item || !item->m_data) return;
    engine::GameObject* self = &gameObject();
    VxCellLook::SetColor(self, "spr_class", VxItemData::GetTierColor(item->m_data->Tier));
    VxCellLook::SetIconTexture(self, "tex_icon", *item->m_data);
    VxRowWidgets::SetText(self, "lab_enchant", "");
}

void VxCellGuardianInfo::SetSelected(bool selected) {
    VxRowWidgets::SetActive(&gameObject(), "spr_selected", selected);
}
