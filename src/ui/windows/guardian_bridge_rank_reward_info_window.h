#pragma once
// VxGuardianBridgeRankRewardInfoWindow: the guarded-bridge season rank rewards ("root_arena_reward"):
// one rank reward cell per row of the guarded-bridge reward table.
#include "ui/framework/window.h"

class VxGuardianBridgeRankRewardInfoWindow : public VxWindow {
    ENGINE_COMPONENT(VxGuardianBridgeRankRewardInfoWindow, VxWindow)

public:
    static constexpr int CAPTION_TEXT = 153;

    bool Init() override;
    void UpdateWindow() override;
};
