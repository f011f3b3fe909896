// The preset, package and shop messages: every body from the description, golden bytes of the layouts
// with mixed widths, and result codes.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#define BODYTEST_FAMILY_DEF "wire/messages/bodies_shop.def"
#include "body_family.h"
#include "body_test_util.h"

namespace {

using bodytest::Golden;

const std::vector<bodytest::BodyOps>& Bodies() {
    static const std::vector<bodytest::BodyOps> all =
        bodytest::CollectBodies<bodytest::kShop>([](auto&& visit) { ForEachFamilyBody(visit); });
    return all;
}

BODYTEST_FAMILY_TESTS(ShopBodies, Bodies, bodytest::kShop)

TEST(ShopBodies, ResultCodeMembersAsTheProtocolNamesThem) {
    EXPECT_TRUE(
        bodytest::ResultMembers(Bodies(), {
                                              {"HS2C_PRESET_EXPANSION_SLOT", "FAIL_MAX_SLOT", 3, 4},
                                              {"HS2C_PACKAGE_REWARD", "FAIL_DUPULICATE_RECV_TODAY", 1, 2},
                                              {"HS2C_SHOP_BUY", "FAIL_WAIT_TIME", 9, 10},
                                              {"HS2C_SHOP_REQUEST_AD", "FAIL_COOL_TIME", 5, 6},
                                              {"HS2C_SHOP_BUY_AD_ALL", "FAIL_WAIT_REFRESH", 5, 6},
                                          }));
}

TEST(ShopBodies, GoldenBytes) {
    EXPECT_TRUE(bodytest::GoldenBytes({
        Golden("advertisement request: u32 shop type", VxPkt_C2HS_SHOP_REQUEST_AD(1, 5, 7),
               "01 00 00 00 05 00 00 00 07 00 00 00"),
        Golden("shop buy", VxPkt_C2HS_SHOP_BUY(1, 2, 300, 4),
               "01 00 00 00 02 00 00 00 2C 01 00 00 04 00 00 00"),
        Golden("shop buy answer, nothing bought", VxPkt_HS2C_SHOP_BUY(2, 2, 300, {}),
               "02 00 02 00 00 00 2C 01 00 00 00 00"),
        Golden("preset slot expansion: u16 kind, i32 step", VxPkt_C2HS_PRESET_EXPANSION_SLOT(1, 1, 3),
               "01 00 00 00 01 00 03 00 00 00"),
        Golden("preset select: u16 kind, u16 index", VxPkt_C2HS_PRESET_SELECT(2, 0, 4),
               "02 00 00 00 00 00 04 00"),
        Golden("package reward: u64 id, u32 key", VxPkt_C2HS_PACKAGE_REWARD(3, 0x0506, 2),
               "03 00 00 00 06 05 00 00 00 00 00 00 02 00 00 00"),
        Golden("on-sale list: u32 indexes", VxPkt_HS2C_SHOP_SELLING_ITEM_INFOS({1, 0x0100}),
               "02 00 01 00 00 00 00 01 00 00"),
        Golden("purchase records: i32 shop type, then the list", VxPkt_HS2C_SHOP_RECORD_INFOS(5, {}),
               "05 00 00 00 00 00"),
    }));
}

TEST(ShopBodies, OversizedListCountFailsBeforeAllocating) {
    EXPECT_TRUE(bodytest::OversizedListCountsFailBeforeAllocating(
        Bodies(), {
                      {"HS2C_SHOP_RECORD_INFOS", "m_recordInfos", {0x05, 0x00, 0x00, 0x00}},
                      {"HS2C_SHOP_SELLING_ITEM_INFOS", "m_shopIndexes", {}},
                      {"HS2C_PRESET_INFOS", "m_presetInfos", {}},
                  }));
}

}  // namespace
