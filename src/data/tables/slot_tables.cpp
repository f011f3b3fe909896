/*
 * Loads the slot expansion, item collection, mount item and recommended quest tables, and answers
 * queries on them and on the slot and guardian holdings. Each reader fills a row through its
 * layout, reshapes it where needed and files it in a list or a keyed table. Some rows pass through
 * a temporary struct because their key is not part of the stored data. Queries return pointers
 * that the holdings still own, and signal a miss with null, or with 0 where they return a number.
 * The manager's methods at the end pass calls on to the single VxSlotTables object.
 */
#include "data/tables/slot_tables.h"

#include <algorithm>
#include <utility>

#include "data/reader/data_manager.h"
#include "data/tables/row_columns.h"

using W = VxTypeWord;

std::string VxGuardianEnchantData::GetStatText(VxGuardianStatKind) {
    return {};
}

// ---- layouts ------------------------------------------------------------------------------------

const VxLayout<VxSlotExpansionData>& VxSlotExpansionData::Layout() {
    using R = VxSlotExpansionData;
    // Serves both the expansion and the preset table, so a column change here affects both. The
    // last two columns fill the item name and amount inside the nested Price.
    static const VxLayout<VxSlotExpansionData> layout{
        vxcol::I32<&R::Code>("id"),
        vxcol::Enum<&R::Kind>("kind"),
        vxcol::I32<&R::LevelLimit>("level_limit"),
        vxcol::I32<&R::SlotLevel>("slot_level"),
        vxcol::I32<&R::SlotCount>("slot_count"),
        vxrow::In<&R::Price, &VxCostItem::itemName>("price_item"),
        vxrow::InNumber<W::I32, &R::Price, &VxCostItem::amount>("price_amount"),
    };
    return layout;
}

namespace {
// Appends one item name to the nested data. Blank cells are not filtered, so the five item columns
// add five entries in column order.
void ReadCollectionItem(VxRowCursor& c, VxItemCollectionRow& r) {
    r.data.ItemNames.push_back(VxRowReads::Str(c));
}
}  // namespace

const VxLayout<VxItemCollectionRow>& VxItemCollectionRow::Layout() {
    using R = VxItemCollectionRow;
    using D = VxItemCollectionData;
    // The id goes to the row wrapper and the remaining columns into its data member, which the
    // reader later moves out as the stored record.
    static const VxLayout<VxItemCollectionRow> layout{
        vxcol::I32<&R::id>("id"),
        vxrow::In<&R::data, &D::Name>("name"),
        vxrow::In<&R::data, &D::Kind>("kind"),
        vxcol::Custom<R, &ReadCollectionItem>("item_1", W::STR),
        vxcol::Custom<R, &ReadCollectionItem>("item_2", W::STR),
        vxcol::Custom<R, &ReadCollectionItem>("item_3", W::STR),
        vxcol::Custom<R, &ReadCollectionItem>("item_4", W::STR),
        vxcol::Custom<R, &ReadCollectionItem>("item_5", W::STR),
        vxrow::InNumber<W::I32, &R::data, &D::Number9>("number_9"),
    };
    return layout;
}

const VxLayout<VxMountItemRow>& VxMountItemRow::Layout() {
    using R = VxMountItemRow;
    static const VxLayout<VxMountItemRow> layout{
        vxcol::I32<&R::key>("key"),
        vxcol::I32<&R::weaponCode>("weapon_code"),
        vxcol::I32<&R::accessoryCode>("accessory_code"),
    };
    return layout;
}

const VxLayout<VxRecommendQuestData>& VxRecommendQuestData::Layout() {
    using R = VxRecommendQuestData;
    // The four name and amount pairs all feed the one Rewards list. Keep each amount directly
    // behind its name; ReadRecommandQuestRow later drops the pairs that grant nothing.
    static const VxLayout<VxRecommendQuestData> layout{
        vxcol::I32<&R::Code>("id"),
        vxcol::Enum<&R::Kind>("kind"),
        vxcol::Str<&R::Text3>("text_3"),
        vxcol::I32<&R::TargetCount>("target_count"),
        vxcol::Str<&R::Text5>("text_5"),
        vxcol::I32<&R::Number6>("number_6"),
        vxcol::EntryName<&R::Rewards>("reward_1"),
        vxcol::EntryAmount<&R::Rewards>("reward_1_amount"),
        vxcol::EntryName<&R::Rewards>("reward_2"),
        vxcol::EntryAmount<&R::Rewards>("reward_2_amount"),
        vxcol::EntryName<&R::Rewards>("reward_3"),
        vxcol::EntryAmount<&R::Rewards>("reward_3_amount"),
        vxcol::EntryName<&R::Rewards>("reward_4"),
        vxcol::EntryAmount<&R::Rewards>("reward_4_amount"),
    };
    return layout;
}

