// A layout's row read: the columns' reads run at a position the layout keeps for the row, and a
// column with a reader of the manager's own sits between them. Each must see the manager's position
// where the file has its cell, hand it back moved past it, and an error must name its own column and
// leave the manager's position where that column's reads stopped.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "data/reader/data_manager.h"
#include "data/reader/table_layout.h"
#include "engine/enum_names.h"
#include "table_test_util.h"

namespace {

using vxtest::ByteBuilder;
using vxtest::Bytes;

#define VX_TEST_SHADES(X) X(PALE) X(DARK)
ENGINE_ENUM(VxTestShade, int, VX_TEST_SHADES)

struct Banded {
    std::int32_t id = 0;
    std::int16_t band = 0;
    int bandAt = -1;  // the manager's position when the band column's reader ran
    VxTestShade shade = VxTestShade::PALE;
    std::string name;
    std::int32_t tail = 0;

    static const VxLayout<Banded>& Layout() {
        static const VxLayout<Banded> layout{
            vxcol::I32<&Banded::id>("id"),        vxcol::Custom<Banded, &ReadBand>("band", VxTypeWord::I16),
            vxcol::Enum<&Banded::shade>("shade"), vxcol::Str<&Banded::name>("name"),
            vxcol::I32<&Banded::tail>("tail"),
        };
        return layout;
    }

    // Reads at the manager's own position; a band of -1 is refused.
    static void ReadBand(VxDataManager& dm, Banded& r) {
        r.bandAt = dm.ReadPosition();
        r.band = VxRowReads::I16(dm);
        if (r.band == -1) throw VxTableParseError("band -1 is refused");
    }
};

class TableLayoutTest : public vxtest::TableFixture {
protected:
    // Parses an unmarked file of one row with the cells after the row count and prefix; records the
    // row and the manager's position after the row's read, also when it failed.
    bool Parse(const ByteBuilder& cells) {
        ByteBuilder b;
        b.I32(1).Prefix().Raw(
            std::string_view(reinterpret_cast<const char*>(cells.bytes().data()), cells.size()));
        VxDataManager::RowReader reader = [this](int, int) {
            try {
                Banded::Layout().Read(dm(), row);
            } catch (const VxTableParseError&) {
                positionAfter = dm().ReadPosition();
                throw;
            }
            positionAfter = dm().ReadPosition();
        };
        VxDataManager::EndCallback none;
        return dm().ParseTable("TEST_TABLE", vxtest::Share(b.bytes()), reader, none);
    }

    Banded row;
    int positionAfter = -1;
};

// The first cell sits at offset 6 (i32 row count, u16 prefix): id 6..9, band 10..11, shade 12..17,
// name 18..22, tail 23..26.
TEST_F(TableLayoutTest, ColumnsAroundAReaderOfTheManagersOwnReadTheirCells) {
    ByteBuilder cells;
    cells.I32(41).I16(-7).Str("DARK").Str("abc").I32(99);
    ASSERT_TRUE(Parse(cells));
    EXPECT_EQ(row.id, 41);
    EXPECT_EQ(row.bandAt, 10);
    EXPECT_EQ(row.band, -7);
    EXPECT_EQ(row.shade, VxTestShade::DARK);
    EXPECT_EQ(row.name, "abc");
    EXPECT_EQ(row.tail, 99);
    EXPECT_EQ(positionAfter, 27);
}

TEST_F(TableLayoutTest, AnErrorNamesItsColumnAndLeavesThePositionWhereItsReadsStopped) {
    struct Case {
        const char* name;
        ByteBuilder cells;
        std::string error;
        int positionAfter;
    };
    const std::vector<Case> cases{
        {"the manager's reader refuses", ByteBuilder().I32(1).I16(-1).Str("DARK"),
         "column 'band': band -1 is refused", 12},
        {"the column after it", ByteBuilder().I32(1).I16(3).Str("dark").Str("abc").I32(0),
         "column 'shade': 'dark' names no member", 18},
        {"a cell past the end", ByteBuilder().I32(1).I16(3).Str("PALE").Str("abc").I16(0),
         "column 'tail': a read of 4 bytes at offset 23 lies outside the file (length 25)", 23},
    };
    for (const auto& c : cases) {
        row = Banded{};
        positionAfter = -1;
        ExpectError(c.error);
        EXPECT_FALSE(Parse(c.cells)) << c.name;
        EXPECT_EQ(positionAfter, c.positionAfter) << c.name;
    }
}

}  // namespace
