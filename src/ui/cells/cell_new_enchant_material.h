#pragma once
// VxCellNewEnchantMaterial: one enchant material: icon texture, tier-coloured tear sprite and the owned
// amount over the needed amount, green when enough and red when short.
#include <string_view>

#include "engine/object.h"

struct VxMaterialCost;

class VxCellNewEnchantMaterial : public engine::MonoBehaviour {
    ENGINE_COMPONENT(VxCellNewEnchantMaterial, engine::MonoBehaviour)

public:
    static constexpr std::string_view TEMPLATE = "gui/cell_new_enchant_material";

    // Gives the icon its own copy of the skill icon material.
    bool Init();
    // A material without an ITEM row hides the count (logged).
    void SetData(const VxMaterialCost& entry);
};
