#pragma once
// VxWorldBossRankRewardInfoWindow: the world-boss season rank rewards ("root_arena_reward", shared with
// the other competitions' reward lists): one rank reward cell per row of the world-boss reward table.
#include "ui/cells/reward_grid.h"
#include "ui/framework/window.h"

class VxWorldBossRankRewardInfoWindow : public VxWindow {
    ENGINE_COMPONENT(VxWorldBossRankRewardInfoWindow, VxWindow)

public:
    static constexpr int CAPTION_TEXT = VX_CONTEST_TEXT_WORLD_BOSS_REWARDS;

    bool Init() override;
    void UpdateWindow() override;
};
