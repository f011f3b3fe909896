// Where the records of a table live: side by side in blocks sized from the row count that the manager
// owns, records living as long as their manager; the count the holdings are sized from, bounded by the
// file; and the edges of that storage (no rows, a damaged count, a second load, a record a caller files
// with its own shared pointer, a repeated key that names a field of the row filed).
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "../reader/table_test_util.h"
#include "data/reader/data_manager.h"
#include "data/tables/item_tables.h"
#include "data/tables/row_columns.h"
#include "data/tables/table_holdings.h"
#include "table_rows.h"

namespace {

using vxtest::ByteBuilder;
using vxtest::Cells;
using vxtest::Found;

class RecordStorageTest : public vxtest::TableRowsTest {
protected:
    void SetUp() override {
        TableRowsTest::SetUp();
        Defaults("ITEM", vxtest::PlainItemCells());
    }
    std::shared_ptr<VxItemData> Held(VxDataManager& dm, const std::string& name) {
        const auto* row = dm.ItemTables().m_itemDataNameTable.Find(name);
        return row ? *row : nullptr;
    }
    // ITEM rows of codes first .. first + count - 1, named by names (one per row), written by the table
    // writer.
    vxtest::Bytes Items(int first, const std::vector<std::string>& names) {
        std::vector<std::vector<std::string>> rows;
        for (std::size_t i = 0; i < names.size(); ++i)
            rows.push_back(
                Row("ITEM", {{"code", std::to_string(first + static_cast<int>(i))}, {"name", names[i]}}));
        return VxWriteTable(*VxDataManager::FindTableLayout("ITEM"), 0, rows, {false, ""});
    }
    // The ITEM rows a, b and c (codes 1 to 3).
    vxtest::Bytes ThreeItems() { return Items(1, {"a", "b", "c"}); }
};

TEST_F(RecordStorageTest, ATablesRecordsLieSideBySideAndLiveAsLongAsTheirManager) {
    auto other = std::make_optional<VxDataManager>();
    ASSERT_TRUE(other->ParseTable("ITEM", vxtest::Share(ThreeItems()), other->MakeRowReader("ITEM"), {}));
    const auto a = Held(*other, "a");
    const auto b = Held(*other, "b");
    const auto c = Held(*other, "c");
    ASSERT_TRUE(a && b && c);
    // One block, in row order; the holdings hand out the records they hold, at one address.
    EXPECT_EQ(b.get(), a.get() + 1);
    EXPECT_EQ(c.get(), a.get() + 2);
    EXPECT_EQ(other->GetItemData(3), c.get());
    EXPECT_EQ(other->ItemTables().GetItemDataByString("c"), c.get());
    // The manager owns the block: the holdings' pointers keep no count.
    EXPECT_EQ(a.use_count(), 0);
    EXPECT_EQ(c.use_count(), 0);

    // Twelve more rows of the same record type: the rest of the first block (8 rows at least), then a
    // block of its own. The first records stay where they were and read the same.
    std::vector<std::string> more;
    for (char n = 'd'; n <= 'o'; ++n) more.emplace_back(1, n);
    ASSERT_TRUE(other->ParseTable("ITEM", vxtest::Share(Items(4, more)), other->MakeRowReader("ITEM"), {}));
    EXPECT_EQ(other->GetItemData(1), a.get());
    EXPECT_EQ(a->Code, 1);
    EXPECT_EQ(a->Name, "a");
    EXPECT_EQ(c->Name, "c");
    for (int code = 1; code <= 15; ++code) {
        const VxItemData& item = Found(other->GetItemData(code));
        EXPECT_EQ(item.Code, code);
        EXPECT_EQ(item.Name, std::string(1, static_cast<char>('a' + code - 1)));
    }
    const VxItemData* last = other->GetItemData(15);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->Name, "o");

    // A record the caller files with its own shared pointer keeps its own ownership: the holding
    // counts once, and the record outlives the manager with the caller's pointer.
    auto own = std::make_shared<VxItemData>();
    own->Code = 99;
    own->Name = "kept by its caller";
    vxrow::AddUnique(other->ItemTables().m_itemDataNameTable, own->Name, own, "item name");
    EXPECT_EQ(own.use_count(), 2);
    EXPECT_EQ(other->ItemTables().GetItemDataByString("kept by its caller"), own.get());

    // The manager, its holdings and its blocks go (the sanitizers see a block kept or freed twice).
    other.reset();
    EXPECT_EQ(own.use_count(), 1);
    EXPECT_EQ(own->Code, 99);
    EXPECT_EQ(own->Name, "kept by its caller");
}

