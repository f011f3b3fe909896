#pragma once
// VxArenaRankRewardInfoWindow: the duel season rank rewards ("root_arena_reward"): one rank reward cell
// per row of the duel reward table.
#include "ui/framework/window.h"

class VxArenaRankRewardInfoWindow : public VxWindow {
    ENGINE_COMPONENT(VxArenaRankRewardInfoWindow, VxWindow)

public:
    static constexpr const char* CAPTION = "결투장 보상";

    bool Init() override;
    void UpdateWindow() override;
};