// ---- row readers --------------------------------------------------------------------------------

void VxSlotTables::ReadSlotExpansionRow(VxDataManager& dm) {
    auto row = VxNewRecord<VxSlotExpansionData>(dm);
    VxSlotExpansionData::Layout().Read(dm, *row);
    // Rows are appended with no check for a repeated slot level; FirstOfLevel settles such a case
    // in favour of the earlier row.
    m_slotExpansionList.push_back(std::move(row));
}

void VxSlotTables::ReadSlotExpansionPresetRow(VxDataManager& dm) {
    auto row = VxNewRecord<VxSlotExpansionData>(dm);
    VxSlotExpansionData::Layout().Read(dm, *row);
    // Kept in a list of its own, because preset rows use the same SlotLevel field and would
    // otherwise be mixed up with the normal expansions in a search by level.
    m_slotExpansionPresetList.push_back(std::move(row));
}

void VxSlotTables::ReadItemCollectionRow(VxDataManager& dm) {
    VxItemCollectionRow row;
    VxItemCollectionRow::Layout().Read(dm, row);
    // Only the data member is moved from, so row.id is still valid as the key below.
    auto data = VxNewRecord<VxItemCollectionData>(dm, std::move(row.data));
    vxrow::AddUnique(m_itemCollectionTable, row.id, data, "collection id");
    // Files the same shared record a second time under its kind, creating the group when the first
    // row of that kind arrives. GetCollectionCountByType relies on this, so both holdings must be
    // filled together.
    vxrow::AddUnique(m_itemCollectionGroupTable.GetOrAdd(data->Kind).Rows, row.id, data, "collection id");
}

void VxSlotTables::ReadItemMountItemRow(VxDataManager& dm) {
    VxMountItemRow row;
    VxMountItemRow::Layout().Read(dm, row);
    // The order in this vector is a contract with GetMountItemIndex: position 0 is the weapon code
    // and position 1 the accessory code.
    vxrow::AddUnique(m_mountItemTable, row.key, std::vector<std::int32_t>{row.weaponCode, row.accessoryCode},
                     "mount row key");
}

void VxSlotTables::ReadRecommandQuestRow(VxDataManager& dm) {
    auto row = VxNewRecord<VxRecommendQuestData>(dm);
    VxRecommendQuestData::Layout().Read(dm, *row);
    auto& rewards = row->Rewards;
    // Drops rewards whose amount is zero or negative and keeps the rest in order. Amounts 5, 0, 3,
    // 0 leave two entries, 5 and 3, so an index into Rewards need not match the reward column
    // number: the second entry here came from reward_3.
    rewards.erase(
        std::remove_if(rewards.begin(), rewards.end(), [](const VxRewardItem& r) { return r.amount <= 0; }),
        rewards.end());
    // The key is copied out first because the order in which call arguments are evaluated is
    // unspecified, and row may no longer point to the record once it is moved.
    const std::int32_t code = row->Code;
    vxrow::AddUnique(m_recommendQuestTable, code, std::move(row), "referral quest id");
}

// ---- queries ------------------------------------------------------------------------------------

namespace {
// Linear search for an exact level; it does not fall back to the nearest one. With levels 1, 2 and
// 4 loaded, asking for 3 gives null.
const VxSlotExpansionData* FirstOfLevel(const std::vector<std::shared_ptr<VxSlotExpansionData>>& list,
                                        std::int32_t slotLevel) {
    for (const auto& row : list)
        if (row->SlotLevel == slotLevel) return row.get();
    return nullptr;
}
}  // namespace

