// The load sequences: table order, one table per frame, the loaded guard, the steps in code, and how a
// failing or missing table leaves the sequence going.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "data/reader/data_manager.h"
#include "data/tables/hunter_tables.h"
#include "data/tables/passive_tables.h"
#include "table_test_util.h"

namespace {

using vxtest::ByteBuilder;
using vxtest::Found;

// Written out here on purpose: the order is binding, and a change to the lists must break this test.
const std::vector<std::string> kLanguageOrder{
    "00_LANG_KIND_V01",         "01_LANG_ITEM_V01",       "02_LANG_ITEM_DESC_V01", "03_LANG_KICKCODE_V01",
    "04_LANG_MAIL_TITLE_V01",   "05_LANG_NOTICE_V01",     "06_LANG_OPTION_V01",    "07_LANG_SERVER_MSG_V01",
    "08_LANG_SKILL_V01",        "09_LANG_SKILL_DESC_V01", "10_LANG_UI_V01",        "11_LANG_SHOP_V01",
    "12_LANG_SHOP_DESC_V01",    "13_LANG_TUTO_V01",       "14_LANG_PROMOTION_V01", "15_LANG_PASSIVE_V01",
    "16_LANG_PASSIVE_DESC_V01", "17_LANG_ETC_V01",        "18_LANG_EVENT_V01",     "19_LANG_FAQ_V01",
};

// All 87 names are compared one by one with what the load fetched, so adding, dropping or swapping
// a table in the load sequence must be matched here. The same count returns as a bare 87 in the
// frame, fetch and report checks of the load test.
const std::vector<std::string> kGameDataOrder{
    "BALANCE_LEVEL_HUNTER",
    "OPTION",
    "OPTION_SET",
    "ITEM_TIER_INFO",
    "ITEM",
    "ITEM_RECIPE",
    "ITEM_DECOMPOSITION",
    "ITEM_ENCHANT",
    "ITEM_TRANCEND",
    "ITEM_TRANCEND_HOLY",
    "ITEM_ENCHANT_RUNE",
    "RECOMMAND_QUEST",
    "SLOT_EXPANSION",
    "SLOT_EXPANSION_PRESET",
    "SHOP_CP",
    "SHOP_GEM",
    "SHOP_DEV",
    "SHOP_BATTLEPASS",
    "SHOP_BUFF",
    "SHOP_PACKAGE",
    "SHOP_CONSUMABLE",
    "SHOP_FORGE",
    "SHOP_COSTUME",
    "SHOP_ROTATION",
    "SHOP_MILEAGE",
    "SHOP_GAMBLE",
    "SHOP_GAMBLE_GROUP",
    "ABILITY_AWAKENING_LEVEL",
    "CONTENTS_SPECIAL_COST",
    "SKILL",
    "SKILL_MON",
    "UNIT_HUNTER",
    "UNIT_HUNTER_HEAD",
    "SKILL_ARRANGEMENT",
    "PASSIVE",
    "ITEM_COLLECTION",
    "ITEM_MOUNT_ITEM",
    "UNIT_MONSTER",
    "UNIT_MINION",
    "DUNGEON_STAGE",
    "DUNGEON_ELEMENT_FIRE",
    "DUNGEON_ELEMENT_WATER",
    "DUNGEON_ELEMENT_WIND",
    "DUNGEON_ELEMENT_HOLY",
    "DUNGEON_ELEMENT_DARK",
    "DUNGEON_TREASURE",
    "DUNGEON_GATEWAY",
    "DUNGEON_GUARDIANBRIDGE",
    "DUNGEON_CHALLENGE_TOWER_REWARD",
    "DUNGEON_STAGE_REWARD",
    "DUNGEON_WORLD_BOSS_REWARD",
    "DUNGEON_GUARDIANBRIDGE_REWARD",
    "DUNGEON_FLASH_REWARD",
    "DUNGEON_ARENA_REWARD",
    "TUTORIAL",
    "CONTENTS",
    "DUNGEON_WORLD_BOSS",
    "DUNGEON_ARCADE",
    "EVENT_SPECIAL_REPEAT",
    "EVENT_SPECIAL_REPEAT_SHOP",
    "EVENT_STARTER",
    "EVENT_NEWSEASON_MEMBER",
    "EVENT_DAY7_PRESENT",
    "PACKAGE_DAILYPRESENT",
    "PACKAGE_ACHIEVEMENT",
    "BUFF",
    "BUFF_MANAGER",
    "ACHIEVEMENT_DAILY",
    "ACHIEVEMENT_INFINITY",
    "ACHIEVEMENT_STEP",
    "ACHIEVEMENT_EVENT",
    "BATTLEPASS_MISSION",
    "BATTLEPASS_ACHIEVEMENT",
    "BATTLEPASS_DAILY",
    "BATTLEPASS_TOPSTAGE_LV1",
    "BATTLEPASS_TOPSTAGE_LV2",
    "BATTLEPASS_TOPSTAGE_LV3",
    "BATTLEPASS_TOPSTAGE_LV4",
    "BATTLEPASS_TOPSTAGE_LV5",
    "ITEM_REPLACEMENT",
    "OPTION_GROUP",
    "ITEM_REPLACEMENT_SELECT",
    "ITEM_REPLACEMENT_PACKAGE",
    "ABILITY_AWAKENING_GROUP",
    "ABILITY_AWAKENING",
    "LANG_GUIDE",
    "SLANG_ID",
};

// The table fixture supplies the manager, the written files and the frame stepping. This class
// adds StepThrough, which watches the manager's current filename from outside, so no hook inside
// the routine is needed.
class TableLoadSequenceTest : public vxtest::TableFixture {
protected:
    // Starts the routine and steps one frame at a time; returns the file being fetched after the start
    // and after each frame, and the number of frames until the routine ended.
    struct Run {
        std::vector<std::string> fetched;
        int frames = 0;
    };
    // Recording starts before the first Step because StartRoutine already runs the routine up to
    // its first wait, which is where the first table is fetched. The routine is moved in, so the
    // caller can't run it again.
    Run StepThrough(engine::Routine routine, int maxFrames) {
        Run run;
        engine::RoutineHandle handle = dm().StartRoutine(std::move(routine));
        std::string last;
        // Only a change of filename is recorded. Frames in which the routine fetches nothing new
        // therefore add no entry, and the empty starting value of last keeps an idle manager from
        // adding one.
        auto note = [&] {
            if (dm().CurrentFilename() != last) {
                last = dm().CurrentFilename();
                run.fetched.push_back(last);
            }
        };
        note();
        // The frame limit keeps a routine that never finishes from hanging the test. In that case
        // the loop ends with the handle unfinished and the check after it reports the failure.
        while (!handle.finished() && run.frames < maxFrames) {
            const std::size_t before = run.fetched.size();
            Step();
            ++run.frames;
            note();
            EXPECT_LE(run.fetched.size(), before + 1) << "two files fetched in frame " << run.frames;
        }
        // This is an EXPECT because gtest's fatal ASSERT macros need a function returning void.
        // The caller still receives the partial run and can show how far it got.
        EXPECT_TRUE(handle.finished());
        return run;
    }
};

TEST_F(TableLoadSequenceTest, InitLoadReadsTheTwentyLanguageTablesInOrderOnePerFrame) {
    // Kind 0 is "ko" and kind 1 is "en", and each later language row carries one text per kind.
    // The notice row with key 6 is therefore filed under language 1 as "Notice". The other 18
    // files are left unwritten, yet their names must still appear in the fetch order.
    WriteTable("00_LANG_KIND_V01",
               ByteBuilder().I32(2).Prefix().I32(0).Str("ko").Prefix().I32(1).Str("en").bytes());
    WriteTable("05_LANG_NOTICE_V01", ByteBuilder().I32(1).Prefix().I32(6).Str("알림").Str("Notice").bytes());
    const Run run = StepThrough(dm().InitLoad(), 100);
    EXPECT_EQ(run.fetched, kLanguageOrder);
    EXPECT_EQ(run.frames, 20);  // each table's fetch waits one frame; the last parse ends the routine
    EXPECT_EQ(Found(Found(dm().m_langTable.Find(1)).Find(6)), "Notice");
    EXPECT_EQ(VxDataManager::LanguageAssets().size(), 20u);
    EXPECT_FALSE(dm().IsLoaded());  // only Load marks the manager loaded
}

TEST_F(TableLoadSequenceTest, LoadWithEveryFileMissingRunsAllStepsAndEndsLoaded) {
    // Both lookups must be null before the load, or the later non-null checks would not prove that
    // the load put the entries there.
    EXPECT_EQ(dm().GetHunterPassiveGroupData(0), nullptr);
    EXPECT_EQ(dm().GetExpData(0), nullptr);

    engine::RoutineHandle handle = dm().StartRoutine(dm().Load());
    // The first step builds the passive groups and fetches the first table.
    EXPECT_NE(dm().GetHunterPassiveGroupData(0), nullptr);
    EXPECT_EQ(dm().CurrentFilename(), "BALANCE_LEVEL_HUNTER");
    std::vector<std::string> fetched{dm().CurrentFilename()};
    int frames = 0;
    // The loop ends on IsLoaded and not on the handle, because the manager is marked loaded one
    // step before the routine itself ends. The limit of 200 stops a load that never gets there.
    while (!dm().IsLoaded() && frames < 200) {
        EXPECT_EQ(dm().GetExpData(0), nullptr);  // level 0 arrives after the last table
        Step();
        ++frames;
        if (fetched.back() != dm().CurrentFilename()) fetched.push_back(dm().CurrentFilename());
        // After n frames n + 1 names have been seen, since the start already fetched one. Frame 1
        // gives 2 and frame 86 gives 87. Frame 87 fetches nothing, so the min holds the expected
        // count at 87.
        EXPECT_EQ(fetched.size(), static_cast<std::size_t>(std::min(frames + 1, 87)));
    }
    EXPECT_EQ(frames, 87);  // steps 0 to 86 take one frame each; step 87 marks the manager loaded
    EXPECT_FALSE(handle.finished());
    Step();
    EXPECT_TRUE(handle.finished());  // step 88
    EXPECT_EQ(fetched, kGameDataOrder);

    // No experience file exists here, so this single row, level 0 with no experience required, can
    // only come from the step in code that follows the tables.
    const VxExpData* zero = dm().GetExpData(0);
    ASSERT_NE(zero, nullptr);
    EXPECT_EQ(zero->level, 0);
    EXPECT_EQ(zero->requiredExp, 0);
    EXPECT_EQ(dm().HunterTables().m_expTable.size(), 1u);
    EXPECT_EQ(dm().PassiveTables().m_hunterPassiveGroupTable.size(), 7u);
    // Load doesn't read the language tables. They belong to InitLoad, which this test never runs.
    EXPECT_TRUE(dm().m_langTable.empty());
    // A missing file still leaves a report, with found set to false, so the reports stay one to
    // one with the tables of the sequence.
    ASSERT_EQ(dm().LoadReports().size(), 87u);
    for (const auto& r : dm().LoadReports()) EXPECT_FALSE(r.found) << r.asset;
}

TEST_F(TableLoadSequenceTest, LoadEndsAtOnceOnceLoaded) {
    RunToEnd(dm().Load());
    ASSERT_TRUE(dm().IsLoaded());
    const std::size_t reports = dm().LoadReports().size();
    const std::string last = dm().CurrentFilename();
    // No Step follows this start, so whatever the second Load does has to happen inside
    // StartRoutine. Unchanged reports, filename and group count show that it left before building
    // groups or fetching a table.
    engine::RoutineHandle again = dm().StartRoutine(dm().Load());
    EXPECT_TRUE(again.finished());  // ended inside its first step
    EXPECT_EQ(dm().LoadReports().size(), reports);
    EXPECT_EQ(dm().CurrentFilename(), last);
    EXPECT_EQ(dm().PassiveTables().m_hunterPassiveGroupTable.size(), 7u);
}

TEST_F(TableLoadSequenceTest, AFailingTableIsLoggedAndTheSequenceGoesOn) {
    // A single language kind keeps the rows short: every language row below carries just one text
    // after its key.
    WriteTable("00_LANG_KIND_V01", ByteBuilder().I32(1).Prefix().I32(0).Str("ko").bytes());
    // 05 is cut inside its second row; 10 after it is whole.
    const auto notice = ByteBuilder().I32(2).Prefix().I32(1).Str("하나").Prefix().I32(2).bytes();
    // The whole file is 24 bytes: row count 4, prefix 2, key 4, text 2 + 6, then prefix 2 and key
    // 4 of the second row. That key starts at 4 + 2 + 4 + 8 + 2 = 20. With the last byte gone only
    // 3 of its 4 bytes are left, which gives the offset in the expected message.
    WriteTable("05_LANG_NOTICE_V01", vxtest::Bytes(notice.begin(), notice.end() - 1));
    WriteTable("10_LANG_UI_V01", ByteBuilder().I32(1).Prefix().I32(1).Str("확인").bytes());
    // A game-data file too short for the marker test fails whatever its row reader.
    WriteTable("ITEM", vxtest::Bytes{0xEF, 0xBB});
    ExpectError(
        "table 05_LANG_NOTICE_V01: parse stopped: row 1 of 2: column 'key': a read of 4 bytes at offset 20");
    ExpectError("table ITEM: parse stopped: a read of 3 bytes at offset 0 lies outside the file (length 2)");

    // The count stays 20, so a table whose parse stops takes its one frame like the others.
    EXPECT_EQ(RunToEnd(dm().InitLoad()), 20);
    // The first notice row was filed before the parse stopped and it stays. A failing table keeps
    // its earlier rows and isn't rolled back.
    EXPECT_EQ(Found(Found(dm().m_langTable.Find(0)).Find(1)), "하나");
    EXPECT_EQ(Found(Found(dm().m_langUiTable.Find(0)).Find(1)), "확인");

    RunToEnd(dm().Load());
    EXPECT_TRUE(dm().IsLoaded());
    const auto& reports = dm().LoadReports();
    const auto item =
        std::find_if(reports.begin(), reports.end(), [](const auto& r) { return r.asset == "ITEM"; });
    // Found without parsed is what tells a broken file from a missing one, for which found is
    // false as well.
    ASSERT_NE(item, reports.end());
    EXPECT_TRUE(item->found);
    EXPECT_FALSE(item->parsed);
    EXPECT_EQ(reports.back().asset, "SLANG_ID");  // the tables after it were still read
}

TEST_F(TableLoadSequenceTest, ALevelZeroRowInTheTableDoesNotStopTheLoad) {
    // The level is left at its default, which must be 0 for this row to take the place that the
    // load's own level 0 row would use.
    auto row = std::make_shared<VxExpData>();
    row->requiredExp = 77;
    dm().AddExpData(row);  // as the experience reader would file a level-0 row
    // A second row of the same level is refused with an exception. The load has to get past its
    // level 0 step without letting that refusal end the routine, and the row filed first wins, so
    // 77 survives.
    EXPECT_THROW(dm().AddExpData(std::make_shared<VxExpData>()), VxTableParseError);
    RunToEnd(dm().Load());
    EXPECT_TRUE(dm().IsLoaded());
    ASSERT_NE(dm().GetExpData(0), nullptr);
    EXPECT_EQ(Found(dm().GetExpData(0)).requiredExp, 77);
    EXPECT_EQ(dm().GetExpData(-1), nullptr);
}

TEST_F(TableLoadSequenceTest, HunterPassiveGroupsAreBuiltInCode) {
    // The groups are built by a direct call, with no routine and no files. That is why the level
    // lists below must be empty and the level lookups must return null even for a group that
    // exists.
    dm().InitPassiveGroups();
    struct Case {
        int id;
        const char* name;
        const char* stat;
        VxPassiveGroupStatKind kind;
    };
    const Case cases[] = {
        {0, "공격", "무기공격력", VxPassiveGroupStatKind::ATTACK},
        {1, "방어", "물리방어력", VxPassiveGroupStatKind::PHYSICAL_RESIST},
        {2, "저항", "마법저항력", VxPassiveGroupStatKind::MAGIC_RESIST},
        {3, "회피", "회피", VxPassiveGroupStatKind::DODGE},
        {4, "치명", "치명", VxPassiveGroupStatKind::CRITICAL},
        {5, "체력", "체력", VxPassiveGroupStatKind::HP},
        {6, "회복", "회복", VxPassiveGroupStatKind::HP_REGEN},
    };
    for (const auto& c : cases) {
        const auto* g = dm().GetHunterPassiveGroupData(c.id);
        ASSERT_NE(g, nullptr) << c.id;
        EXPECT_EQ(g->name, c.name);
        ASSERT_EQ(g->stats.size(), 1u);
        EXPECT_EQ(g->stats[0].statName, c.stat);
        EXPECT_EQ(g->stats[0].kind, c.kind);
        EXPECT_TRUE(g->levels.empty());
    }
    // Ids run from 0 to 6, so 7 is the first one past the end. An unknown id gives null and
    // doesn't throw.
    EXPECT_EQ(dm().GetHunterPassiveGroupData(7), nullptr);
    EXPECT_EQ(dm().GetHunterPassiveData(0, 1), nullptr);  // no level data
    EXPECT_EQ(dm().GetHunterPassiveData(9, 1), nullptr);  // no group
}

}  // namespace
