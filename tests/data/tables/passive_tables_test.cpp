// PASSIVE rows: member names of both enumerations, the first row of a type, and a repeated type.
#include <gtest/gtest.h>

#include "data/tables/passive_tables.h"
#include "tables_test_util.h"

namespace {

using vxtest::Cells;

// Loads PASSIVE rows whose enumeration columns hold member names, and pins the numbers behind
// those names. Passive builds the cells of a row with valid defaults, so a test states just the
// cells it cares about and adds further columns to the returned map. Rows are then fetched by
// passive type, which is the key and may appear once. The enumeration tests need no rows: they
// compare the listed values, the parser and the printer with fixed numbers.
Cells Passive(const char* type, const char* effect = "ATTACK", const char* required = "GO_ATTACK") {
    return {{"passive_type", type}, {"effect_type", effect}, {"required_passive", required}};
}

class PassiveTablesTest : public vxtest::TablesFixture {};

TEST_F(PassiveTablesTest, RowsByTypeWithTheirValues) {
    // Both defaults are replaced by other members, so a reader that mixed up the two enumeration
    // columns or ignored them would show here.
    Cells hp = Passive("GO_HP", "SUPPLY_DEPOT_ADD", "UNKNOWNUNKNOWN");
    hp["id"] = "12";
    hp["cost_item"] = "능력치 포인트";
    hp["base_value"] = "1.5";
    hp["value_per_level"] = "0.25";
    // Above the 32-bit range, so the level limit has to be read and stored as a 64-bit number.
    hp["max_level"] = "5000000000";
    // The wanted row is second, behind one of another type, so the look-up has to go by type and
    // not by position.
    ASSERT_TRUE(Load("PASSIVE", {Passive("GO_ATTACK"), hp}));
    const VxPassiveData* row = dm().GetPassiveDataByType(VxPassiveType::GO_HP);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->id, 12);
    EXPECT_EQ(row->effectType, VxPassiveEffectType::SUPPLY_DEPOT_ADD);
    EXPECT_EQ(static_cast<int>(row->effectType), 66);
    EXPECT_EQ(row->requiredPassive, VxPassiveType::UNKNOWNUNKNOWN);
    EXPECT_EQ(row->costItem, "능력치 포인트");
    EXPECT_DOUBLE_EQ(row->baseValue, 1.5);
    EXPECT_DOUBLE_EQ(row->valuePerLevel, 0.25);
    EXPECT_EQ(row->maxLevel, 5000000000LL);
    // A valid member without a row gives null, and so does MAX, which is a member of the
    // enumeration but names no row here.
    EXPECT_EQ(dm().GetPassiveDataByType(VxPassiveType::CW_GOLD), nullptr);
    EXPECT_EQ(dm().GetPassiveDataByType(VxPassiveType::MAX), nullptr);
}

// These are anchor points: a member inserted or removed ahead of one of them shifts its number and
// fails here, before stored data is read under the wrong meaning.
TEST_F(PassiveTablesTest, EnumerationValuesAreTheDataNumbers) {
    EXPECT_EQ(static_cast<int>(VxPassiveType::CW_GOLD), 20);
    EXPECT_EQ(static_cast<int>(VxPassiveType::MAX), 21);
    EXPECT_EQ(static_cast<int>(VxPassiveEffectType::LEVEL_STAT_ATTACK), 35);
    EXPECT_EQ(static_cast<int>(VxPassiveEffectType::INCREMENT_ATTACK), 46);
    EXPECT_EQ(static_cast<int>(VxPassiveEffectType::MAX), 67);
    // MAX is itself listed, so the values 0 to 67 make 68 entries.
    EXPECT_EQ(engine::EnumValues<VxPassiveEffectType>().size(), 68u);
}

