#pragma once
// VxCellItemSimple: an icon with tier frame and glow and a free count text; a tap opens the item
// information window for the row.
#include <string>
#include <string_view>

#include "engine/object.h"

class VxItemData;

class VxCellItemSimple : public engine::MonoBehaviour {
    ENGINE_COMPONENT(VxCellItemSimple, engine::MonoBehaviour)

public:
    static constexpr std::string_view TEMPLATE = "gui/cell_item_simple";

    // Also binds the click. A null row empties the cell, and a tap then opens nothing.
    void SetItemData(const VxItemData* row);
    void SetCountText(std::string text);
    void SetTextWidth(int width);

    const VxItemData* ItemData() const { return m_itemData; }

private:
    const VxItemData* m_itemData = nullptr;
};
