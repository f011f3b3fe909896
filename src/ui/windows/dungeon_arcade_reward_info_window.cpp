/*
 * Lists the floor rewards of one arcade boss type by cloning a cell for each table row.
 * SetBossType stores the type and runs UpdateWindow, which empties the grid, refills it from the
 * data tables and lays it out again. Until Init has found the grid, a rebuild returns without
 * doing anything.
 */
#include "ui/windows/dungeon_arcade_reward_info_window.h"

#include "core/util/util.h"
#include "data/reader/data_manager.h"
#include "data/tables/dungeon_tables.h"
#include "engine/ui/label.h"
#include "ui/windows/cell_clear_reward.h"
#include "ui/windows/dungeon_lobby.h"
#include "ui/windows/window_texts.h"

bool VxDungeonArcadeRewardInfoWindow::Init() {
    VxWindow::Init();
    m_svRewards = FindChild("sv_rewards");
    m_gridRewards = FindChild("grid_rewards");
    if (auto* caption = FindChildComponent<engine::ui::Label>("lab_caption"))
        caption->text = VxWindowText(TEXT_CAPTION);
    return true;
}

void VxDungeonArcadeRewardInfoWindow::SetBossType(int type) {
    m_bossType = type;
    UpdateWindow();
}

void VxDungeonArcadeRewardInfoWindow::UpdateWindow() {
    engine::GameObject* grid = m_gridRewards.get();
    if (!grid) return;
    VxUtil::DestroyChildren(grid);
    const VxDataManager* data = VxDataManager::IfExists();
    if (const VxDungeonArcadeGroup* group = data ? data->GetDungeonArcadeGroupData(m_bossType) : nullptr) {
        for (const auto& row : group->rows) {
            engine::GameObject* obj = row ? VxDungeonLobby::AddCell(grid, CELL_RANK_REWARD) : nullptr;
            VxCellClearReward* cell = obj ? VxUtil::GetOrAddComponent<VxCellClearReward>(obj) : nullptr;
            // A null row or a failed clone skips that floor alone; later rows still get their
            // cells.
            if (!cell) continue;
            cell->Init();
            cell->SetData(row->stage, row->rewards);
        }
    }
    // Runs without a group too, so an unknown boss type leaves an empty grid.
    VxDungeonLobby::Reposition(grid);
}
