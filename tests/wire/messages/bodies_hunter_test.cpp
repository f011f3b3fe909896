// The hunter messages (5001 to 5026: log-in, log-in retry, creation, selection and growth): every body
// from the description, golden bytes of the bodies without a transaction id or result, and result codes.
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
        bodytest::CollectBodies<bodytest::kHunter>([](auto&& visit) { ForEachFamilyBody(visit); });
    return all;
}

BODYTEST_FAMILY_TESTS(HunterBodies, Bodies, bodytest::kHunter)

TEST(HunterBodies, ResultCodeMembersAsTheProtocolNamesThem) {
    EXPECT_TRUE(bodytest::ResultMembers(Bodies(), {
                                                      {"HS2C_HUNTER_LOGIN", "NEED_REPAIR_CHARACTER", 3, 4},
                                                      {"HS2C_HUNTER_NICK_NAME_UPDATE", "FAIL_DAY_7", 3, 4},
                                                  }));
}

TEST(HunterBodies, GoldenBytes) {
    EXPECT_TRUE(bodytest::GoldenBytes({
        Golden("log-in retry has no transaction id", VxPkt_C2HS_HUNTER_LOGIN_RETRY(0x1122334455667788ull, -2),
               "88 77 66 55 44 33 22 11 FE FF FF FF"),
        Golden("hunter select answer is only the hunter id", VxPkt_HS2C_HUNTER_SELECT(9),
               "09 00 00 00 00 00 00 00"),
        Golden("empty nickname", VxPkt_C2HS_HUNTER_NICK_NAME_UPDATE(3, ""), "03 00 00 00 00 00"),
        Golden("passive level: u16 passive, i64 level", VxPkt_C2HS_HUNTER_PASSIVE_LEVEL_UPDATE(1, 5, -1),
               "01 00 00 00 05 00 FF FF FF FF FF FF FF FF"),
    }));
}

TEST(HunterBodies, MinimumSizesOfFixedBodies) {
    EXPECT_EQ(VxPkt_C2HS_HUNTER_LOGIN_RETRY::kMinWireSize, 12u);
    EXPECT_EQ(VxPkt_HS2C_HUNTER_SELECT::kMinWireSize, 8u);
}

TEST(HunterBodies, OversizedListCountFailsBeforeAllocating) {
    EXPECT_TRUE(bodytest::OversizedListCountsFailBeforeAllocating(
        Bodies(), {
                      {"HS2C_HUNTER_PASSIVE_LEVEL_RESET", "m_getItems", {0x00, 0x00}},
                  }));
}

}  // namespace
