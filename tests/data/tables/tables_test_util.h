#pragma once
// Shared by the table family tests: table files written from named cells through a table's own row
// layout, parsed with the client's row reader for that asset. Cells not given take a neutral value
// (0 for numbers, the empty text for texts), so each case names only the columns it is about.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "../reader/table_test_util.h"
#include "data/reader/content_build.h"
#include "data/reader/data_manager.h"
#include "data/reader/table_writer.h"

namespace vxtest {

using Cells = std::map<std::string, std::string>;

// A file of the asset's layout with one row per entry.
inline Bytes TableFile(std::string_view asset, const std::vector<Cells>& rows) {
    const VxLayoutInfo* layout = VxDataManager::FindTableLayout(asset);
    if (!layout) {
        ADD_FAILURE() << asset << " has no layout";
        return {};
    }
    std::vector<std::vector<std::string>> cells;
    for (const auto& given : rows) {
        std::vector<std::string> row;
        for (const auto& column : layout->columns()) {
            auto it = given.find(column.name);
            row.push_back(it != given.end() ? it->second : column.type == VxTypeWord::STR ? "" : "0");
        }
        for (const auto& [name, value] : given) {
            bool known = false;
            for (const auto& column : layout->columns()) known = known || column.name == name;
            if (!known) ADD_FAILURE() << asset << " has no column '" << name << "'";
        }
        cells.push_back(std::move(row));
    }
    return VxWriteTable(*layout, 0, cells, {.marked = false, .key = {}});
}

class TablesFixture : public TableFixture {
protected:
    // Builds the authored tables as the content build does and runs both load sequences over them.
    void LoadAuthoredContent() {
        const std::filesystem::path content = std::filesystem::path(VX_SOURCE_DIR) / "content";
        std::string error;
        const auto key = VxReadTableKeyFile(content / "table_key.txt", error);
        ASSERT_TRUE(error.empty()) << error;
        const auto result = VxBuildContent({content, {}, key, false});
        for (const auto& e : result.errors) ADD_FAILURE() << e;
        for (const auto& t : result.tables) WriteTable(t.asset, t.bytes);
        RunToEnd(dm().InitLoad());
        RunToEnd(dm().Load());
        ASSERT_TRUE(dm().IsLoaded());
    }

    // Parses the rows through the asset's row reader; true when the parse ran to its end.
    bool Load(std::string_view asset, const std::vector<Cells>& rows) {
        VxDataManager::RowReader reader = dm().MakeRowReader(asset);
        if (!reader) {
            ADD_FAILURE() << asset << " has no row reader";
            return false;
        }
        return dm().ParseTable(asset, Share(TableFile(asset, rows)), reader, {});
    }
};

}  // namespace vxtest
