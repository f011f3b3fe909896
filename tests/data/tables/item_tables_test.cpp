// The item catalogue: which ITEM rows are registered by code and in the kind lists, the option link,
// the tier names, the set rows and the static helpers on item rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/reader/data_manager.h"
#include "data/tables/item_tables.h"
#include "table_rows.h"

namespace {

using vxtest::Cells;
using vxtest::Found;

class ItemTablesTest : public vxtest::TableRowsTest {
protected:
    void SetUp() override {
        TableRowsTest::SetUp();
        // Rows in these tests name only the columns they are about, and the rest come from these
        // defaults. A row is registered unless it says otherwise, which is why only the exceptions
        // below carry a register cell. The defaults go in after the base set-up, which has to come
        // first.
        Defaults("ITEM", vxtest::PlainItemCells());
    }
    void TearDown() override {
        // The flag is static and outlives the fixture, so a test that switches it to false would
        // change the tier names seen by later tests. It is put back here, which also covers a test
        // that stops early at a failed ASSERT.
        VxDataManager::m_isKorean = true;
        TableRowsTest::TearDown();
    }

    // Reduces a kind list to its names in list order, so that one comparison checks which items
    // are in it, how many there are and their order.
    static std::vector<std::string> Names(const std::vector<std::shared_ptr<VxItemData>>& list) {
        std::vector<std::string> out;
        for (const auto& item : list) out.push_back(item->Name);
        return out;
    }
};

// The name index takes every row, while the code index, the kind lists and the option links take
// only rows whose register cell is exactly 1. The rows therefore include a 0 and a 2, and both
// must stay out.
TEST_F(ItemTablesTest, OnlyRowsWithRegisterFlagOneAreFoundByCodeAndListed) {
    ASSERT_TRUE(
        Load("ITEM", {
                         {{"code", "1"}, {"name", "holy"}, {"kind", "HOLY"}, {"sub_kind", "HOLY_LV_1"}},
                         {{"code", "2"}, {"name", "hidden holy"}, {"kind", "HOLY"}, {"register", "0"}},
                         {{"code", "3"}, {"name", "armor"}, {"kind", "WEAR"}, {"sub_kind", "ARMOR"}},
                         {{"code", "4"}, {"name", "helmet"}, {"kind", "WEAR"}, {"sub_kind", "HELMET"}},
                         {{"code", "5"}, {"name", "book"}, {"kind", "SKILL"}},
                         {{"code", "6"}, {"name", "rune"}, {"kind", "RUNE"}},
                         {{"code", "7"}, {"name", "stone"}, {"kind", "CONSUMABLE"}},
                         {{"code", "8"}, {"name", "flag two"}, {"kind", "RUNE"}, {"register", "2"}},
                         // An unregistered row may repeat a registered code: it is never keyed by it.
                         {{"code", "7"}, {"name", "stone copy"}, {"register", "0"}},
                         {{"code", "9"}, {"name", "sword"}, {"kind", "WEAPON"}, {"option_1", "A"}},
                     }));
    struct Case {
        const char* name;
        int code;
        bool registered;
    };
    for (const Case& c : {Case{"holy", 1, true}, Case{"hidden holy", 2, false}, Case{"armor", 3, true},
                          Case{"flag two", 8, false}, Case{"stone copy", 7, false}, Case{"sword", 9, true}}) {
        // Found for unregistered rows too, since the lookup by name does not depend on the
        // register flag.
        const VxItemData* byName = dm().GetItemDataByString(c.name);
        ASSERT_NE(byName, nullptr) << c.name;
        EXPECT_EQ(byName->Code, c.code) << c.name;
        const VxItemData* byCode = dm().GetItemData(c.code);
        // Comparing the name matters for code 7: the lookup succeeds there but returns "stone", so
        // "stone copy" still counts as not registered. A plain null check would get that case
        // wrong.
        EXPECT_EQ(byCode != nullptr && byCode->Name == c.name, c.registered) << c.name;
        // Code 7 is left out because the registered "stone" owns it, so its lookups are rightly
        // not null. Codes 2 and 8 have no registered owner and must give null for both the item
        // and its option link.
        if (!c.registered && c.code != 7) {
            EXPECT_EQ(byCode, nullptr) << c.name;
            EXPECT_EQ(dm().GetItemOptionLinkData(c.code), nullptr) << c.name;
        }
    }
    EXPECT_EQ(Found(dm().GetItemData(7)).Name, "stone");
    // "hidden holy" has the same kind but register 0, so it is missing from the list. In the same
    // way "flag two" is missing from the rune list below.
    EXPECT_EQ(Names(dm().ItemTables().m_holyItemDataTable), (std::vector<std::string>{"holy"}));
    EXPECT_EQ(Names(dm().ItemTables().m_armorItemTable), (std::vector<std::string>{"armor"}));
    EXPECT_EQ(Names(dm().ItemTables().m_skillItemTable), (std::vector<std::string>{"book"}));
    EXPECT_EQ(Names(dm().ItemTables().m_runeItemDataTable), (std::vector<std::string>{"rune"}));
    // Items of kind CONSUMABLE are listed in the material table, despite the difference in name.
    EXPECT_EQ(Names(dm().ItemTables().m_materialItemTable), (std::vector<std::string>{"stone"}));
    ASSERT_NE(dm().GetItemOptionLinkData(9), nullptr);
    EXPECT_EQ(Found(dm().GetItemOptionLinkData(9)).Code, 9);
    EXPECT_EQ(dm().GetItemDataByString("no such item"), nullptr);
}

TEST_F(ItemTablesTest, TheOptionLinkDropsEmptyOptionNamesAndKeepsTheRestInOrder) {
    // Only option_2 and option_4 are filled, so A moves to index 0 and B to index 1. The column an
    // option came from cannot be told from its index afterwards, unlike in the set rows tested
    // further down.
    ASSERT_TRUE(Load("ITEM", {{{"code", "1"},
                               {"name", "ring"},
                               {"option_2", "A"},
                               {"option_4", "B"},
                               {"set_name", "warrior"},
                               {"count_25", "-3"},
                               {"count_26", "700"},
                               {"text_27", "note"}},
                              {{"code", "2"}, {"name", "plain"}}}));
    const VxItemOptionLinkData* link = dm().GetItemOptionLinkData(1);
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->OptionNames, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(link->SetName, "warrior");
    EXPECT_EQ(link->Count25, -3);
    EXPECT_EQ(link->Count26, 700);
    EXPECT_EQ(link->Text27, "note");
    // A registered item without options still gets a link, with an empty list, so null means that
    // no registered item has the code and not that the item has no options.
    ASSERT_NE(dm().GetItemOptionLinkData(2), nullptr);
    EXPECT_TRUE(Found(dm().GetItemOptionLinkData(2)).OptionNames.empty());
}

TEST_F(ItemTablesTest, ColumnsFillTheirFields) {
    ASSERT_TRUE(
        Load("ITEM",
             {{{"code", "1001"},         {"name", "katana"},      {"use_cap", "1"},
               {"kind", "WEAPON"},       {"sub_kind", "SWORD"},   {"use_kind", "MOUNT"},
               {"equip_slot", "WEAPON"}, {"tier", "3"},           {"score", "300"},
               {"desc_key", "desc"},     {"listed", "1"},         {"in_inventory", "2"},  // true only for 1
               {"model", "katana"},      {"icon", "icon_katana"}, {"attacks_per_second", "1.25"},
               {"attack_range", "2.5"},  {"grade", "3"},          {"max_count", "-1"},
               {"max_enchant", "50"},    {"skill_key", "SK"}}}));
    const VxItemData* item = dm().GetItemData(1001);
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->IsUseCapped);
    EXPECT_EQ(item->Kind, VxItemKind::WEAPON);
    EXPECT_EQ(item->SubKind, VxItemSubKind::SWORD);
    EXPECT_EQ(item->UseKind, VxItemUseKind::MOUNT);
    EXPECT_EQ(item->EquipSlot, VxEquipSlot::WEAPON);
    EXPECT_EQ(item->Tier, 3);
    EXPECT_EQ(item->Score, 300);
    EXPECT_EQ(item->DescKey, "desc");
    EXPECT_TRUE(item->IsListed);
    EXPECT_FALSE(item->ShowInInventory);
    EXPECT_EQ(item->ModelName, "katana");
    EXPECT_EQ(item->IconName, "icon_katana");
    EXPECT_FLOAT_EQ(item->AttacksPerSecond, 1.25f);
    EXPECT_FLOAT_EQ(item->AttackRange, 2.5f);
    EXPECT_EQ(item->Grade, 3);
    // A negative count is kept as read, neither clamped to zero nor refused.
    EXPECT_EQ(item->MaxCount, -1);
    EXPECT_EQ(item->MaxEnchantLevel, 50);
    EXPECT_EQ(item->SkillKey, "SK");
    EXPECT_EQ(item->StatBaseId, 0);
}

