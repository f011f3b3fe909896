// The item messages that combine, transcend, enchant, decompose, identify, reward, exchange and change
// the options of items (5513 to 5536): every body from the description, golden bytes and result codes.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#define BODYTEST_FAMILY_DEF "wire/messages/bodies_item.def"
#include "body_family.h"
#include "body_test_util.h"

namespace {

using bodytest::Golden;

const std::vector<bodytest::BodyOps>& Bodies() {
    static const std::vector<bodytest::BodyOps> all =
        bodytest::CollectBodies<bodytest::kItemGrowth>([](auto&& visit) { ForEachFamilyBody(visit); });
    return all;
}

BODYTEST_FAMILY_TESTS(ItemGrowthBodies, Bodies, bodytest::kItemGrowth)

TEST(ItemGrowthBodies, ResultCodeMembersAsTheProtocolNamesThem) {
    EXPECT_TRUE(bodytest::ResultMembers(Bodies(), {
                                                      {"HS2C_ITEM_DECOMPOSITION", "FAIL_MAX_OVER", 5, 6},
                                                      {"HS2C_ITEM_ENCHANT", "FAIL_MAX_ENCHANT", 3, 4},
                                                      {"HS2C_ITEM_TRANCEND", "FAIL_CONDITION", 2, 3},
                                                      {"HS2C_ITEM_OPTION_ALLOC", "FAIL_EMPTY", 2, 3},
                                                      {"HS2C_ITEM_OPTION_LOCK", "SUCCESS", 0, 1},
                                                  }));
}

TEST(ItemGrowthBodies, GoldenBytes) {
    VxItemUseAmount material;
    material.m_uniqueId = 0x21;
    material.m_amount = 3;

    EXPECT_TRUE(bodytest::GoldenBytes({
        Golden("combination: u32 code, i32 count", VxPkt_C2HS_ITEM_COMBINATION(1, 70001, 5),
               "01 00 00 00 71 11 01 00 05 00 00 00"),
        Golden("exchange: the amount as i64 with its sign", VxPkt_C2HS_ITEM_EXCHANGE(3, 7, -2),
               "03 00 00 00 07 00 00 00 00 00 00 00 FE FF FF FF FF FF FF FF"),
        Golden("research: i32 kind, then uid and i64 amount",
               VxPkt_C2HS_ITEM_COMBINATION_RESEARCH(4, 10, {material}),
               "04 00 00 00 0A 00 00 00 01 00 21 00 00 00 00 00 00 00 03 00 00 00 00 00 00 00"),
        Golden("holy transcend: i32 sub kind", VxPkt_C2HS_ITEM_TRANSCEND_HOLY(5, 17),
               "05 00 00 00 11 00 00 00"),
        Golden("option lock: index, then the fix flag", VxPkt_C2HS_ITEM_OPTION_LOCK(6, 8, 2, 1),
               "06 00 00 00 08 00 00 00 00 00 00 00 02 00 00 00 01 00 00 00"),
        Golden("decomposition answer: the result, then the list", VxPkt_HS2C_ITEM_DECOMPOSITION(4, {}),
               "04 00 00 00"),
    }));
}

TEST(ItemGrowthBodies, OversizedListCountFailsBeforeAllocating) {
    EXPECT_TRUE(bodytest::OversizedListCountsFailBeforeAllocating(
        Bodies(), {
                      {"HS2C_ITEM_DECOMPOSITION", "m_getItems", {0x00, 0x00}},
                      {"C2HS_ITEM_COMBINATION_RESEARCH", "m_useAmounts", {0x01, 0, 0, 0, 0x0A, 0, 0, 0}},
                  }));
}

}  // namespace