const VxSlotExpansionData* VxSlotTables::GetSlotExpansionData(std::int32_t slotLevel) const {
    return FirstOfLevel(m_slotExpansionList, slotLevel);
}

const VxSlotExpansionData* VxSlotTables::GetSlotExpansionPresetData(std::int32_t slotLevel) const {
    return FirstOfLevel(m_slotExpansionPresetList, slotLevel);
}

std::int32_t VxSlotTables::GetSloptMaxCount(VxSlotKind kind) const {
    const auto* data = m_slotDataTable.Find(kind);
    // Counts the price entries, not the steps, so the two lists of a kind may differ in length
    // without affecting this result. A kind that has no data counts as 0.
    return data ? static_cast<std::int32_t>((*data)->Prices.size()) : 0;
}

const VxSlotStepData* VxSlotTables::GetSlotData(VxSlotKind kind, std::int32_t index) const {
    const auto* data = m_slotDataTable.Find(kind);
    if (!data) return nullptr;
    // Compares the Index stored in each step, not its place in the vector, so the steps need be
    // neither sorted nor contiguous.
    for (const auto& step : (*data)->Steps)
        if (step.Index == index) return &step;
    return nullptr;
}

const VxSlotPriceData* VxSlotTables::GetSlotPriceData(VxSlotKind kind, std::int32_t index) const {
    const auto* data = m_slotDataTable.Find(kind);
    if (!data) return nullptr;
    // Matches on the stored Index as well. With prices indexed 1, 2 and 3, GetSloptMaxCount gives
    // 3, index 3 finds the last entry and index 0 finds nothing; do not assume that the count
    // bounds a zero-based loop.
    for (const auto& price : (*data)->Prices)
        if (price.Index == index) return &price;
    return nullptr;
}

const VxItemCollectionData* VxSlotTables::GetItemCollectionData(const std::string& itemName) const {
    // Searches every name of every collection until one matches exactly, so the cost grows with
    // the whole table. If an item belongs to several collections, only the first one reached is
    // returned.
    for (const auto& [id, collection] : m_itemCollectionTable)
        for (const auto& name : collection->ItemNames)
            if (name == itemName) return collection.get();
    return nullptr;
}

std::int32_t VxSlotTables::GetCollectionCountByType(VxItemKind kind) const {
    // Find does not create a group, so asking about a kind without collections leaves the table
    // unchanged and gives 0.
    const auto* group = m_itemCollectionGroupTable.Find(kind);
    return group ? static_cast<std::int32_t>(group->Rows.size()) : 0;
}

std::int32_t VxSlotTables::GetMountItemIndex(std::int32_t key, std::int32_t position) const {
    const auto* codes = m_mountItemTable.Find(key);
    // An unknown key and a position outside the vector both give 0, which a caller cannot tell
    // apart from a stored code of 0. For a row with codes 12 and 30, position 1 gives 30 and
    // position 2 gives 0.
    if (!codes || position < 0 || position >= static_cast<std::int32_t>(codes->size())) return 0;
    return (*codes)[static_cast<std::size_t>(position)];
}

std::int32_t VxSlotTables::GetMountItemMaxCount() const {
    // This is the number of mount rows, not of codes; each row holds two codes.
    return static_cast<std::int32_t>(m_mountItemTable.size());
}

const VxRecommendQuestData* VxSlotTables::GetRecommendQuestData(std::int32_t questId) const {
    const auto* row = m_recommendQuestTable.Find(questId);
    // Find yields a pointer to the stored shared pointer, hence the second step to reach the
    // record. The caller gets no share in its ownership.
    return row ? row->get() : nullptr;
}

const VxGuardianItemData* VxSlotTables::GetGuardianItemData(const std::string& name) const {
    const auto* row = m_guardianItemTable.Find(name);
    return row ? row->get() : nullptr;
}

const VxGuardianItemLinkData* VxSlotTables::GetGuardianItemLinkData(const std::string& name) const {
    const auto* row = m_guardianItemLinkTable.Find(name);
    return row ? row->get() : nullptr;
}

