// The referral and ranking messages: every body from the description, golden bytes, result codes and
// text.
#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#define BODYTEST_FAMILY_DEF "wire/messages/bodies_shop.def"
#include "body_family.h"
#include "body_test_util.h"

namespace {

using bodytest::Bytes;
using bodytest::Golden;
using bodytest::Hex;
using bodytest::WriteBody;

const std::vector<bodytest::BodyOps>& Bodies() {
    static const std::vector<bodytest::BodyOps> all =
        bodytest::CollectBodies<bodytest::kReferral>([](auto&& visit) { ForEachFamilyBody(visit); });
    return all;
}

BODYTEST_FAMILY_TESTS(ReferralBodies, Bodies, bodytest::kReferral)

TEST(ReferralBodies, ResultCodeMembersAsTheProtocolNamesThem) {
    EXPECT_TRUE(
        bodytest::ResultMembers(Bodies(), {
                                              {"HS2C_RECOMMAND_SLAVE_INSERT", "FAIL_FIST_CANCEL", 3, 6},
                                              {"HS2C_RECOMMAND_MASTER_ACCEPT", "FAIL_DUPULICATE_USER", 4, 5},
                                              {"HS2C_RECOMMAND_MASTER_DELETE", "FAIL_COMPLETE", 2, 3},
                                          }));
}

TEST(ReferralBodies, GoldenBytes) {
    EXPECT_TRUE(bodytest::GoldenBytes({
        Golden("referral accept answer: slot before user", VxPkt_HS2C_RECOMMAND_MASTER_ACCEPT(0, 2, 7),
               "00 00 02 00 00 00 07 00 00 00 00 00 00 00"),
        Golden("referral accept: user before slot", VxPkt_C2HS_RECOMMAND_MASTER_ACCEPT(4, 7, 2),
               "04 00 00 00 07 00 00 00 00 00 00 00 02 00 00 00"),
        Golden("rank request: i32 kind", VxPkt_C2HS_RANK_GET(5, 23), "05 00 00 00 17 00 00 00"),
        Golden("rank answer: no named codes", VxPkt_HS2C_RANK_GET(1, 23), "01 00 17 00 00 00"),
        Golden("ranking clear", VxPkt_HS2C_RANKING_CLEAR(1), "01"),
    }));
}

// Text crosses the wire as UTF-16: Korean syllables take one unit, characters outside the basic plane two.
TEST(ReferralBodies, TextGoesAsUtf16WithSurrogatePairs) {
    const std::string text = "\xED\x95\x9C\xF0\x9F\x98\x80";  // U+D55C, U+1F600
    const Bytes bytes = WriteBody(VxPkt_C2HS_RECOMMAND_SLAVE_INSERT(1, text));
    EXPECT_EQ(Hex(bytes), "01 00 00 00 06 00 5C D5 3D D8 00 DE");
    VxPacketReader reader{std::span<const std::uint8_t>(bytes)};
    EXPECT_EQ(VxPkt_C2HS_RECOMMAND_SLAVE_INSERT(reader).m_nickName, text);
}

}  // namespace
