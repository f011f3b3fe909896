#pragma once
// VxElementDungeonWindow: the element dungeon lobby ("root_element_dungeon", a base window): the ticket
// count and one line per element (fire to dark, the cells placed in the template in that order) with
// its highest cleared floor and its lock. A run hides the room part; its end shows it again.
//
// Decisions:
// - The lines are the template's children of "grid_dungeon" that carry a line cell, in child order;
//   a child without one is skipped, so a sixth decoration never shifts the elements.
#include <string_view>
#include <vector>

#include "engine/object.h"
#include "engine/ref.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "ui/framework/window.h"
#include "ui/windows/cell_element_dungeon_info.h"

class VxElementDungeonWindow : public VxWindow {
    ENGINE_COMPONENT(VxElementDungeonWindow, VxWindow)

public:
    static constexpr std::string_view TICKET = "속성 던전 티켓";

    bool Init() override;
    // The ticket count, then each line from the character's record of its element (floor 0 without one).
    void UpdateWindow() override;
    virtual void UpdateTicket();
    void PlayGame() { SetVisibleRoom(false); }
    void EndGame() { SetVisibleRoom(true); }

    const std::vector<engine::Ref<VxCellElementDungeonInfo>>& Cells() const { return m_cells; }

private:
    void SetVisibleRoom(bool visible);
    void OnClickHelp();

    engine::Ref<engine::GameObject> m_posRoom;
    engine::Ref<engine::GameObject> m_posDungeon;
    engine::Ref<engine::ui::Sprite> m_texKeyIcon;
    engine::Ref<engine::ui::Label> m_labKey;
    engine::Ref<engine::GameObject> m_grid;
    std::vector<engine::Ref<VxCellElementDungeonInfo>> m_cells;
};
