#pragma once
// VxItemSimpleInfoWindow: the modal raw description of an item row ("root_item_simple_info"): the
// row's name and description key as the table holds them and a small item cell on "equiped_items".
// Its "btn_use" stays hidden. No window of the client opens it yet.
#include "engine/object.h"
#include "engine/ref.h"
#include "ui/cells/cell_small_item.h"
#include "ui/framework/window.h"

class VxItemData;

class VxItemSimpleInfoWindow : public VxWindow {
    ENGINE_COMPONENT(VxItemSimpleInfoWindow, VxWindow)

public:
    bool Init() override;
    void SetItemData(const VxItemData* row);

    const VxItemData* ItemData() const { return m_itemData; }
    VxCellSmallItem* Cell() const { return m_cell.get(); }

private:
    engine::Ref<VxCellSmallItem> m_cell;
    const VxItemData* m_itemData = nullptr;
};
