/*
 * Turns reward and present entries into gained-item records, or adds them to the current
 * character's items, without a server. Both paths find the item's row by name through RowNamed,
 * which logs and gives null when there is none. The public overloads differ just in entry type and
 * pass their span to one shared template each.
 */
#include "devtools/local_system.h"
#if VX_DEVELOPMENT_TOOLS
#include <memory>

#include "data/reader/data_manager.h"
#include "devtools/test_manager.h"
#include "engine/log.h"
#include "model/item_info.h"
#include "model/my.h"

namespace {

const VxItemData* RowNamed(const std::string& name) {
    const VxDataManager* data = VxDataManager::Instance();
    const VxItemData* row = data ? data->GetItemDataByString(name) : nullptr;
    // A missing data manager ends here too and logs the same warning.
    if (!row)
        engine::Log::Warning("local grant: no ITEM row is named \"" + name + "\"; the entry is skipped");
    return row;
}

}  // namespace

std::optional<VxGainedItemInfo> VxLocalSystem::GenerateL2GetItem(const std::string& itemName,
                                                                 std::int64_t amount) {
    const VxItemData* row = RowNamed(itemName);
    if (!row) return std::nullopt;
    VxGainedItemInfo gained;
    gained.m_uniqueId = 0;
    gained.m_itemCode = row->Code;
    gained.m_amount = amount;
    return gained;
}

// The template's body can stay in this file because the overloads below, which use it, are here as
// well.
template <class Entry>
std::vector<VxGainedItemInfo> VxLocalSystem::GainedItems(std::span<const Entry> entries) {
    std::vector<VxGainedItemInfo> out;
    out.reserve(entries.size());
    // Entries without a row are left out, so the result can be shorter than the input and
    // positions need not match.
    for (const Entry& entry : entries)
        if (auto gained = GenerateL2GetItem(entry.itemName, entry.amount)) out.push_back(*gained);
    return out;
}

std::vector<VxGainedItemInfo> VxLocalSystem::GenerateL2GetItems(std::span<const VxRewardItem> entries) {
    return GainedItems(entries);
}

std::vector<VxGainedItemInfo> VxLocalSystem::GenerateL2GetItems(std::span<const VxPresentItem> entries) {
    return GainedItems(entries);
}

template <class Entry>
void VxLocalSystem::Grant(std::span<const Entry> entries) {
    VxMy* my = VxMy::Instance();
    VxCharacterInfo* character = my ? my->GetCurrentCharacter() : nullptr;
    if (!character) return;
    for (const Entry& entry : entries) {
        const VxItemData* row = RowNamed(entry.itemName);
        if (!row) continue;
        // Each new item is added before the next entry is looked up, so two entries of 5 and 3 for
        // one unowned item end as a single item of 8.
        if (const auto owned = character->GetItemByCode(row->Code)) {
            owned->SetAmount(owned->GetConfirmedAmount() + entry.amount);
            continue;
        }
        auto item = std::make_shared<VxItemInfo>();
        item->m_uniqueId = VxTestManager::GetTestID();
        item->m_code = row->Code;
        item->SetOwner(character);
        item->RefreshData();
        item->SetAmount(entry.amount);
        character->AddItem(std::move(item));
    }
}

void VxLocalSystem::UpdateItems(std::span<const VxRewardItem> entries) {
    Grant(entries);
}

void VxLocalSystem::UpdateItems(std::span<const VxPresentItem> entries) {
    Grant(entries);
}
#endif
