/*
 * Draws a forge product with its price and warns on a click when the player cannot pay. SetData
 * keeps pointers to the product row and the price item; Held and OnClick work from them, so both
 * must outlive their use by the cell. The price colour is fixed when drawn, but a click counts the
 * holdings again.
 */
#include "ui/cells/cell_forge_product.h"

#include "core/util/string_format.h"
#include "data/reader/data_manager.h"
#include "data/tables/forge_tables.h"
#include "data/tables/item_tables.h"
#include "model/character_info.h"
#include "model/my.h"
#include "ui/cells/cell_look.h"
#include "ui/framework/gui.h"
#include "ui/framework/row_widgets.h"
#include "ui/windows/window_texts.h"

bool VxCellForgeProduct::Init() {
    // The handler holds a Ref instead of the bare pointer, so a click that arrives after the cell
    // is gone finds null and does nothing.
    engine::Ref<VxCellForgeProduct> self(this);
    VxCellLook::SetClick(&gameObject(), [self] {
        if (VxCellForgeProduct* cell = self.get()) cell->OnClick();
    });
    return true;
}

// Gives 0 without a character or a price item, so any price above 0 then counts as too high.
double VxCellForgeProduct::Held() const {
    VxMy* my = VxMy::Instance();
    const VxCharacterInfo* character = my ? my->CharacterInfo() : nullptr;
    return character && m_priceItem ? character->GetAmountByCode(m_priceItem->Code) : 0.0;
}

void VxCellForgeProduct::SetData(const VxShopForgeData& row, std::int32_t bought,
                                 const VxItemData& priceItem) {
    engine::GameObject* self = &gameObject();
    m_forgeData = &row;
    // Must be set before the price text below, because Held reads it.
    m_priceItem = &priceItem;
    VxDataManager* data = VxDataManager::Instance();
    const VxItemData* item = data ? data->GetItemDataByString(row.m_itemName) : nullptr;
    // The name from the product row is written first and so appears even when the item has no
    // table row; in that case colour, icon and grade keep their last look.
    VxRowWidgets::SetText(self, "lab_item_name", row.m_itemName);
    if (item) {
        const engine::Color color = VxItemData::GetTierColor(item->Tier);
        VxCellLook::SetColor(self, "lab_item_name", color);
        VxCellLook::SetColor(self, "spr_class", color);
        VxCellLook::SetIconTexture(self, "tex_icon", *item);
        VxRowWidgets::SetText(
            self, "lab_grade",
            item->Grade < 1 ? std::string() : VxWindowText(VxCellLook::GRADE_TEXT, item->Grade));
    }
    VxRowWidgets::SetText(self, "lab_buy_count", VxStringFormat::Format("{0} / {1}", bought, row.m_buyLimit));
    VxCellLook::SetIconTexture(self, "tex_price_icon", priceItem);
    VxRowWidgets::SetText(self, "lab_price_count",
                          VxStringFormat::Format(Held() < row.m_costAmount ? "[ff0000]x {0:n0}" : "x {0:n0}",
                                                 row.m_costAmount));
}

void VxCellForgeProduct::OnClick() {
    // Holding exactly the cost is enough: at a cost of 100, 99 held opens the box and 100 does
    // not. Before SetData a click does nothing.
    if (!m_forgeData || !m_priceItem || Held() >= m_forgeData->m_costAmount) return;
    if (VxGui* gui = VxGui::Instance())
        gui->ShowMessageBox(
            VxMessageBoxType::OK, VxWindowText(TEXT_CAPTION),
            VxStringFormat::Format("[FF6034]{0}\n[FFFFFF]재화가 부족합니다.", m_priceItem->Name));
}
