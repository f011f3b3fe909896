/*
 * Shows a pickaxe item's icon and tier colour, with a count that is read separately. Init stores
 * the code but writes no number, so UpdateCount has to follow it, and has to be called again
 * whenever the owned amount changes.
 */
#include "ui/cells/cell_pickaxe.h"

#include "core/util/number_format.h"
#include "data/tables/item_tables.h"
#include "ui/cells/cell_look.h"
#include "ui/framework/row_widgets.h"

void VxCellPickaxe::Init(std::int32_t code) {
    engine::GameObject* self = &gameObject();
    m_code = code;
    // These widgets are switched off by name, which leaves the count as the one label Init turns
    // on.
    for (const char* name :
         {"lab_level", "lab_enchant", "lab_info", "spr_lock", "spr_new", "spr_equiped", "spr_set"})
        VxRowWidgets::SetActive(self, name, false);
    VxRowWidgets::SetActive(self, "lab_count", true);
    if (const VxItemData* row = VxCellLook::RowByCode(code, "VxCellPickaxe")) {
        VxCellLook::SetColor(self, "spr_class", VxItemData::GetTierColor(row->Tier));
        VxCellLook::SetIconTexture(self, "tex_icon", *row);
    }
}

void VxCellPickaxe::UpdateCount() {
    engine::GameObject* self = &gameObject();
    const double owned = VxCellLook::OwnedAmount(m_code);
    VxRowWidgets::SetText(self, "lab_count", VxNumberFormat::ToUnitText(owned));
    VxCellLook::SetColor(self, "lab_count",
                         owned > 0 ? engine::Color(1, 1, 1, 1) : engine::Color(1, 0, 0, 1));
}
