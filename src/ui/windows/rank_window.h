#pragma once
// VxRankWindow: the stage rankings ("root_rank"): the overall ranking and one per promotion grade, the
// player's own line, the season's remaining time and the weekly stage rank reward. The left and right
// buttons walk the kinds 12, 13, ..., 23, 0 and stop at both ends; the ranking answer shows the page.
//
// Decisions:
// - The list rows are ranking cells (VxRankCellList of VxRankCell), the own line a VxCellMyRank.
#include "ui/cells/reward_grid.h"
#include "ui/framework/window.h"
#include "wire/messages/rank_type.h"

class VxRankWindow : public VxWindow {
    ENGINE_COMPONENT(VxRankWindow, VxWindow)

public:
    static constexpr int TEXT_OVERALL = VX_CONTEST_TEXT_OVERALL;
    static constexpr int TEXT_SEASON_END = VX_CONTEST_TEXT_SEASON_END;
    static constexpr int TEXT_DAYS_HOURS_MINUTES = VX_CONTEST_TEXT_DAYS_HOURS_MINUTES;

    bool Init() override;
    void Update() override;
    // Stores the kind, titles the page, redraws it and shows the walk buttons it allows.
    void SetRankType(VxRankType kind);
    VxRankType RankType() const { return m_rankType; }
    // The weekly reward button while a reward waits (with its new-mark), hidden otherwise.
    void UpdateRankReward();

    // The page walk.
    static VxRankType PrevKind(VxRankType kind);
    static VxRankType NextKind(VxRankType kind);

private:
    void Redraw();
    void OnClickLeft();
    void OnClickRight();
    void OnClickGetReward();
    void OnClickWeekReward();

    VxRankType m_rankType = VxRankType::STAGE;
};
