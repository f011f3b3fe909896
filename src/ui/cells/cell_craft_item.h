#pragma once
// VxCellCraftItem: a craft recipe: the result's name and tier, the required tower floor, one material
// cell ("gui/cell_craft_material") per material with its owned amount, and a craft button enabled
// exactly when every shown material is owned in full.
//
// Decisions:
// - The craft request sends the recipe's code, which is the result item's code (a recipe has no id of
//   its own).
// - A material without an ITEM row gets no cell and does not affect the button (logged), like a
//   material of amount 0.
#include <cstdint>
#include <string_view>

#include "engine/object.h"

class VxItemData;
class VxItemRecipeData;

class VxCellCraftItem : public engine::MonoBehaviour {
    ENGINE_COMPONENT(VxCellCraftItem, engine::MonoBehaviour)

public:
    static constexpr std::string_view TEMPLATE = "gui/cell_craft_item";
    static constexpr std::string_view MATERIAL_TEMPLATE = "gui/cell_craft_material";

    // Binds the craft button; taps on the result and on material cells do nothing.
    void Init();
    // A null recipe or result row changes nothing.
    void SetItemRecipe(const VxItemRecipeData* recipe, const VxItemData* result);
    bool IsCraftEnabled();

private:
    void OnClickCraft();

    const VxItemRecipeData* m_recipe = nullptr;
    const VxItemData* m_result = nullptr;
};
