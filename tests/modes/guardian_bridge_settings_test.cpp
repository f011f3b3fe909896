// The lane battle's settings reader: every stage attribute lands in its own field (the misspelt
// "tower2MinonPer" included), the last stage element wins, missing parts keep the earlier values, "wind"
// fills THUNDER and PHYSICAL is 0, each skill table element empties the table first, and every broken
// file is refused whole with the file and the attribute named; the shipped file loads from content/.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../core/base/app_fixture.h"
#include "engine/resources.h"
#include "modes/guardian_bridge_settings.h"

namespace {

// Every stage attribute with a value of its own, so a field read from the wrong attribute shows.
std::string StageAttrs(const std::string& level = "3") {
    // Only the level varies, so two stage elements in one file can be told apart by m_level alone.
    // The numbers run from 4 to 32 without a repeat. The bools are spelt "true", " TRUE " and
    // "False" on purpose: the field test then also shows that spaces around a bool and its letter
    // case do not matter.
    return "level=\"" + level +
           "\" minionMeleeCount=\"4\" minionRangeCount=\"5\" minionGroupRegenTime=\"6.5\" "
           "minionRegenTime=\"7.5\" "
           "minionSpeed=\"8.5\" champWaitTime=\"9.5\" isCreateTower=\"true\" isCreateMinion=\" TRUE \" "
           "isCreateEnemyChamp=\"False\" minionToChampReduce=\"11\" minionToTowerReduce=\"12\" "
           "minionToMinionReduce=\"13\" minionToNexusReduce=\"14\" towerToMinionReduce=\"15\" "
           "towerToChampReduce=\"16\" champToChampReduce=\"17\" champToNexusReduce=\"18\" "
           "champRegenTime=\"19\" "
           "enemyRegenIncreaseTime=\"20\" InvincibleCoolTime=\"21\" InvincibleTime=\"22\" healPercent=\"23\" "
           "champ2MinionPer=\"24\" tower2MinonPer=\"25\" minion2MinionPer=\"26\" champ2TowerPer=\"27\" "
           "minion2TowerPer=\"28\" champ2NexusPer=\"29\" minion2NexusPer=\"30\" tower2ChampPer=\"31\" "
           "minion2ChampPer=\"32\"";
}

// Builds one unit element, whose name is the kind. The attack works as a marker that tells which
// element was read, and wind can be set because it must arrive under another name, THUNDER. The
// remaining attributes are the same for each unit, so one unit is enough to check them.
std::string Unit(const std::string& kind, const std::string& attack, const std::string& wind = "30") {
    return "<" + kind + " attack=\"" + attack +
           "\" hp=\"150\" attackSpeed=\"1.25\" invincible=\"true\" noAttack=\"false\" fire=\"10\" "
           "water=\"20\" "
           "wind=\"" +
           wind + "\" holy=\"40\" dark=\"50\"/>";
}

// The body may hold several sibling elements, for example two stages, or a my and an enemy side;
// the test element around them keeps the text a document with a single root.
std::string File(const std::string& body) {
    return "<?xml version=\"1.0\"?>\n<test>\n" + body + "\n</test>\n";
}

// The name "test/T" stands in for the resource name, and the refusal cases look for it in the
// error text. The error is copied out on success as well as on failure, so a failed ASSERT_TRUE
// can print it.
bool Parse(VxGuardianBridgeSettings& s, const std::string& text, std::string* errorOut = nullptr) {
    std::string error;
    const bool ok = s.Parse(text, "test/T", error);
    if (errorOut) *errorOut = error;
    return ok;
}

TEST(GuardianBridgeSettings, EveryStageAttributeFillsItsField) {
    VxGuardianBridgeSettings s;
    std::string error;
    ASSERT_TRUE(Parse(s, File("<stage " + StageAttrs() + "/>"), &error)) << error;
    EXPECT_EQ(s.m_level, 3);
    EXPECT_EQ(s.m_minionMeleeCount, 4);
    EXPECT_EQ(s.m_minionRangeCount, 5);
    EXPECT_FLOAT_EQ(s.m_minionGroupRegenTime, 6.5f);
    EXPECT_FLOAT_EQ(s.m_minionRegenTime, 7.5f);
    EXPECT_FLOAT_EQ(s.m_minionSpeed, 8.5f);
    EXPECT_FLOAT_EQ(s.m_champWaitTime, 9.5f);
    EXPECT_TRUE(s.m_isCreateTower);
    EXPECT_TRUE(s.m_isCreateMinion);
    EXPECT_FALSE(s.m_isCreateEnemyChamp);
    // The fields are listed in the order of their attributes, so a swapped pair shows as two wrong
    // positions in the printed vectors. Comparing doubles with == is exact here, because small
    // whole numbers have an exact binary form.
    const std::vector<double> doubles = {
        s.m_minionToChampReduce, s.m_minionToTowerReduce, s.m_minionToMinionReduce, s.m_minionToNexusReduce,
        s.m_towerToMinionReduce, s.m_towerToChampReduce,  s.m_champToChampReduce,   s.m_champToNexusReduce};
    EXPECT_EQ(doubles, (std::vector<double>{11, 12, 13, 14, 15, 16, 17, 18}));
    // Two names differ between file and class: InvincibleCoolTime (21) lands in
    // m_champInvincibleCoolTime and InvincibleTime (22) in m_champInvincibleTime.
    const std::vector<float> times = {s.m_champRegenTime, s.m_enemyRegenIncreaseTime,
                                      s.m_champInvincibleCoolTime, s.m_champInvincibleTime, s.m_healPercent};
    EXPECT_EQ(times, (std::vector<float>{19, 20, 21, 22, 23}));
    // The second value, 25, comes from the attribute spelt tower2MinonPer, while the field has the
    // full spelling. Changing the spelling in the reader alone would make it refuse such files, as
    // the refusal cases below show.
    const std::vector<double> hits = {s.m_champ2MinionPer, s.m_tower2MinionPer, s.m_minion2MinionPer,
                                      s.m_champ2TowerPer,  s.m_minion2TowerPer, s.m_champ2NexusPer,
                                      s.m_minion2NexusPer, s.m_tower2ChampPer,  s.m_minion2ChampPer};
    EXPECT_EQ(hits, (std::vector<double>{24, 25, 26, 27, 28, 29, 30, 31, 32}));
}

TEST(GuardianBridgeSettings, StageElementsLastWinsNoneKeeps) {
    VxGuardianBridgeSettings s;
    // Both elements are complete and differ in the level alone, 3 and then 7, so reading 7 means
    // the later element overwrote the earlier one.
    ASSERT_TRUE(Parse(s, File("<stage " + StageAttrs("3") + "/><stage " + StageAttrs("7") + "/>")));
    EXPECT_EQ(s.m_level, 7);
    // A file without stage elements keeps the battle-wide values of the earlier load.
    ASSERT_TRUE(Parse(s, File("<my>" + Unit("minion", "90") + "</my>")));
    EXPECT_EQ(s.m_level, 7);
    EXPECT_EQ(s.m_minionMeleeCount, 4);
    EXPECT_DOUBLE_EQ(s.m_tower2MinionPer, 25);
    EXPECT_DOUBLE_EQ(s.m_my.m_minionSettings.m_attack, 90);
}

TEST(GuardianBridgeSettings, UnitsFillTheirKindAndSide) {
    VxGuardianBridgeSettings s;
    // The comment node and the unknown banner element stand before the units, so a reader that
    // stopped or failed at either would leave all four kinds unread.
    const std::string my = "<my><!-- note --><banner x=\"1\"/>" + Unit("minion", "101") +
                           Unit("tower", "102") + Unit("champ", "103") + Unit("nexus", "104") + "</my>";
    // The enemy side leaves out the tower and the champ to show that units are optional, and its
    // nexus has a negative wind to show that a resist below zero is accepted.
    const std::string enemy = "<enemy>" + Unit("minion", "201") + Unit("nexus", "204", "-5") + "</enemy>";
    ASSERT_TRUE(Parse(s, File(my + enemy)));
    EXPECT_DOUBLE_EQ(s.m_my.m_minionSettings.m_attack, 101);
    EXPECT_DOUBLE_EQ(s.m_my.m_towerSettings.m_attack, 102);
    EXPECT_DOUBLE_EQ(s.m_my.m_champSettings.m_attack, 103);
    EXPECT_DOUBLE_EQ(s.m_my.m_nexusSettings.m_attack, 104);
    EXPECT_DOUBLE_EQ(s.m_enemy.m_minionSettings.m_attack, 201);
    EXPECT_DOUBLE_EQ(s.m_enemy.m_towerSettings.m_attack, 0);  // absent: the initial 0
    const VxGuardianBridgeUnitSettings& u = s.m_my.m_minionSettings;
    EXPECT_DOUBLE_EQ(u.m_hp, 150);
    EXPECT_FLOAT_EQ(u.m_attackSpeed, 1.25f);
    EXPECT_TRUE(u.m_invincible);
    EXPECT_FALSE(u.m_noAttack);
    // Five resists come from attributes and PHYSICAL has none, yet it must be present with 0.
    // Comparing the whole map also catches an extra or a missing key, which six single lookups
    // would not do for an extra one.
    const std::map<VxElementType, float> resists = {
        {VxElementType::PHYSICAL, 0}, {VxElementType::FIRE, 10}, {VxElementType::WATER, 20},
        {VxElementType::THUNDER, 30}, {VxElementType::HOLY, 40}, {VxElementType::DARK, 50}};
    EXPECT_EQ(u.m_elementResists, resists);
    EXPECT_FLOAT_EQ(s.m_enemy.m_nexusSettings.m_elementResists.at(VxElementType::THUNDER), -5);
    // A second element of a kind overwrites the first.
    ASSERT_TRUE(Parse(s, File("<my>" + Unit("minion", "1", "60") + Unit("minion", "2", "70") + "</my>")));
    EXPECT_DOUBLE_EQ(s.m_my.m_minionSettings.m_attack, 2);
    EXPECT_FLOAT_EQ(s.m_my.m_minionSettings.m_elementResists.at(VxElementType::THUNDER), 70);
    EXPECT_DOUBLE_EQ(s.m_my.m_towerSettings.m_attack, 102);  // untouched kinds keep theirs
}

TEST(GuardianBridgeSettings, EachSkillTableElementStartsTheTableAfresh) {
    VxGuardianBridgeSettings s;
    // The element names a, b and c play no part; idx is the key and stays text, while enchantLevel
    // becomes a number and may have spaces around it or a minus sign. Plain text and an element
    // without attributes are passed over. A merged table would hold 11, 12 and 13, but the second
    // champSkill leaves 13 alone.
    ASSERT_TRUE(Parse(
        s, File(R"(<my><champSkill><a idx="11" enchantLevel="1"/><b idx="12" enchantLevel=" 2 "/></champSkill>
                                <champSkill>text<c idx="13" enchantLevel="-3"/><empty/></champSkill></my>)")));
    EXPECT_EQ(s.m_my.m_champSkills, (std::map<std::string, std::int32_t>{{"13", -3}}));
    EXPECT_TRUE(s.m_enemy.m_champSkills.empty());
    // A side without a skill table element keeps its table.
    ASSERT_TRUE(Parse(s, File("<my>" + Unit("tower", "5") + "</my>")));
    EXPECT_EQ(s.m_my.m_champSkills.size(), 1u);
}

TEST(GuardianBridgeSettings, BrokenFilesAreRefusedWholeNamingTheAttribute) {
    // Cuts one attribute out of the full list. The search text starts with a space, so a name
    // cannot match the tail of a longer one; level, which stands first without a space, can
    // therefore not be removed this way. For healPercent the cut runs from that space through the
    // closing quote, 17 characters in all.
    auto without = [](const std::string& name) {
        std::string attrs = StageAttrs();
        const std::size_t at = attrs.find(" " + name + "=\"");
        EXPECT_NE(at, std::string::npos) << name;
        const std::size_t end = attrs.find('"', attrs.find('"', at) + 1);
        return attrs.erase(at, end + 1 - at);
    };
    // Swaps the value and keeps the attribute. The 3 added to the name's length covers the leading
    // space, the equals sign and the opening quote, so the position lands on the first character
    // of the value. The name must be present in the list, and level does not qualify for lack of a
    // leading space.
    auto replaced = [](const std::string& name, const std::string& value) {
        std::string attrs = StageAttrs();
        const std::size_t at = attrs.find(" " + name + "=\"") + name.size() + 3;
        const std::size_t end = attrs.find('"', at);
        return attrs.replace(at, end - at, value);
    };
    struct Case {
        const char* name;
        std::string body;
        std::string expect;  // in the error text
    };
    // Each body breaks one rule, so the expected text can be tied to one cause. Where a case
    // expects just the quoted attribute name, the rest of the wording is left free. The last case
    // leaves its stage tag open, which makes the closing test tag a mismatch, and there only the
    // file's name is asked for.
    const std::vector<Case> cases = {
        {"stage lacks healPercent", "<stage " + without("healPercent") + "/>", "lacks \"healPercent\""},
        {"tower2MinionPer spelt right is not the file's attribute",
         "<stage " + without("tower2MinonPer") + " tower2MinionPer=\"25\"/>", "lacks \"tower2MinonPer\""},
        {"a bool given as 1", "<stage " + replaced("isCreateTower", "1") + "/>",
         "\"isCreateTower\" is not true or false"},
        {"a bool given as yes", "<stage " + replaced("isCreateMinion", "yes") + "/>", "\"isCreateMinion\""},
        {"an integer with a fraction", "<stage " + replaced("minionMeleeCount", "2.5") + "/>",
         "\"minionMeleeCount\" is not an integer"},
        {"a real that is not a number", "<stage " + replaced("champWaitTime", "soon") + "/>",
         "\"champWaitTime\""},
        {"an infinite percent", "<stage " + replaced("champ2TowerPer", "Infinity") + "/>",
         "\"champ2TowerPer\""},
        {"a unit lacks dark",
         R"(<enemy><nexus attack="1" hp="1" attackSpeed="0" invincible="false" noAttack="false" fire="0" water="0" wind="0" holy="0"/></enemy>)",
         "\"nexus\" lacks \"dark\""},
        {"a skill lacks enchantLevel", R"(<my><champSkill><s idx="1"/></champSkill></my>)",
         "lacks \"enchantLevel\""},
        {"a skill idx twice",
         R"(<my><champSkill><s idx="1" enchantLevel="0"/><s idx="1" enchantLevel="2"/></champSkill></my>)",
         "\"idx\" 1 is listed twice"},
        {"not well-formed", "<stage " + StageAttrs() + ">", "test/T"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VxGuardianBridgeSettings s;
        // Each case starts from a new object holding known values, level 9, attack 77 and skill 5,
        // so a value that changes during the refused load can be seen and no case depends on
        // another.
        ASSERT_TRUE(Parse(s, File("<stage " + StageAttrs("9") + "/><my>" + Unit("minion", "77") +
                                  R"(<champSkill><k idx="5" enchantLevel="5"/></champSkill></my>)")));
        std::string error;
        // The good stage element first, so a half-read file would show as changed values.
        EXPECT_FALSE(Parse(s, File("<stage " + StageAttrs("4") + "/>" + c.body), &error));
        EXPECT_NE(error.find("test/T"), std::string::npos) << error;
        EXPECT_NE(error.find(c.expect), std::string::npos) << error;
        // A reader that stored values while reading would show level 4 here, since the good stage
        // element comes before the broken part. Keeping 9 means the result is taken over only once
        // the whole file has passed.
        EXPECT_EQ(s.m_level, 9);
        EXPECT_DOUBLE_EQ(s.m_my.m_minionSettings.m_attack, 77);
        EXPECT_EQ(s.m_my.m_champSkills, (std::map<std::string, std::int32_t>{{"5", 5}}));
    }
}

TEST(GuardianBridgeSettings, FirstLoadOfOnlyAStageLeavesBothSidesAtZero) {
    VxGuardianBridgeSettings s;
    ASSERT_TRUE(Parse(s, File("<stage " + StageAttrs() + "/>")));
    for (const VxGuardianBridgeSideSettings* side : {&s.m_my, &s.m_enemy}) {
        EXPECT_DOUBLE_EQ(side->m_minionSettings.m_attack, 0);
        EXPECT_DOUBLE_EQ(side->m_towerSettings.m_hp, 0);
        EXPECT_DOUBLE_EQ(side->m_nexusSettings.m_hp, 0);
        EXPECT_TRUE(side->m_champSkills.empty());
    }
}

class GuardianBridgeSettingsContent : public vxtest::AppFixture {
protected:
    // The root is set in the constructor because gtest runs that before SetUp, so the base
    // fixture's set-up already finds the value.
    GuardianBridgeSettingsContent() { resourceRoot = vxtest::BuiltContent(); }
};

TEST_F(GuardianBridgeSettingsContent, TheShippedFileLoadsWithASensibleBattle) {
    // Loads each listed name on its own first, so a missing resource is reported by its name
    // rather than as a general failure of Load below.
    for (std::string_view name : VxGuardianBridgeSettings::RESOURCES)
        EXPECT_NE(engine::Resources::Load<engine::TextAsset>(std::string(name)), nullptr) << name;
    VxGuardianBridgeSettings s;
    std::string error;
    ASSERT_TRUE(s.Load(error)) << error;
    EXPECT_GE(s.m_level, 1);
    // The sum is tested, not each count, so a battle with only melee or only ranged minions still
    // passes; one without any does not.
    EXPECT_GT(s.m_minionMeleeCount + s.m_minionRangeCount, 0);
    EXPECT_GT(s.m_minionGroupRegenTime, 0);
    for (const VxGuardianBridgeSideSettings* side : {&s.m_my, &s.m_enemy}) {
        // The champ settings are not in this list, so the checks for a positive attack and
        // positive hit points cover the minion, tower and nexus of both sides. Six resists means
        // the five read from attributes plus PHYSICAL.
        for (const VxGuardianBridgeUnitSettings* unit :
             {&side->m_minionSettings, &side->m_towerSettings, &side->m_nexusSettings}) {
            EXPECT_GT(unit->m_attack, 0);
            EXPECT_GT(unit->m_hp, 0);
            EXPECT_EQ(unit->m_elementResists.size(), 6u);
        }
    }
}

}  // namespace
