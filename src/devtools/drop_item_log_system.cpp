/*
 * Adds each dropped item to a per-check tally and to an accumulated one, of which Check empties
 * the first.
 */
#include "devtools/drop_item_log_system.h"
#if VX_DEVELOPMENT_TOOLS
#include "data/reader/data_manager.h"

void VxDropItemLogSystem::AddItem(std::int32_t itemId, std::int64_t amount) {
    const VxDataManager* data = VxDataManager::Instance();
    const VxItemData* row = data ? data->GetItemData(itemId) : nullptr;
    for (Map* map : {&m_itemMap, &m_accumItemMap}) {
        const auto [at, added] = map->try_emplace(itemId);
        if (added && row) {
            at->second.kind = row->Kind;
            at->second.name = row->Name;
        }
        // Drops of 3 and, after a Check, 2 of one item leave 2 in m_itemMap and 5 in
        // m_accumItemMap.
        at->second.amount += amount;
    }
}

void VxDropItemLogSystem::Check() {
    ++m_checkCount;
    m_itemMap.clear();
}

bool VxDropItemLogSystem::IsNeedUpdate() {
    const bool need = m_needUpdate;
    m_needUpdate = false;
    return need;
}
#endif
