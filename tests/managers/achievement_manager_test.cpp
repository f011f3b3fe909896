// The achievement state: seeding from the tables, merging progress records by kind, the event
// countdown on real time, the ban tabs and the four reward-ready tests with their early stops.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "data/reader/data_manager.h"
#include "engine/engine.h"
#include "engine/test/fixture.h"
#include "engine/time.h"
#include "managers/achievement_manager.h"

namespace {

using Cat = VxAchievementCategory;
using Kind = VxAchievementKind;

// Checks the achievement manager on table rows and progress records made in memory. Row fills the
// category or event table, and Manager then fetches the instance, whose starting records come from
// those rows, so rows go in before the manager is first asked for. Record and Event build what a
// server message would carry; the manager merges these into what it holds, and the reward tests
// compare the held counts with the rows. Several of those tests depend on the order of rows,
// because a scan may end early.
class AchievementManagerTest : public engine::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        dm = VxDataManager::Instance();
        ASSERT_NE(dm, nullptr);
    }

    // A row; eventRow puts it in the event table.
    void Row(Cat category, Kind kind, int target, int step = 0, bool reward = true, bool eventRow = false) {
        auto row = std::make_shared<VxAchievementData>();
        row->m_kind = kind;
        row->m_category = category;
        row->m_targetCount = target;
        row->m_rewardIndex = step;
        row->m_rewards.resize(1);
        // A row without a reward still has one entry, with amount 0; the amount and not the size
        // of the list marks it as unrewarded.
        row->m_rewards[0].amount = reward ? 1 : 0;
        // The flag alone picks the table. A row of category AC_EVENT added without it would land
        // among the category rows.
        if (eventRow)
            dm->AchievementTables().m_achievementEventTable.push_back(row);
        else
            dm->AchievementTables().m_achievementCategoryTable.GetOrAdd(category).push_back(row);
    }
    VxAchievementManager& Manager() {
        VxAchievementManager* m = VxAchievementManager::Instance();
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and does not
        // compile in a function that returns a reference.
        EXPECT_NE(m, nullptr);
        return *m;
    }
    static VxAchieveNetInfo Record(Kind kind, std::int64_t count, std::int64_t step = 0,
                                   std::int64_t consumed = 0) {
        VxAchieveNetInfo r;
        // The kind travels as a plain integer. Value 4 is the count, 5 the reward step already
        // taken and 6 the part of the count already consumed by repeatable rewards.
        r.m_kind = static_cast<std::int32_t>(kind);
        r.m_value4 = count;
        r.m_value5 = step;
        r.m_value6 = consumed;
        return r;
    }
    // The duration is given in whole minutes, while the manager counts in seconds: 2 minutes
    // become 120.
    static std::shared_ptr<VxAchieveEventNetInfo> Event(std::uint64_t id, std::int64_t minutes) {
        auto e = std::make_shared<VxAchieveEventNetInfo>();
        e->m_eventId = id;
        e->m_remainMinutes = minutes;
        return e;
    }

    VxDataManager* dm = nullptr;
};

// Five rows give two records: the second row repeats a kind, the fourth has no reward and the
// fifth sits in the event table.
TEST_F(AchievementManagerTest, SeedsOneEmptyRecordPerKindOfRewardedRows) {
    Row(Cat::AC_DAILY, Kind::HUNTER_LEVEL, 1);
    Row(Cat::AC_INFINITY, Kind::HUNTER_LEVEL, 5);  // same kind: still one record
    Row(Cat::AC_STEP, Kind::SHOP_GAMBLE_WEAPON, 3, 1);
    Row(Cat::AC_DAILY, Kind::DUNGEON_TREASURE_ENTER, 1, 0, false);  // no reward: not seeded
    Row(Cat::AC_EVENT, Kind::SHOP_GAMBLE_SKILL, 1, 0, true, true);  // event rows are not seeded
    VxAchievementManager& m = Manager();
    ASSERT_EQ(m.AchieveInfos().size(), 2u);
    EXPECT_EQ(m.AchieveInfos()[0]->m_kind, static_cast<int>(Kind::HUNTER_LEVEL));
    EXPECT_EQ(m.AchieveInfos()[1]->m_kind, static_cast<int>(Kind::SHOP_GAMBLE_WEAPON));
    EXPECT_EQ(m.GetAchieveInfo(Kind::HUNTER_LEVEL)->m_value4, 0);
    // A kind that was not seeded has no record at all, so callers of GetAchieveInfo must expect
    // null.
    EXPECT_EQ(m.GetAchieveInfo(Kind::DUNGEON_TREASURE_ENTER), nullptr);
}

