// The on-sale list: appended without duplicates, answered by index, and rebuilt from a category's
// rows marked on sale in table order, with the rotation shop's list always empty.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "../model/shop_rows.h"
#include "data/reader/data_manager.h"
#include "engine/test/fixture.h"
#include "managers/shop_manager.h"

namespace {

// Both managers are singletons, so they are fetched again for each test, after the base fixture's
// SetUp. A null one ends the test there, as gtest skips the body after a fatal failure in SetUp.
class ShopManagerTest : public engine::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        shop = VxShopManager::Instance();
        ASSERT_NE(shop, nullptr);
        dm = VxDataManager::Instance();
        ASSERT_NE(dm, nullptr);
    }
    VxShopManager* shop = nullptr;
    VxDataManager* dm = nullptr;
};

TEST_F(ShopManagerTest, IndexesAreListedOnceInArrivalOrder) {
    // The second and fourth 5 are dropped, so 5 keeps the place of its first arrival, ahead of 7.
    for (std::int32_t index : {5, 5, 7, 5}) shop->AddSellingShopIndex(index);
    EXPECT_EQ(shop->SellingShopIndexs(), (std::vector<std::int32_t>{5, 7}));
    EXPECT_TRUE(shop->IsSellingShopIndex(7));
    EXPECT_FALSE(shop->IsSellingShopIndex(6));
    shop->ClearSellingList();
    EXPECT_TRUE(shop->SellingShopIndexs().empty());
}

TEST_F(ShopManagerTest, TheListFromTheTablesTakesTheRowsOnSale) {
    vx_test::AddShopRow(*dm, VxShopCategory::GEM, 3);
    // The row is switched off through the pointer AddShopRow returns; the other rows are on sale
    // as the helper makes them.
    vx_test::AddShopRow(*dm, VxShopCategory::GEM, 1)->m_onSale = 0;
    vx_test::AddShopRow(*dm, VxShopCategory::GEM, 2);
    vx_test::AddShopRow(*dm, VxShopCategory::GEM, 3);
    vx_test::AddShopRow(*dm, VxShopCategory::ROTATION, 8);
    // A leftover entry: 99 must be gone after the rebuild, which shows that CreateSellingList
    // empties the list before filling it.
    shop->AddSellingShopIndex(99);
    shop->CreateSellingList(VxShopCategory::GEM);
    EXPECT_EQ(shop->SellingShopIndexs(), (std::vector<std::int32_t>{3, 2}));
    shop->CreateSellingList(VxShopCategory::ROTATION);
    EXPECT_TRUE(shop->SellingShopIndexs().empty()) << "even with rotation rows";
    shop->CreateSellingList(VxShopCategory::COSTUME);
    EXPECT_TRUE(shop->SellingShopIndexs().empty()) << "no rows";
}

}  // namespace
