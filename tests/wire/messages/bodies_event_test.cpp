// The season-pass, event, draw and buff messages: every body from the description, golden bytes of the
// bodies that carry reward keys or mixed widths, and result codes.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

// Runs the shared body tests over the event family and pins result codes, reward key bytes and
// oversized list counts. Bodies() collects the table once for the tests that walk the family, and
// GoldenBytes builds its own messages. The description file is the achievement one, while the tag
// given to CollectBodies and to the test macro is kEvent.
#define BODYTEST_FAMILY_DEF "wire/messages/bodies_achievement.def"
#include "body_family.h"
#include "body_test_util.h"

namespace {

using bodytest::Golden;

const std::vector<bodytest::BodyOps>& Bodies() {
    static const std::vector<bodytest::BodyOps> all =
        bodytest::CollectBodies<bodytest::kEvent>([](auto&& visit) { ForEachFamilyBody(visit); });
    return all;
}

BODYTEST_FAMILY_TESTS(EventBodies, Bodies, bodytest::kEvent)

TEST(EventBodies, ResultCodeMembersAsTheProtocolNamesThem) {
    // A row holds the last member, its number and the member count, so FAIL_COST 1 stands among 2
    // members.
    EXPECT_TRUE(
        bodytest::ResultMembers(Bodies(), {
                                              {"HS2C_BATTLE_PASS_BUY", "FAIL_WAIT_REFRESH", 8, 9},
                                              {"HS2C_BATTLE_PASS_REWARD", "FAIL_CONDITION", 2, 3},
                                              {"HS2C_EVENT_REWARD", "FAIL_DUPULICATE_RECV_TODAY", 2, 3},
                                              {"HS2C_GAMBLE_ITEM", "FIRST_NO_COST_GAMBLE", 4, 5},
                                              {"HS2C_GAMBLE_REWARD", "FAIL_COST", 1, 2},
                                          }));
}

TEST(EventBodies, GoldenBytes) {
    // Both keys take 16 bytes, but the wide field sits differently: here the u64 pass id comes
    // first, then two 4-byte fields.
    VxBattlePassRewardKey passKey;
    passKey.m_passId = 0x0102;
    passKey.m_kind = 4;
    passKey.m_track = 2;
    VxEventRewardKey eventKey;
    // In this key the 8-byte event id lies between two 4-byte fields, so 0x30 starts at the fifth
    // byte of the key.
    eventKey.m_rewardKind = 1;
    eventKey.m_eventId = 0x30;
    eventKey.m_value = 6;

    EXPECT_TRUE(bodytest::GoldenBytes({
        Golden("draw", VxPkt_C2HS_GAMBLE_ITEM(1, 12, 10), "01 00 00 00 0C 00 00 00 0A 00 00 00"),
        Golden("buff end", VxPkt_HS2C_BUFF_END(3, 9), "03 00 00 00 09 00 00 00 00 00 00 00"),
        Golden("season-pass reward: pass id, kind, track", VxPkt_C2HS_BATTLE_PASS_REWARD(3, passKey),
               "03 00 00 00 02 01 00 00 00 00 00 00 04 00 00 00 02 00 00 00"),
        Golden("event reward: kind, event id, value", VxPkt_C2HS_EVENT_REWARD(4, eventKey),
               "04 00 00 00 01 00 00 00 30 00 00 00 00 00 00 00 06 00 00 00"),
        Golden("event reward answer echoes the key", VxPkt_HS2C_EVENT_REWARD(0, eventKey, {}),
               "00 00 01 00 00 00 30 00 00 00 00 00 00 00 06 00 00 00 00 00"),
        Golden("draw-level reward: u32 kind", VxPkt_C2HS_GAMBLE_REWARD(5, 25), "05 00 00 00 19 00 00 00"),
        Golden("season-pass reward answer: i32 kind, then the list", VxPkt_HS2C_BATTLE_PASS_REWARD(0, 4, {}),
               "00 00 04 00 00 00 00 00"),
        Golden("ended event", VxPkt_HS2C_EVENT_END(0x0A0B), "0B 0A 00 00 00 00 00 00"),
    }));
}

TEST(EventBodies, OversizedListCountFailsBeforeAllocating) {
    // The prefixes fill the fields before the count. For the draw answer these are a u16 result,
    // the i32 12 and the i32 1, ten bytes in all.
    EXPECT_TRUE(bodytest::OversizedListCountsFailBeforeAllocating(
        Bodies(), {
                      {"HS2C_BUFF_INFOS", "m_buffInfos", {0x03, 0x00, 0x00, 0x00}},
                      {"HS2C_GAMBLE_ITEM", "m_getItems", {0x00, 0x00, 0x0C, 0, 0, 0, 0x01, 0, 0, 0}},
                  }));
}

}  // namespace
