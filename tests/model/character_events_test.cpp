// The character's event, package, battle-pass and buff records: replace-versus-in-place rules, the
// countdowns and the assist buff sums.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "data/tables/buff_tables.h"
#include "engine/text/datetime.h"
#include "engine/time.h"
#include "model/character_info.h"
#include "model/game_records.h"
#include "model_fixture.h"

namespace {

using vxtest::ModelFixture;

// The character is a plain member, so each test starts with empty lists. The static helpers build
// only the record fields a test cares about, and the setters of the character turn minutes into
// seconds.
class CharacterEventsTest : public ModelFixture {
protected:
    VxCharacterInfo ch;

    static VxEventNetInfo Event(std::uint64_t id, std::int64_t minutes) {
        VxEventNetInfo e;
        e.m_eventId = id;
        e.m_remainMinutes = minutes;
        return e;
    }
    // The last three arguments fill m_value6 to m_value8, one figure per reward tier. Zero means
    // that the tier has not been received yet, which is what GetUnreceivedBattlePass searches for.
    static VxBattlePassNetInfo Pass(VxBattlePassKind kind, std::uint64_t id, std::int64_t minutes,
                                    std::int32_t free = 0, std::int32_t ad = 0, std::int32_t paid = 0) {
        VxBattlePassNetInfo p;
        p.m_group = static_cast<std::int32_t>(kind);
        p.m_passId = id;
        p.m_remainMinutes = minutes;
        p.m_value6 = free;
        p.m_value7 = ad;
        p.m_value8 = paid;
        return p;
    }
    // An empty end text makes a buff without an end; a text that cannot be read as a date makes it
    // count as ended.
    static VxBuffNetInfo Buff(std::uint64_t uid, std::uint32_t code, std::string end = "") {
        VxBuffNetInfo b;
        b.m_uniqueId = uid;
        b.m_buffId = code;
        b.m_text2 = std::move(end);
        return b;
    }
    // A buff record carries only its code. Kind and percent come from this table row, so a buff
    // whose code has no row adds nothing to the assist sums.
    void BuffRow(std::int32_t id, VxBuffKind kind, std::int32_t percent) {
        auto row = std::make_shared<VxBuffData>();
        row->m_idx = id;
        row->m_kind = kind;
        row->m_percent = percent;
        dm().BuffTables().m_assistBuffTable.TryAdd(id, row);
    }
    // Returns the ids in list order, so that a test can tell an entry moved to the end from one
    // updated at its place.
    std::vector<std::uint64_t> EventIds() const {
        std::vector<std::uint64_t> ids;
        for (const auto& e : ch.m_eventInfos) ids.push_back(e->m_info->m_eventId);
        return ids;
    }
};

TEST_F(CharacterEventsTest, EventsAreReplacedAtTheEndAndCountDownToZero) {
    ch.SetEventInfo(Event(1, 1));
    ch.SetEventInfo(Event(2, 3));
    // The second record for id 1 removes the old entry and appends a new one, giving {2, 1}. Its 2
    // minutes become 120 seconds and nothing of the earlier 1 minute is kept.
    ch.SetEventInfo(Event(1, 2));
    EXPECT_EQ(EventIds(), (std::vector<std::uint64_t>{2, 1}));
    EXPECT_EQ(ch.GetEventInfo(1)->m_remainTime, 120);
    // One call lowers every entry by the same seconds: 120 - 100.5 = 19.5 and 180 - 100.5 = 79.5.
    ch.TickEventTimes(100.5);
    EXPECT_DOUBLE_EQ(ch.GetEventInfo(1)->m_remainTime, 19.5);
    EXPECT_DOUBLE_EQ(ch.GetEventInfo(2)->m_remainTime, 79.5);
    ch.TickEventTimes(30);
    EXPECT_EQ(ch.GetEventInfo(1)->m_remainTime, 0);  // floored, and the entry stays
    ch.TickEventTimes(30);
    EXPECT_EQ(ch.GetEventInfo(1)->m_remainTime, 0);
    // The last event id is the greatest one, not the one at the end of the list: the order here is
    // {2, 1} and the answer is 2.
    EXPECT_EQ(ch.GetLastEventId(), 2u);
    ch.RemoveEventInfo(2);
    EXPECT_EQ(EventIds(), (std::vector<std::uint64_t>{1}));
    // Read as a signed number this id would be negative and lose against 1.
    ch.SetEventInfo(Event(0xFFFFFFFFFFFFFFF0ull, 1));  // compared unsigned
    EXPECT_EQ(ch.GetLastEventId(), 0xFFFFFFFFFFFFFFF0ull);
    ch.m_eventInfos.clear();
    EXPECT_EQ(ch.GetLastEventId(), 0u);
}

TEST_F(CharacterEventsTest, AMinuteEventEndsAfterSixtySecondsOfUnscaledTime) {
    ch.SetEventInfo(Event(5, 1));
    // At a quarter of the normal speed, scaled time would need 480 frames. The expected 120 frames
    // of 0.5 seconds make 60 seconds, so the tick without an argument has to read the unscaled
    // frame time.
    engine::Time::SetTimeScale(0.25f);
    int frames = 0;
    // The frame limit ends the loop with a failed count instead of a hang if the countdown never
    // reaches zero. Steps of 0.5 are exact in binary, so no rounding can shift the count by a
    // frame.
    while (ch.GetEventInfo(5)->m_remainTime > 0 && frames < 10000) {
        Step(1, 0.5f);
        ch.TickEventTimes();
        ++frames;
    }
    EXPECT_EQ(frames, 120);
}

TEST_F(CharacterEventsTest, DayEventsUpdateInPlaceAndKeepTheirPosition) {
    VxEventDayInfo a;
    a.m_eventId = 1;
    a.m_value7 = 2;
    a.m_items = {{}, {}};
    VxEventDayInfo b = a;
    b.m_eventId = 2;
    ch.SetEventDayInfo(a);
    ch.SetEventDayInfo(b);
    // The entry and its inner record are held from before the update, so the checks below compare
    // object identity and not just equal contents.
    const auto stored = ch.GetEventDayInfo(1);
    const auto record = stored->m_info;
    // This takes the entry from 120 to 70 seconds. The update then restarts it from the new
    // m_value7, 3 minutes or 180 seconds, without regard to the time already run off.
    ch.TickEventDayTimes(50);
    a.m_value7 = 3;
    a.m_text1 = "new";
    a.m_items = {{}};
    ch.SetEventDayInfo(a);
    ASSERT_EQ(ch.m_eventDayInfos.size(), 2u);
    // Unlike SetEventInfo, this setter leaves the entry at the front, and whoever holds the
    // pointer sees the new values.
    EXPECT_EQ(ch.m_eventDayInfos.front(), stored);
    EXPECT_EQ(stored->m_info, record);  // the stored record object takes the fields
    EXPECT_EQ(record->m_text1, "new");
    EXPECT_EQ(record->m_items.size(), 1u);
    EXPECT_EQ(stored->m_remainTime, 180);
    ch.RemoveEventDayInfo(1);
    EXPECT_EQ(ch.GetEventDayInfo(1), nullptr);
    EXPECT_NE(ch.GetEventDayInfo(2), nullptr);
}

TEST_F(CharacterEventsTest, ReceiveAndPresentRecords) {
    VxEventRecvInfo recv;
    recv.m_eventId = 1;
    recv.m_value2 = 5;
    ch.SetEventRecvInfo(recv);
    recv.m_value2 = 6;
    ch.SetEventRecvInfo(recv);
    ASSERT_EQ(ch.m_eventRecvInfos.size(), 1u);
    EXPECT_EQ(ch.GetEventRecvInfo(1)->m_value2, 6);

    VxEventPresentInfo day1, day2;
    day1.m_eventId = day2.m_eventId = 4;
    day1.m_key2 = 1;
    day2.m_key2 = 2;
    // Presents are keyed by event id and m_key2 together. Both records share event 4 and stay side
    // by side, while the repeated day1 replaces its own entry, so two remain.
    ch.SetEventPresentInfo(day1);
    ch.SetEventPresentInfo(day2);
    ch.SetEventPresentInfo(day1);
    EXPECT_EQ(ch.m_eventPresentInfos.size(), 2u);
    EXPECT_NE(ch.GetEventPresentInfo(4, 2), nullptr);
    EXPECT_EQ(ch.GetEventPresentInfo(4, 3), nullptr);

    VxEventDayRecvInfo dayRecv;
    dayRecv.m_eventId = 8;
    dayRecv.m_value2 = 1;
    ch.SetEventDayRecvInfo(dayRecv);
    const auto stored = ch.GetEventDayRecvInfo(8);
    dayRecv.m_value2 = 2;
    ch.SetEventDayRecvInfo(dayRecv);
    // The day receive record is written into the stored object, so the pointer taken before the
    // second call shows the new value 2.
    EXPECT_EQ(ch.GetEventDayRecvInfo(8), stored);
    EXPECT_EQ(stored->m_value2, 2);
}

TEST_F(CharacterEventsTest, SpecialEventsClampNegativeTimesAndCountBothDown) {
    VxEventSpecialInfo special;
    special.m_eventId = 3;
    // Minus 2 minutes would give -120 seconds and is stored as 0. The two times are handled apart,
    // so the 1 minute in m_value8 still becomes 60.
    special.m_value6 = -2;
    special.m_value8 = 1;
    ch.SetEventSpecialInfo(special);
    const auto entry = ch.GetEventSpecialInfo(3);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->m_remainTime, 0);
    EXPECT_EQ(entry->m_remainTime2, 60);
    EXPECT_TRUE(ch.HasEventSpecialInfo());
    special.m_value6 = 2;
    ch.SetEventSpecialInfo(special);
    EXPECT_EQ(ch.GetEventSpecialInfo(3), entry);
    // The update restarted the times at 120 and 60 seconds in the same entry. Taking 70 off leaves
    // 50 for the first and floors the second at 0 rather than -10.
    ch.TickEventSpecialTimes(70);
    EXPECT_EQ(entry->m_remainTime, 50);
    EXPECT_EQ(entry->m_remainTime2, 0);
    ch.RemoveEventSpecialInfo(3);
    EXPECT_FALSE(ch.HasEventSpecialInfo());
}

