/*
 * Turns an element into a sprite name and a text number, both computed from its enum value.
 */
#include "ui/windows/cell_element_mark.h"

#include <string>

#include "ui/windows/window_texts.h"

void VxCellElementMark::SetElement(VxElementType element) {
    // The enum has to run from 1 to 5 in order: value 3 gives "icon_dungeon_3" and text 51.
    const int value = static_cast<int>(element);
    if (value < static_cast<int>(VxElementType::FIRE) || value > static_cast<int>(VxElementType::DARK))
        return;
    if (engine::ui::Sprite* sprite = m_sprElementMark.get())
        sprite->spriteName = "icon_dungeon_" + std::to_string(value);
    // Texts 49 (fire) to 53 (dark).
    if (engine::ui::Label* label = m_labElementName.get()) label->text = VxWindowText(48 + value);
}
