#pragma once
// VxCellEnchantRecipe: one material of a transcend or growth step: tier look, grade from 1, the
// collection or item name, and the owned amount over the required amount.
#include <cstdint>
#include <string_view>

#include "engine/object.h"

class VxItemData;

class VxCellEnchantRecipe : public engine::MonoBehaviour {
    ENGINE_COMPONENT(VxCellEnchantRecipe, engine::MonoBehaviour)

public:
    static constexpr std::string_view TEMPLATE = "gui/cell_enchant_recipe";

    void Init() {}
    // A null row hides the count.
    void SetData(const VxItemData* row, std::int64_t required);
};