// There are no rows here, so nothing is seeded and the first AddAchieve creates the record. The
// second one copies its counts into that same object, so pointers already handed out stay valid
// and show the new values.
TEST_F(AchievementManagerTest, RecordsOfOneKindMergeIntoTheFirstKeepingItsIdentity) {
    VxAchievementManager& m = Manager();
    VxAchieveNetInfo first = Record(Kind::HUNTER_LEVEL, 3, 1, 2);
    first.m_value1 = 77;
    m.AddAchieve(first);
    const VxAchieveNetInfo* held = m.GetAchieveInfo(Kind::HUNTER_LEVEL);
    VxAchieveNetInfo second = Record(Kind::HUNTER_LEVEL, 9, 4, 5);
    second.m_value1 = 88;
    m.AddAchieve(second);
    ASSERT_EQ(m.AchieveInfos().size(), 1u);
    EXPECT_EQ(m.GetAchieveInfo(Kind::HUNTER_LEVEL), held);
    EXPECT_EQ(held->m_value4, 9);
    EXPECT_EQ(held->m_value5, 4);
    EXPECT_EQ(held->m_value6, 5);
    EXPECT_EQ(held->m_value1, 77);                      // the first two fields are left alone
    m.AddAchieve(std::shared_ptr<VxAchieveNetInfo>());  // nothing to add
    EXPECT_EQ(m.AchieveInfos().size(), 1u);
}

TEST_F(AchievementManagerTest, EventsCountDownOnRealTimeToZeroAndRestartWhenResent) {
    VxAchievementManager& m = Manager();
    EXPECT_FALSE(m.IsHaveAchievementEvent());
    EXPECT_EQ(m.GetFirstAchievementEvent(), nullptr);
    m.AddAchievementEvent(Event(7, 2));
    m.AddAchievementEvent(Event(8, 1));
    ASSERT_NE(m.GetAchievementEventInfo(7), nullptr);
    EXPECT_DOUBLE_EQ(m.GetAchievementEventInfo(7)->m_remainTime, 120.0);

    engine::Time::SetTimeScale(0.0f);  // paused game: the countdown still runs
    // Event 7 goes from 120 to 20. Event 8 had only 60 seconds and stops at 0 instead of reaching
    // -40.
    m.TickRemainTime(100.0);
    EXPECT_DOUBLE_EQ(m.GetAchievementEventInfo(7)->m_remainTime, 20.0);
    EXPECT_DOUBLE_EQ(m.GetAchievementEventInfo(8)->m_remainTime, 0.0);  // not negative
    m.TickRemainTime(30.0);
    EXPECT_DOUBLE_EQ(m.GetAchievementEventInfo(7)->m_remainTime, 0.0);
    EXPECT_EQ(m.AchievementEvents().size(), 2u);  // the countdown never removes

    // Kept to show that a re-sent event is updated in place. A replaced or re-appended entry would
    // change this pointer or the order that GetFirstAchievementEvent depends on.
    VxTimedAchieveEventInfo* const entry = m.GetAchievementEventInfo(7);
    const std::shared_ptr<VxAchieveEventNetInfo> resent = Event(7, 3);
    m.AddAchievementEvent(resent);
    EXPECT_EQ(m.AchievementEvents().size(), 2u);
    ASSERT_EQ(m.GetAchievementEventInfo(7), entry) << "the held entry keeps its place";
    EXPECT_DOUBLE_EQ(entry->m_remainTime, 180.0);
    EXPECT_EQ(entry->m_info, resent) << "the re-sent record replaces the held one";
    EXPECT_EQ(m.GetFirstAchievementEvent(), m.GetAchievementEventInfo(7));

    m.RemoveAchievementEventInfo(99);  // not held: nothing
    m.RemoveAchievementEventInfo(7);
    EXPECT_EQ(m.GetAchievementEventInfo(7), nullptr);
    // With event 7 gone, the next one in order of arrival becomes the first, although its time has
    // run out.
    EXPECT_EQ(m.GetFirstAchievementEvent(), m.GetAchievementEventInfo(8));
}

TEST_F(AchievementManagerTest, TheFrameTickUsesTheUnscaledFrameTime) {
    VxAchievementManager& m = Manager();
    m.AddAchievementEvent(Event(1, 1));
    engine::Time::SetTimeScale(0.0f);
    Step(60, 0.5f);
    m.TickRemainTime();
    // 60 seconds less one frame of 0.5 give 59.5: the call without an argument takes off the
    // unscaled time of a single frame, which the time scale of 0 does not touch.
    EXPECT_NEAR(m.GetAchievementEventInfo(1)->m_remainTime, 59.5, 1e-6);
}

