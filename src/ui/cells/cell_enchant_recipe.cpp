/*
 * Draws one required material and compares the amount owned with the amount needed. SetData does
 * all the work in a single pass and keeps no state, so it has to be called again after the owned
 * amount changes.
 */
#include "ui/cells/cell_enchant_recipe.h"

#include "core/util/number_format.h"
#include "core/util/string_format.h"
#include "data/lang/lang_mgr.h"
#include "data/reader/data_manager.h"
#include "data/tables/item_tables.h"
#include "data/tables/slot_tables.h"
#include "ui/cells/cell_look.h"
#include "ui/framework/row_widgets.h"

void VxCellEnchantRecipe::SetData(const VxItemData* row, std::int64_t required) {
    engine::GameObject* self = &gameObject();
    VxRowWidgets::SetActive(self, "lab_count", row != nullptr);
    if (!row) return;
    VxCellLook::SetTierSprites(self, *row, "spr_tier", "spr_tier_text", "tex_icon");
    // A grade below 1 clears the text, so a reused cell does not keep the grade of its last
    // material.
    VxRowWidgets::SetText(self, "lab_grade", row->Grade >= 1 ? VxCellLook::GradeText(*row) : std::string());
    VxDataManager* data = VxDataManager::Instance();
    const VxItemCollectionData* collection = data ? data->GetItemCollectionData(row->Name) : nullptr;
    VxLangMgr* lang = VxLangMgr::Instance();
    // A collection entry found under the row's name supplies the shown name; otherwise the
    // language text for the item code does, and without a language manager the name is empty.
    VxRowWidgets::SetText(
        self, "lab_name",
        collection ? collection->Name : (lang ? lang->GetItemText(row->Code) : std::string()));
    const double owned = VxCellLook::OwnedAmount(row->Code);
    const auto need = static_cast<double>(required);
    // The colour is chosen from the raw amounts, not from their unit texts, and an amount equal to
    // the need counts as enough.
    VxRowWidgets::SetText(
        self, "lab_count",
        VxStringFormat::Format(owned >= need ? "[00ff00]{0} [ffffff]/ {1}" : "[ff0000]{0} [ffffff]/ {1}",
                               VxNumberFormat::ToUnitText(owned), VxNumberFormat::ToUnitText(need)));
}
