// Package rows: daily presents keyed by package name, growth-package steps grouped by package code.
#include <gtest/gtest.h>

#include "data/reader/data_manager.h"
#include "data/tables/package_tables.h"
#include "table_rows.h"

namespace {

using vxtest::Found;
// Loads package rows and reads them back under two different keys. Daily presents are found by
// package name, one row per name, and slots without an amount are left out of the reward list.
// Achievement rows are gathered under their package id in the order the table lists them, and they
// keep empty present slots, so a slot's position still tells its column.
class PackageTablesTest : public vxtest::TableRowsTest {};

TEST_F(PackageTablesTest, DailyPresentsKeepPositiveRewardsAndRowsWithoutAny) {
    // The reward name alone does not keep a slot: reward_2 has amount 0 and the second row's
    // reward_1 has no amount, so both are dropped.
    ASSERT_TRUE(Load("PACKAGE_DAILYPRESENT", {{{"idx", "1"},
                                               {"name", "monthly"},
                                               {"extra_value", "-30"},
                                               {"reward_1", "gem"},
                                               {"reward_1_amount", "100"},
                                               {"reward_2", "gold"},
                                               {"reward_2_amount", "0"}},
                                              {{"idx", "2"}, {"name", "empty"}, {"reward_1", "gem"}}}));
    const VxPackageDailyPresentData* monthly = dm().GetPackageDailyPresentData("monthly");
    ASSERT_NE(monthly, nullptr);
    EXPECT_EQ(monthly->m_extraValue, -30);
    ASSERT_EQ(monthly->m_rewards.size(), 1u);
    EXPECT_EQ(monthly->m_rewards[0].itemName, "gem");
    // A row left without rewards is still filed, so callers get a row with an empty list here and
    // null for a name the table lacks.
    ASSERT_NE(dm().GetPackageDailyPresentData("empty"), nullptr);
    EXPECT_TRUE(Found(dm().GetPackageDailyPresentData("empty")).m_rewards.empty());
    EXPECT_EQ(dm().GetPackageDailyPresentData("weekly"), nullptr);
    ExpectError("daily-present package 'monthly' repeats");
    // The idx is new, but the name is the key, and "monthly" is still held from the first load.
    EXPECT_FALSE(Load("PACKAGE_DAILYPRESENT", {{{"idx", "3"}, {"name", "monthly"}}}));
}

TEST_F(PackageTablesTest, AchievementStepsKeepTableOrderAndAllFourPresents) {
    // Step 3 comes before step 1 and a row of another package stands between them, so the result
    // shows table order rather than order by step.
    ASSERT_TRUE(Load("PACKAGE_ACHIEVEMENT", {{{"step", "3"}, {"package_id", "8005"}, {"need_level", "30"}},
                                             {{"step", "1"}, {"package_id", "8006"}},
                                             {{"step", "1"},
                                              {"package_id", "8005"},
                                              {"need_level", "10"},
                                              {"present_2", "gem"},
                                              {"present_2_amount", "50"}}}));
    const VxPackageAchievementGroup* group = dm().GetPackageAchivementGroupData(8005);
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->m_rows.size(), 2u);
    EXPECT_EQ(group->m_rows[0]->m_idx, 3);
    EXPECT_EQ(group->m_rows[1]->m_needLevel, 10);
    // Unlike daily rewards, empty presents hold their place: present_2 is found at index 1, behind
    // an empty entry at index 0.
    ASSERT_EQ(group->m_rows[1]->m_presents.size(), 4u);
    EXPECT_EQ(group->m_rows[1]->m_presents[0].itemName, "");
    EXPECT_EQ(group->m_rows[1]->m_presents[1].amount, 50);
    EXPECT_EQ(Found(dm().GetPackageAchivementGroupData(8006)).m_rows.size(), 1u);
    EXPECT_EQ(dm().GetPackageAchivementGroupData(1), nullptr);
}

}  // namespace
