// Where the records of a table live: side by side in blocks sized from the row count, each record's
// shared pointer keeping its block; the count the holdings are sized from, bounded by the file; and the
// edges of that storage (no rows, a damaged count, a second load, a record kept past its manager).
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../reader/table_test_util.h"
#include "data/reader/data_manager.h"
#include "data/tables/item_tables.h"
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
    // The ITEM rows a, b and c, written by the table writer.
    vxtest::Bytes ThreeItems() {
        std::vector<std::vector<std::string>> rows{Row("ITEM", {{"code", "1"}, {"name", "a"}}),
                                                   Row("ITEM", {{"code", "2"}, {"name", "b"}}),
                                                   Row("ITEM", {{"code", "3"}, {"name", "c"}})};
        return VxWriteTable(*VxDataManager::FindTableLayout("ITEM"), 0, rows, {false, ""});
    }
    static bool SameOwner(const std::shared_ptr<VxItemData>& a, const std::shared_ptr<VxItemData>& b) {
        return !a.owner_before(b) && !b.owner_before(a);
    }
};

TEST_F(RecordStorageTest, ATablesRecordsShareOneBlockAndOutliveTheirManagerWhileHeld) {
    auto other = std::make_optional<VxDataManager>();
    ASSERT_TRUE(other->ParseTable("ITEM", vxtest::Share(ThreeItems()), other->MakeRowReader("ITEM"), {}));
    const auto a = Held(*other, "a");
    const auto c = Held(*other, "c");
    ASSERT_TRUE(a && c);
    EXPECT_TRUE(SameOwner(a, c));
    // The holdings hand out the records they hold, at one address.
    EXPECT_EQ(other->GetItemData(3), c.get());
    EXPECT_EQ(other->ItemTables().GetItemDataByString("c"), c.get());

    other.reset();  // the manager and its holdings go; the kept record keeps its block
    EXPECT_EQ(c->Code, 3);
    EXPECT_EQ(c->Name, "c");
    EXPECT_EQ(a->Name, "a");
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
    EXPECT_FALSE(SameOwner(Held(fresh, "b"), Held(dm(), "b")));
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
