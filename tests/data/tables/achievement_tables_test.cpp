// Achievement rows: the category lists, the first step row of a kind, the two searches over daily,
// repeatable and step rows, and event rows kept apart.
#include <gtest/gtest.h>

#include "data/reader/data_manager.h"
#include "data/tables/achievement_tables.h"
#include "table_rows.h"

namespace {

using vxtest::Cells;
using vxtest::Found;

class AchievementTablesTest : public vxtest::TableRowsTest {
protected:
    static Cells Row(const char* kind, int rewardIndex, int target) {
        return {{"kind", kind},
                {"reward_index", std::to_string(rewardIndex)},
                {"target_count", std::to_string(target)}};
    }
};

TEST_F(AchievementTablesTest, SearchesScanDailyThenRepeatableThenStepRows) {
    ASSERT_TRUE(Load("ACHIEVEMENT_STEP", {Row("HUNTER_LEVEL", 1, 10), Row("HUNTER_LEVEL", 2, 20),
                                          Row("HUNTER_LEVEL", 3, 30), Row("DUNGEON_STAGE_VICTORY", 1, 5)}));
    ASSERT_TRUE(Load("ACHIEVEMENT_DAILY", {Row("DUNGEON_STAGE_VICTORY", 1, 10)}));
    ASSERT_TRUE(Load("ACHIEVEMENT_INFINITY", {Row("HUNTER_LEVEL", 9, 15)}));

    // The daily row wins over a step row with the same kind and reward index.
    EXPECT_EQ(Found(dm().GetAchievementByRewardIndex(VxAchievementKind::DUNGEON_STAGE_VICTORY, 1)).m_category,
              VxAchievementCategory::AC_DAILY);
    EXPECT_EQ(Found(dm().GetAchievementByRewardIndex(VxAchievementKind::HUNTER_LEVEL, 3)).m_targetCount, 30);
    EXPECT_EQ(dm().GetAchievementByRewardIndex(VxAchievementKind::HUNTER_LEVEL, 0), nullptr);
    EXPECT_EQ(dm().GetAchievementByRewardIndex(VxAchievementKind::HUNTER_LEVEL, 4294967299LL), nullptr);

    struct Case {
        long long progress;
        int target;  // 0: none
    };
    // Strictly greater; repeatable rows come before step rows.
    for (const Case& c : {Case{9, 15}, Case{15, 20}, Case{19, 20}, Case{20, 30}, Case{30, 0}, Case{-5, 15}})
        if (c.target == 0)
            EXPECT_EQ(dm().GetAchievementByProgressCount(VxAchievementKind::HUNTER_LEVEL, c.progress),
                      nullptr);
        else
            EXPECT_EQ(dm().GetAchievementByProgressCount(VxAchievementKind::HUNTER_LEVEL, c.progress)
                          ->m_targetCount,
                      c.target)
                << c.progress;
}

// A kind with rows in both the daily and the repeatable list: the daily row is found first, also when
// the repeatable table was read before the daily one (the lists are searched by category, not in the
// order their tables were read).
TEST_F(AchievementTablesTest, DailyRowsAreSearchedBeforeRepeatableRowsOfTheSameKind) {
    ASSERT_TRUE(Load("ACHIEVEMENT_INFINITY", {Row("SHOP_GAMBLE_WEAPON", 2, 40)}));
    ASSERT_TRUE(Load("ACHIEVEMENT_DAILY", {Row("SHOP_GAMBLE_WEAPON", 2, 50)}));
    ASSERT_TRUE(Load("ACHIEVEMENT_STEP", {Row("SHOP_GAMBLE_WEAPON", 2, 60)}));

    const VxAchievementData* byIndex =
        dm().GetAchievementByRewardIndex(VxAchievementKind::SHOP_GAMBLE_WEAPON, 2);
    ASSERT_NE(byIndex, nullptr);
    EXPECT_EQ(byIndex->m_category, VxAchievementCategory::AC_DAILY);
    EXPECT_EQ(byIndex->m_targetCount, 50);

    struct Case {
        long long progress;
        VxAchievementCategory category;
        int target;
    };
    // Each list is searched whole before the next: a daily target of 50 wins over the repeatable 40.
    const Case cases[] = {
        {10, VxAchievementCategory::AC_DAILY, 50},
        {45, VxAchievementCategory::AC_DAILY, 50},
        {50, VxAchievementCategory::AC_STEP, 60},
    };
    for (const Case& c : cases) {
        const VxAchievementData* row =
            dm().GetAchievementByProgressCount(VxAchievementKind::SHOP_GAMBLE_WEAPON, c.progress);
        ASSERT_NE(row, nullptr) << c.progress;
        EXPECT_EQ(row->m_category, c.category) << c.progress;
        EXPECT_EQ(row->m_targetCount, c.target) << c.progress;
    }
}

TEST_F(AchievementTablesTest, StepRowsOfAKindAreAllListedAndTheFirstStandsForTheKind) {
    ASSERT_TRUE(Load("ACHIEVEMENT_STEP", {Row("HUNTER_LEVEL", 1, 10), Row("HUNTER_LEVEL", 2, 20)}));
    EXPECT_EQ(Found(dm().GetAchievementByCategory(VxAchievementCategory::AC_STEP)).size(), 2u);
    EXPECT_EQ(Found(dm().AchievementTables().m_achievementStepCategory.Find(VxAchievementKind::HUNTER_LEVEL))
                  .get()
                  ->m_rewardIndex,
              1);
    EXPECT_EQ(dm().GetAchievementByCategory(VxAchievementCategory::AC_DAILY), nullptr);
}

TEST_F(AchievementTablesTest, EventRowsCarryTheirIdAndCategoryZeroAndAreNotSearched) {
    Cells event = Row("EVENT_SHOP_GAMBLE_WEAPON", 1, 10);
    event["event_id"] = "-2";
    event["reward_1"] = "coin";
    event["reward_1_amount"] = "30";
    ASSERT_TRUE(Load("ACHIEVEMENT_EVENT", {event}));
    ASSERT_TRUE(Load("ACHIEVEMENT_DAILY", {Row("HUNTER_LEVEL", 1, 1)}));
    ASSERT_EQ(dm().AchievementTables().m_achievementEventTable.size(), 1u);
    const VxAchievementData& row = *dm().AchievementTables().m_achievementEventTable[0];
    EXPECT_EQ(row.m_eventId, 0xFFFFFFFFFFFFFFFEull);  // the i64 column stored unsigned
    EXPECT_EQ(row.m_category, VxAchievementCategory::AC_INFINITY);
    EXPECT_TRUE(row.HasReward());
    EXPECT_EQ(dm().GetAchievementByCategory(VxAchievementCategory::AC_EVENT), nullptr);
    EXPECT_EQ(dm().GetAchievementByCategory(VxAchievementCategory::AC_INFINITY), nullptr);
    EXPECT_EQ(dm().GetAchievementByRewardIndex(VxAchievementKind::EVENT_SHOP_GAMBLE_WEAPON, 1), nullptr);
    EXPECT_EQ(Found(dm().GetAchievementByCategory(VxAchievementCategory::AC_DAILY)).front()->m_eventId, 0u);
}

TEST_F(AchievementTablesTest, RewardsKeepAllFourEntriesAndHasRewardNeedsAPositiveAmount) {
    Cells none = Row("HUNTER_LEVEL", 1, 1);
    none["reward_1"] = "gem";
    none["reward_1_amount"] = "-1";
    Cells last = Row("HUNTER_LEVEL", 2, 2);
    last["reward_4"] = "gold";
    last["reward_4_amount"] = "1";
    ASSERT_TRUE(Load("ACHIEVEMENT_INFINITY", {none, last}));
    const auto& list = *dm().GetAchievementByCategory(VxAchievementCategory::AC_INFINITY);
    EXPECT_EQ(list[0]->m_rewards.size(), 4u);
    EXPECT_FALSE(list[0]->HasReward());
    EXPECT_TRUE(list[1]->HasReward());
    EXPECT_FALSE(list[0]->m_isFirstReward);
    EXPECT_FALSE(VxAchievementData{}.HasReward());

    ExpectError("'HUNTER_LVL' names no member");
    EXPECT_FALSE(Load("ACHIEVEMENT_DAILY", {Row("HUNTER_LVL", 1, 1)}));
}

}  // namespace
