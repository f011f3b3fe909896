/*
 * Draws the gains of automatic hunting from the game state and sends the leave request that
 * collects them. UpdateWindow rebuilds the reward grid and the two labels on each call, while
 * SetHuntingTime can also refresh the time by itself. The window keeps no copy of the gains, so
 * OnClickGet looks at the game state again when it decides between sending the leave and merely
 * popping the window.
 */
#include "ui/windows/auto_hunt_window.h"

#include <exception>

#include "core/util/string_format.h"
#include "core/util/util.h"
#include "engine/ui/scroll.h"
#include "model/game_info.h"
#include "net/client/net.h"
#include "ui/cells/cell_item_reward.h"
#include "ui/framework/gui.h"
#include "ui/windows/dungeon_lobby.h"
#include "ui/windows/window_clicks.h"

namespace {

// Null when the cell object could not be made, so callers must check. Init runs here, before a
// caller fills the cell.
VxCellItemReward* AddRewardCell(engine::GameObject* grid) {
    engine::GameObject* obj = VxDungeonLobby::AddCell(grid, VxCellItemReward::TEMPLATE);
    VxCellItemReward* cell = obj ? VxUtil::GetOrAddComponent<VxCellItemReward>(obj) : nullptr;
    if (cell) cell->Init();
    return cell;
}

}  // namespace

bool VxAutoHuntWindow::Init() {
    VxWindow::Init();
    m_labTime = FindChildComponent<engine::ui::Label>("lab_hunting_time");
    m_labExp = FindChildComponent<engine::ui::Label>("lab_exp");
    m_svItems = FindChild("sv_items");
    m_gridItems = FindChild("grid_items");
    m_btnGet = FindChild("btn_get");
    VxBindClick(this, m_btnGet.get(), &VxAutoHuntWindow::OnClickGet);
    if (engine::GameObject* button = m_btnGet.get()) button->SetActive(true);
    return true;
}

void VxAutoHuntWindow::UpdateWindow() {
    const VxGameInfo* game = VxGameInfo::IfExists();
    if (engine::GameObject* grid = m_gridItems.get()) {
        VxUtil::DestroyChildren(grid);
        if (game) {
            // Currencies come before items in the grid. A null record creates no cell, so it
            // leaves no empty place.
            for (const auto& record : game->AutoHuntingVirtualCurrencys())
                if (VxCellItemReward* cell = record ? AddRewardCell(grid) : nullptr)
                    cell->SetHuntingGroundItem(*record);
            for (const auto& record : game->AutoHuntingRewardItems())
                if (VxCellItemReward* cell = record ? AddRewardCell(grid) : nullptr)
                    cell->SetHuntingGroundItem(*record);
        }
        if (auto* scroll = m_svItems.get() ? m_svItems->GetComponent<engine::ui::ScrollView>() : nullptr)
            scroll->ResetPosition();
        // Laid out after the last cell is added, so the new children are placed too.
        VxDungeonLobby::Reposition(grid);
    }
    if (engine::ui::Label* label = m_labExp.get())
        label->text =
            VxStringFormat::Format("+ {0:n0}", game ? game->AutoHuntingRewardExp() : std::int64_t{0});
    // Without a game state the time is shown as 0, just as the experience reads "+ 0".
    SetHuntingTime(game ? game->AutoHuntingTime() : 0.0);
}

void VxAutoHuntWindow::SetHuntingTime(double seconds) {
    engine::ui::Label* label = m_labTime.get();
    if (!label) return;
    try {
        label->text = VxUtil::GetRemainTimeText(seconds);
    } catch (const std::exception&) {
        label->text.clear();  // a broken text 400 or a time that is no number: nothing shown, nothing stopped
    }
}

void VxAutoHuntWindow::OnClickGet() {
    const VxGameInfo* game = VxGameInfo::IfExists();
    // One kind of gain is enough: a single item with 0 experience still sends the leave. The
    // hunting time does not count, so a long hunt without gains just closes the window.
    const bool gathered =
        game && (!game->AutoHuntingRewardItems().empty() || !game->AutoHuntingVirtualCurrencys().empty() ||
                 game->AutoHuntingRewardExp() > 0);
    if (gathered) {
        if (VxNet* net = VxNet::Instance()) net->REQ_DUNGEON_LEAVE_SUPPLY_DEPOT(false);
        return;
    }
    if (VxGui* gui = VxGui::Instance()) gui->PopWindow(this, false);
}

// The base class closes first and the leave follows, whether or not anything was gathered.
void VxAutoHuntWindow::Close() {
    VxWindow::Close();
    if (VxNet* net = VxNet::Instance()) net->REQ_DUNGEON_LEAVE_SUPPLY_DEPOT(false);
}
