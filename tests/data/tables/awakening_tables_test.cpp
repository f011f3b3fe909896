// Ability awakening: entries attach to their group's types in table order, levels per group, and an
// entry whose group has no row fails the table.
#include <gtest/gtest.h>

#include "data/reader/data_manager.h"
#include "data/tables/awakening_tables.h"
#include "table_rows.h"

namespace {

using vxtest::Found;
class AwakeningTablesTest : public vxtest::TableRowsTest {
protected:
    void SetUp() override {
        TableRowsTest::SetUp();
        ASSERT_TRUE(Load("ABILITY_AWAKENING_GROUP", {{{"id", "9"},
                                                      {"group_id", "1"},
                                                      {"name", "power"},
                                                      {"required_stage", "10"},
                                                      {"cost_item", "stone"},
                                                      {"cost_amount", "100"}},
                                                     {{"id", "8"}, {"group_id", "2"}, {"name", "life"}}}));
    }
};

TEST_F(AwakeningTablesTest, EntriesOfOneTypeCollectInTableOrder) {
    ASSERT_TRUE(
        Load("ABILITY_AWAKENING",
             {
                 {{"unique_index", "101"},
                  {"group_id", "1"},
                  {"type_id", "1"},
                  {"main_option", "atk"},
                  {"option_1_number", "4"},
                  {"option_1", "crit"},
                  {"option_3", "hp"}},
                 {{"unique_index", "103"}, {"group_id", "1"}, {"type_id", "2"}},
                 {{"unique_index", "102"}, {"group_id", "1"}, {"type_id", "1"}, {"text_7", "carried"}},
             }));
    const VxAbilityAwakeningTypeData* type = dm().GetAbilityAwakeningTypeData(1, 1);
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->TypeId, 1);
    ASSERT_EQ(type->Rows.size(), 2u);
    EXPECT_EQ(type->Rows[0]->UniqueIndex, 101);
    EXPECT_EQ(type->Rows[1]->UniqueIndex, 102);
    EXPECT_EQ(dm().GetAbilityAwakeningDataByUniqueIdx(102), type->Rows[1].get());
    EXPECT_EQ(Found(dm().GetAbilityAwakeningDataByUniqueIdx(102)).Text7, "carried");

    const VxAbilityAwakeningData* first = dm().GetAbilityAwakeningDataByUniqueIdx(101);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GroupId, 1);
    EXPECT_EQ(first->OptionName, "atk");
    ASSERT_EQ(first->Options.size(), 3u);  // always three, empty names included
    EXPECT_EQ(first->Options[0].Number, 4);
    EXPECT_EQ(first->Options[0].OptionName, "crit");
    EXPECT_EQ(first->Options[1].OptionName, "");
    EXPECT_EQ(first->Options[2].OptionName, "hp");

    EXPECT_EQ(Found(dm().GetAbilityAwakeningGroupData(1)).Types.size(), 2u);
    EXPECT_EQ(Found(dm().GetAbilityAwakeningGroupData(1)).CostItemName, "stone");
    EXPECT_EQ(dm().GetAbilityAwakeningTypeData(1, 3), nullptr);
    EXPECT_EQ(dm().GetAbilityAwakeningTypeData(2, 1), nullptr);  // a group without entries
    EXPECT_EQ(dm().GetAbilityAwakeningTypeData(5, 1), nullptr);
    EXPECT_EQ(dm().GetAbilityAwakeningDataByUniqueIdx(999), nullptr);
}

TEST_F(AwakeningTablesTest, AnEntryOfAMissingGroupOrARepeatedIndexFailsTheTable) {
    ExpectError("row 1 of 2: awakening group 7 has no ABILITY_AWAKENING_GROUP row");
    EXPECT_FALSE(Load("ABILITY_AWAKENING", {{{"unique_index", "1"}, {"group_id", "2"}},
                                            {{"unique_index", "2"}, {"group_id", "7"}}}));
    EXPECT_NE(dm().GetAbilityAwakeningDataByUniqueIdx(1), nullptr);
    ExpectError("awakening unique index 1 repeats");
    EXPECT_FALSE(Load("ABILITY_AWAKENING", {{{"unique_index", "1"}, {"group_id", "1"}}}));
    ExpectError("awakening group id 1 repeats");
    EXPECT_FALSE(Load("ABILITY_AWAKENING_GROUP", {{{"group_id", "1"}}}));
}

TEST_F(AwakeningTablesTest, LevelsAreLookedUpWithinTheirGroup) {
    ASSERT_TRUE(Load("ABILITY_AWAKENING_LEVEL",
                     {{{"group_id", "1"},
                       {"level", "1"},
                       {"required_count", "10"},
                       {"chance_1", "70"},
                       {"chance_2", "27.5"},
                       {"chance_3", "2.5"},
                       {"flag_11", "1"}},
                      {{"group_id", "1"}, {"level", "2"}, {"required_count", "30"}, {"flag_11", "2"}},
                      {{"group_id", "2"}, {"level", "1"}}}));
    const VxAwakeningDetailData* level = dm().GetAwakeningDetailData(1, 1);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->RequiredCount, 10);
    EXPECT_EQ(level->Chances, (std::vector<float>{70.0f, 27.5f, 2.5f}));
    EXPECT_TRUE(level->Flag11);
    EXPECT_FALSE(Found(dm().GetAwakeningDetailData(1, 2)).Flag11);
    EXPECT_EQ(dm().GetAwakeningDetailData(1, 0), nullptr);  // the lowest level is 1
    EXPECT_EQ(dm().GetAwakeningDetailData(3, 1), nullptr);
    EXPECT_EQ(Found(dm().GetAwakeningDetailGroup(1)).Levels.size(), 2u);
    ExpectError("awakening level 2 repeats");
    EXPECT_FALSE(Load("ABILITY_AWAKENING_LEVEL", {{{"group_id", "1"}, {"level", "2"}}}));
}

}  // namespace
