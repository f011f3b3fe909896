/*
 * Shows one recipe material and compares the owned amount with a requirement. SetItem stores the
 * row and its base requirement, and SetMixCount later redraws only the count line from them, so it
 * does nothing before a row is set.
 */
#include "ui/cells/cell_recipe_item.h"

#include "core/util/string_format.h"
#include "core/util/whole_number.h"
#include "data/tables/item_tables.h"
#include "ui/cells/cell_look.h"
#include "ui/framework/row_widgets.h"

bool VxCellRecipeItem::Init() {
    VxCellLook::SetIconMaterial(&gameObject(), "tex_icon");
    return true;
}

void VxCellRecipeItem::ShowHave(std::int64_t required) {
    engine::GameObject* self = &gameObject();
    // Reads m_itemData without a test, so both callers make sure it is set first.
    const auto owned = VxWholeNumber(VxCellLook::FirstOwnedAmount(m_itemData->Code));
    VxRowWidgets::SetText(self, "lab_have_count", VxStringFormat::Format("{0:n0} / {1:n0}", owned, required));
    VxCellLook::SetColor(self, "lab_have_count",
                         owned >= required ? engine::Color(1, 1, 1, 1) : engine::Color(1, 0, 0, 1));
}

void VxCellRecipeItem::SetItem(const VxItemData* row, std::int64_t required) {
    if (!row) return;
    engine::GameObject* self = &gameObject();
    m_itemData = row;
    m_required = required;
    VxCellLook::SetColor(self, "spr_class", VxItemData::GetTierColor(row->Tier));
    VxCellLook::SetIconTexture(self, "tex_icon", *row);
    const bool owned = VxCellLook::IsOwned(row->Code);
    VxCellLook::SetSilhouette(self, "tex_icon", !owned);
    VxRowWidgets::SetText(self, "lab_itemName", owned ? row->Name : std::string());
    ShowHave(required);
}

void VxCellRecipeItem::SetMixCount(std::int64_t n) {
    // m_required stays the base amount, so calls do not compound: with 5 required, n = 3 shows a
    // need of 15 and a following n = 2 shows 10.
    if (m_itemData) ShowHave(m_required * n);
}
