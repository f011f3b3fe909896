/*
 * Copies the prepared texts, colour and icon of a craft row onto the cell's named child widgets.
 * The one thing decided here is whether the requirement line shows.
 */
#include "ui/cells/craft_item_cell.h"

#include "data/tables/recipe_tables.h"
#include "engine/ui/sprite.h"
#include "ui/cells/cell_look.h"
#include "ui/framework/row_widgets.h"

void VxCraftItemCell::UpdateData(engine::ui::RowData& data) {
    auto* row = dynamic_cast<VxCraftItemCellData*>(&data);
    // A row of another kind leaves both m_row and the widgets as they were.
    if (!row) return;
    m_row = row;
    engine::GameObject* self = &gameObject();
    VxRowWidgets::SetText(self, "lab_craft_item_name", row->nameText);
    VxCellLook::SetColor(self, "lab_craft_item_name", row->nameColor);
    // Number3 of 0, or a row without a recipe, hides the line and leaves its text unset; 1 or more
    // shows it.
    const bool floor = row->recipe && row->recipe->Number3 >= 1;
    VxRowWidgets::SetActive(self, "lab_require", floor);
    if (floor) VxRowWidgets::SetText(self, "lab_require", row->requireText);
    VxCellLook::SetColor(self, "spr_craft_tier", row->nameColor);
    engine::GameObject* icon = VxRowWidgets::Find(self, "tex_craft_icon");
    if (auto* texture = icon ? icon->GetComponent<engine::ui::Texture>() : nullptr)
        texture->mainTexture = row->icon;
    VxRowWidgets::SetText(self, "lab_grade", row->gradeText);
    VxRowWidgets::SetText(self, "lab_stat_name", row->statNameText);
    VxRowWidgets::SetText(self, "lab_stat", row->statText);
    VxRowWidgets::SetText(self, "lab_option", row->optionText);
}
