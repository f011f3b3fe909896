// Season pass steps: grouping by kind, the step queries and the pass kinds named by text.
#include <gtest/gtest.h>

#include <string>

#include "data/tables/battle_pass_tables.h"
#include "tables_test_util.h"

namespace {

using vxtest::Cells;
using vxtest::Found;
using K = VxBattlePassKind;

Cells PassStep(int step, int quests, const std::string& name = "도전 배틀 패스") {
    return {{"step", std::to_string(step)}, {"pass_name", name}, {"quest_count", std::to_string(quests)}};
}

class BattlePassTablesTest : public vxtest::TablesFixture {};

// Steps of 10, 20 and 30 quests.
TEST_F(BattlePassTablesTest, StepQueriesByQuestCount) {
    ASSERT_TRUE(Load("BATTLEPASS_MISSION", {PassStep(1, 10), PassStep(2, 20), PassStep(3, 30)}));
    struct Case {
        int quests;
        int complete;  // step reached; 0: none
        int current;   // step being worked on
    };
    const Case cases[] = {{5, 0, 1}, {10, 1, 2}, {20, 2, 3}, {29, 2, 3}, {30, 3, 3}, {99, 3, 3}, {-1, 0, 1}};
    for (const auto& c : cases) {
        const auto* done = dm().GetCompleteBattlePassDataByQuestCount(K::BATTLE_PASS_MISSION, c.quests);
        const auto* now = dm().GetBattlePassDataByQuestCount(K::BATTLE_PASS_MISSION, c.quests);
        EXPECT_EQ(done ? done->m_step : 0, c.complete) << c.quests;
        ASSERT_NE(now, nullptr) << c.quests;
        EXPECT_EQ(now->m_step, c.current) << c.quests;
    }
    EXPECT_EQ(dm().GetBattlePassDataCount(K::BATTLE_PASS_MISSION), 3);
    EXPECT_EQ(Found(dm().GetLastCompleteBattlePassData(K::BATTLE_PASS_MISSION)).m_step, 3);
    ASSERT_NE(dm().GetBattlePassGroup(K::BATTLE_PASS_MISSION), nullptr);
    EXPECT_EQ(Found(dm().GetBattlePassGroup(K::BATTLE_PASS_MISSION)).size(), 3u);
}

TEST_F(BattlePassTablesTest, AKindWithoutRowsAnswersNothing) {
    ASSERT_TRUE(Load("BATTLEPASS_DAILY", {PassStep(1, 10)}));
    for (K kind : {K::BATTLE_PASS_ENTER_HOME, K::BATTLE_PASS_MISSION, K::MAX}) {
        EXPECT_EQ(dm().GetBattlePassDataCount(kind), 0);
        EXPECT_EQ(dm().GetBattlePassGroup(kind), nullptr);
        EXPECT_EQ(dm().GetLastCompleteBattlePassData(kind), nullptr);
        EXPECT_EQ(dm().GetCompleteBattlePassDataByQuestCount(kind, 99), nullptr);
        EXPECT_EQ(dm().GetBattlePassDataByQuestCount(kind, 0), nullptr);
        EXPECT_EQ(dm().GetBattlePassData(kind, 1), nullptr);
    }
    // The daily table files its rows as daily whatever their pass name says.
    EXPECT_EQ(dm().GetBattlePassDataCount(K::BATTLE_PASS_DAILY), 1);
}

TEST_F(BattlePassTablesTest, FixedTablesFileTheirOwnKind) {
    ASSERT_TRUE(Load("BATTLEPASS_MISSION", {PassStep(1, 1, "x")}));
    ASSERT_TRUE(Load("BATTLEPASS_ACHIEVEMENT", {PassStep(1, 1, "x"), PassStep(2, 2, "x")}));
    ASSERT_TRUE(Load("BATTLEPASS_DAILY", {PassStep(1, 1, "x"), PassStep(2, 2, "x"), PassStep(3, 3, "x")}));
    EXPECT_EQ(dm().GetBattlePassDataCount(K::BATTLE_PASS_MISSION), 1);
    EXPECT_EQ(dm().GetBattlePassDataCount(K::BATTLE_PASS_ACHIEVEMENT), 2);
    EXPECT_EQ(dm().GetBattlePassDataCount(K::BATTLE_PASS_DAILY), 3);
}

// A top-stage table takes each row's kind from its pass name; an unknown name files it under MAX.
TEST_F(BattlePassTablesTest, TopStageRowsTakeTheirKindFromThePassName) {
    ASSERT_TRUE(
        Load("BATTLEPASS_TOPSTAGE_LV1",
             {PassStep(1, 5, "스테이지 달성 배틀 패스 LV1"), PassStep(1, 5, "스테이지 달성 배틀 패스 LV2"),
              PassStep(1, 5, "스테이지 달성 배틀 패스 LV9"), PassStep(2, 9, "스테이지 달성 배틀 패스 LV1")}));
    EXPECT_EQ(dm().GetBattlePassDataCount(K::BATTLE_PASS_TOP_STAGE_LV1), 2);
    EXPECT_EQ(dm().GetBattlePassDataCount(K::BATTLE_PASS_TOP_STAGE_LV2), 1);
    EXPECT_EQ(dm().GetBattlePassDataCount(K::MAX), 1);
    EXPECT_EQ(Found(dm().GetBattlePassData(K::MAX, 1)).m_passName, "스테이지 달성 배틀 패스 LV9");
    ASSERT_TRUE(Load("BATTLEPASS_TOPSTAGE_LV5", {PassStep(3, 1, "일일 배틀 패스")}));
    EXPECT_EQ(Found(dm().GetBattlePassData(K::BATTLE_PASS_DAILY, 3)).m_questCount, 1);
}

TEST_F(BattlePassTablesTest, PassKindsByName) {
    struct Case {
        const char* name;
        K kind;
    };
    const Case cases[] = {
        {"일일 배틀 패스", K::BATTLE_PASS_DAILY},
        {"업적 배틀 패스", K::BATTLE_PASS_ACHIEVEMENT},
        {"도전 배틀 패스", K::BATTLE_PASS_MISSION},
        {"스테이지 달성 배틀 패스 LV1", K::BATTLE_PASS_TOP_STAGE_LV1},
        {"스테이지 달성 배틀 패스 LV3", K::BATTLE_PASS_TOP_STAGE_LV3},
        {"스테이지 달성 배틀 패스 LV5", K::BATTLE_PASS_TOP_STAGE_LV5},
        {"스테이지 달성 배틀 패스 LV6", K::MAX},
        {"일일 배틀 패스 ", K::MAX},
        {"BATTLE_PASS_ENTER_HOME", K::MAX},
        {"", K::MAX},
    };
    for (const auto& c : cases) EXPECT_EQ(VxBattlePassData::GetPassKindByName(c.name), c.kind) << c.name;
}

TEST_F(BattlePassTablesTest, EveryRewardPairIsKeptAndARepeatedStepFindsTheFirstRow) {
    Cells first = PassStep(1, 10);
    first["base_reward"] = "골드";
    first["base_reward_amount"] = "100";
    first["pass_reward_1"] = "다이아몬드";
    first["pass_reward_1_amount"] = "5";
    Cells second = PassStep(1, 20);
    ASSERT_TRUE(Load("BATTLEPASS_MISSION", {first, second}));
    const VxBattlePassData* row = dm().GetBattlePassData(K::BATTLE_PASS_MISSION, 1);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->m_questCount, 10);
    ASSERT_EQ(row->m_baseRewards.size(), 1u);
    EXPECT_EQ(row->m_baseRewards[0].itemName, "골드");
    EXPECT_EQ(row->m_baseRewards[0].amount, 100);
    ASSERT_EQ(row->m_adRewards.size(), 1u);  // empty name, amount 0: still an entry
    EXPECT_EQ(row->m_adRewards[0].itemName, "");
    ASSERT_EQ(row->m_passRewards.size(), 2u);
    EXPECT_EQ(row->m_passRewards[0].amount, 5);
    EXPECT_EQ(row->m_passRewards[1].amount, 0);
}

}  // namespace
