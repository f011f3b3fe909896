/*
 * Shows a material as a normal icon when the character owns it and as a silhouette when not, with
 * an optional have/need label. Init hides the optional parts; SetItem stores the row and draws it,
 * and SetRequireCount works from that stored row, so it does nothing before a row is set.
 */
#include "ui/cells/cell_material_item.h"

#include "core/util/string_format.h"
#include "core/util/whole_number.h"
#include "data/tables/item_tables.h"
#include "ui/cells/cell_look.h"
#include "ui/framework/row_widgets.h"

bool VxCellMaterialItem::Init() {
    engine::GameObject* self = &gameObject();
    for (const char* name : {"lab_level", "lab_info", "spr_lock", "spr_new", "spr_equiped", "lab_have_count"})
        VxRowWidgets::SetActive(self, name, false);
    // Puts the material on up front; SetSilhouette would otherwise load it on first use.
    VxCellLook::SetIconMaterial(self, "tex_icon");
    return true;
}

void VxCellMaterialItem::SetItem(const VxItemData* row, bool showRequire, std::int64_t required) {
    if (!row) return;
    engine::GameObject* self = &gameObject();
    m_itemData = row;
    VxCellLook::SetColor(self, "spr_class", VxItemData::GetTierColor(row->Tier));
    VxCellLook::SetIconTexture(self, "tex_icon", *row);
    // Ownership goes by the entry and the number by its amount, so an entry with amount 0 still
    // shows "0" and no silhouette.
    const bool owned = VxCellLook::IsOwned(row->Code);
    VxCellLook::SetSilhouette(self, "tex_icon", !owned);
    VxRowWidgets::SetActive(self, "lab_count", owned);
    if (owned)
        VxRowWidgets::SetText(self, "lab_count",
                              std::to_string(VxWholeNumber(VxCellLook::FirstOwnedAmount(row->Code))));
    if (showRequire) SetRequireCount(required);
}

void VxCellMaterialItem::SetVisibleCount(bool show) {
    VxRowWidgets::SetActive(&gameObject(), "lab_count", show);
}

void VxCellMaterialItem::SetRequireCount(std::int64_t required) {
    engine::GameObject* self = &gameObject();
    if (!m_itemData || !VxRowWidgets::Find(self, "lab_have_count")) return;
    const auto owned = VxWholeNumber(VxCellLook::FirstOwnedAmount(m_itemData->Code));
    VxRowWidgets::SetActive(self, "lab_have_count", true);
    VxRowWidgets::SetText(self, "lab_have_count", VxStringFormat::Format("{0:n0} / {1:n0}", owned, required));
    // Exactly enough counts as enough: 5 / 5 is white, 4 / 5 is red.
    VxCellLook::SetColor(self, "lab_have_count",
                         owned >= required ? engine::Color(1, 1, 1, 1) : engine::Color(1, 0, 0, 1));
}