// Every member of the effect kind with the number the data gives it: the PASSIVE column names the
// member, and the stat block switches on the number.
TEST_F(PassiveTablesTest, EveryEffectTypeMemberHasItsNumber) {
    struct Member {
        const char* name;
        int value;
    };
    // The list runs from 0 to 67 without a gap, which lets the loop below use the index as the
    // position in the enumeration. The element order differs between families: COUNT_INCREMENT has
    // HOLY 24 before DARK 25, while ENCHANT_COUNT_INCREMENT has DARK 33 before HOLY 34. A number
    // therefore cannot be worked out from a neighbouring family. A new member needs its line here
    // in the same place as in the enumeration.
    const Member members[] = {{"NONE", 0},
                              {"ATTACK", 1},
                              {"HP", 2},
                              {"HP_RECOVERY", 3},
                              {"CRITICAL_CHANCE", 4},
                              {"CRITICAL_DAMAGE", 5},
                              {"SUPER_CHANCE", 6},
                              {"SUPER_DAMAGE", 7},
                              {"ULTRA_CHANCE", 8},
                              {"ULTRA_DAMAGE", 9},
                              {"ATTACK_SPEED", 10},
                              {"MOVE_SPEED", 11},
                              {"DODGE", 12},
                              {"ADD_ATTACK", 13},
                              {"ADD_HP", 14},
                              {"ADD_PASSIVE_ATTACK", 15},
                              {"ADD_PASSIVE_HP", 16},
                              {"COUNT_ADD_ATTACK", 17},
                              {"COUNT_ADD_HP", 18},
                              {"COUNT_ADD_CRITICAL_DAMAGE", 19},
                              {"COUNT_ADD_ATTACK_SPEED", 20},
                              {"COUNT_INCREMENT_FIRE", 21},
                              {"COUNT_INCREMENT_WATER", 22},
                              {"COUNT_INCREMENT_WIND", 23},
                              {"COUNT_INCREMENT_HOLY", 24},
                              {"COUNT_INCREMENT_DARK", 25},
                              {"COUNT_INCREMENT_WORLD_BOSS", 26},
                              {"COUNT_INCREMENT_EXP", 27},
                              {"COUNT_INCREMENT_GOLD", 28},
                              {"COUNT_INCREMENT_ATTACK", 29},
                              {"ENCHANT_COUNT_INCREMENT_FIRE", 30},
                              {"ENCHANT_COUNT_INCREMENT_WATER", 31},
                              {"ENCHANT_COUNT_INCREMENT_WIND", 32},
                              {"ENCHANT_COUNT_INCREMENT_DARK", 33},
                              {"ENCHANT_COUNT_INCREMENT_HOLY", 34},
                              {"LEVEL_STAT_ATTACK", 35},
                              {"LEVEL_STAT_HP", 36},
                              {"LEVEL_INCREMENT_ATTACK", 37},
                              {"LEVEL_INCREMENT_WORLD_BOSS", 38},
                              {"LEVEL_INCREMENT_EXP", 39},
                              {"LEVEL_INCREMENT_GOLD", 40},
                              {"LEVEL_INCREMENT_FIRE", 41},
                              {"LEVEL_INCREMENT_WATER", 42},
                              {"LEVEL_INCREMENT_WIND", 43},
                              {"LEVEL_INCREMENT_DARK", 44},
                              {"LEVEL_INCREMENT_HOLY", 45},
                              {"INCREMENT_ATTACK", 46},
                              {"INCREMENT_FIRE", 47},
                              {"INCREMENT_WATER", 48},
                              {"INCREMENT_WIND", 49},
                              {"INCREMENT_DARK", 50},
                              {"INCREMENT_HOLY", 51},
                              {"INCREMENT_HP", 52},
                              {"INCREMENT_ARENA", 53},
                              {"INCREMENT_WB", 54},
                              {"INCREMENT_SKILL", 55},
                              {"INCREMENT_RAGE", 56},
                              {"INCREMENT_EXP", 57},
                              {"INCREMENT_GOLD", 58},
                              {"INCREMENT_ENCHANT_STONE", 59},
                              {"INCREMENT_RAGE_POINT", 60},
                              {"SUPPLY_DEPOT_TIME", 61},
                              {"ARENA_TICKET", 62},
                              {"RAGE_TIME", 63},
                              {"MONSTER_COUNT_DOWN", 64},
                              {"INCREMENT_HP_ARCADE", 65},
                              {"SUPPLY_DEPOT_ADD", 66},
                              {"MAX", 67}};
    const auto& values = engine::EnumValues<VxPassiveEffectType>();
    // Stops the test when the sizes differ, since values[i] below would otherwise run past the end
    // of a shorter list.
    ASSERT_EQ(values.size(), std::size(members));
    for (std::size_t i = 0; i < std::size(members); ++i) {
        const Member& m = members[i];
        VxPassiveEffectType parsed{};
        // Three directions are checked for each member: name to number, position in the listed
        // values, and number back to name. For ATTACK that is "ATTACK" to 1, values[1] to 1, and 1
        // to "ATTACK".
        ASSERT_TRUE(TryParse(m.name, parsed)) << m.name;
        EXPECT_EQ(static_cast<int>(parsed), m.value) << m.name;
        EXPECT_EQ(static_cast<int>(values[i]), m.value) << m.name;
        EXPECT_EQ(ToString(static_cast<VxPassiveEffectType>(m.value)), m.name);
    }
}

TEST_F(PassiveTablesTest, AnUnknownMemberOrARepeatedTypeFailsTheTable) {
    ExpectError("names no member");
    // Member names are matched by case, so "attack" is refused although ATTACK exists. The second
    // row also repeats GO_ATTACK, but the error is about the name: the cells are parsed before the
    // key is checked.
    EXPECT_FALSE(Load("PASSIVE", {Passive("GO_ATTACK"), Passive("GO_ATTACK", "attack")}));
    // The first row was filed before the second failed, and it stays.
    EXPECT_NE(dm().GetPassiveDataByType(VxPassiveType::GO_ATTACK), nullptr);
    ExpectError("passive type GO_EXP repeats");
    // Uses a type not loaded above, because GO_ATTACK is already held and would fail on the first
    // row. The message gives the member's name, not its number.
    EXPECT_FALSE(Load("PASSIVE", {Passive("GO_EXP"), Passive("GO_EXP")}));
}

}  // namespace
