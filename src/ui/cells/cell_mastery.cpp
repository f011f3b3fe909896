/*
 * Formats its numbers into a texture path and a label, so index 3 gives "texture/mastery/3" and
 * level 5 gives "Lv.5".
 */
#include "ui/cells/cell_mastery.h"

#include <string>

#include "ui/cells/cell_passive.h"
#include "ui/framework/row_widgets.h"
#include "ui/windows/window_texts.h"

void VxCellMastery::SetMasteryIndex(int index) {
    VxSetChildTexture(&gameObject(), "tex_icon", VxFormatOrAsIs(std::string(ICON_FORMAT), index));
}

void VxCellMastery::SetLevel(int level) {
    VxRowWidgets::SetText(&gameObject(), "lab_level", VxFormatOrAsIs("Lv.{0}", level));
}
