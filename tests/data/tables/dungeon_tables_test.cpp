// Side dungeon rows: the element lists and the clamped stage, rewards of amount 0 dropped, flags,
// the gateway, bridge, world boss and arcade holdings.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "data/tables/dungeon_tables.h"
#include "tables_test_util.h"

namespace {

using vxtest::Cells;
using vxtest::Found;

// The index and the stage are separate on purpose: rows are found by element and stage or by
// unique index, and with different numbers a test can tell which one was used.
Cells Element(int index, const char* element, int stage) {
    return {{"unique_index", std::to_string(index)}, {"element", element}, {"stage", std::to_string(stage)}};
}

class DungeonTablesTest : public vxtest::TablesFixture {};

// Fire stages 1 to 30: a stage above the count takes the count, a stage below 1 finds nothing.
TEST_F(DungeonTablesTest, ElementStageIsClampedToTheRowCount) {
    std::vector<Cells> fire;
    for (int s = 1; s <= 30; ++s) fire.push_back(Element(1000 + s, "FIRE", s));
    ASSERT_TRUE(Load("DUNGEON_ELEMENT_FIRE", fire));
    // The asset is called WIND but its rows say THUNDER. The element cell decides which list a row
    // joins, and the name of the file plays no part.
    ASSERT_TRUE(Load("DUNGEON_ELEMENT_WIND", {Element(3001, "THUNDER", 1), Element(3002, "THUNDER", 2)}));
    struct Case {
        VxElementType element;
        int stage;
        int index;  // 0: none
    };
    // Fire has 30 rows, so 31 and 99 both become 30 and find index 1030. Thunder has two, so 5
    // becomes 2 and finds 3002. 0 and -1 are not raised to 1. WATER has no rows and MAX is no
    // element, and both give null.
    const Case cases[] = {
        {VxElementType::FIRE, 1, 1001},  {VxElementType::FIRE, 17, 1017},   {VxElementType::FIRE, 30, 1030},
        {VxElementType::FIRE, 31, 1030}, {VxElementType::FIRE, 99, 1030},   {VxElementType::FIRE, 0, 0},
        {VxElementType::FIRE, -1, 0},    {VxElementType::THUNDER, 5, 3002}, {VxElementType::THUNDER, 1, 3001},
        {VxElementType::WATER, 1, 0},    {VxElementType::MAX, 1, 0},
    };
    for (const auto& c : cases) {
        const VxDungeonElementData* row = dm().GetDungeonElementData(c.element, c.stage);
        EXPECT_EQ(row ? static_cast<int>(row->uniqueIndex) : 0, c.index)
            << ToString(c.element) << " " << c.stage;
    }
    // 3002 is a unique index and finds stage 2. The number 2 is a stage and no index here, so it
    // finds nothing.
    EXPECT_EQ(Found(dm().GetDungeonElementDataByIdx(3002)).stage, 2u);
    EXPECT_EQ(dm().GetDungeonElementDataByIdx(2), nullptr);
}

// The clamp goes to the count, not to count - 1: with stages numbered from 0 the top stage is
// reached only by its own number.
TEST_F(DungeonTablesTest, TheClampUsesTheCountItself) {
    // Three rows with stages 0, 1 and 2 give a count of 3. Stage 2 lies below the count and is
    // looked up as it is, while 7 becomes 3, a stage no row has.
    ASSERT_TRUE(
        Load("DUNGEON_ELEMENT_DARK", {Element(1, "DARK", 0), Element(2, "DARK", 1), Element(3, "DARK", 2)}));
    EXPECT_EQ(Found(dm().GetDungeonElementData(VxElementType::DARK, 0)).uniqueIndex, 1u);
    EXPECT_EQ(Found(dm().GetDungeonElementData(VxElementType::DARK, 2)).uniqueIndex, 3u);
    EXPECT_EQ(dm().GetDungeonElementData(VxElementType::DARK, 7), nullptr);  // clamped to 3: no such stage
}

TEST_F(DungeonTablesTest, RewardPairsOfAmountZeroOrBelowAreDropped) {
    // Four pairs with the amounts 500, 0, -3 and 7. The two in the middle go, so the fourth pair
    // ends up at rewards[1]: a position in the list does not tell the column.
    Cells row = Element(1, "WATER", 1);
    row["reward_1"] = "골드";
    row["reward_1_amount"] = "500";
    row["reward_2"] = "다이아몬드";
    row["reward_2_amount"] = "0";
    row["reward_3"] = "경험치";
    row["reward_3_amount"] = "-3";
    row["reward_4"] = "강화석";
    row["reward_4_amount"] = "7";
    row["wave_name"] = "ELEMENT_WAVE";
    row["boss_monster"] = "물의 정령";
    // Only the second monster cell is filled. The empty ones add no name, so the list holds one
    // entry and not a blank in front of it.
    row["monster_2"] = "물방울";
    ASSERT_TRUE(Load("DUNGEON_ELEMENT_WATER", {row}));
    const VxDungeonElementData* e = dm().GetDungeonElementDataByIdx(1);
    ASSERT_NE(e, nullptr);
    // The size is asserted and not just expected, because the lines below index into the list.
    ASSERT_EQ(e->rewards.size(), 2u);
    EXPECT_EQ(e->rewards[0].itemName, "골드");
    EXPECT_EQ(e->rewards[0].amount, 500);
    EXPECT_EQ(e->rewards[1].itemName, "강화석");
    EXPECT_EQ(e->rewards[1].amount, 7);
    EXPECT_EQ(e->waveName, "ELEMENT_WAVE");
    EXPECT_EQ(e->bossMonsterName, "물의 정령");
    EXPECT_EQ(e->monsterNames, (std::vector<std::string>{"물방울"}));

    // Only the fourth pair is given, which shows that reading does not stop at the first empty
    // pair.
    ASSERT_TRUE(Load("DUNGEON_TREASURE", {{{"id", "1"}, {"reward_4", "골드"}, {"reward_4_amount", "9"}}}));
    ASSERT_EQ(dm().GetDungeonTreasureData(1)->rewards.size(), 1u);
    EXPECT_EQ(Found(dm().GetDungeonTreasureData(1)).rewards[0].amount, 9);
}

TEST_F(DungeonTablesTest, FlagColumnsAreTrueOnlyForOne) {
    // 2 and -1 are the telling values: a test for "not zero" would make both true, while a flag
    // here is set by exactly 1. Element and arcade rows get the same four values, as each table
    // reads its own flag column.
    const int values[] = {0, 1, 2, -1};
    std::vector<Cells> elements;
    std::vector<Cells> arcades;
    for (int i = 0; i < 4; ++i) {
        Cells e = Element(i + 1, "HOLY", i + 1);
        e["flag_a"] = std::to_string(values[i]);
        elements.push_back(e);
        arcades.push_back(
            {{"id", std::to_string(i + 1)}, {"group", "1"}, {"flag_a", std::to_string(values[i])}});
    }
    ASSERT_TRUE(Load("DUNGEON_ELEMENT_HOLY", elements));
    ASSERT_TRUE(Load("DUNGEON_ARCADE", arcades));
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Found(dm().GetDungeonElementDataByIdx(i + 1)).flagA, values[i] == 1) << values[i];
        EXPECT_EQ(Found(dm().GetDungeonArcadeDataByIndex(i + 1)).flagA, values[i] == 1) << values[i];
    }
}

