/*
 * Lists the blocked chat users and asks the server to release the one whose button is clicked.
 * UpdateWindow rebuilds the grid from the ban table, and the user id reaches OnClickRelease as the
 * name of the button.
 */
#include "ui/windows/ban_window.h"

#include "core/base/resource_manager.h"
#include "core/util/util.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/markup.h"
#include "guide/chatting_system.h"
#include "net/client/net.h"
#include "ui/windows/window_clicks.h"

bool VxBanWindow::Init() {
    VxWindow::Init();
    m_grid = FindChild("grid_ban");
    return true;
}

void VxBanWindow::UpdateWindow() {
    engine::GameObject* grid = m_grid.get();
    if (!grid) return;
    VxUtil::DestroyChildren(grid);
    const VxChattingSystem* chat = VxChattingSystem::Instance();
    // This is a copy of the table; without a chat system it is empty and the grid stays cleared.
    const BanTable table = chat ? chat->BanTable() : BanTable{};
    for (const auto& [id, nickname] : table) {
        engine::GameObject* cell = VxResourceManager::Instance()->GetClone(CELL_BAN);
        if (!cell) break;
        VxUtil::AttachChild(grid, cell);
        if (auto* label = VxUtil::FindChildComponent<engine::ui::Label>(cell, "lab_nick"))
            label->text = engine::ui::EscapeMarkup(nickname);
        if (engine::GameObject* release = VxUtil::FindChild(cell, "btn_release", true)) {
            // The button is renamed only after it was found: for user 42 it becomes "42", which
            // VxParseName turns back into the id.
            release->SetName(std::to_string(id));
            VxBindClick(this, release, &VxBanWindow::OnClickRelease);
        }
    }
    if (auto* layout = grid->GetComponent<engine::ui::Grid>()) layout->Reposition();
}

void VxBanWindow::OnClickRelease(engine::Ref<engine::GameObject> button) {
    std::uint64_t id = 0;
    if (!VxParseName(button.get(), id)) return;
    // The row stays in the grid until UpdateWindow runs again.
    if (VxNet* net = VxNet::Instance()) net->REQ_BAN_RELEASE_USER(id);
}
