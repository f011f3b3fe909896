// Monster and minion rows: immunities, the skill list, names that collide, rarity colours.
#include <gtest/gtest.h>

#include <string>

#include "data/tables/monster_tables.h"
#include "tables_test_util.h"

namespace {

using vxtest::Cells;
using vxtest::Found;

// Gives the columns these tests fill for every monster. A test adds further cells, or overwrites
// these, by column name before loading.
Cells Monster(int id, const std::string& name) {
    return {{"id", std::to_string(id)},
            {"name", name},
            {"element", "PHYSICAL"},
            {"race", "GOBLIN"},
            {"rarity", "NORMAL"}};
}

class MonsterTablesTest : public vxtest::TablesFixture {};

// Columns 1, 3 and 5 are filled, and the three kinds must land at indexes 0, 1 and 2. An empty
// column leaves no entry behind, not even NONE.
TEST_F(MonsterTablesTest, ImmunitiesSkipEmptyColumnsAndKeepTheirOrder) {
    Cells some = Monster(2, "돌 골렘");
    some["immunity_1"] = "STUN";
    some["immunity_3"] = "FREEZE";
    some["immunity_5"] = "KNOCKBACK";
    ASSERT_TRUE(Load("UNIT_MONSTER", {Monster(1, "슬라임"), some}));

    const VxMonsterData* none = dm().GetMonsterData(1);
    ASSERT_NE(none, nullptr);
    EXPECT_TRUE(none->immunities.empty());
    // Goes through every member, NONE and MAX included, so an empty list must not count as
    // immunity to NONE.
    for (VxBuffEffectType kind : engine::EnumValues<VxBuffEffectType>())
        EXPECT_FALSE(none->IsImmuneBuff(kind));

    const VxMonsterData* golem = dm().GetMonsterDataByName("돌 골렘");
    ASSERT_NE(golem, nullptr);
    ASSERT_EQ(golem->immunities.size(), 3u);
    EXPECT_EQ(golem->immunities[0], VxBuffEffectType::STUN);
    EXPECT_EQ(golem->immunities[1], VxBuffEffectType::FREEZE);
    EXPECT_EQ(golem->immunities[2], VxBuffEffectType::KNOCKBACK);
    struct Case {
        VxBuffEffectType kind;
        bool immune;
    };
    // STUN_ADD_TIME is false although STUN is listed: immunity covers exactly the named kind and
    // not related ones. NONE is false because the skipped columns were not stored as NONE.
    const Case cases[] = {{VxBuffEffectType::STUN, true},      {VxBuffEffectType::FREEZE, true},
                          {VxBuffEffectType::KNOCKBACK, true}, {VxBuffEffectType::STUN_ADD_TIME, false},
                          {VxBuffEffectType::POISON, false},   {VxBuffEffectType::NONE, false}};
    for (const auto& c : cases) EXPECT_EQ(golem->IsImmuneBuff(c.kind), c.immune) << ToString(c.kind);
}

// Pins the numeric values, since a member inserted or removed in the middle would silently shift
// all that follow. The samples are spread over the range to show roughly where a shift began.
TEST_F(MonsterTablesTest, BuffKindsCarryTheirDataNumbers) {
    struct Case {
        VxBuffEffectType kind;
        int number;
    };
    const Case cases[] = {{VxBuffEffectType::NONE, -1},
                          {VxBuffEffectType::HEAL, 0},
                          {VxBuffEffectType::EXHAUST_IGONRE, 33},
                          {VxBuffEffectType::KNOCKBACK_CHANGE_STATE_HIT, 84},
                          {VxBuffEffectType::TRAP_EXHAUST, 130},
                          {VxBuffEffectType::CHAIN_LIGHTNING_DAMAGED, 158},
                          {VxBuffEffectType::DMG_REDUCTION_MOVE_SKILL, 217},
                          {VxBuffEffectType::AS_TORNADO, 256},
                          {VxBuffEffectType::EXHAUST, 258},
                          {VxBuffEffectType::RAGE, 274},
                          {VxBuffEffectType::MAX, 275}};
    for (const auto& c : cases) EXPECT_EQ(static_cast<int>(c.kind), c.number) << ToString(c.kind);
    // From -1 to 275 there are 275 + 1 + 1 = 277 numbers, so the count matches a range without
    // gaps.
    EXPECT_EQ(engine::EnumValues<VxBuffEffectType>().size(), 277u);
}

TEST_F(MonsterTablesTest, AnImmunityThatNamesNoKindFailsTheRow) {
    Cells bad = Monster(2, "b");
    // The lower-case spelling is deliberate: STUN is a member, "stun" is not. The unknown word
    // fails the whole row and is not skipped like an empty column.
    bad["immunity_2"] = "stun";
    ExpectError("column 'immunity_2': 'stun' names no member");
    EXPECT_FALSE(Load("UNIT_MONSTER", {Monster(1, "a"), bad}));
    EXPECT_NE(dm().GetMonsterData(1), nullptr);
    EXPECT_EQ(dm().GetMonsterData(2), nullptr);
}

// Texts lose their trailing white space when read, so these two names are one key.
TEST_F(MonsterTablesTest, NamesThatDifferOnlyByTrailingSpacesCollide) {
    ExpectError("monster name '고블린' repeats");
    EXPECT_FALSE(Load("UNIT_MONSTER", {Monster(1, "고블린"), Monster(2, "고블린  "), Monster(3, "오크")}));
    ASSERT_NE(dm().GetMonsterDataByName("고블린"), nullptr);
    EXPECT_EQ(Found(dm().GetMonsterDataByName("고블린")).id, 1);
    // The name passed to the lookup is not trimmed. Only texts read from the table lose their
    // trailing spaces, so a caller has to pass the trimmed form.
    EXPECT_EQ(dm().GetMonsterDataByName("고블린  "), nullptr);
    EXPECT_EQ(dm().GetMonsterData(2), nullptr);  // refused before its id was filed
    EXPECT_EQ(dm().GetMonsterData(3), nullptr);  // the table ended there
    // Leading white space stays part of the name.
    ASSERT_TRUE(Load("UNIT_MONSTER", {Monster(4, " 고블린")}));
    // With its leading space this is a different key from the "고블린" filed above, so the second
    // load succeeds.
    EXPECT_EQ(Found(dm().GetMonsterDataByName(" 고블린")).id, 4);
}

TEST_F(MonsterTablesTest, EveryColumnLandsInItsField) {
    Cells boss = Monster(9, "화염 드래곤");
    boss["element"] = "FIRE";
    boss["race"] = "DRAGON";
    boss["rarity"] = "BOSS";
    boss["kind_name"] = "CHEST";
    boss["model_name"] = "mon_dragon";
    boss["model_scale"] = "1.5";
    boss["base_skill"] = "MS_BITE";
    boss["skill_2"] = "MS_FLAME";
    boss["int_a_3"] = "-4";
    boss["int_b_2"] = "8";
    boss["move_speed"] = "3";
    boss["value_j"] = "9.5";
    boss["resist_physical"] = "10";
    boss["resist_dark"] = "-25";
    ASSERT_TRUE(Load("UNIT_MONSTER", {boss}));
    const VxMonsterData* m = dm().GetMonsterData(9);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->element, VxElementType::FIRE);
    EXPECT_EQ(m->race, VxMonsterRace::DRAGON);
    EXPECT_EQ(m->rarity, VxMonsterRarity::BOSS);
    EXPECT_EQ(m->kindName, "CHEST");
    EXPECT_EQ(m->modelName, "mon_dragon");
    EXPECT_FLOAT_EQ(m->modelScale, 1.5f);
    EXPECT_EQ(m->baseSkill, "MS_BITE");
    // Unlike immunities, skills keep their empty columns: skill_2 stays at index 1 of three. The
    // base skill is held in its own field and not in this list.
    EXPECT_EQ(m->skills, (std::vector<std::string>{"", "MS_FLAME", ""}));
    // Number columns left out read as 0 and hold their place, so int_a_3 is at index 2 and int_b_2
    // at index 1 of its shorter list.
    EXPECT_EQ(m->intListA, (std::vector<std::int32_t>{0, 0, -4}));
    EXPECT_EQ(m->intListB, (std::vector<std::int32_t>{0, 8}));
    EXPECT_FLOAT_EQ(m->moveSpeed, 3.0f);
    EXPECT_FLOAT_EQ(m->valueJ, 9.5f);
    EXPECT_FLOAT_EQ(m->resistPhysical, 10.0f);
    EXPECT_FLOAT_EQ(m->resistDark, -25.0f);
}

