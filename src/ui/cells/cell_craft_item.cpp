/*
 * Shows a craft recipe and sends the request to craft it. Init binds the button once;
 * SetItemRecipe then stores the recipe, rebuilds the material cells and enables or disables the
 * button from the owned amounts it reads on the way. Those amounts are not watched, so after the
 * inventory changes SetItemRecipe must be called again to refresh both the counts and the button.
 */
#include "ui/cells/cell_craft_item.h"

#include <string>

#include "core/base/resource_manager.h"
#include "core/util/string_format.h"
#include "core/util/util.h"
#include "core/util/whole_number.h"
#include "data/tables/item_tables.h"
#include "data/tables/recipe_tables.h"
#include "engine/ui/layout.h"
#include "net/client/net.h"
#include "ui/cells/cell_look.h"
#include "ui/framework/button.h"
#include "ui/framework/row_widgets.h"

void VxCellCraftItem::Init() {
    engine::GameObject* self = &gameObject();
    engine::Ref<VxCellCraftItem> cell(this);
    // The handler keeps a Ref rather than a bare this and resolves it at each tap, so a tap after
    // the component is gone does nothing.
    VxCellLook::SetClick(VxRowWidgets::Find(self, "btn_craft"), [cell] {
        if (VxCellCraftItem* c = cell.get()) c->OnClickCraft();
    });
    VxCellLook::SetClick(VxRowWidgets::Find(self, "craft_item"), [] {});
}

void VxCellCraftItem::SetItemRecipe(const VxItemRecipeData* recipe, const VxItemData* result) {
    if (!recipe || !result) return;
    engine::GameObject* self = &gameObject();
    m_recipe = recipe;
    m_result = result;
    const engine::Color tierColor = VxItemData::GetTierColor(result->Tier);
    VxRowWidgets::SetText(self, "lab_name", VxStringFormat::Format("<{0}>", result->Name));
    VxCellLook::SetColor(self, "lab_name", tierColor);
    // Set on each call, because the cell may have shown another recipe before: a floor of 30 shows
    // the line, a floor of 0 hides it.
    VxRowWidgets::SetActive(self, "lab_require", recipe->Number3 >= 1);
    if (recipe->Number3 >= 1)
        VxRowWidgets::SetText(self, "lab_require",
                              VxStringFormat::Format("제작 조건 : 증명의 탑 {0}층", recipe->Number3));
    engine::GameObject* craftItem = VxRowWidgets::Find(self, "craft_item");
    VxCellLook::SetColor(craftItem, "spr_class", tierColor);
    VxCellLook::SetIconTexture(craftItem, "tex_icon", *result);

    engine::GameObject* grid = VxRowWidgets::Find(self, "grid_material");
    // Clears the cells of the previous recipe; without this a second call would add the new
    // materials behind the old ones.
    VxUtil::DestroyChildren(grid);
    // Starts true and can only fall to false, so a recipe with no material to count leaves the
    // button enabled.
    bool enough = true;
    for (const auto& cost : recipe->Materials) {
        if (cost.amount <= 0 || !grid) continue;
        const VxItemData* row = VxCellLook::RowByName(cost.itemName, "VxCellCraftItem");
        if (!row) continue;
        engine::GameObject* material = VxResourceManager::Instance()->GetClone(MATERIAL_TEMPLATE);
        if (!material) continue;
        VxUtil::AttachChild(grid, material);
        material->SetName(std::to_string(row->Code));
        VxCellLook::SetClick(material, [] {});
        VxRowWidgets::SetActive(material, "lab_level", row->MaxEnchantLevel >= 1);
        if (row->MaxEnchantLevel >= 1)
            VxRowWidgets::SetText(material, "lab_level",
                                  VxStringFormat::Format("+{0}", row->MaxEnchantLevel));
        VxCellLook::SetColor(material, "spr_class", VxItemData::GetTierColor(row->Tier));
        VxCellLook::SetIconMaterial(material, "tex_icon");
        VxCellLook::SetIconTexture(material, "tex_icon", *row);
        const double owned = VxCellLook::OwnedAmount(row->Code);
        // The silhouette depends on IsOwned, while the count's colour and the button depend on the
        // amount, so a material held in part can pass the first test and fail the second.
        VxCellLook::SetSilhouette(material, "tex_icon", !VxCellLook::IsOwned(row->Code));
        VxRowWidgets::SetText(material, "lab_count",
                              VxStringFormat::Format("{0} / {1}", VxWholeNumber(owned), cost.amount));
        VxCellLook::SetColor(material, "lab_count",
                             VxCellLook::HaveNeedColor(owned, static_cast<double>(cost.amount)));
        // One short material is enough to disable crafting: owning 3 of 5 clears the flag, and a
        // later material with plenty does not set it again.
        if (owned < static_cast<double>(cost.amount)) enough = false;
    }
    // Laid out once, after the last cell is attached, so that the new cells are all placed.
    if (auto* g = grid ? grid->GetComponent<engine::ui::Grid>() : nullptr) g->Reposition();
    if (auto* button = VxUtil::FindChildComponent<VxButton>(self, "btn_craft"))
        button->SetEnableButton(enough);
}

// Reads the button's present state instead of counting materials again, so the answer is as recent
// as the last SetItemRecipe. Without a VxButton on the child it is false.
bool VxCellCraftItem::IsCraftEnabled() {
    auto* button = VxUtil::FindChildComponent<VxButton>(&gameObject(), "btn_craft");
    return button && button->isEnabled();
}

void VxCellCraftItem::OnClickCraft() {
    // Until SetItemRecipe has stored a recipe, a tap sends nothing.
    if (m_recipe) VxNet::Instance()->REQ_CRAFT_ITEM(static_cast<std::uint32_t>(m_recipe->Code));
}
