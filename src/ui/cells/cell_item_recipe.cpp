/*
 * Draws one recipe material and remembers its row, which the tap handler bound by Init reads at
 * tap time, so later SetRequireInfo calls need no new binding.
 */
#include "ui/cells/cell_item_recipe.h"

#include "data/tables/item_tables.h"
#include "ui/cells/cell_look.h"
#include "ui/framework/row_widgets.h"

void VxCellItemRecipe::Init() {
    engine::Ref<VxCellItemRecipe> self(this);
    // The handler holds a Ref instead of the bare pointer and checks it, so a tap that finds no
    // cell does nothing.
    VxCellLook::SetClick(&gameObject(), [self] {
        if (VxCellItemRecipe* cell = self.get()) cell->OnClick();
    });
}

void VxCellItemRecipe::OnClick() {
    if (m_itemData && m_itemData->SubKind != VxItemSubKind::SKILL_BOOK) VxCellLook::OpenItemInfo(*m_itemData);
}

void VxCellItemRecipe::SetRequireInfo(const VxItemData* row, std::int64_t have, std::int64_t need) {
    engine::GameObject* self = &gameObject();
    m_itemData = row;
    if (!row) {
        VxRowWidgets::SetSprite(self, "spr_tier_bg", VxItemData::GetTierGradationSprite(0));
        VxRowWidgets::SetSprite(self, "tex_icon", "empty");
        VxRowWidgets::SetActive(self, "lab_count", false);
        return;
    }
    // Undoes the hiding done for a null row, since the same cell may be filled again.
    VxRowWidgets::SetActive(self, "lab_count", true);
    VxRowWidgets::SetText(self, "lab_count", VxCellLook::HaveNeedText(have, need));
    VxCellLook::SetTierSprites(self, *row, "spr_tier_bg", "", "tex_icon");
}
