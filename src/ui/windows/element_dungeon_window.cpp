/*
 * Lobby that lists the element dungeons with the player's record in each. The cells are not
 * cloned: Init collects the ones already placed under the grid, and their order decides which
 * element each stands for. UpdateWindow then refreshes the ticket count and gives each cell its
 * record from the current character. Init must therefore run before UpdateWindow, which has no
 * cells to fill otherwise.
 */
#include "ui/windows/element_dungeon_window.h"

#include "core/util/string_format.h"
#include "core/util/util.h"
#include "model/character_info.h"
#include "ui/framework/gui.h"
#include "ui/windows/dungeon_lobby.h"
#include "ui/windows/window_clicks.h"

bool VxElementDungeonWindow::Init() {
    VxWindow::Init();
    m_posRoom = FindChild("pos_room");
    m_posDungeon = FindChild("pos_dungeon");
    if (engine::GameObject* room = m_posRoom.get()) room->SetActive(true);
    m_texKeyIcon = FindChildComponent<engine::ui::Sprite>("tex_key_icon_free");
    m_labKey = FindChildComponent<engine::ui::Label>("lab_arcade_key_free");
    if (engine::ui::Sprite* icon = m_texKeyIcon.get()) icon->spriteName = VxDungeonLobby::IconOf(TICKET);
    m_grid = FindChild(m_posDungeon.get(), "grid_dungeon");
    m_cells.clear();
    if (engine::GameObject* grid = m_grid.get()) {
        for (std::size_t i = 0; i < grid->transform().childCount(); ++i) {
            engine::GameObject& child = grid->transform().GetChild(i)->gameObject();
            auto* cell = child.GetComponent<VxCellElementDungeonInfo>();
            // A child without the component is not counted, so it does not shift the elements of
            // the cells after it.
            if (!cell) continue;
            cell->Init();
            m_cells.emplace_back(cell);
        }
    }
    VxBindClick(this, TryFindChild("btn_help"), &VxElementDungeonWindow::OnClickHelp);
    return true;
}

void VxElementDungeonWindow::UpdateWindow() {
    UpdateTicket();
    const VxCharacterInfo* character = VxDungeonLobby::Character();
    for (std::size_t k = 0; k < m_cells.size(); ++k) {
        VxCellElementDungeonInfo* cell = m_cells[k].get();
        // A cell that is gone is skipped but keeps its position, so the rest still match their
        // elements.
        if (!cell) continue;
        // Element values start at 1 here: the first cell stands for 1, the third for 3.
        const auto element = static_cast<VxElementType>(static_cast<int>(k) + 1);
        const auto record =
            character ? character->m_dungeonInfo.GetElementInfo(static_cast<std::int32_t>(element)) : nullptr;
        // A record with floor 0 still counts as a record and passes false; only a missing one
        // passes true.
        if (record)
            cell->SetInfo(element, record->m_value, false);
        else
            cell->SetInfo(element, 0, true);
    }
}

void VxElementDungeonWindow::UpdateTicket() {
    if (engine::ui::Label* label = m_labKey.get())
        label->text = VxStringFormat::Format("{0:n0}", VxDungeonLobby::Goods(TICKET));
}

void VxElementDungeonWindow::SetVisibleRoom(bool visible) {
    if (engine::GameObject* room = m_posRoom.get()) room->SetActive(visible);
}

void VxElementDungeonWindow::OnClickHelp() {
    if (VxGui* gui = VxGui::Instance()) gui->CreateElementInfoWindow();
}
