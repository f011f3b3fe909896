// Enchant, transcend and rune rows: the enchant cost formula, the per-table drop rules for materials,
// and the transcend and rune look-ups.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "data/reader/data_manager.h"
#include "data/tables/enchant_tables.h"
#include "table_rows.h"

namespace {

using vxtest::Cells;
using vxtest::Found;

// The cost of raising an item from level by count levels, step by step.
double BruteForceCost(double base, double step, std::int64_t level, std::int64_t count) {
    double sum = 0;
    // i is the level being reached, not the one left, so raising from 4 by 1 adds the single term
    // for level 5. A count of 0 runs no step and costs 0.
    for (std::int64_t i = level + 1; i <= level + count; ++i)
        sum += base + step * static_cast<double>(i) * static_cast<double>(i - 1) / 2.0;
    return sum;
}

TEST(EnchantCost, ClosedFormMatchesTheStepByStepSum) {
    struct Case {
        double base, step;
        std::int64_t level, count;
    };
    // The cases cover starts at level 0, long runs, a zero step, a zero base, a start at level
    // 1000 and a count of 0, where the expected cost is 0.
    const Case cases[] = {
        {100, 10, 0, 1}, {100, 10, 4, 1}, {100, 10, 4, 3},  {10, 2, 0, 50},    {10, 2, 37, 13},
        {7, 0, 5, 5},    {0, 3, 9, 1},    {250, 25, 99, 1}, {1, 1, 1000, 100}, {100, 10, 3, 0},
    };
    for (const Case& c : cases) {
        const VxEnchantStatValue cost{"stone", c.base, c.step};
        const double expected = BruteForceCost(c.base, c.step, c.level, c.count);
        // The tolerance grows with the expected sum, because rounding adds up over many levels.
        // The 1.0 keeps it at 1e-9 when the sum is 0 and a purely relative bound would allow
        // nothing.
        EXPECT_NEAR(cost.GetCost(c.level, c.count), expected, 1e-9 * (1.0 + expected))
            << c.base << "+" << c.step << " from " << c.level << " by " << c.count;
    }
    const VxEnchantStatValue cost{"stone", 100, 10};
    // Reaching level 1 has the factor 1 x 0 / 2 = 0, so the step adds nothing.
    EXPECT_DOUBLE_EQ(cost.GetCost(0, 1), 100.0);  // the base amount
    EXPECT_DOUBLE_EQ(cost.GetCost(4, 1), 200.0);  // 100 + 10 x 5 x 4 / 2
    // Costs add up over consecutive levels: 200 + 250 + 310 = 760 for reaching levels 5, 6 and 7.
    EXPECT_DOUBLE_EQ(cost.GetCost(4, 3), cost.GetCost(4, 1) + cost.GetCost(5, 1) + cost.GetCost(6, 1));
}

class EnchantTablesTest : public vxtest::TableRowsTest {};

TEST_F(EnchantTablesTest, EnchantCostsWithBaseZeroAreDroppedAndTheFirstRowOfAnItemAnswers) {
    // Cost 2 has base 0 with a step of 50, cost 3 has a negative base and no step, and the second
    // row repeats the item. The load is still expected to succeed.
    ASSERT_TRUE(Load("ITEM_ENCHANT", {{{"id", "1"},
                                       {"item", "katana"},
                                       {"enchant_factor", "120"},
                                       {"cost_1", "stone"},
                                       {"cost_1_base", "10"},
                                       {"cost_1_step", "2"},
                                       {"cost_2", "gold"},
                                       {"cost_2_base", "0"},
                                       {"cost_2_step", "50"},
                                       {"cost_3", "dice"},
                                       {"cost_3_base", "-4"}},
                                      {{"id", "2"}, {"item", "katana"}, {"enchant_factor", "999"}}}));
    const VxItemEnchantData* row = dm().GetItemEnchantData("katana");
    ASSERT_NE(row, nullptr);
    // Code 1 and factor 120 come from the first row; 999 would mean that the repeat replaced it.
    EXPECT_EQ(row->Code, 1);
    EXPECT_EQ(row->EnchantFactor, 120);
    ASSERT_EQ(row->Costs.size(), 2u);
    EXPECT_EQ(row->Costs[0].ItemName, "stone");
    EXPECT_DOUBLE_EQ(row->Costs[0].StepAmount, 2.0);
    // With gold dropped the list closes up, so the third cost of the row is found at index 1.
    EXPECT_EQ(row->Costs[1].ItemName, "dice");  // only the base amount is tested
    EXPECT_DOUBLE_EQ(row->Costs[1].BaseAmount, -4.0);
    EXPECT_EQ(dm().GetItemEnchantData("bow"), nullptr);
}

TEST_F(EnchantTablesTest, TranscendGroupsHoldOnlyRowsWithAnOptionGroup) {
    // Rows 1 and 2 name an option group, row 3 and the bow's row do not. Row 1 also mixes a zero,
    // a negative and a positive material amount.
    ASSERT_TRUE(
        Load("ITEM_TRANCEND", {{{"id", "1"},
                                {"item", "katana"},
                                {"level", "1"},
                                {"option_group", "weapon"},
                                {"material_1", "stone"},
                                {"material_1_amount", "0"},
                                {"material_2", "gem"},
                                {"material_2_amount", "-3"},
                                {"material_3", "gold"},
                                {"material_3_amount", "100"}},
                               {{"id", "2"}, {"item", "katana"}, {"level", "2"}, {"option_group", "weapon"}},
                               {{"id", "3"}, {"item", "katana"}, {"level", "3"}},
                               {{"id", "4"}, {"item", "bow"}, {"level", "1"}}}));
    // The level 3 row exists but has no option group, so it does not raise the maximum above 2.
    EXPECT_EQ(dm().GetTrancendMaxLevel("katana"), 2);
    ASSERT_NE(dm().GetItemTrancendGroupData("katana"), nullptr);
    EXPECT_EQ(Found(dm().GetItemTrancendGroupData("katana")).size(), 2u);
    // The look-up by item and level still finds the row that the group list leaves out.
    const VxItemTrancendData* third = dm().GetItemTrancendData("katana", 3);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->Code, 3);
    EXPECT_EQ(dm().GetItemTrancendData("katana", 4), nullptr);
    // Amount 0 is dropped, a negative amount stays.
    const VxItemTrancendData* first = dm().GetItemTrancendData("katana", 1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->OptionGroupName, "weapon");
    EXPECT_EQ(third->OptionGroupName, "");
    // stone had amount 0, so gem moves up to index 0 and gold to index 1.
    ASSERT_EQ(first->Materials.size(), 2u);
    EXPECT_EQ(first->Materials[0].itemName, "gem");
    EXPECT_EQ(first->Materials[0].amount, -3);
    EXPECT_EQ(first->Materials[1].amount, 100);
    // An item whose rows name no option group has no group list.
    EXPECT_EQ(dm().GetItemTrancendGroupData("bow"), nullptr);
    EXPECT_EQ(dm().GetTrancendMaxLevel("bow"), 0);
    EXPECT_EQ(dm().GetTrancendMaxLevel("sword"), 0);
}

