// VxCharacterInfo: equipment and skill presets.
#include <algorithm>

#include "core/base/setting_manager.h"
#include "data/reader/data_manager.h"
#include "data/tables/slot_tables.h"
#include "model/character_info.h"

namespace {

std::shared_ptr<VxSlotPreset> FindPreset(const std::vector<std::shared_ptr<VxSlotPreset>>& presets,
                                         std::uint8_t index) {
    for (const auto& preset : presets)
        if (preset && preset->m_index == index) return preset;
    return nullptr;
}

// Empty slots count as uid 0, so asking for uid 0 would match a preset that has a free slot; pass
// the id of a real item.
bool PresetHolds(const VxSlotPreset& preset, std::uint64_t uid) {
    return std::any_of(preset.m_entries.begin(), preset.m_entries.end(),
                       [uid](const auto& entry) { return entry && entry->m_uid == uid; });
}

}  // namespace

// Rebuilds the preset with exactly slotCount entries, numbered from 0. With a slotCount of 4, a
// record of 6 slots loses its last two. A preset already known is updated in place, so holders of
// its shared pointer see the new entries.
void VxCharacterInfo::ApplyPresetRecord(std::vector<std::shared_ptr<VxSlotPreset>>& presets,
                                        const VxPresetNetInfo& record, int slotCount) {
    auto preset = FindPreset(presets, record.m_value2);
    if (!preset) {
        preset = std::make_shared<VxSlotPreset>();
        presets.push_back(preset);
    }
    // Needed for a preset just created: it lets the next record with this index find it instead of
    // adding a second one.
    preset->m_index = record.m_value2;
    preset->m_entries.clear();
    for (int i = 0; i < slotCount; ++i) {
        auto entry = std::make_shared<VxSlotEntry>();
        entry->m_slot = i;
        // A record shorter than the preset leaves the rest of its slots empty.
        if (static_cast<std::size_t>(i) < record.m_slots.size()) {
            const auto& slot = record.m_slots[static_cast<std::size_t>(i)];
            entry->m_uid = slot.m_firstId;
            entry->m_code = static_cast<std::int32_t>(slot.m_value2);
        }
        preset->m_entries.push_back(std::move(entry));
    }
}

void VxCharacterInfo::SetEquipPresetInfo(const VxPresetNetInfo& record) {
    ApplyPresetRecord(m_equipPresets, record, VxSlotPreset::EQUIP_SLOT_COUNT);
}

void VxCharacterInfo::SetSkillPresetInfo(const VxPresetNetInfo& record) {
    ApplyPresetRecord(m_skillPresets, record, VxSlotPreset::SKILL_SLOT_COUNT);
}

std::shared_ptr<VxSlotPreset> VxCharacterInfo::GetEquipPreset(std::uint8_t index) const {
    return FindPreset(m_equipPresets, index);
}

std::shared_ptr<VxSlotPreset> VxCharacterInfo::GetSkillPreset(std::uint8_t index) const {
    return FindPreset(m_skillPresets, index);
}

// The setting manager decides when there is one; the stored index is the fallback without it.
std::uint8_t VxCharacterInfo::SelectedSkillPresetIndex() const {
    if (VxSettingManager* settings = VxSettingManager::Instance())
        return static_cast<std::uint8_t>(settings->SelectedSkillSlot());
    return m_selectedSkillPreset;
}

// Not const, because it stores the index it used, which SelectedSkillPresetIndex falls back on
// when there is no setting manager.
std::shared_ptr<VxSlotPreset> VxCharacterInfo::GetSelectedSkillPreset() {
    m_selectedSkillPreset = SelectedSkillPresetIndex();
    return GetSkillPreset(m_selectedSkillPreset);
}

// Goes from slot to uid in the current preset, then from uid to item. Null covers a missing
// preset, an empty slot and a uid that is not in the item list.
VxCharacterInfo::ItemPtr VxCharacterInfo::GetEquippedItem(VxEquipSlot slot) const {
    const auto preset = GetCurrentEquipPreset();
    if (!preset) return nullptr;
    const std::uint64_t uid = preset->GetUidAt(slot);
    return uid == 0 ? nullptr : GetItemByUid(uid);
}

