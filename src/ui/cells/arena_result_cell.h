#pragma once
// VxArenaResultCell: one row of the duel record ("gui/cell_pvp_record"): time, WIN or LOSE with its
// cover, the opponent's name (markup off) and the point change. VxArenaResultCellData is one row built
// from a duel record for the current character.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/object.h"
#include "wire/messages/records.h"

struct VxArenaResultCellData {
    int index = 0;
    std::string timeText;
    std::string resultText;
    std::string name;
    std::string pointText;
    bool isWin = false;
    const VxArenaResultInfo* info = nullptr;

    // The own side is the side whose id is the character's; a win when the winner is the character.
    static VxArenaResultCellData From(int index, const VxArenaResultInfo& info, std::uint64_t characterId);
};

class VxArenaResultCell : public engine::MonoBehaviour {
    ENGINE_COMPONENT(VxArenaResultCell, engine::MonoBehaviour)

public:
    static constexpr std::string_view TEMPLATE = "gui/cell_pvp_record";

    void UpdateData(const VxArenaResultCellData& row);
};
