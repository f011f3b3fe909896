#pragma once
// VxCellEnchantViewItem: an item of the transcend page: tier look, grade, tier name and colour, stars.
#include <string_view>

#include "engine/object.h"

class VxItemData;

class VxCellEnchantViewItem : public engine::MonoBehaviour {
    ENGINE_COMPONENT(VxCellEnchantViewItem, engine::MonoBehaviour)

public:
    static constexpr std::string_view TEMPLATE = "gui/cell_enchant_view_item";

    void SetItemData(const VxItemData* row);
    void SetStarCount(int n);
};
