/*
 * Keeps two bubbles and shows one at a time: SetInfo hides the other side, then activates, places
 * and fills the chosen one.
 */
#include "ui/windows/popup_info_window.h"

#include "engine/transform.h"

bool VxPopupInfoWindow::Init() {
    VxWindow::Init();
    m_left = FindChildComponent<VxPopupModifyByText>("spr_popup_l");
    m_right = FindChildComponent<VxPopupModifyByText>("spr_popup_r");
    return true;
}

void VxPopupInfoWindow::SetInfo(engine::Vector3 position, const std::string& name,
                                const std::string& description, bool right) {
    VxPopupModifyByText* shown = right ? m_right.get() : m_left.get();
    VxPopupModifyByText* hidden = right ? m_left.get() : m_right.get();
    // Done before the check on the chosen bubble, so an old text on the other side disappears even
    // if that one is missing.
    if (hidden) hidden->gameObject().SetActive(false);
    if (!shown) return;
    shown->gameObject().SetActive(true);
    shown->transform().SetPosition(position);
    shown->SetText(name, description);
}
