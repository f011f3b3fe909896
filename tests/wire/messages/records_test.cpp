// Wire records: golden bytes, field order, derived records, list counts checked before allocation,
// repeated reads, and the battle-report rules.
#include <gtest/gtest.h>

#include <deque>
#include <functional>

#include "wire/messages/battle_report.h"
#include "wire/messages/records.h"
#include "wire_test_util.h"

namespace {

using wiretest::Hex;
using wiretest::ReaderOf;
using wiretest::ToBytes;
using wiretest::ToHex;

template <class T>
T ReadAll(const std::vector<std::uint8_t>& bytes) {
    VxPacketReader reader = ReaderOf(bytes);
    T object;
    object.Read(reader);
    EXPECT_EQ(reader.Remaining(), 0) << T::kName;
    return object;
}

std::vector<std::uint8_t> StringBytes(const std::string& text) {
    wiretest::BigWriter writer;
    VxWireWrite(*writer, VxWireText(text));
    auto written = writer->Written();
    return {written.begin(), written.end()};
}

TEST(WireRecords, StringsAreCountedUtf16) {
    struct Case {
        std::string text;
        std::string hex;
    };
    const Case cases[] = {
        {"", "00 00"},
        {"abc", "06 00 61 00 62 00 63 00"},
        {"\xEA\xB0\x80", "02 00 00 ac"},            // U+AC00
        {"\xF0\x9F\x98\x80", "04 00 3d d8 00 de"},  // U+1F600, a surrogate pair
        {"a\xEA\xB0\x80\xF0\x9F\x98\x80", "08 00 61 00 00 ac 3d d8 00 de"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ToHex(StringBytes(c.text)), c.hex) << c.text;
        const auto bytes = Hex(c.hex);
        VxPacketReader reader = ReaderOf(bytes);
        VxWireText back;
        VxWireRead(reader, back);
        EXPECT_EQ(back, c.text);
        EXPECT_EQ(reader.Remaining(), 0);
    }
}

TEST(WireRecords, GainedItemFieldOrder) {
    VxGainedItemInfo info;
    info.m_uniqueId = 0x0102030405060708ull;
    info.m_itemCode = -2;
    info.m_amount = 1000;
    const auto bytes = ToBytes(info);
    EXPECT_EQ(ToHex(bytes), "08 07 06 05 04 03 02 01 fe ff ff ff e8 03 00 00 00 00 00 00");
    EXPECT_EQ(ReadAll<VxGainedItemInfo>(bytes), info);
}

TEST(WireRecords, BoolReadsAnyNonZeroByteAndWritesOne) {
    const auto bytes = Hex("02  05 00 00 00 00 00 00 00");
    const auto info = ReadAll<VxFlashVictoryInfo>(bytes);
    EXPECT_TRUE(info.m_isBestRecord);
    EXPECT_EQ(info.m_score, 5);
    EXPECT_EQ(ToHex(ToBytes(info)), "01 05 00 00 00 00 00 00 00");
}

TEST(WireRecords, ItemNetInfoSizeGrowsByOptionAndSlot) {
    struct Case {
        std::size_t options, slots, bytes;
    };
    for (const Case c : {Case{0, 0, 46}, Case{1, 0, 56}, Case{0, 1, 50}, Case{2, 3, 78}}) {
        VxItemNetInfo item;
        item.m_options.resize(c.options);
        item.m_slots.resize(c.slots);
        const auto bytes = ToBytes(item);
        EXPECT_EQ(bytes.size(), c.bytes) << c.options << " options, " << c.slots << " slots";
        EXPECT_EQ(ReadAll<VxItemNetInfo>(bytes), item);
    }
}

TEST(WireRecords, ItemNetInfoWritesBaseThenKeyThenOwnFields) {
    VxItemNetInfo item;
    item.m_baseFlag = 0x11;
    item.m_key.m_flag = 0x22;
    item.m_key.m_uniqueId = 0x0807060504030201ull;
    item.m_key.m_itemCode = 0x0d0c0b0a;
    item.m_key.m_amount = -2;
    item.m_key.m_value5 = 7;
    item.m_key.m_growthCount = 8;
    item.m_key.m_level = 9;
    item.m_value1 = 10;
    item.m_value2 = 11;
    VxItemOptionNetInfo& option = item.m_options.emplace_back();
    option.m_optionIndex = 3;
    option.m_optionId = 0x04030201;
    option.m_rollPercent = 50;
    option.m_fixed = 1;
    item.m_slots.push_back({});
    item.m_slots.back().m_value1 = 0x0102;
    item.m_slots.back().m_value2 = 0x0304;
    const auto bytes = ToBytes(item);
    EXPECT_EQ(ToHex(bytes),
              "11 "                                      // base
              "22 01 02 03 04 05 06 07 08 0a 0b 0c 0d "  // key: flag, unique id, code
              "fe ff ff ff ff ff ff ff 07 00 00 00 08 00 00 00 09 00 00 00 "
              "0a 00 00 00 0b 00 00 00 "              // own i32 values
              "01 00 03 00 01 02 03 04 32 00 01 00 "  // one option
              "01 00 02 01 04 03");                   // one slot
    EXPECT_EQ(ReadAll<VxItemNetInfo>(bytes), item);
}

TEST(WireRecords, DerivedRecordsWriteTheirBaseFirst) {
    VxWorldBossResultInfo boss;
    boss.m_dungeonType = 8;
    boss.m_key.m_dungeonId = 77;
    boss.m_battleLog.m_attacks = {1.0, 2.0, 3.0};
    boss.m_totalDamage = 2.5;
    const VxDungeonResultInfo baseOnly = boss;  // a copy of the base part alone
    auto expected = ToBytes(baseOnly);
    EXPECT_EQ(expected.size(), 48u + 24u);
    for (std::uint8_t b : Hex("00 00 00 00 00 00 04 40")) expected.push_back(b);
    EXPECT_EQ(ToHex(ToBytes(boss)), ToHex(expected));

    // Written through the base reference, the derived record still writes all of itself.
    const VxDungeonResultInfo& base = boss;
    wiretest::BigWriter writer;
    base.Write(*writer);
    EXPECT_EQ(writer->Index(), static_cast<std::int32_t>(expected.size()));

    VxHostInfoV2 host;
    host.m_serverId = 3;
    host.m_address = "127.0.0.1";
    host.m_port = 9000;
    host.m_value10 = -1;
    const VxHostInfo hostBase = host;
    auto hostBytes = ToBytes(hostBase);
    for (std::uint8_t b : Hex("ff ff ff ff")) hostBytes.push_back(b);
    EXPECT_EQ(ToBytes(host), hostBytes);
    EXPECT_EQ(ReadAll<VxHostInfoV2>(hostBytes), host);
}

TEST(WireRecords, EmptyListIsTwoZeroBytesAndReadsBackEmpty) {
    const VxDungeonResultInfo stage =
        VxBattleReport::MakeResult(VxDungeonType::STAGE, 12, VxBattleResult::DEFEAT, 0);
    const auto bytes = ToBytes(stage);
    EXPECT_EQ(ToHex(bytes),
              "00 00 00 00 00 00 0c 00 00 00 00 00 00 00 01 00 "
              "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
              "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00");
    const auto back = ReadAll<VxDungeonResultInfo>(bytes);
    EXPECT_TRUE(back.m_battleLog.m_attacks.empty());
    EXPECT_TRUE(back.m_battleLog.m_details.empty());
    EXPECT_EQ(back, stage);
}

TEST(WireRecords, ListCountIsCheckedBeforeAnythingIsAllocated) {
    // A count of 65535 followed by too few bytes fails, and the list was never given room for it.
    struct Case {
        const char* name;
        std::string hex;
        std::function<std::size_t(VxPacketReader&)> readAndReportCapacity;
    };
    const std::string tail = " 11 22 33 44 55 66 77 88 99 aa bb cc dd ee";
    auto zeros = [](int n) {
        std::string out;
        for (int i = 0; i < n; ++i) out += " 00";
        return out;
    };
    auto capacityAfter = [](auto& object, auto& list, VxPacketReader& r) {
        try {
            object.Read(r);
        } catch (const VxPacketError& e) {
            EXPECT_STREQ(e.what(), VxPacketReader::kOutOfBounds);
            return list.capacity();
        }
        ADD_FAILURE() << "read a count of 65535 from a short body";
        return list.capacity();
    };
    const Case cases[] = {
        {"rank list", "01 00 00 00 ff ff" + tail,
         [&](VxPacketReader& r) {
             VxRankListInfo v;
             return capacityAfter(v, v.m_entries, r);
         }},
        {"battle log attacks", "ff ff" + tail + " 00 00 00 00",
         [&](VxPacketReader& r) {
             VxBattleLog v;
             return capacityAfter(v, v.m_attacks, r);
         }},
        {"flash monster values", "01 00 00 00 02 00 00 00 ff ff" + tail,
         [&](VxPacketReader& r) {
             VxFlashMonsterInfo v;
             return capacityAfter(v, v.m_values, r);
         }},
        {"item options", zeros(42) + " ff ff" + tail,
         [&](VxPacketReader& r) {
             VxItemNetInfo v;
             return capacityAfter(v, v.m_options, r);
         }},
    };
    for (const Case& c : cases) {
        const auto bytes = Hex(c.hex);
        VxPacketReader reader = ReaderOf(bytes);
        EXPECT_LT(c.readAndReportCapacity(reader), 16u) << c.name;
    }
}

TEST(WireRecords, ListCountThatExactlyFitsIsRead) {
    // Three i32 values after the count: 12 bytes fit, 11 do not.
    const auto fits = Hex("05 00 00 00 00 00 00 00  03 00  01 00 00 00 02 00 00 00 03 00 00 00");
    const auto quest = ReadAll<VxRecommendQuestInfo>(fits);
    EXPECT_EQ(quest.m_firstId, 5u);
    EXPECT_EQ(quest.m_values, (std::vector<std::int32_t>{1, 2, 3}));
    const std::vector<std::uint8_t> shortBy1(fits.begin(), fits.end() - 1);
    VxPacketReader reader = ReaderOf(shortBy1);
    VxRecommendQuestInfo cut;
    EXPECT_THROW(cut.Read(reader), VxPacketError);
}

TEST(WireRecords, FixedSizeListElementsAreCoveredByTheCountCheck) {
    // A mail with two attachments of eight bytes each, read over a kept mail of three.
    const auto bytes =
        Hex("07 00 00 00 00 00 00 00  fe ff ff ff  02 01 00 00 00 00 00 00  02 00 41 00  00 00"
            "  02 00  04 87 01 00 2c 01 00 00  01 00 00 00 ff ff ff ff");
    VxMailNetInfo mail;
    mail.m_items.resize(3);
    mail.m_items[2].m_count = 9;
    VxPacketReader reader = ReaderOf(bytes);
    mail.Read(reader);
    EXPECT_EQ(reader.Remaining(), 0);
    EXPECT_EQ(mail.m_mailId, 7u);
    EXPECT_EQ(mail.m_value2, -2);
    EXPECT_EQ(mail.m_value3, 0x0102u);
    EXPECT_EQ(mail.m_text1, "A");
    EXPECT_EQ(mail.m_text2, "");
    ASSERT_EQ(mail.m_items.size(), 2u);
    EXPECT_EQ(mail.m_items[0].m_itemCode, 100100u);
    EXPECT_EQ(mail.m_items[0].m_count, 300);
    EXPECT_EQ(mail.m_items[1].m_itemCode, 1u);
    EXPECT_EQ(mail.m_items[1].m_count, -1);

    // One byte short of the second attachment: refused before any of them is read, the list cleared.
    const std::vector<std::uint8_t> cut(bytes.begin(), bytes.end() - 1);
    VxPacketReader cutReader = ReaderOf(cut);
    VxMailNetInfo kept = mail;
    try {
        kept.Read(cutReader);
        ADD_FAILURE() << "read two attachments from fifteen bytes";
    } catch (const VxPacketError& e) {
        EXPECT_STREQ(e.what(), VxPacketReader::kOutOfBounds);
    }
    EXPECT_TRUE(kept.m_items.empty());
}

TEST(WireRecords, ReadingTwiceReplacesNestedLists) {
    VxEventSeasonRewardInfo many;
    many.m_eventId = 1;
    many.m_groups.resize(3);
    many.m_groups[0].m_items.resize(4);
    VxEventSeasonRewardInfo one;
    one.m_eventId = 2;
    one.m_groups.resize(1);
    one.m_groups[0].m_items.push_back({});
    one.m_groups[0].m_items[0].m_itemCode = 9;

    const auto manyBytes = ToBytes(many), oneBytes = ToBytes(one);
    VxEventSeasonRewardInfo target;
    VxPacketReader first = ReaderOf(manyBytes);
    target.Read(first);
    ASSERT_EQ(target.m_groups.size(), 3u);
    VxPacketReader second = ReaderOf(oneBytes);
    target.Read(second);
    EXPECT_EQ(target, one);
    ASSERT_EQ(target.m_groups.size(), 1u);
    EXPECT_EQ(target.m_groups[0].m_items.size(), 1u);

    // A nested record is read in place: its own lists are replaced as well.
    VxAutoHuntCurrencyInfo currency;
    currency.m_currency.m_amountText = "12.5";
    currency.m_amountText = "3";
    VxAutoHuntCurrencyInfo filled = currency;
    filled.m_currency.m_key.m_uniqueId = 44;
    const auto currencyBytes = ToBytes(currency);
    VxPacketReader third = ReaderOf(currencyBytes);
    filled.Read(third);
    EXPECT_EQ(filled, currency);
}

TEST(WireRecords, StringLongerThanWhatIsLeftFails) {
    // VxServerStatusInfo: u8 status, then a text claiming 6 bytes with only 4 present.
    const auto bytes = Hex("01 06 00 61 00 62 00");
    VxPacketReader reader = ReaderOf(bytes);
    VxServerStatusInfo status;
    try {
        status.Read(reader);
        FAIL() << "read a text past the end";
    } catch (const VxPacketError& e) {
        EXPECT_STREQ(e.what(), VxPacketReader::kOutOfBounds);
    }
}

TEST(WireRecords, ListLongerThanTheCountCanSayIsRefused) {
    VxFlashMonsterInfo monster;
    monster.m_values.resize(65535);
    wiretest::BigWriter writer;
    monster.Write(*writer);
    EXPECT_EQ(writer->Index(), 4 + 4 + 2 + 65535 * 4);

    monster.m_values.resize(65536);
    wiretest::BigWriter second;
    try {
        monster.Write(*second);
        FAIL() << "wrote a list of 65536 elements";
    } catch (const VxPacketError& e) {
        EXPECT_STREQ(e.what(), kVxWriteListTooLong);
    }
    EXPECT_EQ(second->Index(), 8);  // the two ids; no count, no element
}

TEST(WireRecords, WriteFailsAtTheEndOfAFrameBuffer) {
    VxMailNetInfo mail;
    mail.m_items.resize(600);  // 8 bytes each: more than a 4096-byte frame holds
    VxPacketWriter writer(std::make_unique<VxPacketBuffer>());
    EXPECT_THROW(mail.Write(writer), VxPacketError);
    EXPECT_LE(writer.Index(), 4096);
}

TEST(BattleReport, BattleLogHasThreeAttackFiguresAndSortedDetails) {
    std::vector<VxBattleDetailLog> details(3);
    details[0].m_sourceId = 5;
    details[1].m_sourceId = -1;
    details[2].m_sourceId = 3;
    details[2].m_totalDamage = 9.5;
    const VxBattleLog log = VxBattleReport::MakeBattleLog(1000.0, 150.0, 200.0, details);
    EXPECT_EQ(log.m_attacks, (std::vector<double>{1000.0, 1500.0, 3000.0}));
    ASSERT_EQ(log.m_details.size(), 3u);
    EXPECT_EQ(log.m_details[0].m_sourceId, -1);
    EXPECT_EQ(log.m_details[1].m_sourceId, 3);
    EXPECT_EQ(log.m_details[1].m_totalDamage, 9.5);
    EXPECT_EQ(log.m_details[2].m_sourceId, 5);

    const VxBattleLog none = VxBattleReport::MakeBattleLog(10.0, 0.0, 0.0, {});
    EXPECT_EQ(none.m_attacks, (std::vector<double>{10.0, 0.0, 0.0}));
    EXPECT_TRUE(none.m_details.empty());
}

TEST(BattleReport, KillUpdateTakesAtMost200IdsAndStopsAtZero) {
    struct Case {
        const char* name;
        std::deque<std::uint32_t> queue;
        std::size_t taken;
        std::size_t left;
    };
    std::deque<std::uint32_t> ids250, ids200;
    for (std::uint32_t i = 1; i <= 250; ++i) ids250.push_back(i);
    for (std::uint32_t i = 1; i <= 200; ++i) ids200.push_back(i);
    std::vector<Case> cases = {
        {"250 queued", ids250, 200, 50},
        {"200 queued", ids200, 200, 0},
        {"empty", {}, 0, 0},
        {"zero ends the list and is not sent", {4, 0, 7}, 1, 1},
    };
    for (Case& c : cases) {
        const std::deque<std::uint32_t> before = c.queue;
        auto pop = [&c]() -> std::uint32_t {
            if (c.queue.empty()) return 0;
            const std::uint32_t id = c.queue.front();
            c.queue.pop_front();
            return id;
        };
        const auto kills = VxBattleReport::TakeKillUpdate(pop);
        EXPECT_EQ(kills.size(), c.taken) << c.name;
        EXPECT_EQ(c.queue.size(), c.left) << c.name;
        for (std::size_t i = 0; i < kills.size(); ++i) {
            EXPECT_EQ(kills[i].m_monsterId, before[i]) << c.name;
            EXPECT_EQ(kills[i].m_count, 0) << c.name;
        }
    }
}

TEST(BattleReport, LeaveKillListKeepsQueueOrder) {
    const std::vector<std::uint32_t> hunted = {9, 8, 9};
    const auto kills = VxBattleReport::KillList(hunted);
    ASSERT_EQ(kills.size(), 3u);
    EXPECT_EQ(kills[0].m_monsterId, 9u);
    EXPECT_EQ(kills[1].m_monsterId, 8u);
    EXPECT_EQ(kills[2].m_monsterId, 9u);
    EXPECT_TRUE(VxBattleReport::KillList({}).empty());
}

TEST(BattleReport, ResultRecordCarriesKindIdOutcomeAndExtraValue) {
    struct Case {
        VxDungeonType kind;
        std::uint64_t id;
        VxBattleResult outcome;
        std::int32_t extra;
    };
    const Case cases[] = {
        {VxDungeonType::STAGE, 41, VxBattleResult::VICTORY, 0},
        {VxDungeonType::SUPPLY_DEPOT, 0, VxBattleResult::VICTORY, 1},
        {VxDungeonType::GURDIAN_BRIDGE, static_cast<std::uint64_t>(std::int64_t{-5}), VxBattleResult::DEFEAT,
         0},
    };
    for (const Case& c : cases) {
        const VxDungeonResultInfo r = VxBattleReport::MakeResult(c.kind, c.id, c.outcome, c.extra);
        EXPECT_EQ(r.m_dungeonType, static_cast<std::uint16_t>(c.kind));
        EXPECT_EQ(r.m_key.m_dungeonId, c.id);
        EXPECT_EQ(r.m_key.m_battleResult, static_cast<std::uint16_t>(c.outcome));
        EXPECT_EQ(r.m_extraValue, c.extra);
        EXPECT_EQ(r.m_value2 | r.m_value6 | r.m_value8, 0);
        EXPECT_EQ(r.m_value4 | r.m_value5, 0);
        const auto bytes = ToBytes(r);
        EXPECT_EQ(bytes.size(), 48u);
        EXPECT_EQ(ReadAll<VxDungeonResultInfo>(bytes), r);
    }
}

}  // namespace