TEST_F(DungeonTablesTest, ElementRowsNeedAKnownElementAndAUniqueIndex) {
    ExpectError("'WIND' names no member");
    EXPECT_FALSE(Load("DUNGEON_ELEMENT_WIND", {Element(1, "WIND", 1)}));
    // The two rows share index 5 but not the element, so an index must be unique across elements
    // and not only within one list. The refused WATER row has not joined the water list either.
    ExpectError("element dungeon index '5' repeats");
    EXPECT_FALSE(Load("DUNGEON_ELEMENT_FIRE", {Element(5, "FIRE", 1), Element(5, "WATER", 1)}));
    EXPECT_EQ(dm().GetDungeonElementData(VxElementType::WATER, 1), nullptr);
}

TEST_F(DungeonTablesTest, CounterElements) {
    using E = VxElementType;
    struct Case {
        E element, counter;
    };
    // Fire, water and thunder form a ring, and holy and dark counter each other. Whatever has no
    // counter of its own, here PHYSICAL and MAX, gets FIRE. The function is static and needs no
    // loaded table.
    const Case cases[] = {{E::FIRE, E::WATER}, {E::WATER, E::THUNDER}, {E::THUNDER, E::FIRE},
                          {E::HOLY, E::DARK},  {E::DARK, E::HOLY},     {E::PHYSICAL, E::FIRE},
                          {E::MAX, E::FIRE}};
    for (const auto& c : cases)
        EXPECT_EQ(VxDungeonElementData::GetCounterElement(c.element), c.counter) << ToString(c.element);
}

