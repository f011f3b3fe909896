#pragma once
// VxGambleLevelRewardWindow: the level rewards of one draw category ("root_gamble_level_reward"), one
// VxCellGambleLevelReward per level row with a reward; skill books list nothing.
#include <string_view>

#include "core/util/behaviour.h"
#include "data/kinds/main_window_pages.h"
#include "ui/framework/window.h"

class VxGambleDetailData;

// One level reward ("gui/cell_gamble_level_reward"): the reward item, its amount and the level that
// gives it.
class VxCellGambleLevelReward : public VxBehaviour {
    ENGINE_COMPONENT(VxCellGambleLevelReward, VxBehaviour)

public:
    static constexpr std::string_view TEMPLATE = "gui/cell_gamble_level_reward";

    bool Init();
    void SetGambleDetailData(const VxGambleDetailData& row);
};

class VxGambleLevelRewardWindow : public VxWindow {
    ENGINE_COMPONENT(VxGambleLevelRewardWindow, VxWindow)

public:
    bool Init() override;
    void SetGambleType(VxMountSlotKind kind);

private:
    engine::GameObject* m_grid = nullptr;
};
