// Tutorial quests, contents, guide messages and the slang check.
#include <gtest/gtest.h>

#include <string>

#include "data/tables/tutorial_tables.h"
#include "tables_test_util.h"

namespace {

using vxtest::Cells;
using vxtest::Found;

// Fills the three columns these cases depend on. The target is 1 unless a case checks it.
Cells Quest(int id, const char* type, int target = 1) {
    return {{"id", std::to_string(id)}, {"quest_type", type}, {"target_count", std::to_string(target)}};
}

class TutorialTablesTest : public vxtest::TablesFixture {};

TEST_F(TutorialTablesTest, QuestsByIdAndTheFirstOfAType) {
    Cells first = Quest(1, "T_HUNTER_LEVEL", 5);
    first["reward_1"] = "골드";
    first["reward_1_amount"] = "1000";
    ASSERT_TRUE(Load("TUTORIAL", {first, Quest(2, "T_ITEM_COMBINATIION_WEAPON"),
                                  Quest(3, "T_HUNTER_LEVEL", 10), Quest(4, "T_CHALLEGE_TOWER_ENTER")}));
    const VxTutorialQuestData* q = dm().GetTutorialQuestData(1);
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->targetCount, 5);
    // Only reward_1 has cells here, yet four entries are expected. Pairs left blank keep their
    // place with amount 0, so an index always matches its column number, and callers must skip
    // empty amounts themselves.
    ASSERT_EQ(q->rewards.size(), 4u);  // every pair kept
    EXPECT_EQ(q->rewards[0].amount, 1000);
    EXPECT_EQ(q->rewards[1].amount, 0);
    // Rows 1 and 3 share this type; the earlier one in the file answers, with target 5 and not 10.
    EXPECT_EQ(Found(dm().GetFirstTutorialQuestDataByType(VxTutorialQuestType::T_HUNTER_LEVEL)).id, 1);
    EXPECT_EQ(Found(dm().GetFirstTutorialQuestDataByType(VxTutorialQuestType::T_CHALLEGE_TOWER_ENTER)).id, 4);
    EXPECT_EQ(dm().GetFirstTutorialQuestDataByType(VxTutorialQuestType::T_REVIEW), nullptr);
    EXPECT_EQ(dm().GetTutorialQuestData(5), nullptr);
    EXPECT_EQ(static_cast<int>(VxTutorialQuestType::T_ARCADE_ENTER), 45);
    EXPECT_EQ(static_cast<int>(VxTutorialQuestType::T_ITEM_COMBINATIION_WEAPON), 23);
}

TEST_F(TutorialTablesTest, AnUnknownTypeOrARepeatedIdFailsTheTable) {
    ExpectError("'T_ITEM_COMBINATION_WEAPON' names no member");
    EXPECT_FALSE(Load("TUTORIAL", {Quest(1, "T_ITEM_COMBINATION_WEAPON")}));
    // The two rows differ in type, so the id is the only thing that repeats.
    ExpectError("tutorial quest id '1' repeats");
    EXPECT_FALSE(Load("TUTORIAL", {Quest(1, "NONE"), Quest(1, "MAX")}));
}

TEST_F(TutorialTablesTest, ContentsAndGuideMessagesById) {
    ASSERT_TRUE(Load("CONTENTS", {{{"id", "4"}, {"int_c", "9"}, {"text_d", "arena"}}}));
    ASSERT_NE(dm().GetGameModeData(4), nullptr);
    EXPECT_EQ(Found(dm().GetGameModeData(4)).intC, 9);
    EXPECT_EQ(Found(dm().GetGameModeData(4)).textD, "arena");
    // The one row has id 4, so asking for 1 must miss: the lookup goes by id and not by position
    // in the file.
    EXPECT_EQ(dm().GetGameModeData(1), nullptr);
    ASSERT_TRUE(Load("LANG_GUIDE", {{{"id", "10"}, {"message", "반가워요!"}}}));
    ASSERT_NE(dm().GetGuideMassage(10), nullptr);
    // The query returns a pointer to the text, and null for an unknown id, so it has to be checked
    // before it is read.
    EXPECT_EQ(*dm().GetGuideMassage(10), "반가워요!");
    EXPECT_EQ(dm().GetGuideMassage(11), nullptr);
    // Id 10 is already held from the load above, so the repeat check reaches across loads and not
    // only within one file.
    ExpectError("guide message id '10' repeats");
    EXPECT_FALSE(Load("LANG_GUIDE", {{{"id", "10"}}}));
}

TEST_F(TutorialTablesTest, SlangIgnoresCaseButNotSpaces) {
    // Asked before any load: an empty word list must match nothing.
    EXPECT_FALSE(dm().IsSlang("anything"));  // no slang rows
    ASSERT_TRUE(Load("SLANG_ID", {{{"word", "abc"}}, {{"word", "바보"}}}));
    struct Case {
        const char* text;
        bool slang;
    };
    // A word counts wherever it stands inside the text, as in "xxABCxx", and whatever its case.
    // Spaces are not removed first, so "a bc" does not contain "abc".
    const Case cases[] = {{"abc", true},        {"xxABCxx", true}, {"aBc", true},
                          {"a bc", false},      {"ab c", false},   {"", false},
                          {"나는바보다", true}, {"바 보", false},  {"ABD", false}};
    for (const auto& c : cases) EXPECT_EQ(dm().IsSlang(c.text), c.slang) << c.text;
    // An empty slang word is contained in every text.
    ASSERT_TRUE(Load("SLANG_ID", {{{"word", ""}}}));
    // The same text was not slang in the cases above, so the row just loaded is what changes the
    // answer.
    EXPECT_TRUE(dm().IsSlang("a bc"));
    EXPECT_TRUE(dm().IsSlang(""));
}

}  // namespace
