// The level formulas: the closed forms against their stated values, and the ones that read table rows.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "../data/tables/tables_test_util.h"
#include "managers/level_manager.h"

namespace {

using vxtest::Cells;
using L = VxLevelManager;

// Closed formulas are checked first, against fixed values and plain sums, then the lookups that
// need rows, which the table fixture loads from text cells. Most lookups are called with the
// fixture's own data manager dm(), and a few through the overload without it, which must agree.
// Rows have to be loaded before a lookup; a strength or passive lookup that finds no row gives 0,
// while the level search leaves its input unchanged.
TEST(LevelFormulas, ExperienceCost) {
    struct Case {
        std::int64_t level;
        double cost;
    };
    // The cost is 50 + 200 * level * (level - 1) / 2, so level 3 gives 50 + 200 * 3 = 650. From
    // 1000 on, the series part is also multiplied by level / 1000, 1.5 at level 1500, while the 50
    // stays outside the factor. Levels of 0 and below cost nothing.
    const Case cases[] = {
        {-5, 0},
        {0, 0},
        {1, 50},
        {2, 250},
        {3, 650},
        {10, 9050},
        {999, 50 + 200.0 * (999 * 998 / 2)},          // factor 1
        {1000, 50 + 200.0 * (1000 * 999 / 2) * 1.0},  // factor 1.0
        {1500, 50 + 200.0 * 1124250 * 1.5},
        {2000, 799600050},  // twice the series value
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(L::GetCostExp(c.level), c.cost) << c.level;
    EXPECT_DOUBLE_EQ(L::GetCostExp(999), 99700250);
    // 4000000000 * 3999999999 is about 1.6e19, above the signed 64-bit limit of about 9.2e18, so
    // an integer product would overflow.
    EXPECT_GT(L::GetCostExp(4000000000LL), 0);  // no overflow where the product no longer fits
}

TEST(LevelFormulas, StageRewardsAttackAndMonsterStrength) {
    EXPECT_DOUBLE_EQ(L::GetGainGoldByStage(0), 0);
    EXPECT_DOUBLE_EQ(L::GetGainGoldByStage(7), 35);
    EXPECT_DOUBLE_EQ(L::GetGainExpByStage(7), 70);
    // Attack is the same 100 at both ends: the level has no influence.
    EXPECT_DOUBLE_EQ(L::GetAttackByLevel(1), 100);
    EXPECT_DOUBLE_EQ(L::GetAttackByLevel(9999), 100);
    struct Case {
        std::int64_t level;
        double damage;
    };
    // Up to level 50 the damage is 1 + 10 * level * (level - 1) / 2, so level 10 gives 1 + 450. At
    // level 100 the whole sum is doubled, the leading 1 included: 2 * 49501 = 99002.
    const Case cases[] = {{1, 1}, {10, 451}, {49, 11761}, {50, 12251}, {100, 99002}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(L::GetMonsterDamageByLevel(c.level), c.damage) << c.level;
    EXPECT_DOUBLE_EQ(L::GetMonsterHpByLevelVer2(1), 10);
    EXPECT_DOUBLE_EQ(L::GetMonsterHpByLevelVer2(3), 10 + 50 * 3 * 2);
}

TEST(LevelFormulas, LevelUpCosts) {
    // Ten levels from level 1 cost 10 * 100 plus 10 times the sum of k * (k - 1) / 2 for k = 1 to
    // 10, which is 165: 1000 + 1650 = 2650. A count of 0 costs nothing.
    EXPECT_DOUBLE_EQ(L::GetCostPassiveLevelup(1, 10, 100, 10), 2650);
    EXPECT_DOUBLE_EQ(L::GetCostPassiveLevelup(1, 0, 100, 10), 0);
    EXPECT_DOUBLE_EQ(L::GetCostEnchantLevelup(1, 10, 100, 10), 2650);
    // Against the sum of the single levels.
    for (std::int64_t from : {0, 1, 5, 37})
        for (std::int64_t count : {1, 2, 9}) {
            double sum = 0;
            // The start level is paid for and from + count is not. From 5 with count 2 this adds
            // 55 for k = 5 and 67.5 for k = 6, 122.5 in all.
            for (std::int64_t k = from; k < from + count; ++k) sum += 30 + 2.5 * k * (k - 1) / 2;
            EXPECT_NEAR(L::GetCostEnchantLevelup(from, count, 30, 2.5), sum, 1e-6) << from << " " << count;
        }
}

class LevelTableFormulasTest : public vxtest::TablesFixture {
protected:
    // Each pair is a level and the experience needed to leave it, turned into text because the
    // loader is fed cells by column name.
    void Levels(std::initializer_list<std::pair<int, long long>> rows) {
        std::vector<Cells> cells;
        for (auto [level, exp] : rows)
            cells.push_back({{"level", std::to_string(level)}, {"required_exp", std::to_string(exp)}});
        ASSERT_TRUE(Load("BALANCE_LEVEL_HUNTER", cells));
    }
};

TEST_F(LevelTableFormulasTest, LevelSearch) {
    Levels({{1, 100}, {2, 200}, {3, 300}});
    struct Case {
        int start;
        double experience;
        int level;
        double left;
    };
    // Each row's requirement is taken off in turn: 350 - 100 - 200 leaves 50 at level 3, which
    // needs 300. The search stops at the first level without a row and keeps the rest, so 1000
    // ends at level 4 with 400 left.
    const Case cases[] = {
        {1, 100, 2, 0},   // exactly the requirement: the level is gained, nothing left
        {1, 99, 1, 99},   // below it: nothing changes
        {1, 350, 3, 50},  // two levels
        {1, 600, 4, 0},   // to the last row and past it: level 4 has no row
        {1, 1000, 4, 400}, {2, 250, 3, 50}, {7, 500, 7, 500},  // a start level without a row: unchanged
        {0, 100, 0, 100},                                      // no row of level 0 before the load has ended
    };
    for (const auto& c : cases) {
        // The search takes the experience by reference and leaves the remainder in it, so each
        // case works on a copy.
        double exp = c.experience;
        EXPECT_EQ(L::GetLevelByTotalExp(dm(), c.start, exp), c.level) << c.start << " " << c.experience;
        EXPECT_DOUBLE_EQ(exp, c.left) << c.start << " " << c.experience;
    }
    // The running data manager answers the same.
    double exp = 350;
    EXPECT_EQ(L::GetLevelByTotalExp(1, exp), 3);
    EXPECT_DOUBLE_EQ(exp, 50);
}

// The level-0 row the load adds costs nothing, so a search from 0 goes on to level 1.
TEST_F(LevelTableFormulasTest, LevelSearchFromTheZeroRow) {
    Levels({{1, 100}});
    dm().AddZeroLevelExp();
    double exp = 150;
    // Level 0 costs 0 and level 1 costs 100, so 150 reaches level 2 with 50 left.
    EXPECT_EQ(L::GetLevelByTotalExp(dm(), 0, exp), 2);
    EXPECT_DOUBLE_EQ(exp, 50);
}

TEST_F(LevelTableFormulasTest, StageStrengthComesFromTheBandOfTheLevel) {
    auto band = [](int start, const char* atk, const char* hp, const char* bossAtk, const char* bossHp) {
        return Cells{{"start_level", std::to_string(start)},
                     {"monster_attack", atk},
                     {"monster_hp", hp},
                     {"boss_attack", bossAtk},
                     {"boss_hp", bossHp}};
    };
    ASSERT_TRUE(
        Load("DUNGEON_STAGE", {band(1, "10", "100", "50", "1000"), band(51, "20.5", "200", "60", "2000")}));
    // A band runs from its start level to just before the next one: 50 still belongs to the band
    // from 1, and 51 opens the second. The last band has no upper end, so 9999 falls into it.
    EXPECT_DOUBLE_EQ(L::GetMonsteAttackByLevelVer3(dm(), 50), 10);
    EXPECT_DOUBLE_EQ(L::GetMonsteAttackByLevelVer3(dm(), 51), 20.5);
    EXPECT_DOUBLE_EQ(L::GetMonsterHpByLevelVer3(dm(), 75), 200);
    EXPECT_DOUBLE_EQ(L::GetBossMonsteAttackByLevelVer3(dm(), 1), 50);
    EXPECT_DOUBLE_EQ(L::GetBossMonsterHpByLevelVer3(dm(), 9999), 2000);
    EXPECT_DOUBLE_EQ(L::GetMonsterHpByLevelVer3(dm(), 0), 0);  // below every band
    EXPECT_DOUBLE_EQ(L::GetMonsterHpByLevelVer3(75), 200);
}

TEST_F(LevelTableFormulasTest, BridgeStrengthIsTheGuardianPairOfTheRow) {
    // Every value cell holds a different number, so reading the wrong column shows up at once:
    // attack must be the 8 of value_g and health the 5 of value_h.
    ASSERT_TRUE(Load("DUNGEON_GUARDIANBRIDGE", {{{"id", "3"},
                                                 {"value_a", "6"},
                                                 {"value_b", "1"},
                                                 {"value_c", "7"},
                                                 {"value_g", "8"},
                                                 {"value_d", "2"},
                                                 {"value_e", "3"},
                                                 {"value_f", "4"},
                                                 {"value_h", "5"}}}));
    EXPECT_DOUBLE_EQ(L::GetBridgeMonsteAttackByLevel(dm(), 3), 8);
    EXPECT_DOUBLE_EQ(L::GetBridgeMonsterHpByLevel(dm(), 3), 5);
    EXPECT_DOUBLE_EQ(L::GetBridgeMonsterHpByLevel(dm(), 4), 0);
    // Cutting 3 + 2^32 to 32 bits leaves 3, so the row of id 3 is found.
    EXPECT_DOUBLE_EQ(L::GetBridgeMonsterHpByLevel(dm(), 3 + (1LL << 32)), 5);  // taken as unsigned 32-bit
}

TEST_F(LevelTableFormulasTest, PassiveValueUpToTheMaximumLevel) {
    ASSERT_TRUE(Load("PASSIVE", {{{"passive_type", "GO_ATTACK"},
                                  {"effect_type", "ATTACK"},
                                  {"required_passive", "GO_ATTACK"},
                                  {"base_value", "2"},
                                  {"value_per_level", "0.5"},
                                  {"max_level", "10"}}}));
    struct Case {
        std::int64_t level;
        double value;
    };
    // The value is 2 + 0.5 * level, giving 7 at the maximum level 10. Above it the result is 0,
    // not the capped 7. There is no lower bound: level -2 gives 2 - 1 = 1.
    const Case cases[] = {{0, 2}, {1, 2.5}, {10, 7}, {11, 0}, {-2, 1}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(L::GetPassiveValueByLevel(dm(), VxPassiveType::GO_ATTACK, c.level), c.value)
            << c.level;
    EXPECT_DOUBLE_EQ(L::GetPassiveValueByLevel(dm(), VxPassiveType::GO_HP, 1), 0);  // no row
}

TEST_F(LevelTableFormulasTest, APassiveWithoutMaximumKeepsItsValueAtEveryLevel) {
    ASSERT_TRUE(Load("PASSIVE", {{{"passive_type", "GO_GOLD"},
                                  {"effect_type", "INCREMENT_GOLD"},
                                  {"required_passive", "UNKNOWNUNKNOWN"},
                                  {"base_value", "1"},
                                  {"value_per_level", "2"},
                                  {"max_level", "-1"}}}));
    EXPECT_DOUBLE_EQ(L::GetPassiveValueByLevel(dm(), VxPassiveType::GO_GOLD, 0), 1);
    // A maximum of -1 means no limit, so the value grows on to 1 + 2 * 5000 = 10001.
    EXPECT_DOUBLE_EQ(L::GetPassiveValueByLevel(dm(), VxPassiveType::GO_GOLD, 5000), 10001);
}

}  // namespace
