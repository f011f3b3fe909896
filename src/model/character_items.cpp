// VxCharacterInfo: owned items built from the server's item, rune and currency records, and the
// queries over the item list.
#include <algorithm>

#include "core/util/util.h"
#include "data/reader/constants.h"
#include "data/reader/data_manager.h"
#include "data/tables/option_tables.h"
#include "data/tables/recipe_tables.h"
#include "data/tables/slot_tables.h"
#include "model/character_info.h"
#include "model/item_option_builder.h"

namespace {

// A null entry, or an item whose m_data is null, matches no kind. Code that gets true from here
// can therefore read item->m_data without a further check.
bool HasKind(const VxCharacterInfo::ItemPtr& item, VxItemKind kind) {
    return item && item->m_data && item->m_data->Kind == kind;
}

// Sums of server figures are taken in 64 bits and saturated, so no sum can overflow.
std::int32_t Saturate(std::int64_t sum) {
    // The clamp comes before the cast, so 3,000,000,000 becomes 2,147,483,647 rather than a
    // wrapped negative number. The explicit template argument is needed because the INT32 limits
    // have a narrower type than sum.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, INT32_MIN, INT32_MAX));
}

}  // namespace

// ---- creation and update ---------------------------------------------------------------------------

VxCharacterInfo::ItemPtr VxCharacterInfo::FindOrAddItem(std::uint64_t uniqueId) {
    // Reusing the held object lets shared pointers handed out earlier see the new values, and a
    // repeated record adds no second entry. A new item has only its id set, so the caller must
    // fill in the rest.
    if (auto item = GetItemByUid(uniqueId)) return item;
    auto item = std::make_shared<VxItemInfo>();
    item->m_uniqueId = uniqueId;
    m_items.push_back(item);
    return item;
}

void VxCharacterInfo::AddItemInfo(const VxItemNetInfo& record) {
    const VxItemNetKey& key = record.m_key;
    if (VxItemData::IsExpCode(static_cast<std::int32_t>(key.m_itemCode)))
        m_exp = static_cast<double>(key.m_amount);

    const auto item = FindOrAddItem(key.m_uniqueId);
    item->m_code = static_cast<std::int32_t>(key.m_itemCode);
    item->SetAmount(static_cast<double>(key.m_amount));
    item->m_enchantLevel = 0;
    item->m_growthCount.SetValue(key.m_growthCount);
    item->m_levelValue = key.m_level;
    item->m_kindByte = key.m_flag;
    item->m_serverMark = 1;
    item->m_growthLevel = key.m_level;

    // A reused item still carries the options of its previous record; without the clear they would
    // pile up with each update. An option for which the builder returns nothing is skipped, so
    // m_options can be shorter than the record's list.
    item->m_options.clear();
    for (const auto& option : record.m_options)
        if (auto effect = VxItemOptionBuilder::BuildEquipmentOption(option))
            item->m_options.push_back(std::move(effect));

    item->SetOwner(this);
    item->RefreshData();
}

// Takes the same steps as AddItemInfo with a different option builder. m_runeFlag is true only for
// a mark of exactly 1, and GetRuneByName matches on it later.
void VxCharacterInfo::AddRuneInfo(const VxRuneNetInfo& record) {
    const VxItemNetKey& key = record.m_key;
    const auto item = FindOrAddItem(key.m_uniqueId);
    item->m_runeFlag = record.m_mark == 1;
    item->m_code = static_cast<std::int32_t>(key.m_itemCode);
    item->SetAmount(static_cast<double>(key.m_amount));
    item->m_enchantLevel = 0;
    item->m_levelValue = key.m_level;
    item->m_kindByte = key.m_flag;
    item->m_serverMark = 1;
    item->m_growthLevel = key.m_level;
    item->m_mark = record.m_value;

    item->m_options.clear();
    for (const auto& option : record.m_options)
        if (auto effect = VxItemOptionBuilder::BuildRuneOption(option))
            item->m_options.push_back(std::move(effect));

    item->SetOwner(this);
    item->RefreshData();
}

void VxCharacterInfo::SetItemAmount(const VxItemNetKey& key, double amount) {
    if (VxItemData::IsExpCode(static_cast<std::int32_t>(key.m_itemCode)))
        m_exp = static_cast<double>(key.m_amount);

    const auto item = FindOrAddItem(key.m_uniqueId);
    item->m_code = static_cast<std::int32_t>(key.m_itemCode);
    // A positive amount wins; zero or a negative one selects the key's own figure. With a key
    // amount of 7, passing 12 stores 12 and passing 0 stores 7, so zero is stored only if the key
    // itself holds zero.
    item->SetAmount(amount > 0.0 ? amount : static_cast<double>(key.m_amount));
    item->m_enchantLevel = key.m_level;
    item->m_kindByte = key.m_flag;
    item->m_growthCount.SetValue(key.m_growthCount);
    item->m_serverMark = 1;
    item->m_levelValue = key.m_growthCount;
    item->m_rollValue = 0;
    item->m_growthLevel = 0;
    item->m_mark = 0;
    item->m_options.clear();
    item->SetOwner(this);
    item->RefreshData();
}

