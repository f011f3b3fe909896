#pragma once
// Item rows and owned items for tests that show items: a row added to the data manager's code and name
// tables, and an owned item of it in a character's list.
#include <cstdint>
#include <memory>
#include <string>

#include "data/reader/data_manager.h"
#include "data/tables/item_tables.h"
#include "model/character_info.h"
#include "model/item_info.h"

namespace vx_test {

inline VxItemData* AddItemRow(VxDataManager& dm, std::int32_t code, const std::string& name) {
    auto row = std::make_shared<VxItemData>();
    row->Code = code;
    row->Name = name;
    dm.ItemTables().m_itemDataTable.TryAdd(code, row);
    dm.ItemTables().m_itemDataNameTable.TryAdd(name, row);
    return row.get();
}

inline std::shared_ptr<VxItemInfo> OwnItem(VxCharacterInfo& character, const VxItemData* row, double amount,
                                           std::uint64_t uid = 0) {
    auto item = std::make_shared<VxItemInfo>();
    item->m_code = row->Code;
    item->m_data = row;
    item->m_uniqueId = uid;
    item->SetAmount(amount);
    character.m_items.push_back(item);
    return item;
}

}  // namespace vx_test
