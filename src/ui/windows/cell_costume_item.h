#pragma once
// VxCellCostumeItem: one costume of the avatar window and the costume tab: its icon, a lock while not
// owned, the worn mark and the selection mark.
#include "engine/object.h"

class VxItemData;

class VxCellCostumeItem : public engine::MonoBehaviour {
    ENGINE_COMPONENT(VxCellCostumeItem, engine::MonoBehaviour)

public:
    static constexpr const char* TEMPLATE = "gui/cell_costume_item";

    void Init() {}
    void SetData(const VxItemData* row, bool selected);
    const VxItemData* ItemData() const { return m_itemData; }

private:
    const VxItemData* m_itemData = nullptr;
};
