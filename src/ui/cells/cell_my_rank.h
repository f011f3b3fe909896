#pragma once
// VxCellMyRank: the player's own line of the stage ranking: the icon of the current equipment preset,
// the nickname, the rank ("-" below 1, a frame for ranks 1 to 3) and "STAGE points" in unit text ("-"
// below 1).
#include "engine/object.h"
#include "wire/messages/records.h"

class VxCellMyRank : public engine::MonoBehaviour {
    ENGINE_COMPONENT(VxCellMyRank, engine::MonoBehaviour)

public:
    static constexpr const char* NONE = "-";

    // The own score of a ranking; null shows "-" for rank and points and hides the frame.
    void SetRankInfo(const VxRankScore* own);
};
