/*
 * Fills one mix page cell from an item row and the player's own item, which may be null.
 * SetItemData comes first, because the count methods read the item it keeps; without one they show
 * an owned amount of 0. Each count text pairs that amount with a change in bracketed colour codes,
 * and all of them are written to the same label, so the last call wins.
 */
#include "ui/cells/cell_mix_item.h"

#include "core/util/string_format.h"
#include "core/util/whole_number.h"
#include "data/reader/data_manager.h"
#include "data/tables/item_tables.h"
#include "data/tables/recipe_tables.h"
#include "model/item_info.h"
#include "ui/cells/cell_look.h"
#include "ui/framework/row_widgets.h"

namespace {
const VxItemRecipeData* RecipeUsing(const std::string& name) {
    VxDataManager* data = VxDataManager::Instance();
    return data ? data->GetItemRecipeDataByMaterial(name) : nullptr;
}
}  // namespace

void VxCellMixItem::SetItemData(const VxItemData* row, const std::shared_ptr<VxItemInfo>& item) {
    if (!row) return;
    engine::GameObject* self = &gameObject();
    m_item = item;
    m_recipe = RecipeUsing(row->Name);
    VxCellLook::SetTierSprites(self, *row, "spr_tier", "spr_tier_text", "tex_icon");
    VxCellLook::SetTierInfo(self, *row, "spr_tier_color", "lab_tier_name", "lab_grade");
    VxRowWidgets::SetText(self, "lab_level",
                          VxStringFormat::Format("Lv.{0}", item ? item->m_growthCount.GetValue() : 0));
    VxRowWidgets::SetStars(self, item ? item->m_growthLevel : 0);
}

std::int64_t VxCellMixItem::Confirmed() const {
    // A null item counts as 0, so the formatting callers need no check of their own.
    return m_item ? VxWholeNumber(m_item->GetConfirmedAmount()) : 0;
}

void VxCellMixItem::SetCount(std::string text) {
    VxRowWidgets::SetText(&gameObject(), "lab_count", std::move(text));
}

void VxCellMixItem::SetMixPrevEmpty() {
    SetCount("");
}

void VxCellMixItem::SetMixPrevCount(std::int64_t count) {
    if (!m_item) return SetCount("[87735E]0 [B43D31](-0)");
    const VxItemRecipeData* recipe = m_item->m_data ? RecipeUsing(m_item->m_data->Name) : nullptr;
    // The loss is the first material's amount times count: with 50 owned, an amount of 4 and a
    // count of 3, the label reads 50 and (-12). No recipe, or one without materials, gives a loss
    // of 0.
    const std::int64_t each = recipe && !recipe->Materials.empty() ? recipe->Materials.front().amount : 0;
    SetCount(VxStringFormat::Format("[87735E]{0} [B43D31](-{1})", Confirmed(), each * count));
}

void VxCellMixItem::SetMixNextCount(std::int64_t count) {
    // Here count is the gain itself and is not multiplied by a recipe amount.
    SetCount(VxStringFormat::Format("[87735E]{0} [30AA59](+{1})", Confirmed(), count));
}

void VxCellMixItem::SetExtractCurrentCount(std::int64_t count) {
    if (!m_item) return SetCount("0 [ff0000](-0)");
    SetCount(VxStringFormat::Format("{0} [ff0000](-{1})", Confirmed(), count));
}

void VxCellMixItem::SetExtractNextCount(std::int64_t count) {
    SetCount(VxStringFormat::Format("{0} [00ff00](+{1})", Confirmed(), count));
}
