#pragma once
// VxCellItempPopupInfo: the header block of the equipment item popup: tier frame and glow, icon, grade,
// tier name and colour, the owned count against the count a combination needs (text and bar), the
// growth count and the growth stars.
#include <memory>
#include <string_view>

#include "engine/object.h"

class VxItemData;
class VxItemInfo;

class VxCellItempPopupInfo : public engine::MonoBehaviour {
    ENGINE_COMPONENT(VxCellItempPopupInfo, engine::MonoBehaviour)

public:
    static constexpr std::string_view TEMPLATE = "gui/cell_item_popup_info";

    // Without an owned item: "0 / need", an empty bar, level 0, no stars. A null row changes nothing.
    void SetItemData(const VxItemData* row, const std::shared_ptr<VxItemInfo>& item);

    const std::shared_ptr<VxItemInfo>& Item() const { return m_item; }

private:
    std::shared_ptr<VxItemInfo> m_item;
};
