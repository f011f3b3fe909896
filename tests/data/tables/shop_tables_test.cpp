// Shop products: category lists and look-ups, the store product-id registration shared by the product,
// rotation and event shop tables, and the forge and special-cost rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/reader/data_manager.h"
#include "data/tables/forge_tables.h"
#include "data/tables/shop_tables.h"
#include "table_rows.h"

namespace {

using vxtest::Cells;
using vxtest::Found;

// Loads shop tables row by row and checks two ways to reach a product: by category, and by store
// product id. A category look-up sees each row of its table, while a product id is found only if
// the row registered it at load, which depends on the table and on the cost kind. That
// registration is shared between tables, so the order of loads matters: an id taken by an earlier
// table makes a later load fail. The helpers build rows with the common cells, and tests overwrite
// single cells before loading.
class ShopTablesTest : public vxtest::TableRowsTest {
protected:
    void SetUp() override {
        TableRowsTest::SetUp();
        // A row of these tables that names no delivery gets MAIL, so the tests set that cell only
        // where delivery is the point. SetUp runs before each test of the fixture, so the defaults
        // hold in all of them.
        for (auto asset : {"SHOP_CP", "SHOP_GEM", "SHOP_DEV", "SHOP_BATTLEPASS", "SHOP_BUFF", "SHOP_PACKAGE",
                           "SHOP_CONSUMABLE", "SHOP_COSTUME", "SHOP_MILEAGE"})
            Defaults(asset, {{"delivery", "MAIL"}});
    }
    // A product of a table with store product ids.
    static Cells Product(int idx, const std::string& costKind, const std::string& idA, const std::string& idB,
                         int cost = 1200) {
        // Built on Plain, so a product with store ids differs from one without by these two cells
        // alone.
        Cells row = Plain(idx, costKind, cost);
        row["product_id_a"] = idA;
        row["product_id_b"] = idB;
        return row;
    }
    // A product of a layout-S table, which has no product ids.
    static Cells Plain(int idx, const std::string& costKind, int cost = 1200) {
        // The name follows from the index: Plain(7, ...) is named "p7", and the look-ups by name
        // below rely on it.
        return {{"idx", std::to_string(idx)},
                {"name", "p" + std::to_string(idx)},
                {"cost_kind", costKind},
                {"cost_amount", std::to_string(cost)}};
    }
};

TEST_F(ShopTablesTest, CpRowsAlwaysRegisterOtherKindsOnlyWhenPaidWithStoreMoney) {
    // Paid with 다이아몬드 and not with 현금, yet both ids must register, because this is the CP table.
    ASSERT_TRUE(Load("SHOP_CP", {Product(1, "다이아몬드", "cp_a", "cp_b")}));
    // Of the two gem rows the first costs 현금 and registers. The second carries an id as well, but
    // it is paid with ad tickets, so gem_ad_a must stay unknown.
    ASSERT_TRUE(Load("SHOP_GEM",
                     {Product(1, "현금", "gem_a", "gem_b", 1100), Product(2, "광고 티켓", "gem_ad_a", "")}));
    ASSERT_TRUE(Load("SHOP_BATTLEPASS", {Product(1, "현금", "pass_a", "pass_b", 9900),
                                         Product(2, "다이아몬드", "pass_gem_a", "pass_gem_b")}));
    ASSERT_TRUE(
        Load("SHOP_PACKAGE", {Product(1, "현금", "pkg_a", "pkg_b", 5500), Product(2, "CP", "pkg_cp_a", "")}));
    struct Case {
        const char* id;
        VxShopCategory category;  // UNKNWON: not registered
        int price;
    };
    // For a row paid with 현금 the price is its cost_amount, and both ids of the row lead to it. The
    // CP row has the default cost_amount of 1200, but it costs 다이아몬드 and its price reads 0.
    const Case cases[] = {
        {"cp_a", VxShopCategory::CP, 0},
        {"cp_b", VxShopCategory::CP, 0},
        {"gem_a", VxShopCategory::GEM, 1100},
        {"gem_b", VxShopCategory::GEM, 1100},
        {"gem_ad_a", VxShopCategory::UNKNWON, 0},
        {"pass_a", VxShopCategory::BATTLE_PASS, 9900},
        {"pass_gem_a", VxShopCategory::UNKNWON, 0},
        {"pkg_b", VxShopCategory::PACKAGE, 5500},
        {"pkg_cp_a", VxShopCategory::UNKNWON, 0},
        {"nothing", VxShopCategory::UNKNWON, 0},
    };
    for (const Case& c : cases) {
        const VxShopData* row = dm().GetShopDataByProductID(c.id);
        if (c.category == VxShopCategory::UNKNWON) {
            EXPECT_EQ(row, nullptr) << c.id;
        } else {
            // ASSERT ends the test here on null, as the next line reads through the pointer.
            ASSERT_NE(row, nullptr) << c.id;
            EXPECT_EQ(row->m_category, c.category) << c.id;
        }
        // A price of 0 does not tell an unknown id from a registered one: cp_a and nothing both
        // give 0. Code that needs the difference has to look up the row.
        EXPECT_EQ(dm().GetPriceByProductID(c.id), c.price) << c.id;
    }
    // Unregistered rows are still products of their category.
    EXPECT_EQ(Found(dm().GetShopData(VxShopCategory::GEM, 2)).m_costKind, "광고 티켓");
    EXPECT_TRUE(Found(dm().GetShopData(VxShopCategory::GEM, 2)).IsAdTicket());
}

TEST_F(ShopTablesTest, ARegisteredProductIdIsUniqueAcrossEveryTableThatRegisters) {
    // Takes "shared" as a first id and "cp_b" as a second id; each case below then clashes with
    // one of them in the same position.
    ASSERT_TRUE(Load("SHOP_CP", {Product(1, "현금", "shared", "cp_b")}));
    struct Case {
        const char* asset;
        Cells row;
        const char* error;
    };
    // rot_a is new and only cp_b is taken, so the message must speak of the second id. Both
    // positions are thus checked.
    Cells rotation{{"idx", "1"}, {"cost_kind", "현금"}, {"product_id_a", "rot_a"}, {"product_id_b", "cp_b"}};
    Cells event{{"idx", "1"}, {"cost_1", "현금"}, {"cost_1_amount", "3300"}, {"product_id_a", "shared"}};
    const Case cases[] = {
        {"SHOP_GEM", Product(1, "현금", "shared", "gem_b"), "first store product id 'shared' repeats"},
        {"SHOP_ROTATION", rotation, "second store product id 'cp_b' repeats"},
        {"EVENT_SPECIAL_REPEAT_SHOP", event, "first store product id 'shared' repeats"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asset);
        // The expected message is set before the load that causes it. Rows are counted from 0 in
        // it, so the single row of each case is "row 0 of 1".
        ExpectError("table " + std::string(c.asset) + ": parse stopped: row 0 of 1: " + c.error);
        EXPECT_FALSE(Load(c.asset, {c.row}));
    }
    // After three refused loads the id still leads to the CP row, so a failed load does not take
    // over an id.
    EXPECT_EQ(Found(dm().GetShopDataByProductID("shared")).m_category, VxShopCategory::CP);
    // A repeated id on a row that registers nothing is no error.
    EXPECT_TRUE(Load("SHOP_GEM", {Product(5, "다이아몬드", "shared", "cp_b")}));
}

TEST_F(ShopTablesTest, TheFirstIdHoldingWinsForAnIdInBoth) {
    // x is the first id of one row and the second id of the other. The load passes, so uniqueness
    // is checked among first ids and among second ids, not across the two.
    ASSERT_TRUE(Load("SHOP_CP", {Product(1, "현금", "x", "y"), Product(2, "현금", "z", "x")}));
    EXPECT_EQ(Found(dm().GetShopDataByProductID("x")).m_idx, 1);
    // y is held as a second id only, so the look-up does not stop at first ids.
    EXPECT_EQ(Found(dm().GetShopDataByProductID("y")).m_idx, 1);
}

TEST_F(ShopTablesTest, CategoryLookUpsScanInTableOrder) {
    // Both rows have index 7. Unlike a rotation offer, a product may repeat an index within its
    // category, and the look-up by index then gives the earlier row.
    Cells first = Plain(7, "다이아몬드");
    first["goods_1"] = "stone";
    first["goods_1_amount"] = "0";  // an entry of amount 0 never matches
    first["goods_2"] = "gold";
    first["goods_2_amount"] = "5";
    Cells second = Plain(7, "다이아몬드");
    second["name"] = "second";
    // Puts the item in the fourth entry with the first three unset, so the search must go past
    // empty entries to find it.
    second["goods_4"] = "stone";
    second["goods_4_amount"] = "3";
    ASSERT_TRUE(Load("SHOP_CONSUMABLE", {first, second}));

    EXPECT_EQ(Found(dm().GetShopDatas(VxShopCategory::CONSUMABLE)).size(), 2u);
    EXPECT_EQ(Found(dm().GetShopData(VxShopCategory::CONSUMABLE, 7)).m_name, "p7");  // the earlier of the two
    EXPECT_EQ(Found(dm().GetShopDataByName(VxShopCategory::CONSUMABLE, "second")).m_idx, 7);
    // The first row also lists stone, but with amount 0, so the scan passes it by and stops at the
    // second row, which has 3.
    EXPECT_EQ(Found(dm().GetShopDataByItemName(VxShopCategory::CONSUMABLE, "stone")).m_name, "second");
    EXPECT_EQ(Found(dm().GetShopDataByItemName(VxShopCategory::CONSUMABLE, "gold")).m_name, "p7");
    EXPECT_EQ(dm().GetShopDataByItemName(VxShopCategory::CONSUMABLE, "dice"), nullptr);
    // Every layout-S row has four goods entries, empty ones included.
    for (const auto& row : *dm().GetShopDatas(VxShopCategory::CONSUMABLE)) EXPECT_EQ(row->m_goods.size(), 4u);
    EXPECT_EQ(Found(dm().GetShopDatas(VxShopCategory::CONSUMABLE)).front()->m_category,
              VxShopCategory::CONSUMABLE);

    // A category without rows answers null everywhere.
    EXPECT_EQ(dm().GetShopDatas(VxShopCategory::MILEAGE), nullptr);
    EXPECT_EQ(dm().GetShopData(VxShopCategory::MILEAGE, 7), nullptr);
    EXPECT_EQ(dm().GetShopDataByName(VxShopCategory::MILEAGE, "p7"), nullptr);
    EXPECT_EQ(dm().GetShopDataByItemName(VxShopCategory::MILEAGE, "gold"), nullptr);
}

TEST_F(ShopTablesTest, EachLayoutFillsItsOwnColumns) {
    Cells gem = Product(1, "현금", "g_a", "g_b");
    gem["first_buy_bonus"] = "다이아몬드";
    gem["first_buy_bonus_amount"] = "100";
    // Negative limits are not refused or clamped: -2 is read back below.
    gem["ad_buy_limit"] = "-2";
    gem["ad_cool_time"] = "30";
    // A cell given in the row takes precedence over the MAIL default from SetUp.
    gem["delivery"] = "INVENTORY";
    ASSERT_TRUE(Load("SHOP_GEM", {gem}));
    const VxShopData* g = dm().GetShopData(VxShopCategory::GEM, 1);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->m_firstBuyBonus.m_itemName, "다이아몬드");
    EXPECT_EQ(g->m_firstBuyBonus.m_amount, 100);
    EXPECT_EQ(g->m_adBuyLimit, -2);
    EXPECT_EQ(g->m_adCoolTime, 30);
    EXPECT_EQ(g->m_deliveryKind, VxShopDeliveryKind::INVENTORY);
    // The row sets no goods cell and still has four entries.
    EXPECT_EQ(g->m_goods.size(), 4u);

