// The session messages (1 to 19), the account pushes and the hunter pushes: every body from the
// description, the bodies without fields or without a transaction id, and result codes.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#define BODYTEST_FAMILY_DEF "wire/messages/bodies_session.def"
#include "body_family.h"
#include "body_test_util.h"

namespace {

using bodytest::Golden;

const std::vector<bodytest::BodyOps>& Bodies() {
    static const std::vector<bodytest::BodyOps> all =
        bodytest::CollectBodies<bodytest::kSession>([](auto&& visit) { ForEachFamilyBody(visit); });
    return all;
}

BODYTEST_FAMILY_TESTS(SessionBodies, Bodies, bodytest::kSession)

TEST(SessionBodies, ResultCodeMembersAsTheProtocolNamesThem) {
    EXPECT_TRUE(
        bodytest::ResultMembers(Bodies(), {
                                              {"HS2C_AUTH_CHANGE_TO_GUEST_CHECK", "FAIL_DUPULICATE", 1, 2},
                                          }));
}

TEST(SessionBodies, GoldenBytes) {
    EXPECT_TRUE(bodytest::GoldenBytes({
        Golden("keep-alive answer is one byte", VxPkt_C2HS_KEEP_ALIVE(0), "00"),
        Golden("keep-alive push is empty", VxPkt_HS2C_KEEP_ALIVE(), ""),
        Golden("task error is empty", VxPkt_HS2C_TASK_ERROR(), ""),
        Golden("task processing is empty", VxPkt_HS2C_TASK_PROCESSING(), ""),
        Golden("cipher key", VxPkt_HS2C_CIPHER_KEY(29, {0xAA, 0xBB}), "1D 00 02 00 AA BB"),
        Golden("cipher key with an empty key list", VxPkt_HS2C_CIPHER_KEY(3, {}), "03 00 00 00"),
    }));
}

TEST(SessionBodies, MinimumSizesOfFixedBodies) {
    EXPECT_EQ(VxPkt_HS2C_KEEP_ALIVE::kMinWireSize, 0u);
    EXPECT_EQ(VxPkt_C2HS_KEEP_ALIVE::kMinWireSize, 1u);
}

TEST(SessionBodies, OversizedListCountFailsBeforeAllocating) {
    EXPECT_TRUE(bodytest::OversizedListCountsFailBeforeAllocating(
        Bodies(), {
                      {"HS2C_CIPHER_KEY", "m_key", {0x01, 0x00}},
                  }));
}

}  // namespace