TEST_F(DungeonTablesTest, RandomMonsterIdsComeFromTheList) {
    ASSERT_TRUE(Load("DUNGEON_ELEMENT_FIRE", {Element(1, "FIRE", 1)}));
    const VxDungeonElementData* row = dm().GetDungeonElementDataByIdx(1);
    ASSERT_NE(row, nullptr);
    // Loading the row has left its id list empty, and an empty list gives 0 rather than a draw
    // from nothing.
    EXPECT_EQ(row->GetRandomMonsterId(), 0);  // no ids
    // The row is reached through a pointer to const, yet its ids can be set: the field can be
    // written even on a const row.
    row->monsterIds = {4, 5, 6};
    std::set<int> seen;
    // With even draws the chance that 200 of them leave out one of the three ids is about 3 *
    // (2/3)^200, far below any chance failure worth a thought. The set also shows that no other id
    // turns up.
    for (int i = 0; i < 200; ++i) seen.insert(row->GetRandomMonsterId());
    EXPECT_EQ(seen, (std::set<int>{4, 5, 6}));
}

TEST_F(DungeonTablesTest, GatewayStepsAndPromotionNames) {
    std::vector<Cells> steps;
    for (int s = 0; s <= 9; ++s)
        steps.push_back(
            {{"id", std::to_string(s)}, {"stat_value_a", std::to_string(s * 100)}, {"stat_value_b", "-7"}});
    // Asked before the load on purpose: with no steps the top level is -1, which cannot be
    // confused with level 0, a real step in the rows above.
    EXPECT_EQ(dm().GetPromotionMaxLevel(), -1);
    ASSERT_TRUE(Load("DUNGEON_GATEWAY", steps));
    EXPECT_EQ(dm().GetPromotionMaxLevel(), 9);
    EXPECT_DOUBLE_EQ(Found(dm().GetDungeonGatewayData(3)).statValueA, 300.0);
    EXPECT_DOUBLE_EQ(Found(dm().GetDungeonGatewayData(3)).statValueB, -7.0);
    EXPECT_EQ(dm().GetDungeonGatewayData(10), nullptr);
    EXPECT_EQ(dm().GetPromotionName(10), "");
    EXPECT_EQ(dm().GetPromotionName(-1), "");
}

TEST_F(DungeonTablesTest, BridgeRowsByIdAndInFileOrder) {
    // Each value column has a number of its own, so two columns read in the wrong order could not
    // go unnoticed.
    Cells row{{"id", "2"},
              {"stage", "20"},
              {"reward_a_1", "골드"},
              {"reward_a_1_amount", "3"},
              {"reward_b_2", "다이아몬드"},
              {"reward_b_2_amount", "1"},
              {"value_a", "5"},
              {"value_b", "10"},
              {"value_c", "15.25"},
              {"value_d", "20.5"},
              {"value_e", "30"},
              {"value_f", "40"},
              {"value_g", "45"},
              {"value_h", "50"}};
    ASSERT_TRUE(Load("DUNGEON_GUARDIANBRIDGE", {{{"id", "1"},
                                                 {"value_a", "0"},
                                                 {"value_b", "0"},
                                                 {"value_c", "0"},
                                                 {"value_g", "0"},
                                                 {"value_d", "0"},
                                                 {"value_e", "0"},
                                                 {"value_f", "0"},
                                                 {"value_h", "0"}},
                                                row}));
    const VxDungeonGuardianBridgeData* b = dm().GetDungeonGuardianBridgeData(2);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->stage, 20u);
    // The two groups of rewards fill separate lists. The second pair of group b stands at position
    // 0 of its list because the first is empty.
    ASSERT_EQ(b->rewardsA.size(), 1u);
    ASSERT_EQ(b->rewardsB.size(), 1u);
    EXPECT_EQ(b->rewardsB[0].itemName, "다이아몬드");
    const double values[] = {b->valueA, b->valueB, b->valueC, b->valueD,
                             b->valueE, b->valueF, b->valueG, b->valueH};
    const double expected[] = {5, 10, 15.25, 20.5, 30, 40, 45, 50};
    for (int i = 0; i < 8; ++i) EXPECT_DOUBLE_EQ(values[i], expected[i]) << i;
    // The result is 2 although this row has 20 in its stage column, so the top stage does not come
    // from that column.
    EXPECT_EQ(dm().GetMaxGuardianBridgeStage(), 2);
    // The list and the lookup by id share one row object: position 1 is the second row of the
    // file, the one with id 2.
    EXPECT_EQ(dm().DungeonTables().m_dungeonGuardianBridgeListTable[1].get(), b);
}

