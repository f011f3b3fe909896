/*
 * Prepares an owned item's texts once in SetData and copies them to a recycled cell in UpdateData.
 * The marks and the silhouette are worked out at draw time instead, from the item the row shares,
 * so they follow its state at each redraw.
 */
#include "ui/cells/small_item_cell.h"

#include "core/util/string_format.h"
#include "core/util/whole_number.h"
#include "data/tables/item_tables.h"
#include "model/character_info.h"
#include "model/item_info.h"
#include "model/my.h"
#include "ui/cells/cell_look.h"
#include "ui/framework/row_widgets.h"

void VxSmallItemCellData::SetData(const std::shared_ptr<VxItemInfo>& owned, bool checkEquip) {
    item = owned;
    checkEquipped = checkEquip;
    // The early returns leave the remaining fields untouched, so the defaults hold only on a
    // record that was not filled before.
    if (!owned) return;
    // A roll value below 1 gives no level text.
    levelText =
        owned->m_rollValue < 1 ? std::string() : VxStringFormat::Format("Lv.{0}", owned->GetEnchantLevel());
    if (owned->m_growthLevel > 0) enchantText = VxStringFormat::Format("+{0}", owned->m_growthLevel);
    const VxItemData* row = owned->m_data;
    if (!row) return;
    // Only stackable items carry a count; others get an empty text.
    countText = VxCellLook::IsStackable(*row) ? std::to_string(VxWholeNumber(owned->GetConfirmedAmount()))
                                              : std::string();
    tierColor = VxItemData::GetTierColor(row->Tier);
}

void VxSmallItemCell::Awake() {
    engine::GameObject* self = &gameObject();
    VxRowWidgets::SetActive(self, "lab_count", true);
    for (const char* name : {"lab_info", "spr_new", "spr_lock", "spr_equiped"})
        VxRowWidgets::SetActive(self, name, false);
    VxCellLook::SetIconMaterial(self, "tex_icon");
}

void VxSmallItemCell::UpdateData(engine::ui::RowData& data) {
    auto* row = dynamic_cast<VxSmallItemCellData*>(&data);
    if (!row) return;
    engine::GameObject* self = &gameObject();
    VxRowWidgets::SetText(self, "lab_level", row->levelText);
    VxRowWidgets::SetActive(self, "lab_enchant", false);
    VxRowWidgets::SetText(self, "lab_count", row->countText);
    VxCellLook::SetColor(self, "spr_tear", row->tierColor);
    const VxItemInfo* item = row->item.get();
    // Without an item both ids become 0, so ItemId and ItemIdx never report the previous row's
    // item.
    m_itemID = item ? item->m_uniqueId : 0;
    m_itemIdx = item ? item->m_code : 0;
    if (!item || !item->m_data) {
        // Called for its log entry; the result is not used.
        if (item) VxCellLook::RowByCode(item->m_code, "VxSmallItemCell");
        VxRowWidgets::SetActive(self, "spr_lock", false);
        VxRowWidgets::SetActive(self, "spr_equiped", false);
        return;
    }
    VxCellLook::SetIconTexture(self, "tex_icon", *item->m_data);
    const VxItemKind kind = item->GetKind();
    const bool equipment =
        kind == VxItemKind::WEAPON || kind == VxItemKind::WEAR || kind == VxItemKind::ACCESSORY;
    // Set for every kind, so a cell that showed a silhouette is reset when reused. Only a weapon,
    // wear or accessory whose server mark is not 1 gets one.
    VxCellLook::SetSilhouette(self, "tex_icon", equipment && item->m_serverMark != 1);
    VxRowWidgets::SetActive(self, "spr_lock", item->m_mark == 1);
    VxMy* my = VxMy::Instance();
    VxCharacterInfo* character = my ? my->CharacterInfo() : nullptr;
    // A missing player or character hides the mark, as does a row that did not ask for the check.
    VxRowWidgets::SetActive(
        self, "spr_equiped",
        row->checkEquipped && character && character->IsInAnyEquipPreset(item->m_uniqueId));
}