TEST_F(CharacterEventsTest, BuyRecordsAreKeyedByProductAndNumber) {
    // The key is m_secondId with m_value3, and m_value4 is the count. The third record repeats the
    // key (10, 1) of the first with count 5, so it replaces that one and two entries are left.
    std::vector<VxBuyRecordEventInfo> records(3);
    records[0].m_secondId = 10;
    records[0].m_value3 = 1;
    records[0].m_value4 = 2;
    records[1] = records[0];
    records[1].m_value3 = 2;
    records[2] = records[0];
    records[2].m_value4 = 5;
    ch.SetBuyRecordEventInfos(records);
    ASSERT_EQ(ch.m_buyRecordEventInfos.size(), 2u);
    EXPECT_EQ(ch.GetBuyRecordEventCount(10, 1), 5);
    EXPECT_EQ(ch.GetBuyRecordEventCount(10, 2), 2);
    EXPECT_EQ(ch.GetBuyRecordEventCount(11, 1), 0);
    EXPECT_EQ(ch.m_buyRecordEventInfos.back()->m_value3, 1);  // replaced at the end
}

TEST_F(CharacterEventsTest, PackagePresentsWithoutRemainingCountAreDropped) {
    VxPackagePresentInfo present;
    present.m_id = 1;
    present.m_value2 = 40;
    present.m_active = 3;
    ch.SetPackagePresentInfo(present);
    // One entry can be found by its own id and by the id in m_value2; both lookups return the same
    // object.
    EXPECT_EQ(ch.GetPackagePresentInfoById(40), ch.GetPackagePresentInfo(1));
    // A record with m_active 0 acts as a removal: the stored entry goes and no new one is added.
    present.m_active = 0;
    ch.SetPackagePresentInfo(present);
    EXPECT_EQ(ch.GetPackagePresentInfo(1), nullptr);
    EXPECT_TRUE(ch.m_packagePresentInfos.empty());

    VxPackageAchieveInfo achieve;
    achieve.m_packageId = 2;
    ch.SetPackageAchieveInfo(achieve);
    ch.SetPackageAchieveInfo(achieve);
    EXPECT_EQ(ch.m_packageAchieveInfos.size(), 1u);
    EXPECT_NE(ch.GetPackageAchieveInfo(2), nullptr);
}

