#pragma once
// VxGuardianBridgeInfoWindow: the guarded-bridge stage choice ("root_guardian_bridge_info"): the chosen
// stage with a difficulty word against the recommended stage (the last stage whose requirement the
// character's record meets), the victory and defeat points and rewards, and the challenge button. The
// stage moves between 1 and the recommended stage + 5 (not past the last stage).
//
// Decisions:
// - A record below the first stage's requirement recommends stage 1, so the window always shows a
//   stage that exists.
// - A stage without a row shows no points and empty reward grids.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/framework/window.h"

struct VxRewardItem;

class VxGuardianBridgeInfoWindow : public VxWindow {
    ENGINE_COMPONENT(VxGuardianBridgeInfoWindow, VxWindow)

public:
    static constexpr int TEXT_FAIR = 143;
    static constexpr int TEXT_EASY = 144;
    static constexpr int TEXT_VERY_HARD = 145;
    static constexpr int TEXT_HARD = 146;
    static constexpr int TEXT_POINT = 147;
    static constexpr int CHOICE_ABOVE = 5;

    bool Init() override;
    void UpdateWindow() override;

    void OnClickPrev();
    void OnClickNext();
    void OnClickChallenge();

    int Stage() const { return m_stage; }
    int RecommendStage() const { return m_recommendStage; }
    int MaxChoice() const { return m_maxChoice; }
    // The difficulty text of a stage against the recommended one.
    static int DifficultyText(int stage, int recommended);

private:
    void FillRewards(const char* grid, const std::vector<VxRewardItem>& rewards);

    int m_recommendStage = 1;
    int m_stage = 1;
    int m_maxStage = 0;
    int m_minChoice = 1;
    int m_maxChoice = 1;
};