void VxCharacterInfo::RemoveItem(std::uint64_t uniqueId) {
    std::erase_if(m_items, [&](const ItemPtr& item) {
        if (!item || item->m_uniqueId != uniqueId) return false;
        // Other holders of the shared pointer can keep the item alive after it leaves the list, so
        // its pointer back to this character is cut. An owner that is already another character is
        // left alone.
        if (item->m_owner == this) item->m_owner = nullptr;
        return true;
    });
}

// Appends the item as given: no owner is set and its id is not compared with those already held.
// If an id is added twice, GetItemByUid keeps finding the earlier entry.
void VxCharacterInfo::AddItem(ItemPtr item) {
    if (item) m_items.push_back(std::move(item));
}

// ---- queries -----------------------------------------------------------------------------------------

VxCharacterInfo::ItemPtr VxCharacterInfo::GetItemByUid(std::uint64_t uniqueId) const {
    for (const auto& item : m_items)
        if (item && item->m_uniqueId == uniqueId) return item;
    return nullptr;
}

VxCharacterInfo::ItemList VxCharacterInfo::GetItemsByKind(VxItemKind kind) const {
    ItemList result;
    for (const auto& item : m_items)
        if (HasKind(item, kind)) result.push_back(item);
    SortByTierDesc(result);
    return result;
}

VxCharacterInfo::ItemList VxCharacterInfo::GetItemsBySubKind(VxItemSubKind subKind) const {
    ItemList result;
    for (const auto& item : m_items)
        if (item && item->m_data && item->m_data->SubKind == subKind) result.push_back(item);
    SortByTierDesc(result);
    return result;
}

VxCharacterInfo::ItemList VxCharacterInfo::GetItemsByEquipSlot(VxEquipSlot slot) const {
    ItemList result;
    for (const auto& item : m_items)
        if (item && item->m_data && item->m_data->EquipSlot == slot) result.push_back(item);
    return result;
}

// GetItemsByEquipSlot does not sort, so this is the earliest match in list order, not the best by
// tier or score. Zero means that no item fits.
std::uint64_t VxCharacterInfo::GetFirstUidOfSlot(VxEquipSlot slot) const {
    const auto items = GetItemsByEquipSlot(slot);
    return items.empty() ? 0 : items.front()->m_uniqueId;
}

// Relies on GetItemsByKind sorting by tier: of several runes with the same name and flag, the one
// with the highest tier is returned.
VxCharacterInfo::ItemPtr VxCharacterInfo::GetRuneByName(std::string_view name, bool runeFlag) const {
    for (const auto& item : GetItemsByKind(VxItemKind::RUNE))
        if (item->m_data->Name == name && item->m_runeFlag == runeFlag) return item;
    return nullptr;
}

// Counts list entries, not amounts, so one stack of 50 adds 1.
std::int32_t VxCharacterInfo::CountItemsOfKind(VxItemKind kind) const {
    return static_cast<std::int32_t>(std::count_if(
        m_items.begin(), m_items.end(), [kind](const ItemPtr& item) { return HasKind(item, kind); }));
}

std::int32_t VxCharacterInfo::SumGrowthLevelOfKind(VxItemKind kind) const {
    std::int64_t sum = 0;
    for (const auto& item : m_items)
        if (HasKind(item, kind)) sum += item->m_growthLevel;
    return Saturate(sum);
}

std::int32_t VxCharacterInfo::SumGrowthCountOfKind(VxItemKind kind) const {
    std::int64_t sum = 0;
    for (const auto& item : m_items)
        if (HasKind(item, kind)) sum += item->m_growthCount.GetValue();
    return Saturate(sum);
}

std::int32_t VxCharacterInfo::GetItemGrowthLevel(std::uint64_t uniqueId) const {
    const auto item = GetItemByUid(uniqueId);
    return item ? item->m_growthLevel : 0;
}

// The strict comparison starting at 0 means that items scoring 0 or less are never proposed, and
// that the earliest wins a tie: scores 40, 55, 55 pick the second item. Null is returned both when
// nothing qualifies and when the pick is already worn.
VxCharacterInfo::ItemPtr VxCharacterInfo::GetBetterItemForSlot(VxEquipSlot slot) const {
    ItemPtr best;
    std::int32_t bestScore = 0;
    for (const auto& item : GetItemsByEquipSlot(slot)) {
        if (item->m_data->Score > bestScore) {
            bestScore = item->m_data->Score;
            best = item;
        }
    }
    if (best && best == GetEquippedItem(slot)) return nullptr;
    return best;
}

// The first empty name ends the material list, so later entries are not looked at, and a recipe
// without any named material counts as craftable. A null recipe does not.
bool VxCharacterInfo::IsRecipeCraftable(const VxItemRecipeData* recipe) const {
    if (!recipe) return false;
    for (const auto& material : recipe->Materials) {
        if (material.itemName.empty()) break;
        const auto item = GetItemByName(material.itemName);
        if (!item) return false;
        if (item->GetConfirmedAmount() < static_cast<double>(material.amount)) return false;
    }
    return true;
}

