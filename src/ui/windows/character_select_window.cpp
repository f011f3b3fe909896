/*
 * Shows one hunter and asks the server to select it when play is clicked. Init finds the widgets
 * and binds the button, so it comes before the setters; SetCharacterInfo stores the hunter that
 * OnClickPlay later sends by its id.
 */
#include "ui/windows/character_select_window.h"

#include "core/util/string_format.h"
#include "engine/ui/label.h"
#include "model/character_info.h"
#include "net/client/net.h"
#include "ui/windows/create_window.h"
#include "ui/windows/window_clicks.h"

bool VxCharacterSelectWindow::Init() {
    m_dragRotation = VxDragRotation::On(FindChild("character_rotation"));
    m_labNick = FindChildComponent<engine::ui::Label>("lab_nick");
    m_labLevelInfo = FindChildComponent<engine::ui::Label>("lab_level_info");
    VxBindClick(this, FindChild("btn_play"), &VxCharacterSelectWindow::OnClickPlay);
    return true;
}

void VxCharacterSelectWindow::SetCharacterInfo(std::shared_ptr<VxCharacterInfo> info) {
    // A null hunter is ignored, so the one set before stays both shown and selectable.
    if (!info) return;
    if (engine::ui::Label* nick = m_labNick.get()) nick->text = info->m_nickname;
    if (engine::ui::Label* level = m_labLevelInfo.get())
        level->text = VxStringFormat::Format(LEVEL_FORMAT, info->GetLevel());
    // Moved last, because the labels above still read from info.
    m_characterInfo = std::move(info);
}

void VxCharacterSelectWindow::SetDragTarget(engine::GameObject* target) {
    if (VxDragRotation* drag = m_dragRotation.get()) drag->m_goTarget = target;
}

void VxCharacterSelectWindow::OnClickPlay() {
    if (!m_characterInfo) return;
    if (VxNet* net = VxNet::Instance()) net->REQ_SELECT_CHARACTER(m_characterInfo->m_characterId);
}
