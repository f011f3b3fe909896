#pragma once
// VxFlashRankRewardInfoWindow: the flash contest season rank rewards ("root_arena_reward"): one rank
// reward cell per row of the flash reward table.
#include "ui/framework/window.h"

class VxFlashRankRewardInfoWindow : public VxWindow {
    ENGINE_COMPONENT(VxFlashRankRewardInfoWindow, VxWindow)

public:
    static constexpr const char* CAPTION = "벽력일섬 보상";

    bool Init() override;
    void UpdateWindow() override;
};
