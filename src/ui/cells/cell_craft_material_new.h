#pragma once
// VxCellCraftMaterialNew: one craft material: tier colour, icon, name in the tier colour, the needed
// amount and the owned amount (general text 48), green when enough and red when short.
#include <string_view>

#include "engine/object.h"

struct VxMaterialCost;

class VxCellCraftMaterialNew : public engine::MonoBehaviour {
    ENGINE_COMPONENT(VxCellCraftMaterialNew, engine::MonoBehaviour)

public:
    static constexpr std::string_view TEMPLATE = "gui/cell_craft_material_new";
    static constexpr int HAVE_TEXT = 48;

    void Init() {}
    // A material without an ITEM row empties the texts and the icon (logged).
    void SetData(const VxMaterialCost& cost);
};
