// The row layouts of the hunter-side tables against their row formats: the type word of every column,
// in file order. A column in the wrong place or of the wrong width misreads every row after it.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>

#include "data/reader/data_manager.h"

namespace {

// "i32 str 3*str" -> "i32 str str str str".
std::string Expand(std::string_view words) {
    // Reading with >> splits at white space, so the number of blanks between words in a format
    // does not matter.
    std::istringstream in{std::string(words)};
    std::string out;
    for (std::string w; in >> w;) {
        int n = 1;
        // A word without a star keeps n = 1. For "3*str" the star is at position 1, so n becomes 3
        // and w becomes "str"; std::stoi throws if no number stands before the star.
        if (const auto star = w.find('*'); star != std::string::npos) {
            n = std::stoi(w.substr(0, star));
            w = w.substr(star + 1);
        }
        // The blank goes before each word but the first, so the result has none at either end.
        // WordsOf joins its words the same way, which is what lets the two strings be compared
        // with ==.
        for (int i = 0; i < n; ++i) out += (out.empty() ? "" : " ") + w;
    }
    return out;
}

std::string WordsOf(std::string_view asset) {
    const VxLayoutInfo* layout = VxDataManager::FindTableLayout(asset);
    // No expanded format equals this text, so an asset without a layout fails as a readable
    // mismatch instead of through a null pointer.
    if (!layout) return "(no layout)";
    std::string out;
    for (const auto& c : layout->columns()) out += (out.empty() ? "" : " ") + std::string(ToTypeWord(c.type));
    return out;
}

TEST(HunterSideRowLayouts, EveryColumnHasTheTypeWordOfItsRowFormat) {
    struct Case {
        std::string_view asset;
        // Owns its text, because several formats are joined with rewards4 in a temporary string; a
        // view of one would dangle once the array is built. The asset names are literals, so views
        // are enough for them.
        std::string words;
    };
    // Four pairs of name and amount, eight columns in all. "6*i32 " + rewards4 therefore expands
    // to 14 words.
    const std::string rewards4 = "str i32 str i32 str i32 str i32";
    // The whole expanded string is compared, so a missing column, a swap of two types or another
    // width, such as i32 where SKILL_MON has i16, fails. Two neighbours of the same type can
    // change places unnoticed, as only types are compared and not names.
    const Case cases[] = {
        {"BALANCE_LEVEL_HUNTER", "i32 i64"},
        {"UNIT_HUNTER", "i32 3*str 7*f32 5*str"},
        {"UNIT_HUNTER_HEAD", "i32 3*str f32"},
        {"SKILL", "i32 6*str f32 i32 f32 f32 i32 f32 f32 f32"},
        {"SKILL_MON", "3*str 3*f32 i16 i16 f32"},
        {"SKILL_ARRANGEMENT", "i32 5*str"},
        {"PASSIVE", "i32 5*str i32 2*str i32 3*f32 i64"},
        {"UNIT_MONSTER", "i32 str str i32 8*str 3*f32 9*str 5*i32 16*f32"},
        {"UNIT_MINION", "i32 str str i32 4*str 5*f32"},
        {"DUNGEON_STAGE", "i32 i64 i64 i32 3*i64 11*str"},
        {"DUNGEON_ELEMENT_FIRE", "i32 str i32 i64 i64 4*i32 str " + rewards4 + " 7*str"},
        {"DUNGEON_ELEMENT_WIND", "i32 str i32 i64 i64 4*i32 str " + rewards4 + " 7*str"},
        {"DUNGEON_TREASURE", "6*i32 " + rewards4},
        {"DUNGEON_GATEWAY", "i32 str i64 i64 5*i32 str " + rewards4},
        {"DUNGEON_GUARDIANBRIDGE", "i32 i32 " + rewards4 + " i32 i32 8*str"},
        {"DUNGEON_WORLD_BOSS", "i32 str str i32 i32 " + rewards4},
        {"DUNGEON_ARCADE", "i32 str 5*i32 str str i32 i32 f32 " + rewards4},
        {"DUNGEON_CHALLENGE_TOWER_REWARD", "i32 str " + rewards4},
        {"DUNGEON_STAGE_REWARD", "4*i32 " + rewards4},
        {"DUNGEON_WORLD_BOSS_REWARD", "3*i32 " + rewards4},
        {"DUNGEON_GUARDIANBRIDGE_REWARD", "3*i32 " + rewards4},
        {"DUNGEON_FLASH_REWARD", "3*i32 " + rewards4},
        {"DUNGEON_ARENA_REWARD", "3*i32 " + rewards4},
        {"TUTORIAL", "i32 str str i32 " + rewards4},
        {"CONTENTS", "4*i32 4*str"},
        {"BUFF", "i32 3*str i32 i32"},
        {"BUFF_MANAGER", "i32 str 6*i32"},
        {"BATTLEPASS_MISSION", "i32 str i32 str i32 str i32 str i32 str i32"},
        {"BATTLEPASS_DAILY", "i32 str i32 str i32 str i32 str i32 str i32"},
        {"BATTLEPASS_TOPSTAGE_LV3", "i32 str i32 str i32 str i32 str i32 str i32"},
        {"LANG_GUIDE", "i32 str"},
        {"SLANG_ID", "str"},
    };
    // EXPECT lets the loop go on after a mismatch, so one run reports each asset that differs.
    for (const auto& c : cases) EXPECT_EQ(WordsOf(c.asset), Expand(c.words)) << c.asset;
}

// One reader and one layout serve each family of assets; every other asset of these families has its
// own reader.
TEST(HunterSideRowLayouts, ElementAndTopStageTablesShareOneLayoutEach) {
    // These compare pointers and not type words: the assets must share one layout object, and an
    // equal copy would fail. Two nulls would compare equal too, but the test above already
    // requires DUNGEON_ELEMENT_FIRE to have a layout.
    for (auto asset : {"DUNGEON_ELEMENT_WATER", "DUNGEON_ELEMENT_HOLY", "DUNGEON_ELEMENT_DARK"})
        EXPECT_EQ(VxDataManager::FindTableLayout(asset),
                  VxDataManager::FindTableLayout("DUNGEON_ELEMENT_FIRE"))
            << asset;
    // The same holds here, with the layout of BATTLEPASS_MISSION, also covered by the test above,
    // as the reference.
    for (auto asset : {"BATTLEPASS_TOPSTAGE_LV1", "BATTLEPASS_TOPSTAGE_LV2", "BATTLEPASS_TOPSTAGE_LV4",
                       "BATTLEPASS_TOPSTAGE_LV5", "BATTLEPASS_ACHIEVEMENT"})
        EXPECT_EQ(VxDataManager::FindTableLayout(asset), VxDataManager::FindTableLayout("BATTLEPASS_MISSION"))
            << asset;
}

}  // namespace
