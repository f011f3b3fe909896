/*
 * Shows a run's outcome and decides what follows when the window closes. SetGetItems writes the
 * gained items to VxContentsElementManager and UpdateWindow draws them from there. DoAutoClose
 * links the rest: SetAutoCloseTime stores it and starts CoAutoClose, which runs it and closes,
 * while the close button and the back key drop it first. Close reads it last to choose whether to
 * request the stage.
 */
#include "ui/windows/contents_result_window.h"

#include <utility>

#include "core/util/string_format.h"
#include "core/util/util.h"
#include "data/lang/lang_mgr.h"
#include "data/reader/data_manager.h"
#include "data/tables/item_tables.h"
#include "engine/ui/label.h"
#include "managers/contents_element_manager.h"
#include "net/client/net.h"
#include "ui/cells/cell_item_reward.h"
#include "ui/windows/dungeon_lobby.h"

bool VxContentsResultWindow::Init() {
    VxWindow::Init();
    m_gridReward = FindChild("grid_reward");
    m_sprVictory = FindChild("spr_victory");
    m_sprDefeat = FindChild("spr_defeat");
    m_labAutoCloseMsg = FindChildComponent<engine::ui::Label>(LAB_AUTO_CLOSE);
    if (engine::ui::Label* label = m_labAutoCloseMsg.get()) label->gameObject().SetActive(false);
    // The back key closes like the close button, so a pending re-challenge never leaves the player in
    // a finished run with nothing requested.
    DoClose = [this](engine::Ref<engine::GameObject>) { DoAutoClose = nullptr; };
    return true;
}

void VxContentsResultWindow::UpdateWindow() {
    engine::GameObject* grid = m_gridReward.get();
    if (!grid) return;
    // The old cells go first, even when nothing is held, so repeated updates neither stack cells
    // nor leave an earlier run's items.
    VxUtil::DestroyChildren(grid);
    const VxDataManager* data = VxDataManager::IfExists();
    const VxContentsElementManager* held = VxContentsElementManager::IfExists();
    if (held && held->GetItems()) {
        for (const VxGainedItemInfo& item : *held->GetItems()) {
            const VxItemData* row = data ? data->GetItemData(item.m_itemCode) : nullptr;
            if (row && row->Kind == VxItemKind::CHARM) continue;
            engine::GameObject* obj = VxDungeonLobby::AddCell(grid, VxCellItemReward::TEMPLATE);
            VxCellItemReward* cell = obj ? VxUtil::GetOrAddComponent<VxCellItemReward>(obj) : nullptr;
            // Every cell comes from the same template, so one failure ends the loop instead of
            // trying the remaining items.
            if (!cell) break;
            cell->Init();
            cell->SetData(row, static_cast<double>(item.m_amount), false);
        }
    }
    VxDungeonLobby::Reposition(grid);
}

// An absent list clears the manager's items, while a present but empty one is stored as it is.
void VxContentsResultWindow::SetGetItems(std::optional<std::vector<VxGainedItemInfo>> items) {
    if (VxContentsElementManager* held = VxContentsElementManager::Instance()) {
        if (items)
            held->SetGetItems(*items);
        else
            held->ClearGetItems();
    }
    UpdateWindow();
}

void VxContentsResultWindow::SetResultText(bool success) {
    if (engine::GameObject* victory = m_sprVictory.get()) victory->SetActive(success);
    if (engine::GameObject* defeat = m_sprDefeat.get()) defeat->SetActive(!success);
}

void VxContentsResultWindow::SetAutoCloseTime(float seconds, std::function<void()> action) {
    DoAutoClose = std::move(action);
    if (engine::ui::Label* label = m_labAutoCloseMsg.get()) label->gameObject().SetActive(true);
    // The old count-down must stop before the new one starts, or both would run and the earlier
    // one would close the window too soon.
    StopRoutine(m_countDown);
    m_countDown = StartRoutine(CoAutoClose(seconds), "CoAutoClose");
}

engine::Routine VxContentsResultWindow::CoAutoClose(float seconds) {
    float remaining = seconds;
    engine::WaitSeconds second{1.0f};
    // Waits in whole seconds: 5 shows 5, 4, 3, 2, 1 and closes after five waits, while 2.5 shows
    // 2.5, 1.5, 0.5 and closes after three. Zero or less skips the wait.
    while (remaining > 0) {
        if (engine::ui::Label* label = m_labAutoCloseMsg.get()) {
            const VxLangMgr* lang = VxLangMgr::Instance();
            label->text = VxStringFormat::Format(lang ? lang->GetText(TEXT_AUTO_CLOSE) : std::string("{0}"),
                                                 static_cast<double>(remaining));
        }
        co_await second;
        remaining -= 1.0f;
    }
    // The action stays stored through this close, so the close requests nothing of its own.
    if (DoAutoClose) {
        // A copy is called, so an action that replaces or clears DoAutoClose does not destroy the
        // function while it runs.
        const std::function<void()> action = DoAutoClose;
        action();
    }
    Close();
}

void VxContentsResultWindow::OnClickClose(engine::Ref<engine::GameObject>) {
    // Must come before Close, which would otherwise see the stored action and skip the stage
    // request.
    DoAutoClose = nullptr;
    Close();
}

void VxContentsResultWindow::Close() {
    if (!m_isQuickClear && !DoAutoClose)
        if (VxNet* net = VxNet::Instance()) net->REQ_ENTER_STAGE();
    VxWindow::Close();
}
