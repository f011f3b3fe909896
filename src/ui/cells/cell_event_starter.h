#pragma once
// VxCellEventStarter: one day of the starter presents: "day N", the day's items as small item cells, the
// disabled mark of a received day and the new mark of the next day once a first day was received. A
// tap claims the next day, at most day 7.
//
// Decisions:
// - VxStarterPresentData, the row the cell shows, is the present calendar's row (day and presents):
//   the starter table's rows are given as they are, not copied into a second record of the same fields.
#include <cstdint>

#include "engine/object.h"

class VxEventDayRewardData;
using VxStarterPresentData = VxEventDayRewardData;

class VxCellEventStarter : public engine::MonoBehaviour {
    ENGINE_COMPONENT(VxCellEventStarter, engine::MonoBehaviour)

public:
    static constexpr int TEXT_DAY = 55;
    static constexpr int TEXT_NOTHING_TO_CLAIM = 56;
    static constexpr std::int32_t LAST_DAY = 7;

    // Binds the cell's own click.
    bool Init();
    void SetData(const VxStarterPresentData& row, std::int32_t day);

private:
    void OnClickStarter();

    const VxStarterPresentData* m_row = nullptr;
};
