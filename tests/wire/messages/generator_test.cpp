// The generator's own checks: every record type of the description (reached through the generated type
// list) round-trips random values and is consumed exactly, fails cleanly when cut or corrupted, and
// replaces its contents when read twice; plus what the body macros generate.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "wire/messages/bodies.h"
#include "wire/messages/records.h"
#include "wire_test_util.h"

namespace {

using wiretest::ReaderOf;
using wiretest::ToBytes;
using Bytes = std::vector<std::uint8_t>;

struct ReadOutcome {
    bool ok = false;
    std::string error;
    std::int32_t position = 0;
    std::int32_t remaining = 0;
    Bytes rewritten;
};

// What the tests need of one record type, behind plain function pointers so that each type is
// instantiated once and the checks themselves are ordinary code.
struct RecordOps {
    std::string_view name;
    std::size_t minWireSize = 0;
    std::vector<std::string> fieldNames;
    Bytes (*random)(std::uint32_t seed, bool longLists) = nullptr;
    bool (*roundTripsEqual)(std::uint32_t seed, bool longLists) = nullptr;
    Bytes (*empty)() = nullptr;
    ReadOutcome (*read)(const Bytes& bytes) = nullptr;
    bool (*secondReadReplaces)(std::uint32_t seedA, std::uint32_t seedB) = nullptr;
};

template <class T>
T RandomObject(std::uint32_t seed, bool longLists) {
    wiretest::RandomFiller filler(seed, longLists);
    T object;
    filler.Fill(object);
    return object;
}

template <class T>
RecordOps MakeOps() {
    RecordOps ops;
    ops.name = T::kName;
    ops.minWireSize = T::kMinWireSize;
    T probe;
    probe.ForEachField([&](std::string_view name, auto&) { ops.fieldNames.emplace_back(name); });
    ops.random = [](std::uint32_t seed, bool longLists) { return ToBytes(RandomObject<T>(seed, longLists)); };
    ops.roundTripsEqual = [](std::uint32_t seed, bool longLists) {
        const T original = RandomObject<T>(seed, longLists);
        const Bytes bytes = ToBytes(original);
        VxPacketReader reader = ReaderOf(bytes);
        T copy;
        copy.Read(reader);
        return copy == original;
    };
    ops.empty = [] { return ToBytes(T()); };
    ops.read = [](const Bytes& bytes) {
        ReadOutcome out;
        VxPacketReader reader = ReaderOf(bytes);
        T object;
        try {
            object.Read(reader);
            out.ok = true;
            out.rewritten = ToBytes(object);
        } catch (const VxPacketError& e) {
            out.error = e.what();
        }
        out.position = reader.Position();
        out.remaining = reader.Remaining();
        return out;
    };
    ops.secondReadReplaces = [](std::uint32_t seedA, std::uint32_t seedB) {
        const T a = RandomObject<T>(seedA, true), b = RandomObject<T>(seedB, false);
        const Bytes bytesA = ToBytes(a), bytesB = ToBytes(b);
        T object;
        VxPacketReader readerA = ReaderOf(bytesA);
        object.Read(readerA);
        VxPacketReader readerB = ReaderOf(bytesB);
        object.Read(readerB);
        return object == b;
    };
    return ops;
}

const std::vector<RecordOps>& AllRecords() {
    static const std::vector<RecordOps> all = [] {
        std::vector<RecordOps> ops;
        VxForEachRecordType([&]<class T>() { ops.push_back(MakeOps<T>()); });
        return ops;
    }();
    return all;
}

TEST(WireGenerator, DescriptionHoldsEveryRecordOnceWithUniqueFieldNames) {
    std::set<std::string_view> names;
    for (const RecordOps& r : AllRecords()) {
        EXPECT_TRUE(names.insert(r.name).second) << r.name;
        std::set<std::string> fields(r.fieldNames.begin(), r.fieldNames.end());
        EXPECT_EQ(fields.size(), r.fieldNames.size()) << r.name << " repeats a field name (base and own)";
        EXPECT_FALSE(r.fieldNames.empty()) << r.name;
    }
    EXPECT_EQ(AllRecords().size(), 103u);
    for (std::string_view expected : {"VxGainedItemInfo",      "VxItemNetInfo",      "VxItemCountInfo",
                                      "VxUserProfileInfo",     "VxHunterShareInfo",  "VxDungeonResultInfo",
                                      "VxWorldBossResultInfo", "VxMonsterNetInfo",   "VxDropItemNetInfo",
                                      "VxEventRewardKey",      "VxDailyActiveInfo",  "VxChannelInfo",
                                      "VxChatSenderInfo",      "VxChatBodyInfo",     "VxHostInfo",
                                      "VxHostInfoV2",          "VxServerStatusInfo", "VxGotoServerInfo",
                                      "VxTimeStampInfo",       "VxPresetNetInfo"})
        EXPECT_TRUE(names.count(expected)) << expected;
}

TEST(WireGenerator, EmptyRecordTakesTheFewestBytesAllZero) {
    for (const RecordOps& r : AllRecords()) {
        const Bytes bytes = r.empty();
        EXPECT_EQ(bytes.size(), r.minWireSize) << r.name;
        EXPECT_EQ(std::count(bytes.begin(), bytes.end(), 0), static_cast<std::ptrdiff_t>(bytes.size()))
            << r.name;
        const ReadOutcome back = r.read(bytes);
        EXPECT_TRUE(back.ok) << r.name << ": " << back.error;
        EXPECT_EQ(back.remaining, 0) << r.name;
    }
}

TEST(WireGenerator, RandomValuesRoundTripAndAreConsumedExactly) {
    for (const RecordOps& r : AllRecords()) {
        for (std::uint32_t seed = 1; seed <= 24; ++seed) {
            const bool longLists = seed % 3 == 0;
            const Bytes bytes = r.random(seed, longLists);
            ASSERT_GE(bytes.size(), r.minWireSize) << r.name;
            const ReadOutcome back = r.read(bytes);
            ASSERT_TRUE(back.ok) << r.name << " seed " << seed << ": " << back.error;
            EXPECT_EQ(back.remaining, 0) << r.name << " seed " << seed;
            EXPECT_EQ(back.rewritten, bytes) << r.name << " seed " << seed;
            EXPECT_TRUE(r.roundTripsEqual(seed, longLists)) << r.name << " seed " << seed;
        }
    }
}

TEST(WireGenerator, BytesAfterTheRecordAreNotRead) {
    for (const RecordOps& r : AllRecords()) {
        Bytes bytes = r.random(99, false);
        const std::size_t size = bytes.size();
        bytes.insert(bytes.end(), {0xde, 0xad, 0xbe, 0xef});
        const ReadOutcome back = r.read(bytes);
        ASSERT_TRUE(back.ok) << r.name;
        EXPECT_EQ(back.position, static_cast<std::int32_t>(size)) << r.name;
        EXPECT_EQ(back.remaining, 4) << r.name;
    }
}

TEST(WireGenerator, CutAtEveryOffsetFailsOutOfBounds) {
    for (const RecordOps& r : AllRecords()) {
        for (std::uint32_t seed : {3u, 4u}) {
            const Bytes bytes = r.random(seed, false);
            for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
                const Bytes part(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(cut));
                const ReadOutcome back = r.read(part);
                ASSERT_FALSE(back.ok) << r.name << " read " << cut << " of " << bytes.size() << " bytes";
                EXPECT_EQ(back.error, VxPacketReader::kOutOfBounds) << r.name;
                EXPECT_LE(back.position, static_cast<std::int32_t>(cut)) << r.name;
            }
        }
    }
}