    Cells pkg = Product(1, "현금", "k_a", "k_b");
    pkg["buy_limit"] = "3";
    pkg["required_package"] = "starter";
    // A package row has six goods entries where a gem row has four, so goods_6 ends up at index 5.
    pkg["goods_6"] = "gold";
    pkg["goods_6_amount"] = "9";
    ASSERT_TRUE(Load("SHOP_PACKAGE", {pkg}));
    const VxShopData* k = dm().GetShopData(VxShopCategory::PACKAGE, 1);
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->m_buyLimit, 3);
    EXPECT_EQ(k->m_requiredPackage, "starter");
    ASSERT_EQ(k->m_goods.size(), 6u);
    EXPECT_EQ(k->m_goods[5].m_itemName, "gold");
    EXPECT_EQ(k->m_goods[5].m_amount, 9);

    // A delivery word outside the enum is not replaced by a default; it makes the whole load fail.
    ExpectError("'POST' names no member");
    Cells bad = Plain(2, "골드");
    bad["delivery"] = "POST";
    EXPECT_FALSE(Load("SHOP_BUFF", {bad}));
}

TEST_F(ShopTablesTest, CashRotationOffersRegisterARecordOfTheirIdsOnly) {
    // The three goods have amounts 0, 10 and -1, so the filter on positive amounts is tried on
    // both sides of zero.
    ASSERT_TRUE(Load("SHOP_ROTATION", {{{"idx", "1"},
                                        {"name", "daily"},
                                        {"cost_kind", "현금"},
                                        {"cost_amount", "1200"},
                                        {"goods_1", "gold"},
                                        {"goods_1_amount", "0"},
                                        {"goods_2", "gem"},
                                        {"goods_2_amount", "10"},
                                        {"goods_3", "stone"},
                                        {"goods_3_amount", "-1"},
                                        {"product_id_a", "rot_a"},
                                        {"product_id_b", "rot_b"}},
                                       {{"idx", "2"},
                                        {"cost_kind", "다이아몬드"},
                                        {"product_id_a", "rot2_a"},
                                        {"product_id_b", "rot2_b"}}}));
    const VxShopRotationData* daily = dm().GetShopRotationData(1);
    ASSERT_NE(daily, nullptr);
    // Rotation offers drop goods without a positive amount, while category products keep empty
    // entries. gem therefore moves from the second pair to index 0, and an index here says nothing
    // about the column.
    ASSERT_EQ(daily->m_goods.size(), 1u);
    EXPECT_EQ(daily->m_goods[0].m_itemName, "gem");
    EXPECT_TRUE(Found(dm().GetShopRotationData(2)).m_goods.empty());

    // Found through the second id, the record holds both ids.
    const VxShopData* ids = dm().GetShopDataByProductID("rot_b");
    ASSERT_NE(ids, nullptr);
    EXPECT_EQ(ids->m_productIdA, "rot_a");
    EXPECT_EQ(ids->m_productIdB, "rot_b");
    // The offer is named daily, but the name is not copied and the category stays UNKNWON. Code
    // that gets a row by product id must not expect the offer's data in it; the price comes from
    // GetPriceByProductID, which gives the offer's 1200.
    EXPECT_EQ(ids->m_name, "");
    EXPECT_EQ(ids->m_category, VxShopCategory::UNKNWON);
    EXPECT_EQ(dm().GetPriceByProductID("rot_a"), 1200);
    // The second offer costs 다이아몬드, so its ids are not registered and its price reads 0.
    EXPECT_EQ(dm().GetShopDataByProductID("rot2_a"), nullptr);
    EXPECT_EQ(dm().GetPriceByProductID("rot2_a"), 0);
    // Index 2 came with the first load, so the check for repeats covers offers already held and
    // not just the rows of one load.
    ExpectError("rotation offer index 2 repeats");
    EXPECT_FALSE(Load("SHOP_ROTATION", {{{"idx", "2"}}}));
}

