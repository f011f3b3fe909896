#pragma once
// Shop product rows for tests that sell: a row filed under its category in the data manager's shop
// tables, and the tutorial quest that gates the advertisement purchases.
#include <cstdint>
#include <memory>
#include <string>

#include "data/reader/data_manager.h"
#include "data/tables/shop_tables.h"
#include "data/tables/tutorial_tables.h"
#include "guide/tutorial_system.h"

namespace vx_test {

inline VxShopData* AddShopRow(VxDataManager& dm, VxShopCategory category, std::int32_t idx,
                              const std::string& name = "product", const std::string& costKind = "다이아몬드",
                              std::int32_t price = 100) {
    auto row = std::make_shared<VxShopData>();
    row->m_idx = idx;
    row->m_name = name;
    row->m_category = category;
    row->m_onSale = 1;
    row->m_deliveryKind = VxShopDeliveryKind::INVENTORY;
    row->m_costKind = costKind;
    row->m_costAmount = price;
    dm.ShopTables().m_shopDataTable_New.GetOrAdd(category).push_back(row);
    return row.get();
}

// The advertisement-shop quest (id 7, target 1) as the current quest, not yet done: the
// advertisement tutorial is not complete.
inline void StartAdShopQuest(VxDataManager& dm) {
    auto row = std::make_shared<VxTutorialQuestData>();
    row->id = 7;
    row->questType = VxTutorialQuestType::T_BUY_AD_SHOP;
    row->targetCount = 1;
    dm.TutorialTables().m_tutorialQuestTable.TryAdd(7, row);
    VxTutorialSystem* tutorial = VxTutorialSystem::Instance();
    tutorial->SetTutorialInfo(7, 0);
    tutorial->GetTutorialData();
}

}  // namespace vx_test
