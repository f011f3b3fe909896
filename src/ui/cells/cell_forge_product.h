#pragma once
// VxCellForgeProduct: one product of the forge shop ("gui/cell_forge_product"): the item in its tier
// colour with its grade and icon, the purchases made against the limit, and its price in a goods item,
// red while the player holds less. A click tells a player who is short; the cell requests nothing.
#include <cstdint>
#include <string_view>

#include "engine/object.h"

class VxItemData;
class VxShopForgeData;

class VxCellForgeProduct : public engine::MonoBehaviour {
    ENGINE_COMPONENT(VxCellForgeProduct, engine::MonoBehaviour)

public:
    static constexpr std::string_view TEMPLATE = "gui/cell_forge_product";
    static constexpr int TEXT_CAPTION = 6;

    bool Init();
    void SetData(const VxShopForgeData& row, std::int32_t bought, const VxItemData& priceItem);
    void OnClick();

private:
    double Held() const;

    const VxShopForgeData* m_forgeData = nullptr;
    const VxItemData* m_priceItem = nullptr;
};
