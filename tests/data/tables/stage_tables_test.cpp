// Stage bands: the level query, monster names resolved to ids, the id by position, decimal columns.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "data/tables/stage_tables.h"
#include "tables_test_util.h"

namespace {

using vxtest::Cells;
using vxtest::Found;

// Builds one band whose wave name carries its start level, so a case can tell from the name which
// row answered. The monsters fill monster_1 onwards. The four strength columns hold decimal texts,
// so they are set to "0" here; left out, they would be written as empty texts.
Cells Band(int start, const std::string& boss = "", std::vector<std::string> monsters = {}) {
    Cells c{{"start_level", std::to_string(start)},
            {"wave_name", "W" + std::to_string(start)},
            {"boss_monster", boss}};
    for (std::size_t i = 0; i < monsters.size(); ++i) c["monster_" + std::to_string(i + 1)] = monsters[i];
    for (auto column : {"monster_attack", "monster_hp", "boss_attack", "boss_hp"}) c[column] = "0";
    return c;
}

Cells Monster(int id, const std::string& name) {
    return {{"id", std::to_string(id)},
            {"name", name},
            {"element", "PHYSICAL"},
            {"race", "GOBLIN"},
            {"rarity", "NORMAL"}};
}

class StageTablesTest : public vxtest::TablesFixture {};

TEST_F(StageTablesTest, TheBandOfALevelIsTheLastRowStartingAtOrBelowIt) {
    ASSERT_TRUE(Load("DUNGEON_STAGE", {Band(1), Band(51), Band(101)}));
    struct Case {
        std::uint64_t level;
        int start;  // 0: none
    };
    // Both sides of each border are tried: 50 still belongs to the band from 1 and 51 opens the
    // next. Level 0 lies below the first start and finds no row, while the last band has no upper
    // end and takes even the largest 64-bit level.
    const Case cases[] = {{0, 0},    {1, 1},     {50, 1},     {51, 51},         {75, 51},
                          {100, 51}, {101, 101}, {5000, 101}, {UINT64_MAX, 101}};
    for (const auto& c : cases) {
        const VxStageData* row = dm().GetContentsStageData(c.level);
        // A missing row is turned into 0 for the comparison, which cannot be mistaken for a band
        // because the starts used here are 1, 51 and 101.
        EXPECT_EQ(row ? static_cast<int>(row->startLevel) : 0, c.start) << c.level;
    }
    EXPECT_EQ(Found(dm().GetContentsStageData(75)).waveName, "W51");
}

// A negative start is widened with its sign and then compared unsigned: it is above every level but
// the largest ones.
TEST_F(StageTablesTest, ANegativeStartIsHeldUnsigned) {
    ASSERT_TRUE(Load("DUNGEON_STAGE", {Band(1), Band(-1)}));
    EXPECT_EQ(dm().StageTables().m_stageDataList[1]->startLevel, UINT64_MAX);
    // The second row starts at UINT64_MAX, far above 10, so level 10 stays with the first. Only
    // when the level is UINT64_MAX itself does "at or below" hold for the second.
    EXPECT_EQ(Found(dm().GetContentsStageData(10)).startLevel, 1u);
    EXPECT_EQ(Found(dm().GetContentsStageData(UINT64_MAX)).startLevel, UINT64_MAX);
}

TEST_F(StageTablesTest, MonsterIdsFollowTheNamesAndWrapByPosition) {
    ASSERT_TRUE(Load("UNIT_MONSTER", {Monster(11, "슬라임"), Monster(12, "고블린"), Monster(13, "오크"),
                                      Monster(90, "오크 대장")}));
    // The blank cells between the names are dropped when the row is read, so five columns give
    // three names, and positions count the names and not the columns.
    Cells band = Band(1, "오크 대장", {"슬라임", "", "고블린", "", "오크"});
    ASSERT_TRUE(Load("DUNGEON_STAGE", {band}));
    const VxStageData* row = dm().GetContentsStageData(1);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->monsterNames, (std::vector<std::string>{"슬라임", "고블린", "오크"}));
    EXPECT_EQ(row->GetMonsterIdAt(0), 0);  // not resolved yet
    // Resolving is a separate step after parsing. It looks the names up among the monster rows, so
    // UNIT_MONSTER has to be loaded before it is called.
    EXPECT_TRUE(row->ResolveMonsterIds(dm()));
    EXPECT_EQ(row->GetBossMonsterId(), 90);
    EXPECT_EQ(row->monsterIds, (std::vector<std::int32_t>{11, 12, 13}));
    struct Case {
        int position;
        int id;
    };
    // The position is taken modulo the number of ids: 4 % 3 = 1 gives 12, and 300 % 3 = 0 gives
    // 11.
    const Case cases[] = {{0, 11}, {1, 12}, {2, 13}, {3, 11}, {4, 12}, {300, 11}};
    for (const auto& c : cases) EXPECT_EQ(row->GetMonsterIdAt(c.position), c.id) << c.position;
    // A second resolve rebuilds the list rather than adding to it.
    EXPECT_TRUE(row->ResolveMonsterIds(dm()));
    EXPECT_EQ(row->monsterIds.size(), 3u);
}

