#pragma once
// VxCellMaterialItem: a material of the research result: tier colour, icon texture drawn as a
// silhouette while not owned, the owned amount, and optionally the owned amount over a requirement.
#include <cstdint>
#include <string_view>

#include "engine/object.h"

class VxItemData;

class VxCellMaterialItem : public engine::MonoBehaviour {
    ENGINE_COMPONENT(VxCellMaterialItem, engine::MonoBehaviour)

public:
    static constexpr std::string_view TEMPLATE = "gui/cell_material_item";

    bool Init();
    // A null row changes nothing.
    void SetItem(const VxItemData* row, bool showRequire, std::int64_t required);
    void SetVisibleCount(bool show);
    void SetRequireCount(std::int64_t required);

private:
    const VxItemData* m_itemData = nullptr;
};
