/*
 * Fills a material cell from one cost entry in a single call, joining the item's table row with
 * the amount the player owns. Nothing is stored, so SetData has to be called again when the owned
 * amount changes.
 */
#include "ui/cells/cell_craft_material_new.h"

#include <cstdint>

#include "core/util/string_format.h"
#include "core/util/util.h"
#include "data/lang/lang_mgr.h"
#include "data/reader/entries.h"
#include "data/tables/item_tables.h"
#include "engine/ui/sprite.h"
#include "ui/cells/cell_look.h"
#include "ui/framework/row_widgets.h"

void VxCellCraftMaterialNew::SetData(const VxMaterialCost& cost) {
    const VxItemData* row = VxCellLook::RowByName(cost.itemName, "VxCellCraftMaterialNew");
    engine::GameObject* self = &gameObject();
    if (!row) {
        // Emptied rather than left alone, so a reused cell does not show the previous material's
        // name and counts.
        for (const char* name : {"lab_item_name", "lab_need_count", "lab_have_count"})
            VxRowWidgets::SetText(self, name, "");
        if (auto* icon = VxUtil::FindChildComponent<engine::ui::Texture>(self, "tex_icon"))
            icon->mainTexture.reset();
        return;
    }
    const engine::Color tierColor = VxItemData::GetTierColor(row->Tier);
    VxCellLook::SetColor(self, "spr_class", tierColor);
    VxCellLook::SetIconTexture(self, "tex_icon", *row);
    VxRowWidgets::SetText(self, "lab_item_name", row->Name);
    VxCellLook::SetColor(self, "lab_item_name", tierColor);
    // The n0 format groups thousands, so 12000 reads 12,000.
    VxRowWidgets::SetText(self, "lab_need_count", VxStringFormat::Format("{0:n0}", cost.amount));
    const double owned = VxCellLook::OwnedAmount(row->Code);
    VxLangMgr* lang = VxLangMgr::Instance();
    VxRowWidgets::SetText(self, "lab_have_count",
                          VxStringFormat::Format(lang ? lang->GetText(HAVE_TEXT) : std::string(),
                                                 static_cast<std::int64_t>(owned)));
    VxCellLook::SetColor(self, "lab_have_count",
                         VxCellLook::HaveNeedColor(owned, static_cast<double>(cost.amount)));
}
