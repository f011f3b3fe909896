// Rank band and tower rewards: every pair kept, stage reward groups, the four rank lists.
#include <gtest/gtest.h>

#include <string>

#include "data/tables/reward_tables.h"
#include "tables_test_util.h"

namespace {

using vxtest::Cells;
using vxtest::Found;

// Loads rank band and tower reward tables and checks what the loader keeps, through the look-up by
// stage group and through the lists of RewardTables(). A loaded row carries four reward entries
// whatever its cells fill, so the position of an entry tells its column. Odd amounts and rank
// bands are stored as given. The last test works on a reward object built by hand, without a load.
class RewardTablesTest : public vxtest::TablesFixture {};

TEST_F(RewardTablesTest, StageRewardsByGroupKeepAllFourPairs) {
    ASSERT_TRUE(
        Load("DUNGEON_STAGE_REWARD", {{{"id", "1"},
                                       {"group", "2"},
                                       {"rank_from", "1"},
                                       {"rank_to", "1"},
                                       {"reward_1", "다이아몬드"},
                                       {"reward_1_amount", "100"},
                                       {"reward_4", "골드"},
                                       {"reward_4_amount", "0"}},
                                      {{"id", "2"}, {"group", "5"}, {"rank_from", "1"}, {"rank_to", "0"}},
                                      {{"id", "3"}, {"group", "2"}, {"rank_from", "2"}, {"rank_to", "10"}}}));
    const VxRankRewardList* two = dm().GetStageRewardData(2);
    ASSERT_NE(two, nullptr);
    // Group 2 stands in the first and third rows with group 5 between them, so ids 1 and 3 must
    // come out side by side in table order.
    ASSERT_EQ(two->size(), 2u);
    EXPECT_EQ((*two)[0]->id, 1);
    EXPECT_EQ((*two)[1]->id, 3);
    EXPECT_EQ((*two)[1]->rankTo, 10);
    const auto& rewards = (*two)[0]->rewards;
    // The row fills pairs 1 and 4 only, yet pairs 2 and 3 keep their places. Dropping the empty
    // ones would move 골드 from index 3 to index 1.
    ASSERT_EQ(rewards.size(), 4u);
    EXPECT_EQ(rewards[0].itemName, "다이아몬드");
    EXPECT_EQ(rewards[0].amount, 100);
    EXPECT_EQ(rewards[3].itemName, "골드");
    EXPECT_EQ(rewards[3].amount, 0);
    // The band of this row runs from 1 down to 0, and the row is kept all the same.
    EXPECT_EQ(Found(dm().GetStageRewardData(5)).size(), 1u);
    EXPECT_EQ(dm().GetStageRewardData(3), nullptr);
}

TEST_F(RewardTablesTest, EachRankTableFillsItsOwnList) {
    struct Case {
        const char* asset;
        // A pointer to member lets one loop reach four different lists; it is applied to
        // RewardTables() with .* below.
        const VxRankRewardList VxRewardTables::*list;
        int rows;
    };
    // The row counts differ, 1 to 4, so a table that filled the list of another would show up as a
    // wrong size.
    const Case cases[] = {
        {"DUNGEON_WORLD_BOSS_REWARD", &VxRewardTables::m_worldBossRankRewardTable, 1},
        {"DUNGEON_GUARDIANBRIDGE_REWARD", &VxRewardTables::m_guardianBridgeRankRewardTable, 2},
        {"DUNGEON_FLASH_REWARD", &VxRewardTables::m_flashRankRewardTable, 3},
        {"DUNGEON_ARENA_REWARD", &VxRewardTables::m_arenaRankRewardTable, 4},
    };
    // The four tables are loaded before the first check, so a later load that disturbed an earlier
    // list is caught as well.
    for (const auto& c : cases) {
        std::vector<Cells> rows;
        for (int i = 1; i <= c.rows; ++i)
            rows.push_back({{"id", std::to_string(i)},
                            {"rank_from", std::to_string(i * 10)},
                            {"reward_2", "골드"},
                            {"reward_2_amount", "-5"}});
        ASSERT_TRUE(Load(c.asset, rows)) << c.asset;
    }
    for (const auto& c : cases) {
        const VxRankRewardList& list = dm().RewardTables().*c.list;
        ASSERT_EQ(list.size(), static_cast<std::size_t>(c.rows)) << c.asset;
        // The last row shows the end of the list was reached: with 4 rows the arena list ends at
        // rank 4 * 10 = 40.
        EXPECT_EQ(list.back()->rankFrom, c.rows * 10) << c.asset;
        ASSERT_EQ(list.back()->rewards.size(), 4u) << c.asset;
        // reward_2 is the second pair, hence index 1, and its negative amount is stored unchanged.
        EXPECT_EQ(list.back()->rewards[1].amount, -5) << c.asset;
    }
}

TEST_F(RewardTablesTest, TowerRewardsInFileOrder) {
    ASSERT_TRUE(Load("DUNGEON_CHALLENGE_TOWER_REWARD", {{{"id", "1"}, {"text_a", "1층"}}, {{"id", "2"}}}));
    ASSERT_EQ(dm().RewardTables().m_challengeTowerRewardTable.size(), 2u);
    EXPECT_EQ(dm().RewardTables().m_challengeTowerRewardTable[0]->textA, "1층");
    // The second row names no reward at all and still has four entries.
    EXPECT_EQ(dm().RewardTables().m_challengeTowerRewardTable[1]->rewards.size(), 4u);
}

TEST_F(RewardTablesTest, FloorRewardsHaveNoTable) {
    // With nothing loaded, both floor look-ups must answer null.
    EXPECT_EQ(dm().GetDungeonRewardData(1), nullptr);
    EXPECT_EQ(dm().GetDungeonRewardDataByCheckFloor(1), nullptr);
    VxDungeonRewardData reward;
    // Amounts 0 and -1 do not count as positive. Adding a 1 turns the answer to true although the
    // three amounts sum to 0, so entries are judged one by one and not by their total.
    reward.rewards = {{"골드", 0}, {"다이아몬드", -1}};
    EXPECT_FALSE(reward.HasPositiveReward());
    reward.rewards.push_back({"경험치", 1});
    EXPECT_TRUE(reward.HasPositiveReward());
}

}  // namespace
