#pragma once
// VxEventSeasonRewardInfoWindow ("root_event_season_reward"): the reward groups of the character's event
// season reward record, one "gui/cell_event_season_reward" line each, claimed with one button. A
// successful claim closes it (the event reward answer's handler).
#include <string_view>

#include "engine/object.h"
#include "engine/ref.h"
#include "ui/framework/window.h"

class VxEventSeasonRewardInfoWindow : public VxWindow {
    ENGINE_COMPONENT(VxEventSeasonRewardInfoWindow, VxWindow)

public:
    static constexpr std::string_view LINE_TEMPLATE = "gui/cell_event_season_reward";

    bool Init() override;
    void UpdateWindow() override;
    void OnClickReward();

    engine::GameObject* RewardGrid() const { return m_gridRewards.get(); }

private:
    engine::Ref<engine::GameObject> m_gridRewards;
};
