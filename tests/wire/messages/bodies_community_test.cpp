// The chat community, coupon, mail and notice messages: every body from the description, golden bytes of
// the chat sends (no transaction id) and of the channel layouts, and result codes.
#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <vector>

// Runs the shared body tests over the community family and adds expectations written out by hand.
// Bodies() builds one table of body operations, which the shared tests, the result code test and
// the oversized count test read, while the byte tests construct their messages directly. The
// define has to stand before body_family.h, so that the header sees which description file is
// meant.
#define BODYTEST_FAMILY_DEF "wire/messages/bodies_community.def"
#include "body_family.h"
#include "body_test_util.h"

namespace {

using bodytest::Bytes;
using bodytest::Golden;

const std::vector<bodytest::BodyOps>& Bodies() {
    // The local static is filled on the first call and then shared, so the returned reference
    // stays valid for later tests.
    static const std::vector<bodytest::BodyOps> all =
        bodytest::CollectBodies<bodytest::kCommunity>([](auto&& visit) { ForEachFamilyBody(visit); });
    return all;
}

BODYTEST_FAMILY_TESTS(CommunityBodies, Bodies, bodytest::kCommunity)

TEST(CommunityBodies, ResultCodeMembersAsTheProtocolNamesThem) {
    // Each row names the last member, its number and the member count: NOT_FOUND is 1 among 2
    // members.
    EXPECT_TRUE(
        bodytest::ResultMembers(Bodies(), {
                                              {"HS2C_COMMUNITY_SELECT", "WAITING_ENTER_COMMUNITY", 2, 3},
                                              {"HS2C_COMMUNITY_BLOCK_INSERT", "DUPULICATE", 2, 3},
                                              {"HS2C_COMMUNITY_BLOCK_REMOVE", "NOT_FOUND", 1, 2},
                                              {"HS2C_CUPON_REWARD", "FAIL_RECV_COUNT", 5, 6},
                                          }));
}

TEST(CommunityBodies, GoldenBytes) {
    VxChannelInfo channel;
    // The three values go out as u16, u16 and i64, so 1234 (0x04D2) becomes D2 04 and six zero
    // bytes.
    channel.m_value1 = 0;
    channel.m_value2 = 3;
    channel.m_value3 = 1234;

    EXPECT_TRUE(bodytest::GoldenBytes({
        Golden("chat line has no transaction id", VxPkt_C2HS_COMMUNITY_CHAT_MSG(0, "abc"),
               "00 00 06 00 61 00 62 00 63 00"),
        Golden("mail read", VxPkt_C2HS_MAIL_READ(1, {1, 2}),
               "01 00 00 00 02 00 01 00 00 00 00 00 00 00 02 00 00 00 00 00 00 00"),
        Golden("channel select: u16 kind, u16 language, i64 number", VxPkt_C2HS_COMMUNITY_SELECT(2, channel),
               "02 00 00 00 00 00 03 00 D2 04 00 00 00 00 00 00"),
        Golden("channel select answer: user count before the channel",
               VxPkt_HS2C_COMMUNITY_SELECT(0, 40, channel),
               "00 00 28 00 00 00 00 00 03 00 D2 04 00 00 00 00 00 00"),
        Golden("entered push", VxPkt_HS2C_COMMUNITY_ENTER(0, 1, channel),
               "00 00 01 00 00 00 00 00 03 00 D2 04 00 00 00 00 00 00"),
        Golden("coupon: the code as text", VxPkt_C2HS_CUPON_REWARD(3, "AB"), "03 00 00 00 04 00 41 00 42 00"),
        Golden("block insert answer", VxPkt_HS2C_COMMUNITY_BLOCK_INSERT(1, 0x77),
               "01 00 77 00 00 00 00 00 00 00"),
        Golden("user count push: u16, then i32", VxPkt_HS2C_CUMMUNITY_CURR_USER_COUNT(1, 2),
               "01 00 02 00 00 00"),
    }));
}

// An item announcement starts with the chat kind and the name; the item record follows inline.
TEST(CommunityBodies, ItemAnnouncementStartsWithoutATransactionId) {
    VxPkt_C2HS_COMMUNITY_CHAT_MSG_ITEM body;
    body.m_chatKind = 0;
    body.m_itemName = "a";
    const Bytes bytes = bodytest::WriteBody(body);
    // This has to be an ASSERT, because the next line takes a span over six bytes and would run
    // past a shorter buffer.
    ASSERT_GE(bytes.size(), 6u);
    EXPECT_EQ(bodytest::Hex(std::span<const std::uint8_t>(bytes.data(), 6)), "00 00 02 00 61 00");
    EXPECT_EQ(bytes.size(), 6 + VxItemNetInfo::kMinWireSize);
}

TEST(CommunityBodies, OversizedListCountFailsBeforeAllocating) {
    // The third column holds the bytes that precede the list count: none, a u16 result, or twelve
    // zero bytes.
    EXPECT_TRUE(bodytest::OversizedListCountsFailBeforeAllocating(
        Bodies(), {
                      {"HS2C_MAIL_INFOS", "m_mailInfos", {}},
                      {"HS2C_MAIL_READ", "m_mailIds", {0x00, 0x00}},
                      {"HS2C_COMMUNITY_CHAT_MSG_LOG", "m_logEntries", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
                  }));
}

}  // namespace