TEST_F(CharacterEventsTest, BattlePassesArePerKindListsUpdatedInPlace) {
    using K = VxBattlePassKind;
    // Asking for a kind that has no list yet is allowed and gives false or null in all three
    // queries.
    EXPECT_FALSE(ch.HasBattlePass(K::BATTLE_PASS_DAILY));
    EXPECT_EQ(ch.GetLatestBattlePass(K::BATTLE_PASS_DAILY), nullptr);
    EXPECT_EQ(ch.GetUnreceivedBattlePass(K::BATTLE_PASS_DAILY, 0), nullptr);
    ch.SetBattlePassInfo(Pass(K::BATTLE_PASS_DAILY, 1, 1, 3, 0, 1));
    ch.SetBattlePassInfo(Pass(K::BATTLE_PASS_DAILY, 2, 2, 0, 1, 1));
    const auto first = ch.GetBattlePassInfo(K::BATTLE_PASS_DAILY, 1);
    // Pass 1 gets 5 minutes, 300 seconds, in its existing object. Pass 2 remains the latest,
    // although pass 1 was the one written last.
    ch.SetBattlePassInfo(Pass(K::BATTLE_PASS_DAILY, 1, 5, 3, 0, 1));
    ASSERT_EQ(ch.GetBattlePassList(K::BATTLE_PASS_DAILY)->size(), 2u);
    EXPECT_EQ(ch.GetBattlePassInfo(K::BATTLE_PASS_DAILY, 1), first);
    EXPECT_EQ(first->m_remainTime, 300);
    EXPECT_EQ(ch.GetLatestBattlePass(K::BATTLE_PASS_DAILY)->m_info->m_passId, 2u);
    // A kind without passes has a null list, not an empty one, so callers must check before they
    // use it.
    EXPECT_EQ(ch.GetBattlePassList(K::BATTLE_PASS_MISSION), nullptr);

    struct Case {
        std::int32_t tier;
        std::uint64_t pass;  // 0: none
    };
    // The tier picks the figure to test for zero: 0 reads m_value6, 1 reads m_value7 and 2 reads
    // m_value8. Pass 1 holds 3, 0, 1 and pass 2 holds 0, 1, 1, so tier 0 finds pass 2 and tier 1
    // finds pass 1. Tier 2 is received in both, and tiers outside the range find nothing.
    for (const Case& c : {Case{0, 2}, Case{1, 1}, Case{2, 0}, Case{3, 0}, Case{-1, 0}}) {
        const auto unreceived = ch.GetUnreceivedBattlePass(K::BATTLE_PASS_DAILY, c.tier);
        EXPECT_EQ(unreceived ? unreceived->m_info->m_passId : 0u, c.pass) << c.tier;
    }

    ch.TickBattlePassTimes(90);
    EXPECT_EQ(first->m_remainTime, 210);
    EXPECT_EQ(ch.GetBattlePassInfo(K::BATTLE_PASS_DAILY, 2)->m_remainTime, 30);
    // Removal works on the whole kind: both passes go with one call.
    ch.RemoveBattlePass(K::BATTLE_PASS_DAILY);
    EXPECT_FALSE(ch.HasBattlePass(K::BATTLE_PASS_DAILY));
}