// The lane attacks have columns of their own, each read and refused by itself.
TEST_F(DungeonTablesTest, BridgeLaneAttackColumnsAreReadAndRefusedByName) {
    const Cells numbers{{"value_a", "1"}, {"value_b", "2"}, {"value_c", "3"}, {"value_d", "4"},
                        {"value_e", "5"}, {"value_f", "6"}, {"value_g", "7"}, {"value_h", "8"}};
    for (const char* column : {"value_a", "value_c", "value_g"}) {
        // A fresh copy for every column, so only one cell is bad at a time and the error must name
        // exactly that column.
        Cells bad = numbers;
        bad["id"] = "9";
        bad[column] = "strong";
        ExpectError(std::string("column '") + column + "': 'strong' is not a decimal number");
        EXPECT_FALSE(Load("DUNGEON_GUARDIANBRIDGE", {bad})) << column;
        EXPECT_EQ(dm().GetDungeonGuardianBridgeData(9), nullptr) << column;
    }
    Cells good = numbers;
    good["id"] = "4";
    ASSERT_TRUE(Load("DUNGEON_GUARDIANBRIDGE", {good}));
    const VxDungeonGuardianBridgeData& row = Found(dm().GetDungeonGuardianBridgeData(4));
    EXPECT_DOUBLE_EQ(row.valueA, 1);  // minion attack
    EXPECT_DOUBLE_EQ(row.valueC, 3);  // tower attack
    EXPECT_DOUBLE_EQ(row.valueG, 7);  // guardian attack
}

TEST_F(DungeonTablesTest, ArcadeGroupsKeepTheirFirstRowAndFindStages) {
    // The rows of group 3 are split by one of group 5, so a group gathers its rows wherever they
    // stand in the file. The table by group keeps row 31, the first, and not 32.
    ASSERT_TRUE(
        Load("DUNGEON_ARCADE", {{{"id", "31"}, {"group", "3"}, {"stage", "1"}},
                                {{"id", "51"}, {"group", "5"}, {"stage", "1"}},
                                {{"id", "32"}, {"group", "3"}, {"stage", "2"}, {"value_a", "0.75"}}}));
    ASSERT_NE(dm().GetDungeonArcadeGroupData(3), nullptr);
    EXPECT_EQ(Found(dm().GetDungeonArcadeGroupData(3)).rows.size(), 2u);
    EXPECT_EQ(Found(dm().DungeonTables().m_dungeonArcadeTable.Find(3))->id, 31);
    EXPECT_EQ(Found(dm().GetDungeonArcadeData(3, 2)).id, 32);
    EXPECT_FLOAT_EQ(Found(dm().GetDungeonArcadeData(3, 2)).valueA, 0.75f);
    // Arcade stages are not clamped: group 3 has two rows, and stage 3 gives null where an element
    // dungeon would give its last stage.
    EXPECT_EQ(dm().GetDungeonArcadeData(3, 3), nullptr);
    EXPECT_EQ(dm().GetDungeonArcadeData(4, 1), nullptr);
    EXPECT_EQ(Found(dm().GetDungeonArcadeDataByIndex(51)).group, 5);
    ExpectError("arcade id '31' repeats");
    // Id 31 comes from the earlier load, so a second load of the same asset adds to the rows
    // already held and must not repeat their ids.
    EXPECT_FALSE(Load("DUNGEON_ARCADE", {{{"id", "31"}, {"group", "9"}}}));
    EXPECT_EQ(dm().GetDungeonArcadeGroupData(9), nullptr);  // refused before its group was made
}

TEST_F(DungeonTablesTest, WorldBossRowsById) {
    ASSERT_TRUE(Load("DUNGEON_WORLD_BOSS",
                     {{{"id", "1"}, {"text_a", "boss"}, {"reward_1", "골드"}, {"reward_1_amount", "1000"}}}));
    ASSERT_NE(dm().GetDungeonWorldBossData(1), nullptr);
    EXPECT_EQ(Found(dm().GetDungeonWorldBossData(1)).rewards.size(), 1u);
    EXPECT_EQ(dm().GetDungeonWorldBossData(2), nullptr);
}

}  // namespace
