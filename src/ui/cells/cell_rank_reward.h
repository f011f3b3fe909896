#pragma once
// VxCellRankReward: one rank range of a rank reward table with its reward items
// ("gui/cell_rank_reward"): "N위" for a single rank, "A~B위" for a closed range and "N위 이하" for an
// open-ended one (last rank 0), then one reward cell per item with an amount above 0.
//
// Decisions:
// - A reward item whose name has no item row still gets its cell, shown empty (the cell logs the name).
#include <string>
#include <string_view>

#include "engine/object.h"

struct VxRankRewardData;

class VxCellRankReward : public engine::MonoBehaviour {
    ENGINE_COMPONENT(VxCellRankReward, engine::MonoBehaviour)

public:
    static constexpr std::string_view TEMPLATE = "gui/cell_rank_reward";
    static constexpr int TEXT_SINGLE = 81;
    static constexpr int TEXT_OPEN = 82;
    static constexpr int TEXT_RANGE = 83;

    void Init() {}
    void SetData(const VxRankRewardData& row);
    // The range line of a row.
    static std::string RangeText(const VxRankRewardData& row);

private:
    const VxRankRewardData* m_row = nullptr;
};
