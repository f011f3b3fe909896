// Draw rows: the draw kinds by family, the draw levels by group, and the flag that is true only for 1.
#include <gtest/gtest.h>

#include "data/reader/data_manager.h"
#include "data/tables/gamble_tables.h"
#include "table_rows.h"

namespace {

using vxtest::Found;
class GambleTablesTest : public vxtest::TableRowsTest {
protected:
    // Rows below that leave out the list or group kind fall back to the weapon family, so a test
    // spells these enumeration cells out when it needs another value.
    void SetUp() override {
        // The base set-up runs first, before the defaults are registered on the fixture.
        TableRowsTest::SetUp();
        Defaults("SHOP_GAMBLE", {{"list_kind", "WEAPON"}, {"group_kind", "GAMBLE_GROUP_WEAPON"}});
        Defaults("SHOP_GAMBLE_GROUP", {{"group_kind", "GAMBLE_GROUP_WEAPON"}});
    }
};

TEST_F(GambleTablesTest, DrawKindsAreKeyedAndListedByFamily) {
    // Rows 1 and 3 take the WEAPON default and the ring row names its own family, which puts a row
    // of another family between the two weapons.
    ASSERT_TRUE(Load("SHOP_GAMBLE", {{{"gamble_kind", "GAMBLE_WEAPON_AD"},
                                      {"cost_item", "광고 티켓"},
                                      {"unit_cost", "1"},
                                      {"ad_limit", "5"},
                                      {"ad_cool_time", "30"}},
                                     {{"gamble_kind", "GAMBLE_RING_DIAMOND"},
                                      {"list_kind", "RING"},
                                      {"group_kind", "GAMBLE_GROUP_RING"},
                                      {"unit_cost", "50"},
                                      {"bulk_cost", "1500"}},
                                     {{"gamble_kind", "GAMBLE_WEAPON_DIAMOND"}, {"unit_cost", "50"}}}));
    const VxShopGambleData* ad = dm().GetShopGambleData(VxGambleKind::GAMBLE_WEAPON_AD);
    ASSERT_NE(ad, nullptr);
    EXPECT_EQ(ad->m_listKind, VxGambleListKind::WEAPON);
    // The ad_limit column ends up in the general purchase limit field.
    EXPECT_EQ(ad->m_buyLimit, 5);
    EXPECT_EQ(ad->m_adCoolTime, 30);
    EXPECT_EQ(Found(dm().GetShopGambleData(VxGambleKind::GAMBLE_RING_DIAMOND)).m_bulkCost, 1500);
    EXPECT_EQ(dm().GetShopGambleData(VxGambleKind::GAMBLE_SKILL_AD), nullptr);
    const auto* weapons = dm().GambleTables().m_shopGambleListTable.Find(VxGambleListKind::WEAPON);
    ASSERT_NE(weapons, nullptr);
    ASSERT_EQ(weapons->m_rows.size(), 2u);
    // The family list keeps file order and skips the ring row, so the diamond draw is at index 1.
    EXPECT_EQ(weapons->m_rows[1]->m_gambleKind, VxGambleKind::GAMBLE_WEAPON_DIAMOND);

    ExpectError("draw kind GAMBLE_WEAPON_AD repeats");
    // One row is enough for a repeat, because the kind is compared with the rows of the earlier
    // load.
    EXPECT_FALSE(Load("SHOP_GAMBLE", {{{"gamble_kind", "GAMBLE_WEAPON_AD"}}}));
    ExpectError("'GAMBLE_WEAPON_GOLD' names no member");
    EXPECT_FALSE(Load("SHOP_GAMBLE", {{{"gamble_kind", "GAMBLE_WEAPON_GOLD"}}}));
}

TEST_F(GambleTablesTest, LevelsAreKeyedWithinTheirGroupAndActiveOnlyForOne) {
    // Level 1 appears in two groups and loads without an error, since a level has to be unique
    // just within its group.
    ASSERT_TRUE(
        Load("SHOP_GAMBLE_GROUP", {
                                      {{"level", "1"}, {"need_count", "50"}, {"active", "1"}},
                                      {{"level", "2"},
                                       {"need_count", "100"},
                                       {"active", "2"},
                                       {"reward", "다이아몬드"},
                                       {"reward_amount", "100"}},
                                      {{"level", "3"}, {"active", "-1"}},
                                      {{"level", "1"}, {"group_kind", "GAMBLE_GROUP_SKILL"}},  // same level
                                  }));
    struct Case {
        int level;
        bool active;
    };
    // 2 and -1 would be true as plain integers; the flag has to equal 1.
    for (const Case& c : {Case{1, true}, Case{2, false}, Case{3, false}})
        EXPECT_EQ(Found(dm().GetGambleDetailData(VxGambleGroupKind::GAMBLE_GROUP_WEAPON, c.level)).m_isActive,
                  c.active)
            << c.level;
    EXPECT_EQ(Found(dm().GetGambleDetailData(VxGambleGroupKind::GAMBLE_GROUP_WEAPON, 2)).m_rewardAmount, 100);
    EXPECT_NE(dm().GetGambleDetailData(VxGambleGroupKind::GAMBLE_GROUP_SKILL, 1), nullptr);
    EXPECT_EQ(dm().GetGambleDetailData(VxGambleGroupKind::GAMBLE_GROUP_WEAPON, 4), nullptr);
    EXPECT_EQ(dm().GetGambleDetailData(VxGambleGroupKind::GAMBLE_GROUP_RING, 1), nullptr);
    // The skill row with level 1 is counted in its own group, so the weapon group stays at three.
    EXPECT_EQ(Found(dm().GetGambleDetailGroup(VxGambleGroupKind::GAMBLE_GROUP_WEAPON)).m_levels.size(), 3u);
    EXPECT_EQ(dm().GetGambleDetailGroup(VxGambleGroupKind::GAMBLE_GROUP_HOLY), nullptr);
    ExpectError("draw level 2 repeats");
    // The default group makes this weapon level 2, which the first load already holds.
    EXPECT_FALSE(Load("SHOP_GAMBLE_GROUP", {{{"level", "2"}}}));
}

}  // namespace