TEST_F(RecordStorageTest, ARepeatedKeyNamingAFieldOfTheRowLeavesTheRowWithItsCaller) {
    // The key is a field of the record whose only owner is the pointer moved in: a refused add must
    // not consume it, or the key would name freed memory by the time the error is written.
    const std::string name = "a name longer than a short text buffer";
    struct Case {
        const char* what;
        void (*add)(VxOrderedMap<std::string, std::shared_ptr<VxItemData>>&, std::shared_ptr<VxItemData>&);
        const char* message;
    };
    const std::vector<Case> cases{
        {"AddUnique",
         [](auto& holding, auto& row) { vxrow::AddUnique(holding, row->Name, std::move(row), "item name"); },
         "item name 'a name longer than a short text buffer' repeats"},
        {"VxAddRow",
         [](auto& holding, auto& row) { VxAddRow(holding, row->Name, std::move(row), "item name"); },
         "item name 'a name longer than a short text buffer' repeats"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        VxOrderedMap<std::string, std::shared_ptr<VxItemData>> holding;
        auto first = std::make_shared<VxItemData>();
        first->Name = name;
        first->Code = 1;
        const VxItemData* firstAddress = first.get();
        c.add(holding, first);
        EXPECT_EQ(first, nullptr);  // moved in
        ASSERT_NE(holding.Find(name), nullptr);
        EXPECT_EQ(holding.Find(name)->get(), firstAddress);
        // The key was copied before the row moved in: the entry is found by the name.
        EXPECT_EQ(holding.at(0).first, name);

        auto again = std::make_shared<VxItemData>();
        again->Name = name;
        again->Code = 2;
        std::string message;
        try {
            c.add(holding, again);
        } catch (const VxTableParseError& e) {
            message = e.what();
        }
        EXPECT_EQ(message, c.message);
        ASSERT_NE(again, nullptr);  // left with its caller
        EXPECT_EQ(again.use_count(), 1);
        EXPECT_EQ(again->Code, 2);
        EXPECT_EQ(holding.size(), 1u);
        EXPECT_EQ((*holding.Find(name))->Code, 1);
    }
}

TEST_F(RecordStorageTest, ASecondLoadOfATableKeepsTheFirstRecordsWhereTheyWere) {
    const auto bytes = ThreeItems();
    ASSERT_TRUE(dm().ParseTable("ITEM", vxtest::Share(bytes), dm().MakeRowReader("ITEM"), {}));
    const VxItemData* first = dm().GetItemData(2);
    ASSERT_NE(first, nullptr);
    // Holdings are filled once: the same rows again repeat their keys, and nothing filed before moves.
    ExpectError("table ITEM: parse stopped: row 0 of 3: item code 1 repeats");
    EXPECT_FALSE(dm().ParseTable("ITEM", vxtest::Share(bytes), dm().MakeRowReader("ITEM"), {}));
    EXPECT_EQ(dm().GetItemData(2), first);
    EXPECT_EQ(first->Name, "b");
    EXPECT_EQ(dm().ItemTables().m_itemDataNameTable.size(), 3u);

    // A fresh manager, nothing held from the one before: its records are its own and read the same.
    {
        VxDataManager gone;
        ASSERT_TRUE(gone.ParseTable("ITEM", vxtest::Share(bytes), gone.MakeRowReader("ITEM"), {}));
    }
    VxDataManager fresh;
    ASSERT_TRUE(fresh.ParseTable("ITEM", vxtest::Share(bytes), fresh.MakeRowReader("ITEM"), {}));
    ASSERT_NE(fresh.GetItemData(2), nullptr);
    EXPECT_NE(fresh.GetItemData(2), first);
    EXPECT_EQ(fresh.GetItemData(2)->Name, "b");
    EXPECT_NE(Held(fresh, "b").get(), Held(dm(), "b").get());
}

TEST_F(RecordStorageTest, AKoreanCellEndingInAnIdeographicSpaceIsKeptAndKeyedTrimmed) {
    ASSERT_TRUE(Load("ITEM", {{{"code", "1"},
                               {"name", "검\xE3\x80\x80"},
                               {"desc_key", "설명 \t"},
                               {"option_1", "공격\xE3\x80\x80"},
                               {"option_2", "\xE3\x80\x80"}}}));
    const VxItemData& item = Found(dm().ItemTables().GetItemDataByString("검"));
    EXPECT_EQ(item.Name, "검");
    EXPECT_EQ(item.DescKey, "설명");
    EXPECT_EQ(dm().ItemTables().GetItemDataByString("검\xE3\x80\x80"), nullptr);
    // An option name that is only an ideographic space is empty once trimmed, so it is dropped.
    EXPECT_EQ(Found(dm().GetItemOptionLinkData(1)).OptionNames, (std::vector<std::string>{"공격"}));
}

TEST_F(RecordStorageTest, ATableWithNoRowsEndsCleanlyAndFilesNothing) {
    const std::string key = "k";
    struct Case {
        const char* what;
        ByteBuilder file;
        bool marked;
    };
    const std::vector<Case> cases{
        {"unmarked", ByteBuilder().I32(0), false},
        {"marked", ByteBuilder().Marker().I32(0).Trailer(key), true},
    };
    for (const auto& c : cases) {
        VxDataManager fresh;
        bool ended = false;
        EXPECT_TRUE(fresh.ParseTable("ITEM", c.file.Shared(), fresh.MakeRowReader("ITEM"), [&] {
            ended = true;
        })) << c.what;
        EXPECT_TRUE(ended) << c.what;
        ASSERT_EQ(fresh.LoadReports().size(), 1u);
        const VxTableLoadReport& report = fresh.LoadReports().back();
        EXPECT_TRUE(report.parsed) << c.what;
        EXPECT_EQ(report.rowCount, 0) << c.what;
        EXPECT_EQ(report.rowsRead, 0) << c.what;
        EXPECT_EQ(report.digestChecked, c.marked) << c.what;
        EXPECT_EQ(report.digestMatched, c.marked) << c.what;
        EXPECT_TRUE(fresh.ItemTables().m_itemDataNameTable.empty()) << c.what;
        EXPECT_TRUE(fresh.ItemTables().m_itemDataTable.empty()) << c.what;
        EXPECT_EQ(fresh.GetItemData(0), nullptr) << c.what;
        EXPECT_EQ(VxDataManager::RowsLeftInParse(), 0u) << c.what;
    }
}

TEST_F(RecordStorageTest, TheRowsLeftAreBoundedByWhatTheRestOfTheFileCanHold) {
    // Three rows of a prefix and an i32 (6 bytes each) after the count: rows start at 4, 10 and 16 of
    // 22 bytes. A row takes at least 3 bytes, so at most 1 + (22 - start) / 3 rows can still come.
    struct Case {
        std::int32_t count;
        std::vector<std::size_t> rowsLeft;
        bool ends;
    };
    const std::vector<Case> cases{
        {3, {3, 2, 1}, true},
        {2, {2, 1}, true},
        // Row 3's prefix lies outside the file: the parse stops before its reader is called.
        {1000, {7, 5, 3}, false},
        {0x7FFFFFFF, {7, 5, 3}, false},
    };
    for (const auto& c : cases) {
        const auto bytes =
            ByteBuilder().I32(c.count).Prefix().I32(10).Prefix().I32(20).Prefix().I32(30).Shared();
        VxDataManager fresh;
        std::vector<std::size_t> seen;
        // Without the language list a row of 14_LANG_PROMOTION_V01 is its i32 key alone; the recorder
        // notes the rows left before the table's own reader reads each row.
        const VxDataManager::RowReader table = fresh.MakeRowReader("14_LANG_PROMOTION_V01");
        const VxDataManager::RowReader recorder = [&](int i, int n) {
            seen.push_back(VxDataManager::RowsLeftInParse());
            table(i, n);
        };
        if (!c.ends)
            ExpectError("table 14_LANG_PROMOTION_V01: parse stopped: row 3 of " + std::to_string(c.count) +
                        ": a read of 2 bytes at offset 22 lies outside the file (length 22)");
        EXPECT_EQ(fresh.ParseTable("14_LANG_PROMOTION_V01", bytes, recorder, {}), c.ends) << c.count;
        EXPECT_EQ(seen, c.rowsLeft) << c.count;
        EXPECT_EQ(VxDataManager::RowsLeftInParse(), 0u) << c.count;
    }
}

TEST_F(RecordStorageTest, ADamagedRowCountKeepsTheRowsThereAndReservesNoMore) {
    // One ITEM row, announced as 2^31 - 1: sizing the records and holdings for the count would ask
    // for hundreds of gigabytes; they are sized for what the file can hold, and the row is kept.
    auto bytes = ThreeItems();
    ASSERT_GE(bytes.size(), 4u);
    const std::size_t length = bytes.size();
    bytes[0] = 0xFF;
    bytes[1] = 0xFF;
    bytes[2] = 0xFF;
    bytes[3] = 0x7F;
    ExpectError("table ITEM: parse stopped: row 3 of 2147483647: a read of 2 bytes at offset " +
                std::to_string(length) + " lies outside the file (length " + std::to_string(length) + ")");
    EXPECT_FALSE(dm().ParseTable("ITEM", vxtest::Share(bytes), dm().MakeRowReader("ITEM"), {}));
    EXPECT_EQ(dm().LoadReports().back().rowsRead, 3);
    EXPECT_EQ(Found(dm().GetItemData(3)).Name, "c");
    EXPECT_EQ(dm().ItemTables().m_itemDataNameTable.size(), 3u);
}

}  // namespace