const VxGuardianEnchantGroup* VxSlotTables::GetGuardianEnchantGroupData(const std::string& name) const {
    // Groups are stored by value, so the pointer from Find already is the result and needs no
    // unwrapping.
    return m_guardianEnchantGroupTable.Find(name);
}

const VxGuardianEnchantData* VxSlotTables::GetGuardianEnchantData(const std::string& groupName,
                                                                  const std::string& name,
                                                                  std::int32_t level) const {
    const auto* group = GetGuardianEnchantGroupData(groupName);
    if (!group) return nullptr;
    // The row id plays no part in the match: name and level must both agree in the same row. A
    // group holding a name at levels 1 and 2 gives null for level 3, just as an unknown group
    // does.
    for (const auto& [id, row] : group->Rows)
        if (row->Name == name && row->Level == level) return row.get();
    return nullptr;
}

// ---- the manager's readers and queries of these tables ------------------------------------------

void VxDataManager::ReadRecommandQuestRow(int, int) {
    // The int arguments are not used; the reader works from the manager's own read position.
    m_slotTables->ReadRecommandQuestRow(*this);
}

void VxDataManager::ReadSlotExpansionRow(int, int) {
    m_slotTables->ReadSlotExpansionRow(*this);
}

void VxDataManager::ReadSlotExpansionPresetRow(int, int) {
    m_slotTables->ReadSlotExpansionPresetRow(*this);
}

void VxDataManager::ReadItemCollectionRow(int, int) {
    m_slotTables->ReadItemCollectionRow(*this);
}

void VxDataManager::ReadItemMountItemRow(int, int) {
    m_slotTables->ReadItemMountItemRow(*this);
}

const VxSlotExpansionData* VxDataManager::GetSlotExpansionData(std::int32_t slotLevel) const {
    // The forwarders add no checks of their own, so results, including null and 0, reach the
    // caller exactly as VxSlotTables returns them.
    return m_slotTables->GetSlotExpansionData(slotLevel);
}

const VxSlotExpansionData* VxDataManager::GetSlotExpansionPresetData(std::int32_t slotLevel) const {
    return m_slotTables->GetSlotExpansionPresetData(slotLevel);
}

std::int32_t VxDataManager::GetSloptMaxCount(VxSlotKind kind) const {
    return m_slotTables->GetSloptMaxCount(kind);
}

const VxSlotStepData* VxDataManager::GetSlotData(VxSlotKind kind, std::int32_t index) const {
    return m_slotTables->GetSlotData(kind, index);
}

const VxSlotPriceData* VxDataManager::GetSlotPriceData(VxSlotKind kind, std::int32_t index) const {
    return m_slotTables->GetSlotPriceData(kind, index);
}

const VxItemCollectionData* VxDataManager::GetItemCollectionData(const std::string& itemName) const {
    return m_slotTables->GetItemCollectionData(itemName);
}

std::int32_t VxDataManager::GetCollectionCountByType(VxItemKind kind) const {
    return m_slotTables->GetCollectionCountByType(kind);
}

std::int32_t VxDataManager::GetMountItemIndex(std::int32_t key, std::int32_t position) const {
    return m_slotTables->GetMountItemIndex(key, position);
}

std::int32_t VxDataManager::GetMountItemMaxCount() const {
    return m_slotTables->GetMountItemMaxCount();
}

const VxRecommendQuestData* VxDataManager::GetRecommendQuestData(std::int32_t questId) const {
    return m_slotTables->GetRecommendQuestData(questId);
}

const VxGuardianItemData* VxDataManager::GetGuardianItemData(const std::string& name) const {
    return m_slotTables->GetGuardianItemData(name);
}

const VxGuardianItemLinkData* VxDataManager::GetGuardianItemLinkData(const std::string& name) const {
    return m_slotTables->GetGuardianItemLinkData(name);
}

const VxGuardianEnchantGroup* VxDataManager::GetGuardianEnchantGroupData(const std::string& name) const {
    return m_slotTables->GetGuardianEnchantGroupData(name);
}

const VxGuardianEnchantData* VxDataManager::GetGuardianEnchantData(const std::string& groupName,
                                                                   const std::string& name,
                                                                   std::int32_t level) const {
    return m_slotTables->GetGuardianEnchantData(groupName, name, level);
}
