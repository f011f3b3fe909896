// The host message id table: counts, directions, pairs, range, names.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "wire/messages/bodies.h"
#include "wire/messages/msg_ids.h"

namespace {

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

TEST(HostMsgIds, CountsByDirection) {
    const auto& ids = VxHostMsgIds::Messages();
    EXPECT_EQ(ids.size(), 282u);
    std::map<VxHostMsgDirection, int> byDirection;
    int hs2c = 0, c2hs = 0;
    for (VxHostMsgId id : ids) {
        ++byDirection[VxHostMsgIds::Direction(id)];
        const std::string name = ToString(id);
        hs2c += StartsWith(name, "HS2C_");
        c2hs += StartsWith(name, "C2HS_");
    }
    EXPECT_EQ(hs2c, 189);
    EXPECT_EQ(c2hs, 93);
    EXPECT_EQ(byDirection[VxHostMsgDirection::REQUEST], 93);
    EXPECT_EQ(byDirection[VxHostMsgDirection::ANSWER] + byDirection[VxHostMsgDirection::PUSH], 189);
    EXPECT_EQ(byDirection[VxHostMsgDirection::MARKER], 0);
    // The enumeration holds the two markers besides the messages.
    EXPECT_EQ(engine::EnumValues<VxHostMsgId>().size(), 284u);
}

TEST(HostMsgIds, DirectionMatchesTheNamePrefix) {
    for (VxHostMsgId id : VxHostMsgIds::Messages()) {
        const std::string name = ToString(id);
        const VxHostMsgDirection d = VxHostMsgIds::Direction(id);
        if (StartsWith(name, "C2HS_")) {
            EXPECT_EQ(d, VxHostMsgDirection::REQUEST) << name;
        } else {
            EXPECT_TRUE(StartsWith(name, "HS2C_") && d != VxHostMsgDirection::REQUEST) << name;
        }
        EXPECT_EQ(VxHostMsgIds::Name(id), name);
    }
}

TEST(HostMsgIds, IdsAreUniqueAscendingAndInsideTheBlocks) {
    const std::pair<int, int> blocks[] = {
        {1, 19},      {501, 604},   {1501, 1512}, {2001, 2004}, {2501, 2516}, {3001, 3023},   {3501, 3502},
        {4501, 4504}, {5001, 5026}, {5501, 5536}, {7501, 7502}, {9001, 9008}, {10001, 10020}, {10501, 10516}};
    int previous = 0;
    for (VxHostMsgId id : VxHostMsgIds::Messages()) {
        const int v = static_cast<int>(id);
        EXPECT_GT(v, previous);
        previous = v;
        bool inBlock = false;
        for (auto [lo, hi] : blocks) inBlock |= v >= lo && v <= hi;
        EXPECT_TRUE(inBlock) << ToString(id);
    }
}

TEST(HostMsgIds, RequestsAndAnswersPairUp) {
    std::map<VxHostMsgId, std::set<VxHostMsgId>> answered;  // answer -> requests naming it
    std::set<std::string> withoutAnswer;
    for (VxHostMsgId id : VxHostMsgIds::Messages()) {
        const VxHostMsgId pair = VxHostMsgIds::Pair(id);
        switch (VxHostMsgIds::Direction(id)) {
            case VxHostMsgDirection::REQUEST:
                if (pair == VxHostMsgId::HS_C_START) {
                    withoutAnswer.insert(ToString(id));
                } else {
                    EXPECT_EQ(VxHostMsgIds::Direction(pair), VxHostMsgDirection::ANSWER) << ToString(id);
                    EXPECT_TRUE(VxHostMsgIds::Answers(pair, id));
                    answered[pair].insert(id);
                }
                break;
            case VxHostMsgDirection::ANSWER:
                ASSERT_EQ(VxHostMsgIds::Direction(pair), VxHostMsgDirection::REQUEST) << ToString(id);
                EXPECT_EQ(VxHostMsgIds::Pair(pair), id) << ToString(id) << " and its first request disagree";
                break;
            default:
                EXPECT_EQ(pair, VxHostMsgId::HS_C_START) << ToString(id);
        }
    }
    EXPECT_EQ(withoutAnswer,
              (std::set<std::string>{"C2HS_KEEP_ALIVE", "C2HS_CHECK_VERSION", "C2HS_EXCUTE_COMMAND",
                                     "C2HS_COMMUNITY_CHAT_MSG", "C2HS_COMMUNITY_CHAT_MSG_ITEM"}));
    std::size_t answers = 0;
    for (VxHostMsgId id : VxHostMsgIds::Messages())
        answers += VxHostMsgIds::Direction(id) == VxHostMsgDirection::ANSWER;
    EXPECT_EQ(answered.size(), answers) << "every answer answers some request";

    // The answers that reply to more than one request; every other answer follows its request's id.
    struct Shared {
        VxHostMsgId answer;
        std::set<VxHostMsgId> requests;
    };
    using Id = VxHostMsgId;
    const Shared shared[] = {
        {Id::HS2C_AUTH_CHANGE_COMPLETE,
         {Id::C2HS_AUTH_CHANGE_TO_APPLE_GAME_CENTER, Id::C2HS_AUTH_CHANGE_TO_APPLE,
          Id::C2HS_AUTH_CHANGE_TO_GUEST, Id::C2HS_AUTH_CHANGE_TO_FACEBOOK,
          Id::C2HS_AUTH_CHANGE_TO_GOOGLE_BEGIN, Id::C2HS_AUTH_CHANGE_TO_GOOGLE_TOKEN,
          Id::C2HS_AUTH_CHANGE_TO_GOOGLE_END}},
        {Id::HS2C_DUNGEON_LEAVE,
         {Id::C2HS_DUNGEON_LEAVE, Id::C2HS_DUNGEON_LEAVE_WORLD_BOSS, Id::C2HS_DUNGEON_LEAVE_TREASURE,
          Id::C2HS_DUNGEON_LEAVE_CHICKEN_WORLD}},
        {Id::HS2C_CUPON_REWARD, {Id::C2HS_CUPON_REWARD, Id::C2HS_CUPON_REWARD_TOLVA}},
    };
    for (const Shared& s : shared) EXPECT_EQ(answered[s.answer], s.requests) << ToString(s.answer);
    for (const auto& [answer, requests] : answered) {
        if (requests.size() != 1) continue;
        const VxHostMsgId request = *requests.begin();
        EXPECT_EQ(static_cast<int>(answer), static_cast<int>(request) + 1) << ToString(request);
    }
}

TEST(HostMsgIds, EveryMessageHasExactlyOneBodyClass) {
    std::map<VxHostMsgId, int> bodies;
    VxForEachBodyType([&]<class T>() { ++bodies[T::kId]; });
    std::vector<std::string> missing;
    for (VxHostMsgId id : VxHostMsgIds::Messages()) {
        if (bodies[id] == 0) missing.push_back(ToString(id));
        EXPECT_LE(bodies[id], 1) << ToString(id);
    }
    EXPECT_TRUE(missing.empty()) << missing.size() << " ids without a body, first " << missing.front();
    EXPECT_EQ(bodies.size(), 282u);
    EXPECT_EQ(bodies.count(VxHostMsgId::HS_C_START) + bodies.count(VxHostMsgId::HS_C_END), 0u);
}

TEST(HostMsgIds, AcceptedRangeAndWireLookUp) {
    struct Case {
        int value;
        bool inRange;
        bool message;
    };
    const Case cases[] = {{0, false, false},   {1, true, true},       {19, true, true},
                          {20, true, false},   {599, true, false},    {601, true, true},
                          {10516, true, true}, {10517, false, false}, {65535, false, false},
                          {-1, false, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(VxHostMsgIds::IsInRange(c.value), c.inRange) << c.value;
        if (c.value >= 0 && c.value <= 65535) {
            EXPECT_EQ(VxHostMsgIds::FromWire(static_cast<std::uint16_t>(c.value)).has_value(), c.message)
                << c.value;
        }
    }
    EXPECT_EQ(VxHostMsgIds::FromValue(0), VxHostMsgId::HS_C_START);  // markers are members, never messages
    EXPECT_EQ(VxHostMsgIds::FromWire(3011), VxHostMsgId::HS2C_DUNGEON_LEAVE);
}

TEST(HostMsgIds, NamesAndValuesAsTheProtocolSpellsThem) {
    struct Case {
        const char* name;
        int value;
        VxHostMsgDirection direction;
    };
    using D = VxHostMsgDirection;
    const Case cases[] = {
        {"HS_C_START", 0, D::MARKER},
        {"C2HS_KEEP_ALIVE", 1, D::REQUEST},
        {"HS2C_SESSION_KICKED", 5, D::PUSH},
        {"C2HS_EXCUTE_COMMAND", 19, D::REQUEST},
        {"HS2C_CUMMUNITY_CURR_USER_COUNT", 510, D::PUSH},
        {"HS2C_SHOP_RECORD_BONUS_MONTH_INFOS", 598, D::PUSH},
        {"HS2C_ACCOUNT_VENDORID_UPDATE_DUPULICATE_HUNTER", 604, D::PUSH},
        {"HS2C_HUNTER_LOGIN_RETRY", 5004, D::ANSWER},
        {"C2HS_ITEM_TRANCEND", 5519, D::REQUEST},
        {"C2HS_ITEM_TRANSCEND_HOLY", 5521, D::REQUEST},
        {"C2HS_RECOMMAND_MASTER_SLAVE_LIST", 10017, D::REQUEST},
        {"C2HS_SHOP_REQUEST_AD", 10513, D::REQUEST},
        {"HS2C_SHOP_BUY_AD_ALL", 10516, D::ANSWER},
        {"HS_C_END", 10517, D::MARKER},
    };
    for (const Case& c : cases) {
        VxHostMsgId id{};
        ASSERT_TRUE(TryParse(c.name, id)) << c.name;
        EXPECT_EQ(static_cast<int>(id), c.value) << c.name;
        EXPECT_EQ(ToString(id), c.name);
        EXPECT_EQ(VxHostMsgIds::Direction(id), c.direction) << c.name;
    }
    VxHostMsgId unused = VxHostMsgId::HS_C_END;
    EXPECT_FALSE(TryParse("C2HS_EXECUTE_COMMAND", unused));
    EXPECT_EQ(unused, VxHostMsgId::HS_C_END);
}

}  // namespace
