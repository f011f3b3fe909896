// Options: the OPTION and OPTION_GROUP readers, the display-text formatters of an option row, the rune
// bonus text and the roll interpolation of a value range.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/lang/lang_mgr.h"
#include "data/reader/data_manager.h"
#include "data/tables/option_tables.h"
#include "model/item_info.h"
#include "model/option_effect.h"
#include "table_rows.h"

namespace {

using vxtest::Cells;
using vxtest::Found;

// Checks how option values are rolled, stored, looked up and turned into display text. The roll
// test works on a bare VxOptionRollRange, while the others load small tables into the manager
// behind dm() and ask it for the rows. Loads within one test add to the same manager, so ids and
// names must stay distinct there unless the repeat is the point. The formatter test also puts its
// language texts in place before it reads a row's text.
TEST(OptionRollRange, GetValueByRollInterpolatesInSinglePrecisionAndRoundsUp) {
    struct Case {
        double min, max;
        float percent;
        double expected;
    };
    // An open range gives min + (max - min) x percent / 100, lifted to two decimals: 1..2 at 50
    // gives 1.5, and 5..10 at 0 stays at 5.
    const Case cases[] = {
        {1, 2, 50, 1.5},    {1, 1.333, 50, 1.17},   // 1.1665 rounded up, not to nearest
        {7.9, 7.9, 50, 7},                          // fixed: the whole-number part of the maximum
        {2.75, 2.75, 0, 2}, {-2.75, -2.75, 0, -2},  // truncated toward zero
        {0, 10, 150, 15},                           // not clamped
        {0, 100, 7, 7.01},  // 7 x 0.01f is 0.0700000003: the ceiling lifts 7.0000000298
        {0, 100, 10, 10},   {0, 100, 50, 50},      {5, 10, 0, 5},
    };
    for (const Case& c : cases) {
        const VxOptionRollRange range{c.min, c.max};
        EXPECT_DOUBLE_EQ(range.GetValueByRoll(c.percent), c.expected)
            << c.min << ".." << c.max << " at " << c.percent;
    }
    // The extra parentheses keep the comma inside the braces from splitting the macro's argument.
    EXPECT_TRUE((VxOptionRollRange{3, 3}).IsFixed());
    EXPECT_FALSE((VxOptionRollRange{3, 4}).IsFixed());
    EXPECT_DOUBLE_EQ((VxOptionRollRange{3e10, 3e10}).GetValueByRoll(0), 2147483647.0);  // saturates
}

// Fixture that makes option rows on demand. googletest builds a new fixture object for each test,
// so the id counter starts over with it.
class OptionTablesTest : public vxtest::TableRowsTest {
protected:
    // Gives the current language (Korean) these option texts, keyed by themselves.
    void OptionTexts(const std::vector<std::string>& texts) {
        // GetOrAdd lets a test call this more than once: later texts join the same language entry,
        // and the ones added before still resolve.
        auto& korean = dm().m_langOptionTable.GetOrAdd(0);
        for (const auto& t : texts) korean.TryAdd(t, t);
        VxLangMgr::Instance()->SetLanguage(0);
    }
    // Loads a one-row OPTION table and returns the row filed under its id. The id and the name
    // built from it are new on each call, because a repeat of either would fail the load. Values 0
    // and 1 are 5 and 12, the numbers the formatter cases show; the remaining four are left out.
    const VxOptionData* Option(const std::string& textKey) {
        const std::string id = std::to_string(++m_nextId);
        EXPECT_TRUE(Load("OPTION", {{{"id", id},
                                     {"name", "option " + id},
                                     {"effect_kind", "ATK_POWER"},
                                     {"text_key", textKey},
                                     {"min_1", "5"},
                                     {"max_1", "12"}}}));
        return dm().GetOptionData(m_nextId);
    }

private:
    // Last id handed out, raised before use so the first row is 1. The formatter test reaches 8
    // this way, which keeps its hand-written id 100 free.
    int m_nextId = 0;
};

TEST_F(OptionTablesTest, RowsAreFoundByIdNameAndTheFirstOfTheirKind) {
    // Three rows share the kind HP, so the look-up by kind has to choose: it answers with "a", the
    // first in table order. The second value pair of row 1 is left out on purpose.
    ASSERT_TRUE(Load("OPTION", {
                                   {{"id", "1"},
                                    {"name", "a"},
                                    {"effect_kind", "HP"},
                                    {"min_1", "5"},
                                    {"max_1", "12"},
                                    {"min_3", "-7"},
                                    {"max_3", "9007199254740992"},
                                    {"trailing", "-1"}},
                                   {{"id", "2"}, {"name", "b"}, {"effect_kind", "HP"}, {"mode", "3"}},
                                   {{"id", "3"}, {"name", "c"}, {"effect_kind", "HP"}},
                                   {{"id", "4"}, {"name", "d"}, {"effect_kind", "ATK_POWER"}},
                               }));
    EXPECT_EQ(Found(dm().GetOptionDataByType("HP")).Name, "a");
    EXPECT_EQ(Found(dm().GetOptionDataByType("ATK_POWER")).Name, "d");
    EXPECT_EQ(dm().GetOptionDataByType("DODGE"), nullptr);
    // Ids 1 to 3 pair with the names a to c. Comparing pointers shows that both look-ups reach one
    // record, not two equal copies.
    for (int id = 1; id <= 3; ++id) {
        const std::string name(1, static_cast<char>('a' + id - 1));
        EXPECT_EQ(dm().GetOptionData(id), dm().GetOptionDataByName(name)) << name;
    }
    const VxOptionData* a = dm().GetOptionData(1);
    ASSERT_NE(a, nullptr);
    // The values lie as min, max, min, max, min, max, and the missing second pair reads as 0.
    // 9007199254740992 is 2^53, which a double holds exactly.
    EXPECT_EQ(a->Values, (std::vector<double>{5.0, 12.0, 0.0, 0.0, -7.0, 9007199254740992.0}));
    EXPECT_EQ(Found(dm().GetOptionData(2)).Mode, 3);
    EXPECT_EQ(dm().GetOptionData(9), nullptr);
    EXPECT_EQ(dm().GetOptionDataByName("z"), nullptr);
}

TEST_F(OptionTablesTest, ARepeatedIdOrNameFailsTheTable) {
    // Row numbers in the message count from 0, so "row 1 of 2" is the second row.
    ExpectError("row 1 of 2: option name 'a' repeats");
    EXPECT_FALSE(Load("OPTION", {{{"id", "1"}, {"name", "a"}}, {{"id", "2"}, {"name", "a"}}}));
    EXPECT_NE(dm().GetOptionData(2), nullptr);  // the id was filed before the name was refused
    EXPECT_EQ(Found(dm().GetOptionDataByName("a")).Code, 1);
    ExpectError("row 1 of 2: option id 5 repeats");
    // The id is checked before the name is filed, so the refused row leaves no trace under "f".
    EXPECT_FALSE(Load("OPTION", {{{"id", "5"}, {"name", "e"}}, {{"id", "5"}, {"name", "f"}}}));
    EXPECT_EQ(dm().GetOptionDataByName("f"), nullptr);
}

TEST_F(OptionTablesTest, TextFormattersCutTheTextAroundItsValue) {
    OptionTexts(
        {"공격력 +{0}%", "+{0}% 체력", "치명타 {0}", "회피 -{0}%", "고정 옵션", "속도 +{0}% (최대 {1})"});
    struct Case {
        const char* text;
        const char* plain;
        const char* value0;
        const char* suffix;
        const char* format;
    };
    // The columns follow the text through the formatters with the first value, 5. In "회피 -{0}%"
    // the minus stays with the plain name and is absent from the value text, yet the suffix starts
    // at it. A text without a placeholder has no value text and no format, and its suffix is the
    // whole text.
    const Case cases[] = {
        {"공격력 +{0}%", "공격력 ", "+5%", "+{0}%", "+{0}%"},
        {"+{0}% 체력", "체력", "+5% 체력", "{0}% 체력", "+{0}%"},  // a "+" at position 0 is passed over
        {"치명타 {0}", "치명타 ", "5", "{0}", "{0}"},
        {"회피 -{0}%", "회피 -", "5%", "-{0}%", "{0}%"},
        {"고정 옵션", "고정 옵션", "", "고정 옵션", ""},
        {"", "", "", "", ""},  // a key without a text
    };
    for (const Case& c : cases) {
        const VxOptionData* option = Option(c.text);
        ASSERT_NE(option, nullptr) << c.text;
        EXPECT_EQ(option->GetOptionText(), c.text);
        EXPECT_EQ(option->GetPlainName(), c.plain) << c.text;
        EXPECT_EQ(option->GetValueText(0), c.value0) << c.text;
        EXPECT_EQ(option->GetValueSuffix(), c.suffix) << c.text;
        EXPECT_EQ(option->GetValueFormat(), c.format) << c.text;
    }
    const VxOptionData* attack = Option("공격력 +{0}%");
    ASSERT_NE(attack, nullptr);
    // Index 1 is max_1, so the same pattern is filled with 12 instead of 5.
    EXPECT_EQ(attack->GetValueText(1), "+12%");
    EXPECT_EQ(attack->GetValueText(6), "");  // six values
    EXPECT_EQ(attack->GetValueText(-1), "");
    // The factor applies to the first value: 5 x 1.5 = 7.5, shown without padding zeros.
    EXPECT_EQ(attack->GetScaledValueText(1.5f), "+7.5%");
    // Two spaces stand before the second colour code: one is the trailing space the plain name
    // keeps, the other is added between name and value.
    EXPECT_EQ(attack->GetColoredText(), "[E3D3B4]공격력  [fb191a]+5%");
    EXPECT_DOUBLE_EQ(attack->GetFirstValue(3), 5.0);
    // A text that asks for a second argument shows nothing rather than failing its window.
    EXPECT_EQ(Option("속도 +{0}% (최대 {1})")->GetValueText(0), "");
    // 12.345f is stored slightly above 12.345, so two decimals give 12.35.
    EXPECT_EQ(VxOptionData::FormatPercent(12.345f), "+12.35%");

    // The second text (the holy stat cells' label) comes from its own key, cut like the first.
    OptionTexts({"체력 +{0}% 증가"});
    // The row carries both keys, so the checks below can tell that the sub-text getters read
    // sub_text_key while GetPlainName still reads text_key.
    ASSERT_TRUE(Load("OPTION", {{{"id", "100"},
                                 {"name", "option 100"},
                                 {"effect_kind", "HP"},
                                 {"text_key", "공격력 +{0}%"},
                                 {"sub_text_key", "체력 +{0}% 증가"}}}));
    const VxOptionData* sub = dm().GetOptionData(100);
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->GetSubOptionText(), "체력 +{0}% 증가");
    // The cut takes "+{0}%" and one of the two spaces around it, so the words on either side join
    // with a single space.
    EXPECT_EQ(sub->GetPlainSubName(), "체력 증가");
    EXPECT_EQ(sub->GetPlainName(), "공격력 ");
}