TEST_F(AchievementManagerTest, KnockValuesBecomeWindowTabs) {
    VxAchievementManager& m = Manager();
    // Only 0 and 2 change places; other values, even 7 and -1, pass through unchanged.
    const struct { int value, tab; } cases[] = {{0, 2}, {1, 1}, {2, 0}, {3, 3}, {7, 7}, {-1, -1}};
    for (const auto& c : cases) EXPECT_EQ(VxAchievementManager::TabOfKnockValue(c.value), c.tab) << c.value;
    // Value 0 becomes tab 2, the repeat tab. Without the conversion the ban would fall on another
    // tab.
    m.AddBanType(VxAchievementManager::TabOfKnockValue(0));
    EXPECT_TRUE(m.IsBanType(VxAchievementTab::REPEAT));
    EXPECT_FALSE(m.IsBanType(VxAchievementTab::DAILY));
    m.ClearBanType();
    EXPECT_FALSE(m.IsBanType(VxAchievementTab::REPEAT));
}

TEST_F(AchievementManagerTest, FreeGambleWhileNoMountDrawIsCounted) {
    VxAchievementManager& m = Manager();
    // A missing record and a record with count 0 both mean that the free draw is still open; the
    // first counted draw ends it.
    EXPECT_TRUE(m.IsFreeGamble());
    m.AddAchieve(Record(Kind::SHOP_GAMBLE_MOUNT, 0));
    EXPECT_TRUE(m.IsFreeGamble());
    m.AddAchieve(Record(Kind::SHOP_GAMBLE_MOUNT, 1));
    EXPECT_FALSE(m.IsFreeGamble());
}

TEST_F(AchievementManagerTest, DailyAndRepeatableRewardTests) {
    Row(Cat::AC_DAILY, Kind::HUNTER_LEVEL, 5);
    Row(Cat::AC_INFINITY, Kind::SHOP_GAMBLE_WEAPON, 10);
    VxAchievementManager& m = Manager();
    EXPECT_FALSE(m.IsRequiredRewardAchievementDaily());
    EXPECT_FALSE(m.IsRequiredRewardAchievementInfinity());

    struct Case {
        std::int64_t count, step;
        bool ready;
    };
    // Ready means a count of at least 5 with reward step 0. The last case has 9 but step 1, so its
    // reward is already taken.
    for (const Case& c : {Case{4, 0, false}, Case{5, 0, true}, Case{6, 0, true}, Case{9, 1, false}}) {
        m.AddAchieve(Record(Kind::HUNTER_LEVEL, c.count, c.step));
        EXPECT_EQ(m.IsRequiredRewardAchievementDaily(), c.ready) << c.count << " " << c.step;
    }
    // Repeatable: count less the consumed part; the reward step is not looked at.
    struct Rep {
        std::int64_t count, consumed;
        bool ready;
    };
    // The target is 10: 10 - 0 and 20 - 10 reach it, 19 - 10 leaves 9, and 5 - 50 is below zero
    // and not ready. Step 9 is passed each time to show that it has no influence.
    for (const Rep& c : {Rep{10, 0, true}, Rep{19, 10, false}, Rep{20, 10, true}, Rep{5, 50, false}}) {
        m.AddAchieve(Record(Kind::SHOP_GAMBLE_WEAPON, c.count, 9, c.consumed));
        EXPECT_EQ(m.IsRequiredRewardAchievementInfinity(), c.ready) << c.count << " " << c.consumed;
    }
}

// Event rows are not seeded, so a row can lack a record. Such a row ends the scan, while a row
// whose reward is taken is only passed over.
TEST_F(AchievementManagerTest, EventTestStopsAtTheFirstRowWithoutARecord) {
    Row(Cat::AC_EVENT, Kind::EVENT_SHOP_GAMBLE_WEAPON, 5, 0, true, true);
    Row(Cat::AC_EVENT, Kind::EVENT_SHOP_GAMBLE_ACCESSORY, 5, 0, true, true);
    VxAchievementManager& m = Manager();
    m.AddAchieve(Record(Kind::EVENT_SHOP_GAMBLE_ACCESSORY, 9));
    EXPECT_FALSE(m.IsRequiredRewardAchievementEvent());          // the earlier row has no record
    m.AddAchieve(Record(Kind::EVENT_SHOP_GAMBLE_WEAPON, 9, 1));  // taken: skipped
    EXPECT_TRUE(m.IsRequiredRewardAchievementEvent());
    // The weapon row is still taken and the accessory count of 4 is below its target of 5, so no
    // row is left that is ready.
    m.AddAchieve(Record(Kind::EVENT_SHOP_GAMBLE_ACCESSORY, 4));
    EXPECT_FALSE(m.IsRequiredRewardAchievementEvent());
}