TEST_F(CharacterEventsTest, BuffsReplaceByUniqueIdAndByCode) {
    ch.AddBuffInfo(Buff(0, 7));
    ch.AddBuffInfo(Buff(0, 8));
    ch.AddBuffInfo(Buff(5, 9));
    ch.AddBuffInfo(Buff(0, 7));  // unique id 0 keeps the other 0s but replaces the same code
    ASSERT_EQ(ch.m_buffInfos.size(), 3u);
    EXPECT_EQ(ch.m_buffInfos.back()->m_buffId, 7u);
    // The list was {8, 9, 7} by code. Unique id 5 belongs to code 9, so that entry makes room for
    // code 10.
    ch.AddBuffInfo(Buff(5, 10));  // same unique id: the old one goes
    EXPECT_EQ(ch.GetBuffInfoByBuffId(9), nullptr);
    EXPECT_EQ(ch.GetBuffInfoByUid(5)->m_buffId, 10u);
    // Two entries, codes 8 and 7, share unique id 0, yet only one entry is removed and code 7
    // survives.
    ch.RemoveBuffInfo(0);
    EXPECT_EQ(ch.m_buffInfos.size(), 2u);
    EXPECT_EQ(ch.GetBuffInfoByBuffId(7)->m_buffId, 7u);
}

