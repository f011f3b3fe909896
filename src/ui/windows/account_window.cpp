/*
 * Shows VIP rewards one page at a time, with arrows to move between pages. Init binds the arrows,
 * takes the starting page from the player's VIP value and the page count from the data tables. The
 * arrow handlers only work out a page number; ShowPage stores it and redraws the text, cells and
 * arrows.
 */
#include "ui/windows/account_window.h"

#include <algorithm>

#include "core/base/resource_manager.h"
#include "core/util/util.h"
#include "data/reader/data_manager.h"
#include "data/tables/vip_tables.h"
#include "engine/log.h"
#include "engine/transform.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "model/my.h"
#include "ui/framework/row_widgets.h"
#include "ui/windows/window_clicks.h"
#include "ui/windows/window_texts.h"

bool VxAccountWindow::Init() {
    VxWindow::Init();
    m_grid = FindChild("grid_reward");
    m_left = FindChild("btn_left");
    m_right = FindChild("btn_right");
    VxBindClick(this, m_left.get(), &VxAccountWindow::OnClickLeft);
    VxBindClick(this, m_right.get(), &VxAccountWindow::OnClickRight);
    VxMy* my = VxMy::IfExists();
    m_page = my ? my->m_myInfo.m_vipValue : 0;
    const VxDataManager* dm = VxDataManager::IfExists();
    // Must be set before ShowPage, which compares the page with it to decide on the right arrow.
    m_pageCount = dm ? dm->GetVipRewardCount() : 0;
    ShowPage(m_page);
    return true;
}

void VxAccountWindow::OnClickLeft() {
    ShowPage(std::max(m_page - 1, 1));
}

void VxAccountWindow::OnClickRight() {
    // On page 5 of 5 this gives min(6, 5) = 5, so the page cannot run past the end.
    ShowPage(std::min(m_page + 1, m_pageCount));
}

void VxAccountWindow::ShowPage(int page) {
    m_page = page;
    VxRowWidgets::SetText(&gameObject(), "lab_reward_desc", VxWindowText(TEXT_REWARD_DESC, page));
    engine::GameObject* grid = m_grid.get();
    // Cells of the previous page go first; a page without a reward row then leaves the grid empty.
    VxUtil::DestroyChildren(grid);
    const VxDataManager* dm = VxDataManager::IfExists();
    const VxVipRewardData* row = dm ? dm->GetVipRewardData(page) : nullptr;
    for (std::size_t i = 0; row && grid && i < row->m_rewards.size(); ++i) {
        const VxVipRewardItem& entry = row->m_rewards[i];
        // Entries without a positive value or a label take no cell, and later ones are still
        // shown.
        if (entry.m_value <= 0 || entry.m_label.empty()) continue;
        engine::GameObject* cell = VxRowWidgets::AddClone(grid, CELL, "VxAccountWindow");
        if (!cell) break;
        if (auto* label = cell->GetComponentInChildren<engine::ui::Label>(true)) label->text = entry.m_label;
        if (cell->transform().childCount() > 0)
            VxUtil::SetActive(&cell->transform().GetChild(0)->gameObject(), true);
    }
    if (auto* layout = grid ? grid->GetComponent<engine::ui::Grid>() : nullptr) layout->Reposition();
    VxUtil::SetActive(m_left.get(), page != 0);
    VxUtil::SetActive(m_right.get(), page != m_pageCount);
}
