// Skill rows: the three hunter skill holdings, monster skills, flags and the arrangement list.
#include <gtest/gtest.h>

#include <string>

#include "data/tables/skill_tables.h"
#include "tables_test_util.h"

namespace {

using vxtest::Cells;

// Names only the cells a case needs, because TableFile writes "0" or the empty text for the other
// columns. The element is given a member name by default since its column is text and would
// otherwise be written empty.
Cells Skill(int id, const std::string& key, const std::string& name, const char* element = "FIRE") {
    return {{"id", std::to_string(id)}, {"string_idx", key}, {"name", name}, {"element", element}};
}

class SkillTablesTest : public vxtest::TablesFixture {};

TEST_F(SkillTablesTest, HunterSkillsByIdNameAndKey) {
    Cells slash = Skill(101, "SK_SLASH", "베기", "THUNDER");
    slash["icon_name"] = "icon_slash";
    slash["cool_time"] = "2.5";
    slash["damage_percent"] = "150.5";
    slash["bridge_damage_percent_per_level"] = "0.1";
    ASSERT_TRUE(Load("SKILL", {slash, Skill(102, "SK_FIRE", "화염")}));
    const VxSkillData* s = dm().GetHunterSkillData(101);
    // The id lookup supplies the reference row. The name and key lookups below must return this
    // same pointer, so the three holdings share one row object and do not keep copies.
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(dm().GetHunterSkillDataByName("베기"), s);
    EXPECT_EQ(dm().GetHunterSkillDataByStringIdx("SK_SLASH"), s);
    EXPECT_EQ(s->m_element, VxElementType::THUNDER);
    EXPECT_EQ(s->m_iconName, "icon_slash");
    EXPECT_FLOAT_EQ(s->m_coolTime, 2.5f);
    EXPECT_DOUBLE_EQ(s->m_damagePercent, static_cast<double>(150.5f));  // an f32 widened
    EXPECT_DOUBLE_EQ(s->m_bridgeDamagePercentPerLevel, static_cast<double>(0.1f));
    EXPECT_TRUE(s->m_actionFlag);         // never loaded
    EXPECT_FALSE(s->m_onlyHunterTarget);  // a monster field
    EXPECT_EQ(dm().GetHunterSkillDataByStringIdx(""), nullptr);
    // The key lookup is case-sensitive: the row was filed as "SK_SLASH".
    EXPECT_EQ(dm().GetHunterSkillDataByStringIdx("sk_slash"), nullptr);
    EXPECT_EQ(dm().GetMonsterSkillData("SK_SLASH"), nullptr);  // hunter skills are not monster skills
    EXPECT_EQ(dm().GetGuardianSkillData(101), nullptr);
}

// The holdings keep what earlier cases filed, so every case uses keys of its own.
TEST_F(SkillTablesTest, ARepeatedIdNameOrKeyFailsTheTable) {
    struct Case {
        Cells first, second;
        const char* error;
    };
    // Each pair repeats exactly one of id, name and key and differs in the other two, so the
    // message shows which check refused the row. In the second pair, for example, ids 2 and 3 and
    // keys A2 and B2 differ, and only "a2" is shared.
    const Case cases[] = {
        {Skill(1, "A1", "a1"), Skill(1, "B1", "b1"), "skill id '1' repeats"},
        {Skill(2, "A2", "a2"), Skill(3, "B2", "a2"), "skill name 'a2' repeats"},
        {Skill(4, "A4", "a4"), Skill(5, "A4", "b4"), "skill key 'A4' repeats"},
    };
    for (const auto& c : cases) {
        ExpectError(c.error);
        EXPECT_FALSE(Load("SKILL", {c.first, c.second})) << c.error;
    }
    // B1 was the second row of the first pair and was refused for its id, so a refused row must
    // not stay reachable through its key.
    EXPECT_EQ(dm().GetHunterSkillDataByStringIdx("B1"), nullptr);
}

// i16 flag columns: true only for the value 1.
TEST_F(SkillTablesTest, MonsterSkillFlagsAreTrueOnlyForOne) {
    // 2 and -1 catch a test for "not zero". 257 has a low byte of 1, so it catches a value cut
    // down to 8 bits before the comparison.
    const int values[] = {0, 1, 2, -1, 257};
    std::vector<Cells> rows;
    // no_trace gets the opposite of only_hunter_target, 0 where v is 1 and 1 elsewhere, so a
    // reader that mixed up the two columns would fail for 0 and for 1.
    for (int v : values)
        rows.push_back({{"string_idx", "M" + std::to_string(v)},
                        {"only_hunter_target", std::to_string(v)},
                        {"no_trace", std::to_string(v == 1 ? 0 : 1)},
                        {"use_chance", "35"},
                        {"range", "1.25"}});
    ASSERT_TRUE(Load("SKILL_MON", rows));
    for (int v : values) {
        const VxSkillData* s = dm().GetMonsterSkillData("M" + std::to_string(v));
        ASSERT_NE(s, nullptr) << v;
        EXPECT_EQ(s->m_onlyHunterTarget, v == 1) << v;
        EXPECT_EQ(s->m_noTrace, v != 1) << v;
        EXPECT_FLOAT_EQ(s->m_useChance, 35.0f);
        EXPECT_FLOAT_EQ(s->m_range, 1.25f);
    }
}

TEST_F(SkillTablesTest, ArrangementKeepsEveryNameInOrder) {
    std::vector<Cells> rows;
    // Name i of row r belongs at position r * 5 + i - 1. Row 1 leaves out skill_3, which is
    // position 1 * 5 + 3 - 1 = 7.
    for (int r = 0; r < 3; ++r) {
        Cells row{{"id", std::to_string(r)}};
        for (int i = 1; i <= 5; ++i)
            if (!(r == 1 && i == 3)) row["skill_" + std::to_string(i)] = "S" + std::to_string(r * 5 + i - 1);
        rows.push_back(row);
    }
    ASSERT_TRUE(Load("SKILL_ARRANGEMENT", rows));
    // 15 and not 14: the blank cell still takes a place, otherwise every name after position 7
    // would move down by one.
    ASSERT_EQ(dm().SkillTables().m_skillArrangement.size(), 15u);
    for (int p = 0; p < 15; ++p) {
        const std::string* name = dm().GetSkillArrangement(p);
        ASSERT_NE(name, nullptr) << p;
        EXPECT_EQ(*name, p == 7 ? "" : "S" + std::to_string(p)) << p;
    }
    // Positions run from 0 to 14. One past the end and a negative one both give null, unlike
    // position 7, which gives a pointer to an empty text.
    EXPECT_EQ(dm().GetSkillArrangement(15), nullptr);
    EXPECT_EQ(dm().GetSkillArrangement(-1), nullptr);
}

}  // namespace
