#pragma once
// Shared by the table family tests: rows written by column name in a table's own layout, turned into a
// table file by the table writer and read back through the client's row reader for that asset.
// Columns a row does not name take 0 (numbers) or the empty text; a name the layout lacks fails the
// test, so a typo cannot silently test the default.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "../reader/table_test_util.h"
#include "data/reader/data_manager.h"
#include "data/reader/table_writer.h"

namespace vxtest {

using Cells = std::map<std::string, std::string>;

// The enumeration cells of a plain registered ITEM row: a consumable of no sub kind, use or slot.
inline Cells PlainItemCells() {
    return {{"kind", "CONSUMABLE"},
            {"sub_kind", "NONE"},
            {"use_kind", "NONE"},
            {"equip_slot", "NOTUSE"},
            {"register", "1"}};
}

class TableRowsTest : public TableFixture {
protected:
    // Cells every row of an asset takes unless it names them (enumeration columns, mostly).
    void Defaults(std::string_view asset, Cells cells) { m_defaults[std::string(asset)] = std::move(cells); }

    std::vector<std::string> Row(std::string_view asset, const Cells& cells) {
        const VxLayoutInfo* layout = VxDataManager::FindTableLayout(asset);
        EXPECT_NE(layout, nullptr) << asset;
        std::vector<std::string> row;
        if (!layout) return row;
        Cells all = m_defaults[std::string(asset)];
        for (const auto& [name, value] : cells) all[name] = value;
        std::size_t used = 0;
        for (const auto& column : layout->columns()) {
            auto it = all.find(column.name);
            if (it != all.end()) {
                row.push_back(it->second);
                ++used;
            } else {
                row.push_back(column.type == VxTypeWord::STR ? "" : "0");
            }
        }
        EXPECT_EQ(used, all.size()) << asset << ": a cell names a column the layout does not have";
        return row;
    }

    // Parses the rows through the asset's row reader; whether the parse ran to its end.
    bool Load(std::string_view asset, const std::vector<Cells>& rows) {
        std::vector<std::vector<std::string>> cells;
        for (const auto& r : rows) cells.push_back(Row(asset, r));
        const VxLayoutInfo* layout = VxDataManager::FindTableLayout(asset);
        if (!layout) return false;
        const auto bytes = VxWriteTable(*layout, 0, cells, {false, ""});
        VxDataManager::EndCallback none;
        return dm().ParseTable(asset, Share(bytes), dm().MakeRowReader(asset), none);
    }

private:
    std::map<std::string, Cells> m_defaults;
};

}  // namespace vxtest
