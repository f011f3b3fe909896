// Experience and hunter rows, and the level-0 experience row the load adds after the last table.
#include <gtest/gtest.h>

#include <string>

#include "data/tables/hunter_tables.h"
#include "tables_test_util.h"

namespace {

using vxtest::Cells;
using vxtest::Found;

// The experience is a 64-bit number here so that a test can ask for more than 32 bits hold, as the
// 9000000000 below does.
Cells Level(int level, long long exp) {
    return {{"level", std::to_string(level)}, {"required_exp", std::to_string(exp)}};
}

class HunterTablesTest : public vxtest::TablesFixture {
protected:
    // Puts the table file in place without loading it, for the tests that run the whole load
    // through dm().Load(). The level-0 row comes from the end of that load, so loading this one
    // table would not bring it.
    void WriteFile(std::string_view asset, const std::vector<Cells>& rows) {
        WriteTable(asset, vxtest::TableFile(asset, rows));
    }
};

// The file has no level-0 row: the full load adds one of all zeros after the last table.
TEST_F(HunterTablesTest, TheLevelZeroRowArrivesWithTheEndOfTheLoad) {
    WriteFile("BALANCE_LEVEL_HUNTER", {Level(1, 100), Level(2, 250), Level(3, 9000000000LL)});
    RunToEnd(dm().Load());
    ASSERT_TRUE(dm().IsLoaded());
    const VxExpData* zero = dm().GetExpData(0);
    ASSERT_NE(zero, nullptr);
    EXPECT_EQ(zero->level, 0);
    EXPECT_EQ(zero->requiredExp, 0);
    // Three rows from the file and the added one. The next check looks at position 3 and finds key
    // 0 there, so the table keeps filing order and does not sort by level.
    EXPECT_EQ(dm().HunterTables().m_expTable.size(), 4u);
    EXPECT_EQ(dm().HunterTables().m_expTable.at(3).first, 0);  // filed after the table's rows
    EXPECT_EQ(Found(dm().GetExpData(3)).requiredExp, 9000000000LL);
    EXPECT_EQ(dm().GetExpData(-1), nullptr);
    EXPECT_EQ(dm().GetExpData(4), nullptr);
}

// A level-0 row of the file is kept as it is and the load still ends.
TEST_F(HunterTablesTest, ALevelZeroRowOfTheFileIsKept) {
    WriteFile("BALANCE_LEVEL_HUNTER", {Level(0, 7), Level(1, 100)});
    RunToEnd(dm().Load());
    ASSERT_TRUE(dm().IsLoaded());
    EXPECT_EQ(Found(dm().GetExpData(0)).requiredExp, 7);
    EXPECT_EQ(dm().HunterTables().m_expTable.size(), 2u);
}

// The second row for level 2 fails, so its 30 never replaces the 20 already filed, and level 3 is
// not reached although its own row is good.
TEST_F(HunterTablesTest, ARepeatedLevelEndsTheTableAndKeepsTheRowsBefore) {
    ExpectError("experience level 2 repeats");
    EXPECT_FALSE(Load("BALANCE_LEVEL_HUNTER", {Level(1, 10), Level(2, 20), Level(2, 30), Level(3, 40)}));
    EXPECT_EQ(Found(dm().GetExpData(2)).requiredExp, 20);
    EXPECT_EQ(dm().GetExpData(3), nullptr);
}

TEST_F(HunterTablesTest, HunterRowsByIdWithTheirDefaultItems) {
    // The second row gives nothing but its id and must still load, so the other columns may be
    // left out.
    ASSERT_TRUE(Load("UNIT_HUNTER", {{{"id", "1"},
                                      {"action_name", "hunter_base"},
                                      {"move_speed", "4.5"},
                                      {"value_g", "2"},
                                      {"default_weapon", "견습 검"},
                                      {"default_item_5", "견습 반지"}},
                                     {{"id", "2"}}}));
    const VxHunterData* hunter = dm().GetHunterData(1);
    ASSERT_NE(hunter, nullptr);
    EXPECT_EQ(hunter->actionName, "hunter_base");
    EXPECT_FLOAT_EQ(hunter->moveSpeed, 4.5f);
    EXPECT_FLOAT_EQ(hunter->valueG, 2.0f);
    EXPECT_EQ(hunter->defaultWeapon, "견습 검");
    EXPECT_EQ(hunter->defaultItem5, "견습 반지");
    EXPECT_NE(dm().GetHunterData(2), nullptr);
    EXPECT_EQ(dm().GetHunterData(3), nullptr);

    ASSERT_TRUE(Load("UNIT_HUNTER_HEAD", {{{"id", "7"}, {"kind_text", "HEAD"}, {"value_a", "0.5"}}}));
    ASSERT_NE(dm().GetHunterHeadData(7), nullptr);
    EXPECT_EQ(Found(dm().GetHunterHeadData(7)).kindText, "HEAD");
    // Hunter id 1 was filed above, but head rows have ids of their own, so it finds nothing here.
    EXPECT_EQ(dm().GetHunterHeadData(1), nullptr);
}

}  // namespace
