#pragma once
// Four small tables: TUTORIAL (the tutorial quest chain, by quest id), CONTENTS (the game-mode
// contents list, by id), LANG_GUIDE (guide messages by id) and SLANG_ID (the forbidden words, in file
// order). The tutorial rows keep all four reward pairs, amounts of 0 included.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/kinds/tutorial_quest_type.h"
#include "data/reader/entries.h"
#include "data/reader/ordered_map.h"
#include "data/reader/table_types.h"
#include "data/tables/table_forward.h"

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

// The holdings of these tables, the filing of their rows and their queries, in one object.
// VxDataManager owns the one instance (TutorialTables()); its readers and queries of the same names forward
// here.
class VxTutorialTables {
public:
    // Row readers: each reads one row at the manager's read position and files it.
    void ReadTutorialRow(VxDataManager& dm);
    void ReadContentsRow(VxDataManager& dm);
    void ReadGuideRow(VxDataManager& dm);
    void ReadSlangRow(VxDataManager& dm);

    // Queries.
    const VxTutorialQuestData* GetTutorialQuestData(int id) const;
    const VxTutorialQuestData* GetFirstTutorialQuestDataByType(VxTutorialQuestType type) const;
    const VxGameModeData* GetGameModeData(int id) const;
    const std::string* GetGuideMassage(int id) const;
    bool IsSlang(std::string_view text) const;

    // Holdings (read-only once loaded; every dictionary enumerates in row order).
    VxOrderedMap<std::int32_t, std::string> m_guideMessageTable;
    std::vector<std::string> m_slangTable;
    VxOrderedMap<std::int32_t, std::shared_ptr<VxTutorialQuestData>> m_tutorialQuestTable;
    VxOrderedMap<std::int32_t, std::shared_ptr<VxGameModeData>> m_gameModeTable;
};
