// The achievement and ability awakening messages: every body from the description, golden bytes and
// result codes.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

// Feeds one family of message bodies to the shared body tests and adds its own expectations for
// result codes, exact bytes and list counts. The macro names the family's description and has to
// stand before the include of body_family.h to take effect there. Bodies() supplies the list that
// most of the checks walk.
#define BODYTEST_FAMILY_DEF "wire/messages/bodies_achievement.def"
#include "body_family.h"
#include "body_test_util.h"

namespace {

using bodytest::Golden;

const std::vector<bodytest::BodyOps>& Bodies() {
    // Built on the first call and kept for the run, so the tests can share the list by reference.
    static const std::vector<bodytest::BodyOps> all =
        bodytest::CollectBodies<bodytest::kAchievement>([](auto&& visit) { ForEachFamilyBody(visit); });
    return all;
}

BODYTEST_FAMILY_TESTS(AchievementBodies, Bodies, bodytest::kAchievement)

TEST(AchievementBodies, ResultCodeMembersAsTheProtocolNamesThem) {
    EXPECT_TRUE(
        bodytest::ResultMembers(Bodies(), {
                                              {"HS2C_ACHIEVEMENT_COMPLETE", "DUPULICATE_COMPLETE", 1, 2},
                                              {"HS2C_ACHIEVEMENT_REWARD", "FAIL_BAN", 3, 4},
                                              {"HS2C_ACHIEVEMENT_KNOCK", "SUCCESS", 0, 1},
                                              {"HS2C_ABILITY_AWAKENING_RESET", "SUCCESS", 0, 1},
                                          }));
}

TEST(AchievementBodies, GoldenBytes) {
    // Numbers are little-endian. In the knock answer the result takes two bytes, the list count
    // two more (02 00) and each i32 four, so the element 3 becomes 03 00 00 00.
    EXPECT_TRUE(bodytest::GoldenBytes({
        Golden("achievement reward: u64 event id before the i32 kind",
               VxPkt_C2HS_ACHIEVEMENT_REWARD(2, 0, 28), "02 00 00 00 00 00 00 00 00 00 00 00 1C 00 00 00"),
        Golden("knock answer: list of i32", VxPkt_HS2C_ACHIEVEMENT_KNOCK(0, {0, 3}),
               "00 00 02 00 00 00 00 00 03 00 00 00"),
        Golden("awakening execute: group, type", VxPkt_C2HS_ABILITY_AWAKENING_EXCUTE(6, 3, 5),
               "06 00 00 00 03 00 00 00 05 00 00 00"),
        Golden("complete answer: two unread i32", VxPkt_HS2C_ACHIEVEMENT_COMPLETE(1, 2, -1),
               "01 00 02 00 00 00 FF FF FF FF"),
        Golden("ended achievement event", VxPkt_HS2C_ACHIEVEMENT_EVENT_END(0x0A0B),
               "0B 0A 00 00 00 00 00 00"),
    }));
}

TEST(AchievementBodies, OversizedListCountFailsBeforeAllocating) {
    // The byte lists are what precedes the count: the knock answer starts with its two-byte
    // result, while the awakening list has nothing before its count.
    EXPECT_TRUE(bodytest::OversizedListCountsFailBeforeAllocating(
        Bodies(), {
                      {"HS2C_ACHIEVEMENT_KNOCK", "m_banTypes", {0x00, 0x00}},
                      {"HS2C_ABILITY_AWAKENING_INFOS", "m_awakeningInfos", {}},
                  }));
}

}  // namespace
