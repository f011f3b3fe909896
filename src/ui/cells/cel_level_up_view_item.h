#pragma once
// VxCelLevelUpViewItem: an item of a level-up view: tier sprites, icon texture, name, the owned amount
// over the required amount, and stars.
#include <string_view>

#include "engine/object.h"

class VxItemData;

class VxCelLevelUpViewItem : public engine::MonoBehaviour {
    ENGINE_COMPONENT(VxCelLevelUpViewItem, engine::MonoBehaviour)

public:
    static constexpr std::string_view TEMPLATE = "gui/cell_level_up_view_item";

    // A null row changes nothing.
    void SetData(const VxItemData* row, double owned, double required);
    void SetStarCount(int n);
};