bool VxCharacterInfo::CanCraftFromKind(VxItemKind kind) const {
    const VxDataManager* dm = VxDataManager::Instance();
    if (!dm) return false;
    for (const auto& item : m_items) {
        if (!HasKind(item, kind) || item->m_data->Tier > 5) continue;
        if (IsRecipeCraftable(dm->GetItemRecipeDataByMaterial(item->m_data->Name))) return true;
    }
    return false;
}

// tiers is indexed by tier number, and tiers beyond its end are refused: with {false, true, true},
// tiers 1 and 2 pass while 0 and 3 do not. Items with m_mark 1, or held in an equipment preset,
// are not free.
VxCharacterInfo::ItemList VxCharacterInfo::GetFreeEquipmentByTier(std::span<const bool> tiers) const {
    ItemList result;
    for (const auto& item : m_items) {
        if (!item || !item->m_data) continue;
        const VxItemKind kind = item->m_data->Kind;
        if (kind != VxItemKind::WEAPON && kind != VxItemKind::WEAR && kind != VxItemKind::ACCESSORY) continue;
        if (item->m_mark == 1 || IsInAnyEquipPreset(item->m_uniqueId)) continue;
        const std::int32_t tier = item->m_data->Tier;
        if (tier < 0 || static_cast<std::size_t>(tier) >= tiers.size() ||
            !tiers[static_cast<std::size_t>(tier)])
            continue;
        result.push_back(item);
    }
    SortByTierDesc(result);
    return result;
}

std::vector<std::uint64_t> VxCharacterInfo::GetFreeUidsOfKind(VxItemKind kind) const {
    std::vector<std::uint64_t> uids;
    // AddItemInfo, AddRuneInfo and SetItemAmount set m_serverMark to 1, so an item they have
    // filled is left out for as long as that mark stands.
    for (const auto& item : m_items)
        if (HasKind(item, kind) && !IsInAnyEquipPreset(item->m_uniqueId) && item->m_serverMark == 0)
            uids.push_back(item->m_uniqueId);
    return uids;
}

bool VxCharacterInfo::HasCollectionItems(const VxItemCollectionData& collection) const {
    // The row keeps its five name columns, empty ones included; an empty column names no item.
    for (const auto& name : collection.ItemNames)
        if (!name.empty() && !GetItemByName(name)) return false;
    return true;
}

std::vector<const VxOptionData*> VxCharacterInfo::GetCompletedCollectionOptions() const {
    std::vector<const VxOptionData*> options;
    const VxDataManager* dm = VxDataManager::Instance();
    if (!dm) return options;
    for (const auto& [id, collection] : dm->SlotTables().m_itemCollectionTable) {
        if (!collection || !HasCollectionItems(*collection)) continue;
        if (const VxOptionData* option = dm->GetOptionData(collection->Number9)) options.push_back(option);
    }
    return options;
}

// Adds only the first value of a completed collection's option, grouped by KindName: two options
// of the same KindName with values 1.5 and 2 give 3.5.
std::map<std::string, double> VxCharacterInfo::GetCollectionOptionSums(VxItemKind kind) const {
    std::map<std::string, double> sums;
    const VxDataManager* dm = VxDataManager::Instance();
    if (!dm) return sums;
    for (const auto& [id, collection] : dm->SlotTables().m_itemCollectionTable) {
        if (!collection || collection->Kind != kind || !HasCollectionItems(*collection)) continue;
        const VxOptionData* option = dm->GetOptionData(collection->Number9);
        if (option && !option->Values.empty()) sums[option->KindName] += option->Values.front();
    }
    return sums;
}

// Looks at one column across the mount rows. A row too short for slotIndex is skipped, and a
// negative index returns 0 before the cast could turn it into a huge one.
std::int32_t VxCharacterInfo::CountMountedOfSlot(std::int32_t slotIndex) const {
    const VxDataManager* dm = VxDataManager::Instance();
    if (!dm || slotIndex < 0) return 0;
    std::int32_t count = 0;
    for (const auto& [mountId, codes] : dm->SlotTables().m_mountItemTable) {
        if (static_cast<std::size_t>(slotIndex) >= codes.size()) continue;
        if (HasItemCode(codes[static_cast<std::size_t>(slotIndex)])) ++count;
    }
    return count;
}

// The comparison dereferences both pointers, so the list must hold no null entries; the queries
// above filter them out first. Stable sorting keeps list order within a tier: tiers 2, 5, 2 become
// 5, then the first 2, then the second.
void VxCharacterInfo::SortByTierDesc(ItemList& items) {
    std::stable_sort(items.begin(), items.end(),
                     [](const ItemPtr& a, const ItemPtr& b) { return a->GetTier() > b->GetTier(); });
}
