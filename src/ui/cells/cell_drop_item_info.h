#pragma once
// VxCellDropItemInfo: one dropped item of the drop summary: its icon, set again only when the row
// changes, and its amount in the large-amount form.
#include <string_view>

#include "engine/object.h"

class VxItemData;

class VxCellDropItemInfo : public engine::MonoBehaviour {
    ENGINE_COMPONENT(VxCellDropItemInfo, engine::MonoBehaviour)

public:
    static constexpr std::string_view TEMPLATE = "gui/cell_drop_item_info";

    // A null row changes nothing.
    void SetInfo(const VxItemData* row, double amount);

    const VxItemData* ItemData() const { return m_itemData; }

private:
    const VxItemData* m_itemData = nullptr;
};
