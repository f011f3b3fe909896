/*
 * Fills the popup header from the table row, and the count, level and stars from the owned item
 * when there is one. The zero defaults carry the case without an item through the shared level and
 * star calls at the end. The shared_ptr keeps the item alive while the cell refers to it.
 */
#include "ui/cells/cell_itemp_popup_info.h"

#include <cmath>
#include <cstdint>

#include "core/util/string_format.h"
#include "core/util/util.h"
#include "core/util/whole_number.h"
#include "data/reader/data_manager.h"
#include "data/tables/item_tables.h"
#include "engine/ui/controls.h"
#include "model/item_info.h"
#include "ui/cells/cell_look.h"
#include "ui/framework/item_element.h"
#include "ui/framework/row_widgets.h"

void VxCellItempPopupInfo::SetItemData(const VxItemData* row, const std::shared_ptr<VxItemInfo>& item) {
    if (!row) return;
    engine::GameObject* self = &gameObject();
    // Replaces the former item even with null, so Item() matches what is drawn.
    m_item = item;
    VxCellLook::SetTierSprites(self, *row, "spr_tier", "spr_tier_text", "tex_icon");
    VxCellLook::SetTierInfo(self, *row, "spr_item_tier_color", "lab_item_tier_name", "lab_grade");
    const std::int64_t need = VxItemElement::RequiredCount(*row);
    std::int64_t have = 0;
    int level = 0;
    int stars = 0;
    if (item) {
        have = VxWholeNumber(item->GetConfirmedAmount());
        level = item->m_growthCount.GetValue();
        stars = item->m_growthLevel;
        VxRowWidgets::SetText(self, "lab_count", VxStringFormat::Format("{0} / {1}", have, need));
    } else {
        VxRowWidgets::SetText(self, "lab_count", VxStringFormat::Format("0 / {0}", need));
    }
    // The need > 0 test avoids a division by zero, and the casts keep the fraction: 3 of 10 gives
    // 0.3, not 0.
    if (auto* slider = VxUtil::FindChildComponent<engine::ui::Slider>(self, "sld_count"))
        slider->SetValue(item && need > 0 ? static_cast<float>(have) / static_cast<float>(need) : 0.0f);
    VxRowWidgets::SetText(self, "lab_level", VxStringFormat::Format("Lv.{0}", level));
    VxRowWidgets::SetStars(self, stars);
}
