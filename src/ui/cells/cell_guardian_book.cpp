/*
 * Shows a guardian by joining its table row with the item of the same id and with the player's own
 * copy of that item. Init sets the starting look and should run before SetData, which can switch
 * the level mark on but never off.
 */
#include "ui/cells/cell_guardian_book.h"

#include "data/reader/data_manager.h"
#include "data/tables/item_tables.h"
#include "data/tables/stat_tables.h"
#include "model/character_info.h"
#include "model/item_info.h"
#include "model/my.h"
#include "ui/cells/cell_look.h"
#include "ui/framework/row_widgets.h"

void VxCellGuardianBook::Init() {
    engine::GameObject* self = &gameObject();
    VxRowWidgets::SetActive(self, "spr_select", false);
    VxRowWidgets::SetActive(self, "lab_level", false);
    VxCellLook::SetIconMaterial(self, "tex_icon", MASK_MATERIAL);
}

void VxCellGuardianBook::SetData(const VxGuardianData* row) {
    m_data = row;
    if (!row) return;
    engine::GameObject* self = &gameObject();
    const VxDataManager* data = VxDataManager::Instance();
    const VxItemData* item = data ? data->GetItemData(row->id) : nullptr;
    if (!item) {
        // An empty item row stands in for the missing one, so the icon is reset instead of keeping
        // an earlier guardian's.
        VxCellLook::SetIconTexture(self, "tex_icon", VxItemData{});
        return;
    }
    VxCellLook::SetIconTexture(self, "tex_icon", *item);
    VxCellLook::SetColor(self, "spr_class", VxItemData::GetTierColor(item->Tier));
    VxMy* my = VxMy::Instance();
    const VxCharacterInfo* character = my ? my->CharacterInfo() : nullptr;
    const auto owned = character ? character->GetItemByCode(row->id) : nullptr;
    // Owning the item is not enough for the mark: a level value of 0 leaves it as it was.
    if (owned && owned->m_levelValue > 0) {
        VxRowWidgets::SetActive(self, "lab_level", true);
        VxRowWidgets::SetText(self, "lab_level", "");
    }
}

void VxCellGuardianBook::SetSelect(bool selected) {
    VxRowWidgets::SetActive(&gameObject(), "spr_select", selected);
}
