#pragma once
// VxItemUseWindow: one consumable or box with its name, description and owned amount; a slider picks
// how many to use (capped at the use limit for rows that carry the cap flag), and the use button sends
// the use request, or the identify request for an identification item. The window stays open; the
// answer refreshes it.
#include <cstdint>
#include <memory>

#include "engine/object.h"
#include "engine/ref.h"
#include "ui/framework/window.h"

namespace engine::ui {
class Label;
class Slider;
}  // namespace engine::ui

class VxCellItemReward;
class VxItemData;
class VxItemInfo;

class VxItemUseWindow : public VxWindow {
    ENGINE_COMPONENT(VxItemUseWindow, VxWindow)

public:
    bool Init() override;
    void SetItemData(const VxItemData* row);
    const VxItemData* ItemData() const { return m_itemData; }
    // The row again with the server's amounts, the slider at its right end.
    void UpdateWindow() override;
    void OnSliderChange();
    // The count the slider picks: 1 at its left end, the whole amount at its right end, truncated; no
    // more than the use limit for a capped row; 0 without an owned item.
    std::int64_t UseCount() const;
    void OnClickUse();

private:
    const VxItemData* m_itemData = nullptr;
    std::shared_ptr<VxItemInfo> m_item;
    engine::Ref<engine::ui::Label> m_name, m_info, m_count;
    engine::Ref<engine::ui::Slider> m_slider;
    engine::Ref<engine::GameObject> m_useButton;
    engine::Ref<VxCellItemReward> m_cell;
};
