#pragma once
// VxItemInfoWindow: the modal description of an item row ("root_item_info"): its name and description
// in the current language and a reward cell on "equiped_items". Opened by a tap on reward, recipe and
// simple cells; an open window is reused and shows the new row.
#include "engine/object.h"
#include "engine/ref.h"
#include "ui/cells/cell_item_reward.h"
#include "ui/framework/window.h"

class VxItemData;

class VxItemInfoWindow : public VxWindow {
    ENGINE_COMPONENT(VxItemInfoWindow, VxWindow)

public:
    bool Init() override;
    // Null shows nothing new.
    void SetItemData(const VxItemData* row);

    const VxItemData* ItemData() const { return m_itemData; }
    VxCellItemReward* Cell() const { return m_cell.get(); }

private:
    engine::Ref<VxCellItemReward> m_cell;
    const VxItemData* m_itemData = nullptr;
};
