/*
 * Draws one given item and opens its information on a tap. Both SetData overloads keep a pointer
 * to the item row, which must stay alive as long as the cell, and pass their differing entry types
 * to the shared Draw.
 */
#include "ui/cells/cell_product_item.h"

#include "core/util/string_format.h"
#include "data/tables/forge_tables.h"
#include "data/tables/item_tables.h"
#include "data/tables/shop_tables.h"
#include "ui/cells/cell_look.h"
#include "ui/framework/row_widgets.h"

void VxCellProductItem::Init() {
    engine::Ref<VxCellProductItem> self(this);
    VxCellLook::SetClick(&gameObject(), [self] {
        // The tap reads m_itemData when it happens, not when it is bound, so Init can run before
        // SetData and an unfilled cell ignores taps.
        if (VxCellProductItem* cell = self.get(); cell && cell->m_itemData)
            VxCellLook::OpenItemInfo(*cell->m_itemData);
    });
}

void VxCellProductItem::SetData(const VxShopPrice& entry, const VxItemData& item,
                                const std::string& iconOverride, double amount, bool first) {
    m_itemData = &item;
    Draw(entry.m_itemName, iconOverride.empty() ? item.IconName : iconOverride, amount, first);
}

void VxCellProductItem::SetData(const VxRotationGoods& entry, const VxItemData& item, double amount,
                                bool first) {
    m_itemData = &item;
    Draw(entry.m_itemName, item.IconName, amount, first);
}

void VxCellProductItem::Draw(const std::string& name, const std::string& icon, double amount, bool first) {
    engine::GameObject* self = &gameObject();
    VxRowWidgets::SetSprite(self, "tex_icon", icon);
    // The count has digit groups and no decimals: 1500 becomes "x 1,500".
    VxRowWidgets::SetText(self, "lab_count", VxStringFormat::Format("x {0:n0}", amount));
    VxRowWidgets::SetText(self, "lab_name", name);
    VxRowWidgets::SetActive(self, "lab_first", first);
}