TEST_F(StageTablesTest, ANameWithoutAMonsterRowResolvesToZero) {
    ASSERT_TRUE(Load("UNIT_MONSTER", {Monster(11, "슬라임")}));
    ASSERT_TRUE(Load("DUNGEON_STAGE", {Band(1, "없는 보스", {"슬라임", "없는 몬스터"})}));
    const VxStageData* row = dm().GetContentsStageData(1);
    ASSERT_NE(row, nullptr);
    // Both messages are expected from one call: a missing boss does not stop the monsters from
    // being looked up.
    ExpectError("monster '없는 보스' has no UNIT_MONSTER row");
    ExpectError("monster '없는 몬스터' has no UNIT_MONSTER row");
    EXPECT_FALSE(row->ResolveMonsterIds(dm()));
    EXPECT_EQ(row->GetBossMonsterId(), 0);
    // The unknown name keeps its place as 0. Were it left out, the list would be shorter and
    // positions would wrap differently.
    EXPECT_EQ(row->monsterIds, (std::vector<std::int32_t>{11, 0}));
}

TEST_F(StageTablesTest, AnEmptyIdListOrANegativePositionGivesZero) {
    ASSERT_TRUE(Load("DUNGEON_STAGE", {Band(1)}));
    const VxStageData* row = dm().GetContentsStageData(1);
    ASSERT_TRUE(row->monsterIds.empty());
    // With no ids there is nothing to take a remainder by, so the empty list has to be answered
    // before the wrap.
    for (int p : {0, 1, -1}) EXPECT_EQ(row->GetMonsterIdAt(p), 0) << p;
    // The ids are writable through a pointer to a const row, which is also what lets
    // ResolveMonsterIds fill them on rows that the queries hand out as const.
    row->monsterIds = {7, 8};
    EXPECT_EQ(row->GetMonsterIdAt(-1), 0);
    // 3 % 2 = 1, the second id. A negative position, by contrast, does not wrap around to the end.
    EXPECT_EQ(row->GetMonsterIdAt(3), 8);
}

TEST_F(StageTablesTest, StrengthColumnsAreDecimalTexts) {
    Cells band = Band(1);
    // The accepted forms are a comma between thousands, spaces around the number, an exponent and
    // a sign. The boss_hp value is too large for 32 bits but below 2^53, so a double holds it
    // exactly.
    band["monster_attack"] = "1,250.5";
    band["monster_hp"] = " 3e3 ";
    band["boss_attack"] = "-0.25";
    band["boss_hp"] = "12345678901234";
    ASSERT_TRUE(Load("DUNGEON_STAGE", {band}));
    const VxStageData* row = dm().GetContentsStageData(1);
    ASSERT_NE(row, nullptr);
    EXPECT_DOUBLE_EQ(row->monsterAttack, 1250.5);
    EXPECT_DOUBLE_EQ(row->monsterHp, 3000);
    EXPECT_DOUBLE_EQ(row->bossAttack, -0.25);
    EXPECT_DOUBLE_EQ(row->bossHp, 12345678901234.0);

    Cells bad = Band(51);
    bad["boss_hp"] = "1.5x";
    ExpectError("column 'boss_hp': '1.5x' is not a decimal number");
    EXPECT_FALSE(Load("DUNGEON_STAGE", {bad}));
    // The refused row was not added: the one row is still that of the first load.
    EXPECT_EQ(dm().StageTables().m_stageDataList.size(), 1u);
}

TEST_F(StageTablesTest, TheOrderedStageListIsEmpty) {
    ASSERT_TRUE(Load("DUNGEON_STAGE", {Band(1)}));
    // These queries read m_stageListTable, while a DUNGEON_STAGE load fills m_stageDataList, so a
    // loaded band does not show up here.
    EXPECT_EQ(dm().GetStageCount(), 0);
    EXPECT_EQ(dm().GetStageData(1), nullptr);
    EXPECT_TRUE(dm().GetStageDatasByChapter(1).empty());
}

// The list rules, over entries put in the holding by hand (no table fills it).
TEST_F(StageTablesTest, OrderedStageListRules) {
    // Entries are appended as they come. The cases below add them with rising ids, the order in
    // which "the last entry at or below" has a clear meaning.
    auto add = [this](int id, int chapter) {
        auto e = std::make_shared<VxStageListData>();
        e->id = id;
        e->chapter = chapter;
        dm().StageTables().m_stageListTable.push_back(e);
    };
    add(10, 1);
    EXPECT_EQ(dm().GetStageData(5), nullptr);  // one entry: below its id gives none
    add(20, 1);
    add(30, 2);
    add(40, 3);
    struct Case {
        int id;
        int found;  // 0: none
    };
    // With several entries, an id below the first gives the first (5 finds 10), and an id in a gap
    // gives the entry before it (25 finds 20). The last entry answers only for its own id: 40 is
    // found, 41 is not.
    const Case cases[] = {{10, 10}, {5, 10}, {25, 20}, {30, 30}, {39, 30}, {40, 40}, {41, 0}};
    for (const auto& c : cases) {
        const VxStageListData* e = dm().GetStageData(c.id);
        EXPECT_EQ(e ? e->id : 0, c.found) << c.id;
    }
    EXPECT_EQ(dm().GetStageDatasByChapter(1).size(), 2u);
    EXPECT_EQ(dm().GetStageDatasByChapter(2).size(), 1u);
    EXPECT_TRUE(dm().GetStageDatasByChapter(9).empty());
    EXPECT_EQ(dm().GetStageCount(), 4);
}

}  // namespace
