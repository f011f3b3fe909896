/*
 * Redraws one rune slot from the character's items and goods. The key from SetRuneItemName has to
 * be set before UpdateRuneSlot, which reads the current state on each call. A tap hands the same
 * key to the rune window.
 */
#include "ui/cells/cell_rune_slot.h"

#include "core/util/string_format.h"
#include "data/reader/data_manager.h"
#include "data/tables/item_tables.h"
#include "model/character_info.h"
#include "model/item_info.h"
#include "model/my.h"
#include "ui/cells/cell_look.h"
#include "ui/framework/gui.h"
#include "ui/framework/row_widgets.h"
#include "ui/windows/rune_window.h"
#include "ui/windows/window_clicks.h"
#include "ui/windows/window_texts.h"

void VxCellRuneSlot::Init() {
    VxRowWidgets::SetActive(&gameObject(), "spr_new", false);
    VxRowWidgets::SetActive(&gameObject(), "spr_lock", false);
    VxBindClick(this, &gameObject(), &VxCellRuneSlot::OnClick);
}

void VxCellRuneSlot::UpdateRuneSlot() {
    engine::GameObject* self = &gameObject();
    // The slot is blanked first, so a rune taken off, or missing data, leaves no earlier icon or
    // level behind.
    VxRowWidgets::SetActive(self, "tex_icon", false);
    VxRowWidgets::SetText(self, "lab_level", "");
    const VxDataManager* dm = VxDataManager::IfExists();
    VxMy* my = VxMy::IfExists();
    const VxCharacterInfo* character = my ? my->CharacterInfo() : nullptr;
    const VxItemData* row = dm ? dm->GetItemDataByString(m_runeKey) : nullptr;
    bool worn = false;
    if (character && row)
        for (const auto& rune : character->GetItemsByKind(VxItemKind::RUNE)) {
            // The item must match the key's row and carry the worn flag; the first such rune
            // decides the slot.
            if (rune->m_code != row->Code || !rune->m_runeFlag) continue;
            worn = true;
            VxRowWidgets::SetActive(self, "tex_icon", true);
            VxCellLook::SetIconTexture(self, "tex_icon", *row);
            // Level 0 keeps the label blank, while level 3 shows "Lv. 3".
            if (rune->m_growthLevel > 0)
                VxRowWidgets::SetText(self, "lab_level",
                                      VxStringFormat::Format("Lv. {0}", rune->m_growthLevel));
            break;
        }
    // The unidentified item is counted under a goods name built from a text and the rune key;
    // without a character the amount is 0.
    const double unidentified =
        character ? character->GetGoodsAmount(VxWindowText(VxRuneWindow::TEXT_UNIDENTIFIED_NAME, m_runeKey))
                  : 0.0;
    // Written on each update, so the mark also goes away once a rune is worn or the last
    // unidentified item is gone.
    VxRowWidgets::SetActive(self, "spr_new", !worn && unidentified > 0);
}

void VxCellRuneSlot::OnClick() {
    VxGui* gui = VxGui::IfExists();
    if (!gui) return;
    gui->CreateRuneWindow();
    if (VxRuneWindow* window = gui->RuneWindow()) window->SetRuneItemName(m_runeKey);
}