// Covers all equipment presets, not just the current one, so GetFreeEquipmentByTier and
// GetFreeUidsOfKind spare items kept for another preset.
bool VxCharacterInfo::IsInAnyEquipPreset(std::uint64_t uid) const {
    return std::any_of(m_equipPresets.begin(), m_equipPresets.end(),
                       [uid](const auto& preset) { return preset && PresetHolds(*preset, uid); });
}

bool VxCharacterInfo::IsInSelectedSkillPreset(std::uint64_t uid) {
    const auto preset = GetSelectedSkillPreset();
    return preset && PresetHolds(*preset, uid);
}

// Goes by the EquipSlot in the item's own data, not by the position of the entry. An entry whose
// item is not held counts as not equipped.
bool VxCharacterInfo::IsSlotEquipped(VxEquipSlot slot) const {
    const auto preset = GetCurrentEquipPreset();
    if (!preset) return false;
    for (const auto& entry : preset->m_entries) {
        if (!entry || entry->m_uid == 0) continue;
        const auto item = GetItemByUid(entry->m_uid);
        if (item && item->m_data && item->m_data->EquipSlot == slot) return true;
    }
    return false;
}

bool VxCharacterInfo::IsEquippedByName(std::string_view name) const {
    const auto preset = GetCurrentEquipPreset();
    if (!preset) return false;
    for (const auto& entry : preset->m_entries) {
        if (!entry || entry->m_uid == 0) continue;
        const auto item = GetItemByUid(entry->m_uid);
        if (item && item->m_data && item->m_data->Name == name) return true;
    }
    return false;
}

std::int32_t VxCharacterInfo::CountEquippedOptionLink(std::string_view setName) const {
    const auto preset = GetCurrentEquipPreset();
    const VxDataManager* dm = VxDataManager::Instance();
    if (!preset || !dm) return 0;
    std::int32_t count = 0;
    for (const auto& entry : preset->m_entries) {
        if (!entry || entry->m_uid == 0) continue;
        const auto item = GetItemByUid(entry->m_uid);
        if (!item) continue;
        const VxItemOptionLinkData* link = dm->GetItemOptionLinkData(item->m_code);
        if (link && link->SetName == setName) ++count;
    }
    return count;
}

// Appends to codes without clearing it, one value per preset entry. Empty or unresolved entries
// add 0, which keeps later positions aligned: if only the middle of three slots is empty, the
// result is code, 0, code. Without a preset nothing is added.
void VxCharacterInfo::GetEquippedCodes(std::vector<std::int32_t>& codes) const {
    const auto preset = GetCurrentEquipPreset();
    if (!preset) return;
    for (const auto& entry : preset->m_entries) {
        const auto item = entry && entry->m_uid != 0 ? GetItemByUid(entry->m_uid) : nullptr;
        codes.push_back(item && item->m_data ? item->m_data->Code : 0);
    }
}

std::int32_t VxCharacterInfo::GetSkillSlotLimit() const {
    const VxDataManager* dm = VxDataManager::Instance();
    const auto level = GetRecordValue(VxHunterRecordKind::HUNTER_SLOT_SKILL_LEVEL);
    // The range check comes before the narrowing cast, so a record value outside 32 bits takes the
    // default limit rather than the row of some other level.
    if (!dm || level < INT32_MIN || level > INT32_MAX) return DEFAULT_SKILL_SLOT_LIMIT;
    const VxSlotExpansionData* row = dm->GetSlotExpansionData(static_cast<std::int32_t>(level));
    return row ? row->SlotCount : DEFAULT_SKILL_SLOT_LIMIT;
}

std::int32_t VxCharacterInfo::GetFirstEmptySkillSlot() {
    const auto preset = GetSelectedSkillPreset();
    if (!preset) return -1;
    for (const auto& entry : preset->m_entries) {
        if (!entry || entry->m_uid != 0) continue;
        // ApplyPresetRecord adds entries in ascending slot order, so if the first empty one is
        // beyond the limit, the later ones are too and the search can stop. With a limit of 4 and
        // slots 0 to 3 filled, slot 4 fails the test and -1 is returned.
        return entry->m_slot < GetSkillSlotLimit() ? entry->m_slot : -1;
    }
    return -1;
}
