#pragma once
// VxCellSeasonReward: one reward group of a season reward ("gui/cell_event_season_reward"): the rank
// range text of its kind (texts 85 to 91 for kinds 0 to 6; another kind leaves the label as it was)
// and one "gui/cell_reward_item" per item.
#include <cstdint>
#include <optional>

#include "engine/object.h"
#include "wire/messages/records.h"

class VxCellSeasonReward : public engine::MonoBehaviour {
    ENGINE_COMPONENT(VxCellSeasonReward, engine::MonoBehaviour)

public:
    static constexpr int TEXT_FIRST_KIND = 85;
    static constexpr std::int32_t KIND_COUNT = 7;

    void Init() {}
    void SetData(const VxSeasonRewardGroup& group);

private:
    std::optional<VxSeasonRewardGroup> m_group;
};
