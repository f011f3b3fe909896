#pragma once
// Four small tables: TUTORIAL (the tutorial quest chain, by quest id), CONTENTS (the game-mode
// contents list, by id), LANG_GUIDE (guide messages by id) and SLANG_ID (the forbidden words, in file
// order). The tutorial rows keep all four reward pairs, amounts of 0 included.
#include <cstdint>
#include <string>
#include <vector>

#include "data/reader/entries.h"
#include "data/reader/table_types.h"
#include "data/kinds/tutorial_quest_type.h"

// One TUTORIAL row. The quest's text is the TUTO language text keyed by its type's member name.
struct VxTutorialQuestData {
    std::int32_t id = 0;
    VxTutorialQuestType questType = VxTutorialQuestType::NONE;
    std::string textA;
    std::int32_t targetCount = 0;  // the reward is ready once the progress is at least this
    std::vector<VxRewardItem> rewards;

    static const VxLayout<VxTutorialQuestData>& Layout();
};

// One CONTENTS row.
struct VxGameModeData {
    std::int32_t id = 0;
    std::int32_t intA = 0;
    std::int32_t intB = 0;
    std::int32_t intC = 0;
    std::string textA;
    std::string textB;
    std::string textC;
    std::string textD;

    static const VxLayout<VxGameModeData>& Layout();
};

// One LANG_GUIDE row.
struct VxGuideMessageRow {
    std::int32_t id = 0;
    std::string message;

    static const VxLayout<VxGuideMessageRow>& Layout();
};

// One SLANG_ID row.
struct VxSlangRow {
    std::string word;

    static const VxLayout<VxSlangRow>& Layout();
};
