#pragma once
// VxRankCell: one row of the stage ranking list: the rank (a frame "frame_rank_1" to "_3" for the top
// three), "[promotion] name", "STAGE points" and the entry's user icon. VxRankCellData is one row
// built from a ranking entry.
//
// Decisions:
// - The name is another player's text: its markup is escaped inside the "[{0}] {1}" line.
// - The promotion title of an entry whose promotion value is not negative comes from its sixth costume
//   entry (VxRankElement::PromotionTitle: a missing entry or row shows text 298).
// - Only ranks 1 to 3 have a frame; a rank of 0 or below hides it as rank 4 and below do.
// - A score beyond the 64-bit range shows the nearest end of it (NaN shows 0).
#include <string>

#include "engine/object.h"
#include "wire/messages/records.h"

struct VxRankCellData {
    int index = 0;
    std::string rankText;
    std::string name;
    std::string pointText;
    std::string promotionText;
    const VxRankEntryInfo* entry = nullptr;

    static VxRankCellData From(int index, const VxRankEntryInfo& entry);
    // Text 298 for a negative promotion value, else the title of the entry's costume list.
    static std::string PromotionText(const VxRankEntryInfo& entry);
};

class VxRankCell : public engine::MonoBehaviour {
    ENGINE_COMPONENT(VxRankCell, engine::MonoBehaviour)

public:
    void UpdateData(const VxRankCellData& row);
    // The frame sprite of ranks 1 to 3, empty for any other rank (no frame).
    static std::string FrameSprite(int rank);
};
