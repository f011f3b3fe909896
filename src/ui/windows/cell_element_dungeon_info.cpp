/*
 * Shows an element's cleared floor and its lock, and opens the card of the floor after it. SetInfo
 * stores the element and the step, and OnClick builds its own lookup from these two, not from the
 * stored row. Init comes first, as it finds the label and the lock and binds the click.
 */
#include "ui/windows/cell_element_dungeon_info.h"

#include <string>

#include "core/util/util.h"
#include "data/reader/data_manager.h"
#include "model/character_info.h"
#include "ui/framework/gui.h"
#include "ui/windows/dungeon_lobby.h"
#include "ui/windows/element_dungeon_info_window.h"
#include "ui/windows/window_clicks.h"

void VxCellElementDungeonInfo::Init() {
    m_labFloor = VxUtil::FindChildComponent<engine::ui::Label>(&gameObject(), "lab_floor");
    m_sprLock = VxUtil::FindChild(&gameObject(), "spr_lock", true);
    VxBindClick(this, VxUtil::FindChild(&gameObject(), "dungeon_btn", true),
                &VxCellElementDungeonInfo::OnClick);
}

void VxCellElementDungeonInfo::SetInfo(VxElementType element, int step, bool) {
    m_element = element;
    m_step = step;
    const VxDataManager* data = VxDataManager::IfExists();
    m_row = data ? data->GetDungeonElementData(element, step) : nullptr;
    if (engine::ui::Label* label = m_labFloor.get())
        label->text = step >= 1 ? std::to_string(step) : std::string();
    const VxCharacterInfo* character = VxDungeonLobby::Character();
    // Without a character the element counts as not opened and the lock is shown.
    const bool opened =
        character && character->m_dungeonInfo.IsElementOpened(static_cast<std::int32_t>(element));
    if (engine::GameObject* lock = m_sprLock.get()) lock->SetActive(!opened);
}

void VxCellElementDungeonInfo::OnClick() {
    const VxDataManager* data = VxDataManager::IfExists();
    // Step 3 looks up floor 4, and step 0 looks up floor 1. When the lookup gives no row, the card
    // still opens and is given null.
    const VxDungeonElementData* next = data ? data->GetDungeonElementData(m_element, m_step + 1) : nullptr;
    VxGui* gui = VxGui::Instance();
    if (!gui) return;
    gui->CreateElementDungeonInfoWindow();
    if (VxElementDungeonInfoWindow* card = gui->ElementDungeonInfoWindow()) card->SetData(next);
}