TEST_F(OptionTablesTest, RuneBonusScalesTheFirstValueByTheRuneLevelPercent) {
    // The rune column matches the item row's Name set below, and the level picks the percent
    // within that rune.
    ASSERT_TRUE(
        Load("ITEM_ENCHANT_RUNE", {{{"id", "1"}, {"rune", "rune"}, {"level", "1"}, {"percent", "150"}},
                                   {{"id", "2"}, {"rune", "rune"}, {"level", "2"}, {"percent", "200"}}}));
    VxItemData row;
    row.Name = "rune";
    auto effect = std::make_shared<VxOptionEffect>();
    // The second value, 99, is a decoy: a result built from it would differ from all the expected
    // texts.
    effect->m_values = {10.0, 99.0};
    VxItemInfo item;
    item.m_data = &row;
    item.m_options = {effect};

    struct Case {
        int level;
        const char* text;
    };
    // Level 1 gives 10 x 150 / 100 = 15 and level 2 gives 20. Level 3 has no row and reads "MAX",
    // while 0 and below skip the table and show the value unscaled.
    for (const Case& c :
         {Case{1, "+15.00%"}, Case{2, "+20.00%"}, Case{3, "MAX"}, Case{0, "+10.00%"}, Case{-1, "+10.00%"}})
        EXPECT_EQ(VxOptionData::FormatRuneBonus(item, c.level), c.text) << c.level;

    // A server record without an option effect, or an effect without values, reads as the value 0.
    VxItemInfo bare;
    bare.m_data = &row;
    EXPECT_EQ(VxOptionData::FormatRuneBonus(bare, 1), "+0.00%");
    bare.m_options = {std::make_shared<VxOptionEffect>()};
    EXPECT_EQ(VxOptionData::FormatRuneBonus(bare, 2), "+0.00%");
    // A null entry in the option list has to be passed over without being read.
    bare.m_options = {nullptr};
    EXPECT_EQ(VxOptionData::FormatRuneBonus(bare, 1), "+0.00%");
    // An item without a row has no rune levels.
    VxItemInfo rowless;
    rowless.m_options = {effect};
    EXPECT_EQ(VxOptionData::FormatRuneBonus(rowless, 1), "MAX");
    EXPECT_EQ(VxOptionData::FormatRuneBonus(rowless, 0), "+10.00%");
}

TEST_F(OptionTablesTest, OptionGroupsCollectTheirRowsInTableOrder) {
    // The g2 row sits between the two g1 rows, so grouping cannot rely on a group's rows being
    // adjacent. Weights of 0 and -5 are kept as written, not filtered out.
    ASSERT_TRUE(Load("OPTION_GROUP", {{{"id", "1"}, {"group", "g1"}, {"option", "a"}, {"weight", "50"}},
                                      {{"id", "2"}, {"group", "g2"}, {"option", "b"}, {"weight", "0"}},
                                      {{"id", "3"}, {"group", "g1"}, {"option", "c"}, {"weight", "-5"}}}));
    const auto* g1 = dm().GetItemRandomOptionData("g1");
    ASSERT_NE(g1, nullptr);
    ASSERT_EQ(g1->size(), 2u);
    EXPECT_EQ((*g1)[0]->OptionName, "a");
    EXPECT_EQ((*g1)[1]->OptionName, "c");
    EXPECT_EQ((*g1)[1]->Weight, -5);
    EXPECT_EQ(Found(dm().GetItemRandomOptionData("g2")).front()->Code, 2);
    EXPECT_EQ(dm().GetItemRandomOptionData("g3"), nullptr);  // null, not an empty list
}

}  // namespace