// Each case loads a good row, a bad row and another good row. The load must report the bad one,
// keep the first and never reach the last. Rows are counted from 0 in the messages, so "row 1 of
// 3" is the middle one.
TEST_F(ItemTablesTest, RepeatedKeysAndUnknownMembersFailTheTableAndKeepEarlierRows) {
    struct Case {
        const char* first;  // each case files its own first row, so the cases do not meet
        int code;
        Cells second;
        const char* error;
    };
    // The first case repeats a name under a new code and the second a code under a new name, so
    // each meets just one of the two checks. In the third, "Weapon" fails because member names
    // must match in case: the kind is spelled WEAPON.
    const Case cases[] = {
        {"a", 1, {{"code", "2"}, {"name", "a"}}, "row 1 of 3: item name 'a' repeats"},
        {"b", 11, {{"code", "11"}, {"name", "b2"}}, "row 1 of 3: item code 11 repeats"},
        {"c", 21, {{"code", "22"}, {"name", "c2"}, {"kind", "Weapon"}}, "'Weapon' names no member"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        // The expected message is announced before the load that reports it.
        ExpectError(c.error);
        const std::string code = std::to_string(c.code);
        EXPECT_FALSE(
            Load("ITEM", {{{"code", code}, {"name", c.first}},
                          c.second,
                          {{"code", std::to_string(c.code + 5)}, {"name", std::string(c.first) + " last"}}}));
        // Adding 5 gives the last row an unused code (6, 16 or 26) and its name is new as well, so
        // its absence can only mean that the table ended at the bad row.
        ASSERT_NE(dm().GetItemDataByString(c.first), nullptr);
        // In the second case this also shows that code 11 still leads to "b" and was not taken
        // over by "b2".
        EXPECT_EQ(Found(dm().GetItemData(c.code)).Name, c.first);
        EXPECT_EQ(dm().GetItemDataByString(std::string(c.first) + " last"), nullptr);
    }
}

// Of the five rows, "s3 hidden" drops out by its register flag, "s2" by tier and "b3" by type. The
// two left have codes 5 and 4, in that order, so a list sorted by code would fail the comparison.
TEST_F(ItemTablesTest, TypeAndTierListsRegisteredRowsInTableOrder) {
    ASSERT_TRUE(Load(
        "ITEM",
        {
            {{"code", "5"}, {"name", "s3 late"}, {"sub_kind", "SWORD"}, {"tier", "3"}},
            {{"code", "1"}, {"name", "s3 hidden"}, {"sub_kind", "SWORD"}, {"tier", "3"}, {"register", "0"}},
            {{"code", "2"}, {"name", "s2"}, {"sub_kind", "SWORD"}, {"tier", "2"}},
            {{"code", "3"}, {"name", "b3"}, {"sub_kind", "BOW"}, {"tier", "3"}},
            {{"code", "4"}, {"name", "s3 next"}, {"sub_kind", "SWORD"}, {"tier", "3"}},
        }));
    std::vector<std::string> names;
    for (const VxItemData* item : dm().GetItemDatasByTypeAndTier(VxItemSubKind::SWORD, 3))
        names.push_back(item->Name);
    EXPECT_EQ(names, (std::vector<std::string>{"s3 late", "s3 next"}));
    EXPECT_TRUE(dm().GetItemDatasByTypeAndTier(VxItemSubKind::RIFLE, 3).empty());
}

// Positions count from 0, so with two items the valid ones are 0 and 1, and the count itself is
// already outside.
TEST_F(ItemTablesTest, HolyItemPositionsOutsideTheListGiveNull) {
    ASSERT_TRUE(Load("ITEM", {{{"code", "1"}, {"name", "h1"}, {"kind", "HOLY"}},
                              {{"code", "2"}, {"name", "h2"}, {"kind", "HOLY"}}}));
    EXPECT_EQ(dm().GetHolyItemMaxCount(), 2);
    EXPECT_EQ(Found(dm().GetHolyItemData(0)).Name, "h1");
    EXPECT_EQ(Found(dm().GetHolyItemData(1)).Name, "h2");
    EXPECT_EQ(dm().GetHolyItemData(2), nullptr);
    EXPECT_EQ(dm().GetHolyItemData(-1), nullptr);
}

TEST_F(ItemTablesTest, TierNamesFollowTheKoreanFlag) {
    ASSERT_TRUE(Load("ITEM_TIER_INFO", {{{"tier", "3"}, {"korean_name", "희귀"}, {"other_name", "Rare"}}}));
    // The flag is read at each call and not at load time: the same loaded row answers in either
    // language without another load. A tier with no row gives an empty string in both.
    VxDataManager::m_isKorean = true;
    EXPECT_EQ(dm().GetTierName(3), "희귀");
    EXPECT_EQ(dm().GetTierName(4), "");
    VxDataManager::m_isKorean = false;
    EXPECT_EQ(dm().GetTierName(3), "Rare");
    EXPECT_EQ(dm().GetTierName(4), "");
    // The flag is still false here, so this shows that the row's own getter returns the Korean
    // name whatever the flag says.
    EXPECT_EQ(Found(dm().ItemTables().m_itemTierTable.Find(3)).get()->GetKoreanName(), "희귀");
}

// The index stands for the number of pieces less two: 2 pieces go to index 0, 4 to index 2 and 8
// to index 6. Empty names must stay in the array, since dropping one would move later bonuses to a
// smaller piece count.
TEST_F(ItemTablesTest, SetRowsKeepEmptyBonusNamesInTheirPositions) {
    ASSERT_TRUE(Load("OPTION_SET", {{{"name", "warrior"},
                                     {"number_2", "7"},
                                     {"number_3", "-2"},
                                     {"option_2_pieces", "A"},
                                     {"option_4_pieces", "B"},
                                     {"option_8_pieces", "C"}}}));
    const VxItemSetData* set = dm().GetItemSetData("warrior");
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->Number2, 7);
    EXPECT_EQ(set->Number3, -2);
    EXPECT_EQ(set->Code, 0);
    const std::array<std::string, 7> expected{"A", "", "B", "", "", "", "C"};
    EXPECT_EQ(set->OptionNames, expected);
    EXPECT_EQ(dm().GetItemSetData("nothing"), nullptr);
}