TEST_F(EnchantTablesTest, HolyTranscendRowsAreKeyedBySubKind) {
    ASSERT_TRUE(Load("ITEM_TRANCEND_HOLY", {{{"id", "1"},
                                             {"sub_kind", "HOLY_LV_1"},
                                             {"level", "1"},
                                             {"material_1", "stone"},
                                             {"material_1_amount", "-2"},
                                             {"material_2", "gold"},
                                             {"material_2_amount", "0"}},
                                            {{"id", "2"}, {"sub_kind", "HOLY_LV_3"}, {"level", "3"}}}));
    const VxItemTranscendHolyData* holy = dm().GetItemTranscendHolyData(VxItemSubKind::HOLY_LV_1);
    ASSERT_NE(holy, nullptr);
    ASSERT_EQ(holy->Materials.size(), 1u);
    EXPECT_EQ(holy->Materials[0].amount, -2);
    EXPECT_EQ(Found(dm().GetItemTranscendHolyData(VxItemSubKind::HOLY_LV_3)).Level, 3);
    // No row has been loaded for this sub kind yet, which is why the repeat below can use it for
    // both rows of one load.
    EXPECT_EQ(dm().GetItemTranscendHolyData(VxItemSubKind::HOLY_LV_2), nullptr);

    ExpectError("holy transcend sub kind HOLY_LV_2 repeats");
    // Neither row clashes with the rows loaded above, so the error has to come from the pair
    // within this load.
    EXPECT_FALSE(Load("ITEM_TRANCEND_HOLY",
                      {{{"id", "3"}, {"sub_kind", "HOLY_LV_2"}}, {{"id", "4"}, {"sub_kind", "HOLY_LV_2"}}}));
    ExpectError("'HOLY' names no member");
    // HOLY is just the front part of the member names used above, and a partial name does not
    // parse.
    EXPECT_FALSE(Load("ITEM_TRANCEND_HOLY", {{{"id", "5"}, {"sub_kind", "HOLY"}}}));
}