TEST(WireGenerator, RandomAndCorruptedBytesEitherReadOrFailCleanly) {
    std::mt19937 rng(12345);
    for (const RecordOps& r : AllRecords()) {
        const Bytes good = r.random(5, true);
        for (int round = 0; round < 60; ++round) {
            Bytes bytes;
            if (round % 2 == 0 || good.empty()) {
                bytes.resize(rng() % 64);
                for (auto& b : bytes) b = static_cast<std::uint8_t>(rng());
            } else {
                bytes = good;
                for (int k = 0; k < 3; ++k) bytes[rng() % bytes.size()] = static_cast<std::uint8_t>(rng());
            }
            const ReadOutcome back = r.read(bytes);  // any other exception fails the test
            EXPECT_LE(back.position, static_cast<std::int32_t>(bytes.size())) << r.name;
            if (!back.ok) {
                EXPECT_EQ(back.error, VxPacketReader::kOutOfBounds) << r.name;
            }
        }
    }
}

TEST(WireGenerator, ReadingTwiceIntoOneInstanceReplacesEverything) {
    for (const RecordOps& r : AllRecords())
        for (std::uint32_t seed : {11u, 21u, 31u})
            EXPECT_TRUE(r.secondReadReplaces(seed, seed + 1)) << r.name;
}

TEST(WireGenerator, BodyClassesHaveTheGeneratedMembers) {
    // Constructor from field values, in field order; Read from a reader; Write; the id mapping.
    VxPkt_C2HS_HUNTER_LOGIN_RETRY retry(0x0102030405060708ull, -3);
    const Bytes bytes = ToBytes(retry);
    EXPECT_EQ(bytes.size(), 12u);
    VxPacketReader reader = ReaderOf(bytes);
    const VxPkt_C2HS_HUNTER_LOGIN_RETRY back(reader);
    EXPECT_EQ(back, retry);
    EXPECT_EQ(reader.Remaining(), 0);
    static_assert(VxPkt_C2HS_HUNTER_LOGIN_RETRY::kId == VxHostMsgId::C2HS_HUNTER_LOGIN_RETRY);
    static_assert(std::is_same_v<VxHostBody<VxHostMsgId::HS2C_ITEM_USE>::type, VxPkt_HS2C_ITEM_USE>);
    EXPECT_EQ(VxPkt_HS2C_KEEP_ALIVE::kName, "VxPkt_HS2C_KEEP_ALIVE");
    EXPECT_TRUE(ToBytes(VxPkt_HS2C_KEEP_ALIVE()).empty());

    // A list argument is handed over to the body.
    std::vector<VxGainedItemInfo> items(2);
    items[1].m_itemCode = 7;
    const VxPkt_HS2C_HUNTER_TUTORIAL_REWARD reward(0, 5, std::move(items));
    ASSERT_EQ(reward.m_getItems.size(), 2u);
    EXPECT_EQ(reward.m_getItems[1].m_itemCode, 7);
}

TEST(WireGenerator, AnswerResultCodesAreNamedU8Enumerations) {
    using Login = VxPkt_HS2C_HUNTER_LOGIN;
    static_assert(std::is_same_v<std::underlying_type_t<Login::Result>, std::uint8_t>);
    EXPECT_EQ(ToString(Login::Result::NEED_CREATE_CHARACTER), "NEED_CREATE_CHARACTER");
    EXPECT_EQ(static_cast<int>(Login::Result::NEED_REPAIR_CHARACTER), 3);
    Login answer;
    answer.m_result = 2;
    EXPECT_TRUE(answer.Is(Login::Result::NEED_CREATE_CHARACTER));
    EXPECT_FALSE(answer.Is(Login::Result::SUCCESS));
    answer.m_result = 0x0102;  // no member has this code: it matches none
    for (Login::Result r : engine::EnumValues<Login::Result>()) EXPECT_FALSE(answer.Is(r));
}

}  // namespace