TEST_F(ShopTablesTest, ForgeAndSpecialCostRowsAndTheUnfilledShops) {
    ASSERT_TRUE(Load("SHOP_FORGE", {{{"idx", "3"},
                                     {"item", "stone"},
                                     {"amount", "100"},
                                     {"buy_limit", "10"},
                                     {"cost_item", "gold"},
                                     {"cost_amount", "10000"}}}));
    ASSERT_TRUE(Load("CONTENTS_SPECIAL_COST", {{{"id", "1"},
                                                {"content", "ABILITY_AWAKENING_RESET_COST"},
                                                {"cost_item", "다이아몬드"},
                                                {"cost_amount", "100"}}}));
    // The argument is the idx cell and not a position: the only row is found under 3.
    const VxShopForgeData* forge = dm().GetShopForgeDataByIndex(3);
    ASSERT_NE(forge, nullptr);
    EXPECT_EQ(forge->m_idx, 3);
    EXPECT_EQ(forge->m_itemName, "stone");
    EXPECT_EQ(forge->m_amount, 100);
    EXPECT_EQ(forge->m_buyLimit, 10);
    EXPECT_EQ(forge->m_costKind, "gold");
    EXPECT_EQ(forge->m_costAmount, 10000);
    EXPECT_EQ(dm().GetShopForgeDataByIndex(4), nullptr);
    // The key is the content cell, not the id.
    const auto* cost = dm().GetConstenstsSpecialCostData("ABILITY_AWAKENING_RESET_COST");
    ASSERT_NE(cost, nullptr);
    EXPECT_EQ(cost->m_costItemName, "다이아몬드");
    EXPECT_EQ(cost->m_costAmount, 100);
    EXPECT_EQ(dm().GetConstenstsSpecialCostData("NONE"), nullptr);
    // stone and index 3 both exist in the forge table, so a null here shows that the costume and
    // limited look-ups do not draw on forge rows.
    EXPECT_EQ(dm().GetShopCostumeData("stone"), nullptr);
    EXPECT_EQ(dm().GetShopCostumeDataByIdx(3), nullptr);
    EXPECT_EQ(dm().GetShopLimitedData(3), nullptr);
}

// The check is a static function of the kind alone, so this test needs no fixture and no loaded
// table.
TEST(ShopData, DailyAndAchievementPassesCompareUnsigned) {
    EXPECT_TRUE(VxShopData::IsDailyOrAchievementPass(VxBattlePassKind::BATTLE_PASS_DAILY));
    EXPECT_TRUE(VxShopData::IsDailyOrAchievementPass(VxBattlePassKind::BATTLE_PASS_ACHIEVEMENT));
    EXPECT_FALSE(VxShopData::IsDailyOrAchievementPass(VxBattlePassKind::BATTLE_PASS_ENTER_HOME));
    EXPECT_FALSE(VxShopData::IsDailyOrAchievementPass(VxBattlePassKind::MAX));
    // Read as unsigned, -1 wraps to the largest value of its width, so a comparison with an upper
    // bound turns it down just like MAX. In a signed comparison it would lie below such a bound.
    EXPECT_FALSE(VxShopData::IsDailyOrAchievementPass(static_cast<VxBattlePassKind>(-1)));
}

}  // namespace