// The item "a" exists, so the empty answers come from the reward and extraction tables, which this
// test does not load. The lookups must cope with that and answer false or null.
TEST_F(ItemTablesTest, HoldingsWithoutATableAnswerNothing) {
    ASSERT_TRUE(Load("ITEM", {{{"code", "1"}, {"name", "a"}}}));
    EXPECT_FALSE(dm().IsItemFindReward("a"));
    EXPECT_EQ(dm().GetItemFindRewardData("a"), nullptr);
    EXPECT_EQ(dm().GetItemExtractionData("a"), nullptr);
}

// These helpers are static and need no loaded table, hence a plain TEST without the fixture.
TEST(ItemDataHelpers, TierWordsMountIndexAndSpecialCodes) {
    struct TierCase {
        const char* text;
        int tier;
    };
    // The tier word may stand anywhere in the name, even with a particle attached as in "신화의 검".
    // "일반" gives 1 also when it comes after "전설", so the first word in the text does not decide. A
    // name without a tier word, or an empty one, gives 0.
    for (const TierCase& c :
         {TierCase{"일반 카타나", 1}, TierCase{"전설 일반", 1}, TierCase{"신화의 검", 6}, TierCase{"불멸", 7},
          TierCase{"고급", 2}, TierCase{"카타나", 0}, TierCase{"", 0}})
        EXPECT_EQ(VxItemData::GetTierByName(c.text), c.tier) << c.text;

    EXPECT_EQ(VxItemData::GetMountIndexByKind(VxItemKind::WEAPON), 0);
    EXPECT_EQ(VxItemData::GetMountIndexByKind(VxItemKind::ACCESSORY), 1);
    // -1 marks a kind that has no mount index, so callers must check for it before using the
    // result as an index.
    EXPECT_EQ(VxItemData::GetMountIndexByKind(VxItemKind::WEAR), -1);
    EXPECT_TRUE(VxItemData::IsGambleSubKind(VxItemSubKind::RING));
    EXPECT_FALSE(VxItemData::IsGambleSubKind(VxItemSubKind::BOW));
    EXPECT_TRUE(VxItemData::IsExpName("경험치"));
    EXPECT_FALSE(VxItemData::IsExpName("골드"));
    EXPECT_TRUE(VxItemData::IsExpCode(5));
    EXPECT_TRUE(VxItemData::IsDiamondOrGoldCode(3));
    EXPECT_TRUE(VxItemData::IsDiamondOrGoldCode(4));
    EXPECT_FALSE(VxItemData::IsDiamondOrGoldCode(5));

    // Sprite numbers run one behind the tier: tier 2 uses number 1 and tier 7 number 6. Tier 1 has
    // no gradation and 8 lies past the last tier with a glow, so both give "empty".
    EXPECT_EQ(VxItemData::GetTierGradationSprite(1), "empty");
    EXPECT_EQ(VxItemData::GetTierGradationSprite(2), "frame_slot_gradation_1");
    EXPECT_EQ(VxItemData::GetTierGlowSprite(7), "frame_slot_glow_6");
    EXPECT_EQ(VxItemData::GetTierGlowSprite(8), "empty");
    const engine::Color green = VxItemData::GetTierColor(2);
    EXPECT_NEAR(green.r, 0x61 / 255.0f, 1e-6f);
    EXPECT_NEAR(green.g, 0x95 / 255.0f, 1e-6f);
    EXPECT_NEAR(green.b, 0x3A / 255.0f, 1e-6f);
    // Tier 0, the result for a name without a tier word, still gets a colour.
    EXPECT_NEAR(VxItemData::GetTierColor(0).r, 0xBD / 255.0f, 1e-6f);

    struct GradeCase {
        VxItemGrade grade;
        const char* code;
    };
    // EXTENSION shares its colour with IMMORTAL, while MAX and UNKNOWN, which are not real grades,
    // fall back to the colour of NORMAL.
    for (const GradeCase& c :
         {GradeCase{VxItemGrade::NORMAL, "825F34"}, GradeCase{VxItemGrade::RARE, "4086FF"},
          GradeCase{VxItemGrade::LEGEND, "FF6034"}, GradeCase{VxItemGrade::MYTH, "FF00C4"},
          GradeCase{VxItemGrade::IMMORTAL, "FF0000"}, GradeCase{VxItemGrade::EXTENSION, "FF0000"},
          GradeCase{VxItemGrade::MAX, "825F34"}, GradeCase{VxItemGrade::UNKNOWN, "825F34"}})
        EXPECT_EQ(VxItemData::GetTierColorCode(c.grade), c.code) << ToString(c.grade);
}

}  // namespace