// MAX is not a real rarity and must fall back to the colour of NORMAL. The expected colours are
// written as bytes over 255, so the channels are compared with a small tolerance.
TEST_F(MonsterTablesTest, RarityColours) {
    struct Case {
        VxMonsterRarity rarity;
        engine::Color colour;
    };
    const Case cases[] = {
        {VxMonsterRarity::NORMAL, {130 / 255.0f, 95 / 255.0f, 52 / 255.0f, 1}},
        {VxMonsterRarity::RARE, {1, 96 / 255.0f, 52 / 255.0f, 1}},
        {VxMonsterRarity::ELITE, {1, 0, 196 / 255.0f, 1}},
        {VxMonsterRarity::BOSS, {1, 0, 0, 1}},
        {VxMonsterRarity::MAX, {130 / 255.0f, 95 / 255.0f, 52 / 255.0f, 1}},
    };
    for (const auto& c : cases) {
        const engine::Color got = VxMonsterData::GetRarityColor(c.rarity);
        EXPECT_NEAR(got.r, c.colour.r, 1e-6) << ToString(c.rarity);
        EXPECT_NEAR(got.g, c.colour.g, 1e-6) << ToString(c.rarity);
        EXPECT_NEAR(got.b, c.colour.b, 1e-6) << ToString(c.rarity);
        EXPECT_FLOAT_EQ(got.a, 1.0f) << ToString(c.rarity);
    }
}

TEST_F(MonsterTablesTest, MinionsById) {
    ASSERT_TRUE(Load("UNIT_MINION", {{{"id", "3"}, {"name", "소환 늑대"}, {"attack", "12.5"}}}));
    ASSERT_NE(dm().GetMinionData(3), nullptr);
    EXPECT_FLOAT_EQ(Found(dm().GetMinionData(3)).attack, 12.5f);
    EXPECT_EQ(dm().GetMinionData(4), nullptr);
    // This is a second load with a single row, so the clash is with the row filed by the first
    // load: loading the table again adds to it and does not clear it.
    ExpectError("minion id '3' repeats");
    EXPECT_FALSE(Load("UNIT_MINION", {{{"id", "3"}}}));
}

}  // namespace
