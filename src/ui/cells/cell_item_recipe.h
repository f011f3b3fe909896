#pragma once
// VxCellItemRecipe: one material of a recipe with its have/need count; a tap opens the item
// information window for the material, except for skill books.
#include <cstdint>
#include <string_view>

#include "engine/object.h"

class VxItemData;

class VxCellItemRecipe : public engine::MonoBehaviour {
    ENGINE_COMPONENT(VxCellItemRecipe, engine::MonoBehaviour)

public:
    static constexpr std::string_view TEMPLATE = "gui/cell_item_recipe";

    // Binds the cell's own click.
    void Init();
    // A null row empties the cell and forgets the row.
    void SetRequireInfo(const VxItemData* row, std::int64_t have, std::int64_t need);

    const VxItemData* ItemData() const { return m_itemData; }

private:
    void OnClick();

    const VxItemData* m_itemData = nullptr;
};