TEST_F(AchievementManagerTest, StepTestLooksAtTheNextStepAndStopsWhereNoneFollows) {
    Row(Cat::AC_STEP, Kind::HUNTER_LEVEL, 10, 1);
    Row(Cat::AC_STEP, Kind::HUNTER_LEVEL, 20, 2);
    Row(Cat::AC_STEP, Kind::SHOP_GAMBLE_WEAPON, 5, 1);
    VxAchievementManager& m = Manager();
    EXPECT_FALSE(m.IsRequiredRewardAchievementStep());  // seeded records: counts 0
    m.AddAchieve(Record(Kind::HUNTER_LEVEL, 15, 1));    // next step 2 needs 20
    EXPECT_FALSE(m.IsRequiredRewardAchievementStep());
    // The hunter row for step 2 is short, 15 of 20, but that does not end the scan: the weapon
    // kind is still reached, and its 5 meets step 1.
    m.AddAchieve(Record(Kind::SHOP_GAMBLE_WEAPON, 5, 0));
    EXPECT_TRUE(m.IsRequiredRewardAchievementStep());
    // All steps of the first kind taken: no next step row ends the scan, the later kind is not seen.
    m.AddAchieve(Record(Kind::HUNTER_LEVEL, 99, 2));
    // The weapon record is unchanged and would still qualify, so the false result comes only from
    // the scan ending at the hunter kind.
    EXPECT_FALSE(m.IsRequiredRewardAchievementStep());
}

TEST_F(AchievementManagerTest, StepTestJudgesEachKindByItsFirstRowOnly) {
    // The first row of the kind has no reward: the kind never qualifies, even through its later row.
    Row(Cat::AC_STEP, Kind::SHOP_GAMBLE_ACCESSORY, 5, 1, false);
    Row(Cat::AC_STEP, Kind::SHOP_GAMBLE_ACCESSORY, 5, 2);
    Row(Cat::AC_STEP, Kind::SHOP_GAMBLE_WEAPON, 5, 1);
    VxAchievementManager& m = Manager();
    m.AddAchieve(Record(Kind::SHOP_GAMBLE_ACCESSORY, 99, 0));
    // One short of its target, so a true result at this point could only come from the accessory
    // kind.
    m.AddAchieve(Record(Kind::SHOP_GAMBLE_WEAPON, 4, 0));
    EXPECT_FALSE(m.IsRequiredRewardAchievementStep());
    m.AddAchieve(Record(Kind::SHOP_GAMBLE_ACCESSORY, 99, 1));  // step 2 next, also ready by count
    EXPECT_FALSE(m.IsRequiredRewardAchievementStep());
    m.AddAchieve(Record(Kind::SHOP_GAMBLE_WEAPON, 5, 0));  // the skipped kind does not end the scan
    EXPECT_TRUE(m.IsRequiredRewardAchievementStep());
}

}  // namespace

namespace {

// Signed overflow is undefined in C++, so the subtraction has to be limited before it happens and
// not corrected afterwards.
TEST_F(AchievementManagerTest, ARepeatableCountBeyondTheRangeIsReadyWithoutWrapping) {
    Row(Cat::AC_INFINITY, Kind::SHOP_GAMBLE_WEAPON, 10);
    VxAchievementManager& m = Manager();
    // count - consumed passes the 64-bit range: the most progress there is, not a negative one.
    m.AddAchieve(Record(Kind::SHOP_GAMBLE_WEAPON, INT64_MAX, 0, -1));
    EXPECT_TRUE(m.IsRequiredRewardAchievementInfinity());
    // INT64_MIN - 1 would wrap to a huge positive count and look ready; the progress is held at 0
    // instead.
    m.AddAchieve(Record(Kind::SHOP_GAMBLE_WEAPON, INT64_MIN, 0, 1));
    EXPECT_FALSE(m.IsRequiredRewardAchievementInfinity());
    EXPECT_EQ(VxAchievementData::RepeatProgress(35, 5), 30);
    // 3 - 8 gives 0 and not -5: progress has a floor at zero within the normal range too.
    EXPECT_EQ(VxAchievementData::RepeatProgress(3, 8), 0);
    EXPECT_EQ(VxAchievementData::RepeatProgress(INT64_MAX, -1), INT64_MAX);
    EXPECT_EQ(VxAchievementData::RepeatProgress(INT64_MIN, 1), 0);
}

}  // namespace
