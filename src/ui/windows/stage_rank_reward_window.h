#pragma once
// VxStageRankRewardWindow: the weekly stage rank rewards of one promotion grade ("root_stage_reward"),
// browsable grade by grade from the character's own grade, between 0 and the highest grade.
#include "ui/cells/reward_grid.h"
#include "ui/framework/window.h"

class VxStageRankRewardWindow : public VxWindow {
    ENGINE_COMPONENT(VxStageRankRewardWindow, VxWindow)

public:
    static constexpr int CAPTION_TEXT = VX_CONTEST_TEXT_WEEKLY_REWARDS;

    bool Init() override;
    void UpdateWindow() override;
    int Grade() const { return m_grade; }
    void OnClickLeft();
    void OnClickRight();

private:
    int m_grade = 0;
    int m_maxGrade = 0;
};
