#pragma once
// VxCellRecipeItem: a recipe material: tier colour, icon texture drawn as a silhouette while not
// owned, the name once owned, and the owned amount over the requirement (white when enough, red).
#include <cstdint>
#include <string_view>

#include "engine/object.h"

class VxItemData;

class VxCellRecipeItem : public engine::MonoBehaviour {
    ENGINE_COMPONENT(VxCellRecipeItem, engine::MonoBehaviour)

public:
    static constexpr std::string_view TEMPLATE = "gui/cell_recipe_item";

    bool Init();
    // A null row changes nothing.
    void SetItem(const VxItemData* row, std::int64_t required);
    // The requirement times n.
    void SetMixCount(std::int64_t n);

private:
    void ShowHave(std::int64_t required);

    const VxItemData* m_itemData = nullptr;
    std::int64_t m_required = 0;
};