TEST_F(EnchantTablesTest, RuneLevelsKeepOnlyPositiveMaterials) {
    // Zero and negative amounts both go here, unlike in the transcend tables, so the first row
    // keeps c with 5 and the second row keeps nothing.
    ASSERT_TRUE(
        Load("ITEM_ENCHANT_RUNE", {{{"id", "1"},
                                    {"rune", "attack rune"},
                                    {"level", "1"},
                                    {"percent", "110"},
                                    {"material_1", "a"},
                                    {"material_1_amount", "0"},
                                    {"material_2", "b"},
                                    {"material_2_amount", "-1"},
                                    {"material_3", "c"},
                                    {"material_3_amount", "5"},
                                    {"material_4", "d"},
                                    {"material_4_amount", "0"}},
                                   {{"id", "2"},
                                    {"rune", "attack rune"},
                                    {"level", "2"},
                                    {"percent", "120"},
                                    {"material_1", "a"},
                                    {"material_1_amount", "-7"}},
                                   // Row ids are unique within a rune, not across runes.
                                   {{"id", "1"}, {"rune", "hp rune"}, {"level", "1"}, {"percent", "105"}}}));
    const VxRuneEnchantData* first = dm().GetRuneEnchantData("attack rune", 1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Percent, 110);
    ASSERT_EQ(first->Materials.size(), 1u);
    ASSERT_NE(first->GetFirstMaterial(), nullptr);
    EXPECT_EQ(Found(first->GetFirstMaterial()).itemName, "c");
    EXPECT_EQ(Found(first->GetFirstMaterial()).amount, 5);
    // A level whose materials were all dropped is still a row; it is the first material that is
    // null.
    EXPECT_EQ(Found(dm().GetRuneEnchantData("attack rune", 2)).GetFirstMaterial(), nullptr);
    EXPECT_EQ(Found(dm().GetRuneEnchantData("hp rune", 1)).Percent, 105);
    EXPECT_EQ(dm().GetRuneEnchantData("attack rune", 3), nullptr);
    EXPECT_EQ(dm().GetRuneEnchantData("no rune", 1), nullptr);

    // The load holds one row, with a free level 9, so the clash is with row id 2 of the attack
    // rune loaded earlier: a further load adds to the rows already there.
    ExpectError("rune row id 2 repeats");
    EXPECT_FALSE(Load("ITEM_ENCHANT_RUNE", {{{"id", "2"}, {"rune", "attack rune"}, {"level", "9"}}}));
}

}  // namespace
