#pragma once
// VxCellEnchantMaterial: one material of the item enchant window: the owned amount over the cost,
// green when enough and red when short, on the material's tier colour and icon.
#include <memory>
#include <string_view>

#include "engine/object.h"

class VxItemInfo;
struct VxMaterialCost;

class VxCellEnchantMaterial : public engine::MonoBehaviour {
    ENGINE_COMPONENT(VxCellEnchantMaterial, engine::MonoBehaviour)

public:
    static constexpr std::string_view TEMPLATE = "gui/cell_enchant_material";

    // Hides the enchant, level and info labels and the marks; shows the count.
    bool Init();
    // The owned item is not used. A material without an ITEM row hides the count (logged).
    void SetData(const std::shared_ptr<VxItemInfo>& item, const VxMaterialCost& cost);
};