TEST_F(CharacterEventsTest, AssistSumsCountOnlyRunningBuffs) {
    BuffRow(1, VxBuffKind::EXP, 50);
    BuffRow(2, VxBuffKind::EXP, 20);
    BuffRow(3, VxBuffKind::GOLD, 100);
    BuffRow(4, VxBuffKind::GOLD, 7);
    BuffRow(5, VxBuffKind::ATTACK, 30);
    // The clock is read once, and the ends lie a full hour to either side, so the running time of
    // the test cannot change which buffs count.
    const auto now = engine::text::DateTime::Now();
    ch.AddBuffInfo(Buff(1, 1, ""));                           // no end
    ch.AddBuffInfo(Buff(2, 2, now.AddHours(1).ToString()));   // still running
    ch.AddBuffInfo(Buff(3, 3, now.AddHours(-1).ToString()));  // ended
    ch.AddBuffInfo(Buff(4, 4, "not a date"));                 // counts as ended
    ch.AddBuffInfo(Buff(5, 5, ""));
    ch.AddBuffInfo(Buff(6, 99, ""));  // no BUFF row
    // Running EXP buffs add their percents: 50 without an end plus 20 with an hour left. Both GOLD
    // buffs count as ended, so neither 100 nor 7 is added.
    EXPECT_FLOAT_EQ(ch.GetAssistBuffTotal(VxBuffKind::EXP), 70);
    EXPECT_FLOAT_EQ(ch.GetAssistBuffTotal(VxBuffKind::GOLD), 0);
    EXPECT_FLOAT_EQ(ch.GetAssistBuffTotal(VxBuffKind::STONE_ENCHANT), 0);
    float exp = 1, gold = 2, third = 3;
    // The sums are added to what the caller passes in, not assigned: 1 + 70 = 71, while 2 and 3
    // stay because nothing runs for them. A caller wanting plain sums has to start from zero.
    ch.GetUtilAssistBuffValues(exp, gold, third);
    EXPECT_FLOAT_EQ(exp, 71);
    EXPECT_FLOAT_EQ(gold, 2);
    EXPECT_FLOAT_EQ(third, 3);
    EXPECT_EQ(ch.GetAssistBuffInfo(VxBuffKind::GOLD)->m_uniqueId, 3u);  // the first of the kind, ended or not
    EXPECT_EQ(ch.GetAssistBuffInfo(VxBuffKind::STONE_ENCHANT), nullptr);
}

TEST(GameRecords, ClampAndCountDown) {
    VxTimedEventSpecialInfo special;
    special.m_remainTime = -3;
    special.m_remainTime2 = 5;
    // Each time is clamped by itself: -3 becomes 0 and the positive 5 is left alone.
    special.ClampRemainTimes();
    EXPECT_EQ(special.m_remainTime, 0);
    EXPECT_EQ(special.m_remainTime2, 5);

    struct Case {
        double remain, delta, expected;
    };
    // Only a positive time is lowered, with a floor of 0: 2 - 3 gives 0. A negative time is left
    // as it is, so -4 stays -4, and raising it to 0 is the task of ClampRemainTimes.
    for (const Case& c : {Case{10, 3, 7}, Case{2, 3, 0}, Case{0, 1, 0}, Case{-4, 1, -4}, Case{3, 3, 0}}) {
        double remain = c.remain;
        VxCountDownRemain(remain, c.delta);
        EXPECT_EQ(remain, c.expected) << c.remain << " " << c.delta;
    }
    const VxQuickClearInfo quick;
    EXPECT_TRUE(quick.m_items.empty());
}

}  // namespace
