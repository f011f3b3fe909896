/*
 * Steps through the level rows of one awakening group and shows the current row's level and three
 * chances. SetAwakeningData stores the group and the starting row; an arrow click swaps the row
 * for its neighbour and Refresh redraws. Arrow visibility and arrow clicks both look the neighbour
 * up in the table, so the table alone sets the ends of the range.
 */
#include "ui/windows/awakening_chance_window.h"

#include <string>

#include "core/util/util.h"
#include "data/reader/data_manager.h"
#include "data/tables/awakening_tables.h"
#include "ui/framework/row_widgets.h"
#include "ui/windows/awakening_window.h"
#include "ui/windows/window_clicks.h"
#include "ui/windows/window_texts.h"

namespace {

const VxAwakeningDetailData* LevelRow(int group, int level) {
    const VxDataManager* dm = VxDataManager::IfExists();
    return dm ? dm->GetAwakeningDetailData(group, level) : nullptr;
}

}  // namespace

// The chance i of a level row on the label of number 3 - i.
void VxShowAwakeningChances(engine::GameObject* under, const VxAwakeningDetailData* row) {
    for (std::size_t i = 0; i < 3; ++i) {
        // Chance 0 lands on lab_chance_3 and chance 2 on lab_chance_1; a null row or a shorter
        // list writes an empty text, which clears what an earlier row left.
        const std::string name = "lab_chance_" + std::to_string(3 - i);
        VxRowWidgets::SetText(
            under, name,
            row && i < row->Chances.size() ? VxFormatOrAsIs("{0}%", row->Chances[i]) : std::string());
    }
}

bool VxAwakeningChanceWindow::Init() {
    VxWindow::Init();
    VxBindClick(this, TryFindChild("btn_left"), &VxAwakeningChanceWindow::OnClickLeft);
    VxBindClick(this, TryFindChild("btn_right"), &VxAwakeningChanceWindow::OnClickRight);
    return true;
}

void VxAwakeningChanceWindow::SetAwakeningData(int group, const VxAwakeningDetailData* row) {
    m_group = group;
    m_row = row;
    Refresh();
}

void VxAwakeningChanceWindow::Refresh() {
    // Without a row the level counts as 0, so the right arrow looks for level 1.
    const int level = m_row ? m_row->Level : 0;
    VxUtil::SetActive(TryFindChild("btn_left"), LevelRow(m_group, level - 1) != nullptr);
    VxUtil::SetActive(TryFindChild("btn_right"), LevelRow(m_group, level + 1) != nullptr);
    engine::GameObject* main = TryFindChild("pos_main");
    if (!main) main = &gameObject();
    VxRowWidgets::SetText(main, "lab_awake_level", VxWindowText(VxAwakeningWindow::TEXT_LEVEL, level));
    VxShowAwakeningChances(main, m_row);
}

void VxAwakeningChanceWindow::OnClickLeft() {
    const int level = m_row ? m_row->Level : 0;
    // The row changes only if the neighbour exists; otherwise the same level is redrawn.
    if (const VxAwakeningDetailData* row = LevelRow(m_group, level - 1)) m_row = row;
    Refresh();
}

void VxAwakeningChanceWindow::OnClickRight() {
    const int level = m_row ? m_row->Level : 0;
    if (const VxAwakeningDetailData* row = LevelRow(m_group, level + 1)) m_row = row;
    Refresh();
}
