// Holdings that no table fills: every query over them answers with nothing, also after a full load.
#include <gtest/gtest.h>

#include "data/tables/stat_tables.h"
#include "data/tables/vip_tables.h"
#include "tables_test_util.h"

namespace {

using vxtest::Found;
// Also serves the cases that put rows into these holdings by hand, in order to test rules that a
// load alone would not reach.
class HoldingsWithoutATableTest : public vxtest::TablesFixture {};

TEST_F(HoldingsWithoutATableTest, EveryQueryAnswersNothingAfterAFullLoad) {
    RunToEnd(dm().Load());
    // Without this check, the null answers below could also come from a load that stopped early,
    // and the case would prove nothing.
    ASSERT_TRUE(dm().IsLoaded());
    // Besides ordinary keys, the loop tries a negative one, zero and a large one, so a query that
    // uses its key as an index without a range check would show up here.
    for (int key : {-1, 0, 1, 2, 1000}) {
        EXPECT_EQ(dm().GetHunterStatData(key), nullptr);
        EXPECT_EQ(dm().GetItemStatData(key), nullptr);
        EXPECT_EQ(dm().GetHunterEvoStatData(key), nullptr);
        EXPECT_EQ(dm().GetGuardianStatData(key), nullptr);
        EXPECT_EQ(dm().GetMonsterStatData(key), nullptr);
        EXPECT_EQ(dm().GetHunterMasteryData(key), nullptr);
        EXPECT_EQ(dm().GetGuardianData(key), nullptr);
        EXPECT_EQ(dm().GetGuardianSkillData(key), nullptr);
        EXPECT_EQ(dm().GetMissionData(key), nullptr);
        EXPECT_EQ(dm().GetDungeonGuardianData(key), nullptr);
        EXPECT_EQ(dm().GetDungeonGuardianGroupData(key), nullptr);
        EXPECT_EQ(dm().GetDungeonRewardData(key), nullptr);
        EXPECT_EQ(dm().GetDungeonRewardDataByCheckFloor(key), nullptr);
        EXPECT_EQ(dm().GetStageData(key), nullptr);
        EXPECT_TRUE(dm().GetStageDatasByChapter(key).empty());
        EXPECT_EQ(dm().GetVipRewardData(key), nullptr);
    }
    EXPECT_EQ(dm().GetStageCount(), 0);
    EXPECT_EQ(dm().GetVipRewardCount(), 0);
    // With no VIP rows the level is 0, distinct from level 1, which the lowest row gives in the
    // walk tested below.
    EXPECT_EQ(dm().GetVipLevelByPoint(100), 0);
}

// The stat rows keep one 64-bit value per member of their own kind, 0 until set.
TEST(StatRowsTest, EachRowHoldsExactlyItsKindsValues) {
    EXPECT_EQ(VxHunterStatData{}.stats.size(), 9u);
    EXPECT_EQ(VxItemStatData{}.stats.size(), 9u);
    EXPECT_EQ(VxUnitStatData{}.stats.size(), 4u);
    EXPECT_EQ(VxNormalStatData{}.stats.size(), 2u);
    // A stat kind's number is its index in the stats array, so these checks pin the order of the
    // members. Inserting one in the middle would shift the later values to other slots.
    EXPECT_EQ(static_cast<int>(VxHunterStatKind::HP_REGEN), 4);
    EXPECT_EQ(static_cast<int>(VxHunterStatKind::PVP_DEF), 8);
    EXPECT_EQ(static_cast<int>(VxItemStatKind::PISTOL_ACCUM), 4);
    EXPECT_EQ(static_cast<int>(VxItemStatKind::MAGIC_RESIST_ACCUM), 8);
    EXPECT_EQ(static_cast<int>(VxUnitStatKind::AGRO), 3);
    EXPECT_EQ(static_cast<int>(VxNormalStatKind::NORMAL_HP), 1);

    VxItemStatData item;
    EXPECT_EQ(item.Get(VxItemStatKind::MAGIC_RESIST), 0);
    // 5,000,000,000 does not fit in 32 bits, so a narrower field or parameter on the way would
    // change it.
    item.Set(VxItemStatKind::MAGIC_RESIST, 5'000'000'000);
    item.Set(VxItemStatKind::ATK_DAMAGE, 12);
    EXPECT_EQ(item.Get(VxItemStatKind::MAGIC_RESIST), 5'000'000'000) << "64-bit values";
    EXPECT_EQ(item.Get(VxItemStatKind::ATK_DAMAGE), 12);
    EXPECT_EQ(item.Get(VxItemStatKind::ATK_DAMAGE_ACCUM), 0);
    // MAX is one past the last entry. The write has to be dropped and the reads at MAX and at -1
    // give 0, so a bad kind touches no memory outside the array.
    item.Set(VxItemStatKind::MAX, 7);  // no such entry
    EXPECT_EQ(item.Get(VxItemStatKind::MAX), 0);
    EXPECT_EQ(item.Get(static_cast<VxItemStatKind>(-1)), 0);

    // The guardian and monster stat tables hold unit and normal stat rows.
    VxGuardianStatData guardian;
    guardian.Set(VxUnitStatKind::AGRO, 30);
    // AGRO has the value 3, so the value set by kind is read back directly at index 3; NORMAL_HP
    // is checked the same way at index 1.
    EXPECT_EQ(guardian.stats[3], 30);
    VxMonsterStatData monster;
    monster.Set(VxNormalStatKind::NORMAL_HP, 900);
    EXPECT_EQ(monster.stats[1], 900);
}

// The walk over VIP levels, on rows put in the holding by hand.
TEST_F(HoldingsWithoutATableTest, VipLevelByPoint) {
    // Files a row under its level. The cases add levels in rising order with rising minimum
    // points, the order in which the walk is tested.
    auto add = [this](int level, long long pointMin) {
        auto row = std::make_shared<VxVipRewardData>();
        row->m_level = level;
        row->m_pointMin = pointMin;
        dm().VipTables().m_vipRewardTable.TryAdd(level, row);
    };
    add(1, 0);
    EXPECT_EQ(dm().GetVipLevelByPoint(-5), 1);  // a single row answers for every point
    add(2, 100);
    add(3, 500);
    struct Case {
        long long point;
        int level;
    };
    // A level starts exactly at its minimum: 499 is still level 2 and 500 is level 3. Points below
    // the first minimum, such as -5, give the first level and not 0. The last case, 2^40, needs
    // the points to be compared as 64-bit values.
    const Case cases[] = {{-5, 1}, {0, 1}, {99, 1}, {100, 2}, {499, 2}, {500, 3}, {1LL << 40, 3}};
    for (const auto& c : cases) EXPECT_EQ(dm().GetVipLevelByPoint(c.point), c.level) << c.point;

    VxVipRewardData row;
    // Only two rewards are filled. STAGE_CLEAR_GOLD finds the second one, with value 7, and a
    // benefit without an entry gives null.
    row.m_rewards = {{5, "exp"}, {7, "gold"}};
    ASSERT_NE(row.GetBenefit(VxVipBenefitKind::STAGE_CLEAR_GOLD), nullptr);
    EXPECT_EQ(Found(row.GetBenefit(VxVipBenefitKind::STAGE_CLEAR_GOLD)).m_value, 7);
    EXPECT_EQ(row.GetBenefit(VxVipBenefitKind::ARENA_TICKET), nullptr);
}

TEST_F(HoldingsWithoutATableTest, GuardianForbiddenMissions) {
    struct Case {
        std::vector<std::string> conditions;
        bool forbidden;
    };
    // The condition may stand anywhere in the list, and a name that is no member is passed over
    // instead of ending the search. The match is exact, so the lower-case spelling does not forbid
    // guardians.
    const Case cases[] = {
        {{}, false},
        {{"CLEAR", "EQUIP_BOW"}, false},
        {{"CLEAR", "NOT_MOUNT_GUARDIAN"}, true},
        {{"not a member", "NOT_MOUNT_GUARDIAN"}, true},
        {{"not_mount_guardian"}, false},
    };
    for (const auto& c : cases) {
        VxMissionData mission;
        mission.conditionNames = c.conditions;
        EXPECT_EQ(mission.IsGuardianForbidden(), c.forbidden) << c.conditions.size();
    }
    EXPECT_EQ(VxMissionData{}.buffA, VxBuffEffectType::NONE);
}

}  // namespace
