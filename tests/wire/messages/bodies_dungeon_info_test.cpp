// The dungeon information pushes (511 to 546): every body from the description and golden bytes.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

// Runs the shared body tests over the dungeon information family, then pins the bytes of the stage
// info and the handling of an oversized list count.
#define BODYTEST_FAMILY_DEF "wire/messages/bodies_dungeon_info.def"
#include "body_family.h"
#include "body_test_util.h"

namespace {

using bodytest::Golden;

const std::vector<bodytest::BodyOps>& Bodies() {
    static const std::vector<bodytest::BodyOps> all =
        bodytest::CollectBodies<bodytest::kDungeonInfo>([](auto&& visit) { ForEachFamilyBody(visit); });
    return all;
}

BODYTEST_FAMILY_TESTS(DungeonInfoBodies, Bodies, bodytest::kDungeonInfo)

TEST(DungeonInfoBodies, GoldenBytes) {
    // 12 and 30 differ on purpose, since two u64 of equal value would hide a swap.
    EXPECT_TRUE(bodytest::GoldenBytes({
        Golden("stage info", VxPkt_HS2C_DUNGEON_STAGE_INFO(12, 30),
               "0C 00 00 00 00 00 00 00 1E 00 00 00 00 00 00 00"),
    }));
}

TEST(DungeonInfoBodies, OversizedListCountFailsBeforeAllocating) {
    // The prefix is empty because the count is the first thing in this body.
    EXPECT_TRUE(bodytest::OversizedListCountsFailBeforeAllocating(
        Bodies(), {
                      {"HS2C_DUNGEON_ELEMENT_OPEN_INFOS", "m_openElements", {}},
                  }));
}

}  // namespace
