/*
 * Tracks which costume is tried on in each equipment slot and turns restore and wear clicks into
 * equip requests. Init loads the default codes and copies the worn set, SelectCategory picks the
 * slot that later calls work on, and SelectCostume changes only the local preview. Code 0 means no
 * item throughout. ClickRestore and ClickWear send requests without touching m_preview, which
 * follows the real equipment when SavePreviewCostume runs again.
 */
#include "ui/windows/costume_preview.h"

#include "data/reader/data_manager.h"
#include "data/tables/hunter_tables.h"
#include "model/character_info.h"
#include "model/item_info.h"
#include "model/my.h"
#include "model/slot_preset.h"
#include "net/client/net.h"

namespace {

VxCharacterInfo* Character() {
    VxMy* my = VxMy::IfExists();
    return my ? my->CharacterInfo() : nullptr;
}

std::int32_t CodeOf(const VxDataManager& dm, const std::string& name) {
    const VxItemData* row = name.empty() ? nullptr : dm.GetItemDataByString(name);
    return row ? row->Code : 0;
}

}  // namespace

void VxCostumePreview::Init() {
    // Slots without a default item stay 0, which ClickRestore reads as "take the item off".
    m_defaults.fill(0);
    if (const VxDataManager* dm = VxDataManager::IfExists())
        if (const VxHunterData* hunter = dm->GetHunterData(1)) {
            m_defaults[0] = CodeOf(*dm, hunter->defaultWeapon);
            m_defaults[4] = CodeOf(*dm, hunter->defaultItem4);
            m_defaults[5] = CodeOf(*dm, hunter->defaultItem5);
        }
    // NOTUSE differs from every selectable category, so the first SelectCategory call counts as a
    // change, even for COSTUME.
    m_category = VxEquipSlot::NOTUSE;
    SavePreviewCostume();
}

void VxCostumePreview::SavePreviewCostume() {
    const VxCharacterInfo* character = Character();
    const auto preset = character ? character->GetCurrentEquipPreset() : nullptr;
    // Without a character or preset the previous preview is kept, not cleared.
    if (!preset) return;
    for (std::size_t i = 0; i < SLOTS; ++i) {
        const std::uint64_t uid = preset->GetUidAt(static_cast<VxEquipSlot>(i));
        const auto item = uid == 0 ? nullptr : character->GetItemByUid(uid);
        m_preview[i] = item ? item->m_code : 0;
    }
}

VxEquipSlot VxCostumePreview::ShownCategory() const {
    return m_category == VxEquipSlot::NOTUSE ? VxEquipSlot::COSTUME : m_category;
}

// The result indexes six-entry arrays without a further check, so a value outside 0 to 5 falls
// back to 3.
std::size_t VxCostumePreview::SlotIndex() const {
    const int slot = static_cast<int>(ShownCategory());
    return slot >= 0 && static_cast<std::size_t>(slot) < SLOTS ? static_cast<std::size_t>(slot) : 3;
}

bool VxCostumePreview::SelectCategory(VxEquipSlot category) {
    if (category == VxEquipSlot::NOTUSE) category = VxEquipSlot::COSTUME;
    const int slot = static_cast<int>(category);
    if (slot < 0 || static_cast<std::size_t>(slot) >= SLOTS || category == m_category) return false;
    m_category = category;
    // Reloading the worn set drops try-ons made in the category just left; m_selected must be read
    // after it.
    SavePreviewCostume();
    m_selected = m_preview[SlotIndex()];
    return true;
}

bool VxCostumePreview::SelectCostume(std::int32_t code) {
    if (code == m_selected) return false;
    m_selected = code;
    m_preview[SlotIndex()] = code;
    return true;
}

void VxCostumePreview::UpdateRestore() {
    const std::size_t slot = SlotIndex();
    m_preview[slot] = m_defaults[slot];
    m_selected = m_defaults[slot];
}

// A slot with a default item equips the owned copy of it. A slot without one takes off what is
// worn, and if nothing is worn the costume was only tried on, so RESET leaves the work to the
// caller.
VxCostumePreview::Restore VxCostumePreview::ClickRestore() {
    const std::size_t slot = SlotIndex();
    if (m_preview[slot] == m_defaults[slot]) return Restore::NOTHING;
    VxCharacterInfo* character = Character();
    const auto preset = character ? character->GetCurrentEquipPreset() : nullptr;
    VxNet* net = VxNet::Instance();
    if (m_defaults[slot] != 0) {
        const auto owned = character ? character->GetItemByCode(m_defaults[slot]) : nullptr;
        if (!owned || !preset || !net) return Restore::NOTHING;
        m_selected = m_defaults[slot];
        net->REQ_EQUIP_ITEM(owned->m_uniqueId, preset->m_index);
        return Restore::EQUIP_DEFAULT;
    }
    const std::uint64_t worn = preset ? preset->GetUidAt(static_cast<VxEquipSlot>(slot)) : 0;
    if (worn == 0) return Restore::RESET;
    // A nonzero worn id implies that preset is set, so it can be dereferenced here.
    if (net) net->REQ_UNEQUIP_ITEM(worn, preset->m_index);
    return Restore::UNEQUIP;
}

void VxCostumePreview::ClickWear() {
    VxCharacterInfo* character = Character();
    const auto owned = character ? character->GetItemByCode(m_selected) : nullptr;
    const auto preset = character ? character->GetCurrentEquipPreset() : nullptr;
    if (!owned || !preset) return;
    if (VxNet* net = VxNet::Instance()) net->REQ_EQUIP_ITEM(owned->m_uniqueId, preset->m_index);
}

// The pointers refer to rows held by the data manager's table, so callers must not delete them.
std::vector<const VxItemData*> VxCostumePreview::Rows() const {
    std::vector<const VxItemData*> out;
    const VxDataManager* dm = VxDataManager::IfExists();
    if (!dm) return out;
    for (const auto& [code, row] : dm->ItemTables().m_itemDataTable)
        if (row && row->EquipSlot == ShownCategory()) out.push_back(row.get());
    return out;
}

bool VxCostumePreview::IsSelectedWorn() const {
    const VxCharacterInfo* character = Character();
    const auto owned = character ? character->GetItemByCode(m_selected) : nullptr;
    if (!owned || !owned->m_data) return false;
    const auto worn = character->GetEquippedItem(owned->m_data->EquipSlot);
    // Item codes are compared, not unique ids, so wearing another copy of the same item also
    // counts.
    return worn && worn->m_code == m_selected;
}
