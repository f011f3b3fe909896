#pragma once
// VxArenaRankCell: one ranking line with a rank frame ("frame_rank_1" to "_3" for the top three,
// "empty" below them, hidden without a rank): as a row of a ranking list and as the player's own line
// of the competition windows. VxArenaRankCellData is one row built from a ranking entry.
//
// Decisions:
// - Another player's name is shown with markup off, so it cannot recolour the line.
// - A score below 1 shows "-"; a row cuts its score to a whole number ("{0:n0}"), the own line shows
//   it as it is ("{0}"), unless large numbers are asked for (unit text).
// - A row's score beyond the 64-bit range shows the nearest end of it (NaN shows 0).
// - The user icon is the first VxUserSpriteIcon among the cell's children; a line without one shows
//   no icon. "No entry" leaves the icon as it was.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object.h"
#include "wire/messages/records.h"

struct VxArenaRankCellData {
    int index = 0;
    std::string rankText;
    std::string levelText;
    std::string name;
    std::string pointText;
    const VxRankEntryInfo* entry = nullptr;

    static VxArenaRankCellData From(int index, const VxRankEntryInfo& entry, bool largeNumbers);
};

class VxArenaRankCell : public engine::MonoBehaviour {
    ENGINE_COMPONENT(VxArenaRankCell, engine::MonoBehaviour)

public:
    static constexpr std::string_view TEMPLATE = "gui/cell_rank_pvp";
    static constexpr const char* NONE = "-";

    void UpdateData(const VxArenaRankCellData& row);
    // Another player's line; null shows "-" everywhere and hides the frame.
    void SetRankInfo(const VxRankEntryInfo* entry, bool largeNumbers);
    // The player's own line from the own score of a ranking; null as above.
    void SetRankInfo(const VxRankScore* own, bool largeNumbers);

    // The user icon of an item code list (ring and face entries); the own line gets the codes of the
    // current equipment preset.
    void SetIconInfo(std::span<const std::int32_t> codes);
    void SetIconInfo(const std::vector<std::uint32_t>& codes);
    // The own line's icon: the current character's equipment preset.
    void SetOwnIcon();

    // The frame sprite of a rank above 0.
    static std::string FrameSprite(int rank);

private:
    void ShowNone();
    void ShowRank(int rank);
    void Show(const std::string& level, const std::string& name, const std::string& points);
};
