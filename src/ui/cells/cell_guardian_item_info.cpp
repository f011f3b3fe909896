/*
 * Draws one item of a guardian: a nested small cell, the tier-coloured name and a line with stat
 * text and enchant value. Init prepares the nested cell and should run before SetData, which hands
 * it the item. EnchantValue does the table lookup for that line and, being static, can also be
 * called without a cell.
 */
#include "ui/cells/cell_guardian_item_info.h"

#include <string>

#include "core/util/string_format.h"
#include "data/reader/data_manager.h"
#include "data/tables/item_tables.h"
#include "data/tables/slot_tables.h"
#include "model/character_info.h"
#include "model/item_info.h"
#include "model/my.h"
#include "ui/cells/cell_look.h"
#include "ui/cells/cell_small_item.h"
#include "ui/framework/row_widgets.h"

void VxCellGuardianItemInfo::Init() {
    engine::GameObject* self = &gameObject();
    if (engine::GameObject* small = VxRowWidgets::Find(self, "cell_item_small"))
        if (auto* cell = small->GetComponent<VxCellSmallItem>()) cell->Init();
    // The equip button has no action of its own here.
    VxCellLook::SetClick(VxRowWidgets::Find(self, "btn_equip"), [] {});
}

std::int64_t VxCellGuardianItemInfo::EnchantValue(std::uint64_t guardianUid, const VxItemInfo& item) {
    VxMy* my = VxMy::Instance();
    const VxCharacterInfo* character = my ? my->CharacterInfo() : nullptr;
    const auto guardian = character ? character->GetItemByUid(guardianUid) : nullptr;
    const VxDataManager* data = VxDataManager::Instance();
    // Both items need their table rows, since the lookup below goes by name. Any missing part
    // gives 0, the same result as having no enchant row.
    if (!guardian || !guardian->m_data || !item.m_data || !data) return 0;
    // All three keys must match: the guardian's item name, the item's name and its level value. A
    // renamed item or a level without a row therefore yields 0.
    const VxGuardianEnchantData* enchant =
        data->GetGuardianEnchantData(guardian->m_data->Name, item.m_data->Name, item.m_levelValue);
    return enchant ? enchant->Number4 : 0;
}

void VxCellGuardianItemInfo::SetData(std::uint64_t guardianUid, const std::shared_ptr<VxItemInfo>& item,
                                     const VxGuardianItemData* row) {
    if (!item) return;
    engine::GameObject* self = &gameObject();
    if (engine::GameObject* small = VxRowWidgets::Find(self, "cell_item_small"))
        if (auto* cell = small->GetComponent<VxCellSmallItem>()) cell->SetItem(item, false);
    // An item without a table row keeps the name and colour shown before, while the info line
    // below is still rewritten, with a value of 0.
    if (item->m_data) {
        VxRowWidgets::SetText(self, "lab_item_name", item->m_data->Name);
        VxCellLook::SetColor(self, "lab_item_name", VxItemData::GetTierColor(item->m_data->Tier));
    }
    // A null guardian item row is allowed and counts as stat kind UNKNOWN; the enchant value does
    // not depend on that row.
    VxRowWidgets::SetText(self, "lab_item_info",
                          VxStringFormat::Format(INFO_FORMAT,
                                                 VxGuardianEnchantData::GetStatText(
                                                     row ? row->StatKind : VxGuardianStatKind::UNKNOWN),
                                                 EnchantValue(guardianUid, *item)));
}
