#include "managers/shop_manager.h"

#include <algorithm>

#include "data/reader/data_manager.h"

void VxShopManager::AddSellingShopIndex(std::int32_t index) {
    if (!IsSellingShopIndex(index)) m_sellingShopIndexs.push_back(index);
}

bool VxShopManager::IsSellingShopIndex(std::int32_t index) const {
    return std::find(m_sellingShopIndexs.begin(), m_sellingShopIndexs.end(), index) !=
           m_sellingShopIndexs.end();
}

void VxShopManager::CreateSellingList(VxShopCategory category) {
    ClearSellingList();
    if (category == VxShopCategory::ROTATION) return;
    VxDataManager* data = VxDataManager::Instance();
    const auto* rows = data ? data->GetShopDatas(category) : nullptr;
    if (!rows) return;
    for (const auto& row : *rows)
        if (row && row->m_onSale != 0) AddSellingShopIndex(row->m_idx);
}
