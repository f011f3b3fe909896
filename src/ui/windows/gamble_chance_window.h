#pragma once
// VxGambleChanceWindow: the chances of a draw at one draw level ("root_gamble_chance"): the chance of
// each item tier and, for the first tier, the chances inside it (by grade, or by skill book kind), with
// arrows through the draw levels.
//
// Decisions:
// - Percentages are kept to four decimal places; the first tier row takes up what the others leave,
//   so the tier column adds up to exactly 100.
// - A level row whose chance table is missing (or whose weights sum to 0) lists no rows.
#include <string_view>
#include <vector>

#include "ui/framework/window.h"

class VxGambleDetailData;
class VxShopGambleData;

class VxGambleChanceWindow : public VxWindow {
    ENGINE_COMPONENT(VxGambleChanceWindow, VxWindow)

public:
    static constexpr std::string_view CELL_TEMPLATE = "gui/cell_gamble_chance";
    static constexpr int TEXT_TITLE = 131;
    static constexpr int TEXT_GRADE = 54;
    static constexpr int TEXT_SKILL_KIND = 49;

    bool Init() override;
    void SetShopGambleData(const VxShopGambleData* row, const VxGambleDetailData* levelRow);
    void OnClickLeft();
    void OnClickRight();

    // weight / sum x 100 to four decimal places; with fixFirst the first takes 100 minus the others.
    static std::vector<double> Percentages(const std::vector<int>& weights, bool fixFirst);
    // The inner rows of a skill draw: the last two share what the others leave, equally.
    static void ShareLastTwo(std::vector<double>& percents);

    const VxGambleDetailData* LevelRow() const { return m_levelRow; }

private:
    void Refresh();
    void Step(int delta);

    const VxShopGambleData* m_row = nullptr;
    const VxGambleDetailData* m_levelRow = nullptr;
    engine::GameObject* m_posMain = nullptr;
    engine::GameObject* m_posOther = nullptr;
    engine::GameObject* m_grid = nullptr;
    engine::GameObject* m_gridOther = nullptr;
    engine::GameObject* m_left = nullptr;
    engine::GameObject* m_right = nullptr;
};
