#include "model/pending_growth.h"

#include <algorithm>
#include <utility>

#include "model/item_info.h"

void VxPendingGrowth::Begin(std::shared_ptr<VxItemInfo> item) {
    Clear();
    if (!item) return;
    m_itemUid = item->m_uniqueId;
    m_growthCount = item->m_growthCount.GetConfirmed();
    m_item = std::move(item);
}

void VxPendingGrowth::AddMaterial(std::shared_ptr<VxItemInfo> material) {
    if (!m_item || !material) return;
    const bool kept = std::any_of(m_materials.begin(), m_materials.end(),
                                  [&](const Material& m) { return m.item == material; });
    if (kept) return;
    const double amount = material->GetConfirmedAmount();
    m_materials.push_back({std::move(material), amount});
}

bool VxPendingGrowth::Restore(std::uint64_t itemUid) {
    if (!m_item || itemUid != m_itemUid) return false;
    m_item->m_growthCount.SetValue(m_growthCount);
    for (const Material& m : m_materials) m.item->m_amount.SetValue(m.amount);
    Clear();
    return true;
}

void VxPendingGrowth::Clear() {
    m_item = nullptr;
    m_itemUid = 0;
    m_growthCount = 0;
    m_materials.clear();
}
