#include "ui/windows/gateway_window.h"

#include <string>

#include "core/util/util.h"
#include "data/reader/data_manager.h"
#include "data/tables/dungeon_tables.h"
#include "ui/windows/dungeon_lobby.h"

bool VxGatewayWindow::Init() {
    VxWindow::Init();
    m_posRoom = FindChild("pos_room");
    if (engine::GameObject* room = m_posRoom.get()) room->SetActive(true);
    m_grid = FindChild(FindChild("pos_dungeon"), "grid_dungeon");
    m_cells.clear();
    engine::GameObject* grid = m_grid.get();
    if (!grid) return true;
    VxUtil::DestroyChildren(grid);
    const VxDataManager* data = VxDataManager::IfExists();
    if (data) {
        for (const auto& [step, row] : data->DungeonTables().m_dungeonGatewayTable) {
            engine::GameObject* obj = VxDungeonLobby::AddCell(grid, VxCellGatewayInfo::TEMPLATE);
            VxCellGatewayInfo* cell = obj ? VxUtil::GetOrAddComponent<VxCellGatewayInfo>(obj) : nullptr;
            if (!cell) break;
            obj->SetName(std::to_string(step));
            cell->Init();
            cell->SetData(row.get());
            m_cells.emplace_back(cell);
        }
    }
    VxDungeonLobby::Reposition(grid);
    return true;
}

void VxGatewayWindow::UpdateWindow() {
    for (const auto& cell : m_cells)
        if (VxCellGatewayInfo* c = cell.get()) c->UpdateInfo();
}

void VxGatewayWindow::SetVisibleRoom(bool visible) {
    if (engine::GameObject* room = m_posRoom.get()) room->SetActive(visible);
}
