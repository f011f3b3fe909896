#pragma once
// VxCellProductItem: one item a shop product gives ("gui/cell_product_item_single"): icon, "x" count,
// the entry's item name and the first-purchase mark. A tap opens the item information window.
#include <string>
#include <string_view>

#include "engine/object.h"

class VxItemData;
class VxShopPrice;
class VxRotationGoods;

class VxCellProductItem : public engine::MonoBehaviour {
    ENGINE_COMPONENT(VxCellProductItem, engine::MonoBehaviour)

public:
    static constexpr std::string_view TEMPLATE = "gui/cell_product_item_single";

    void Init();
    // The icon override when not empty, else the item's own icon.
    void SetData(const VxShopPrice& entry, const VxItemData& item, const std::string& iconOverride,
                 double amount, bool first);
    void SetData(const VxRotationGoods& entry, const VxItemData& item, double amount, bool first);

    const VxItemData* ItemData() const { return m_itemData; }

private:
    void Draw(const std::string& name, const std::string& icon, double amount, bool first);

    const VxItemData* m_itemData = nullptr;
};
