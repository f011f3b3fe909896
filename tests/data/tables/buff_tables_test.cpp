// Buff rows and buff products: the first buff of each kind, the by-position queries, product ids.
#include <gtest/gtest.h>

#include <string>

#include "data/tables/buff_tables.h"
#include "tables_test_util.h"

namespace {

using vxtest::Cells;
using vxtest::Found;

// Every cell is text, as a table file would give it. The percent defaults to 10 for tests in which
// only the id or the kind matters.
Cells Buff(int id, const char* kind, int percent = 10) {
    return {{"id", std::to_string(id)}, {"kind", kind}, {"percent", std::to_string(percent)}};
}

class BuffTablesTest : public vxtest::TablesFixture {};

// Kinds in the order GOLD, EXP, GOLD.
TEST_F(BuffTablesTest, TheFirstBuffOfEachKindInTableOrder) {
    // GOLD comes twice, so the three rows give two first buffs, ids 1 and 2. Row 3 is still found
    // by its id but never by kind.
    ASSERT_TRUE(Load("BUFF", {Buff(1, "GOLD", 10), Buff(2, "EXP", 20), Buff(3, "GOLD", 30)}));
    for (int id : {1, 2, 3}) ASSERT_NE(dm().GetAssistBuffData(id), nullptr) << id;
    EXPECT_EQ(Found(dm().GetAssistBuffData(3)).m_percent, 30);
    EXPECT_EQ(dm().GetAssistBuffData(4), nullptr);
    struct Case {
        int position;
        int id;  // 0: none
    };
    // Positions count the first buffs, not the rows: position 2 finds nothing although a third row
    // was loaded, and -1 gives null as well.
    const Case cases[] = {{0, 1}, {1, 2}, {2, 0}, {-1, 0}};
    for (const auto& c : cases) {
        const VxBuffData* b = dm().GetBuffDataByOrder(c.position);
        EXPECT_EQ(b ? b->m_idx : 0, c.id) << c.position;
    }
    for (auto kind : {VxBuffKind::GOLD, VxBuffKind::EXP}) {
        // The pointers are compared, so both queries must give the very same row. The ASSERT after
        // it rules out that they agree only because both are null.
        EXPECT_EQ(dm().GetBuffDataByType(kind), dm().GetAssistBuffDataByType(kind));
        ASSERT_NE(dm().GetBuffDataByType(kind), nullptr);
    }
    EXPECT_EQ(Found(dm().GetBuffDataByType(VxBuffKind::GOLD)).m_idx, 1);
    EXPECT_EQ(dm().GetBuffDataByType(VxBuffKind::ATTACK), nullptr);
    EXPECT_EQ(dm().GetAssistBuffDataByType(VxBuffKind::ATTACK), nullptr);
}

TEST_F(BuffTablesTest, ProductsKeepOnlyPositiveBuffIds) {
    ASSERT_TRUE(Load("BUFF_MANAGER", {{{"id", "1"},
                                       {"item_name", "경험치 버프 1시간"},
                                       {"display_value", "60"},
                                       {"buff_1", "5"},
                                       {"buff_2", "0"},
                                       {"buff_3", "-1"},
                                       {"buff_4", "7"}},
                                      {{"id", "2"}, {"item_name", "골드 버프 1시간"}}}));
    const VxBuffProductData* p = dm().GetBuffProductData("경험치 버프 1시간");
    ASSERT_NE(p, nullptr);
    // The cells 5, 0, -1, 7 leave {5, 7}: the kept ids close up in column order, so a position in
    // the list is not a column number. The second row has no buff columns at all and loads with an
    // empty list.
    EXPECT_EQ(p->m_buffIds, (std::vector<std::int32_t>{5, 7}));
    EXPECT_EQ(p->m_displayValue, 60);
    EXPECT_TRUE(Found(dm().GetBuffProductData("골드 버프 1시간")).m_buffIds.empty());
    EXPECT_EQ(dm().GetBuffProductDataByOrder(1), dm().GetBuffProductData("골드 버프 1시간"));
    EXPECT_EQ(dm().GetBuffProductDataByOrder(2), nullptr);
    EXPECT_EQ(dm().GetBuffProductDataByOrder(-1), nullptr);
    EXPECT_EQ(dm().GetBuffProductData("없는 버프"), nullptr);
}

TEST_F(BuffTablesTest, RepeatedKeysAndUnknownKindsFailTheTable) {
    struct Case {
        const char* asset;
        std::vector<Cells> rows;
        const char* error;
    };
    // The kind is matched with its case, so 'exp' is refused where 'EXP' loads. The products carry
    // no id here: it is the item name that may not repeat.
    const Case cases[] = {
        {"BUFF", {Buff(1, "EXP"), Buff(1, "GOLD")}, "buff id '1' repeats"},
        {"BUFF", {Buff(1, "exp")}, "'exp' names no member"},
        {"BUFF_MANAGER", {{{"item_name", "a"}}, {{"item_name", "a"}}}, "buff product 'a' repeats"},
    };
    for (const auto& c : cases) {
        ExpectError(c.error);
        EXPECT_FALSE(Load(c.asset, c.rows)) << c.error;
    }
    // A refused row never reaches the list of first rows.
    EXPECT_EQ(dm().GetBuffDataByType(VxBuffKind::GOLD), nullptr);
}

}  // namespace
