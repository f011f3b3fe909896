#include "ui/windows/global_buff_window.h"

#include "core/base/resource_manager.h"
#include "core/util/util.h"
#include "engine/ui/layout.h"
#include "model/game_info.h"

bool VxGlobalBuffWindow::Init() {
    VxWindow::Init();
    m_grid = FindChild("grid_buffs");
    return true;
}

void VxGlobalBuffWindow::UpdateWindow() {
    engine::GameObject* grid = m_grid.get();
    if (!grid) return;
    VxUtil::DestroyChildren(grid);
    VxGameInfo* game = VxGameInfo::Instance();
    VxResourceManager* resources = VxResourceManager::Instance();
    if (game && resources)
        for (const VxBuffInfo* entry : game->SortGlobalBuffInfos()) {
            engine::GameObject* cell = resources->GetClone(VxCellGlobalBuff::TEMPLATE);
            if (!cell) break;
            VxUtil::AttachChild(grid, cell);
            if (auto* buff = cell->GetComponent<VxCellGlobalBuff>()) buff->SetData(*entry);
        }
    if (auto* layout = grid->GetComponent<engine::ui::Grid>()) layout->Reposition();
}
