#pragma once
// VxStageRankRewardResultWindow: what the weekly stage rank reward gave ("root_stage_reward_result"):
// the promotion grade of the reward record, its score and the items received.
#include <vector>

#include "ui/cells/reward_grid.h"
#include "ui/framework/window.h"
#include "wire/messages/records.h"

class VxStageRankRewardResultWindow : public VxWindow {
    ENGINE_COMPONENT(VxStageRankRewardResultWindow, VxWindow)

public:
    static constexpr int SCORE_TEXT = VX_CONTEST_TEXT_WEEKLY_SCORE;

    void UpdateWindow() override;
    void SetGetItems(const std::vector<VxGainedItemInfo>& items);
};
