#pragma once
// VxCellDropItemInfo: one entry of the main window's drop summary: the dropped item's icon and the
// amount dropped in the current run. The template sets both widgets.
#include "core/util/behaviour.h"
#include "engine/ref.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

class VxItemData;

class VxCellDropItemInfo : public VxBehaviour {
    ENGINE_COMPONENT(VxCellDropItemInfo, VxBehaviour)
    ENGINE_FIELDS(VxCellDropItemInfo, (m_texIcon)(m_labCount))

public:
    static constexpr const char* TEMPLATE = "gui/cell_drop_item_info";

    // The icon is set only when the row changes; the amount in unit text always. No row leaves the
    // icon and the kept row.
    void SetInfo(const VxItemData* row, double amount);
    const VxItemData* ItemData() const { return m_itemData; }

    engine::Ref<engine::ui::Sprite> m_texIcon;
    engine::Ref<engine::ui::Label> m_labCount;

private:
    const VxItemData* m_itemData = nullptr;  // shared table row
};
