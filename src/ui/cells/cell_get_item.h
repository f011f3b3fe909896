#pragma once
// VxCellGetItem: a simple gained-item cell ("gui/cell_get_item"): the tier's gradation background, the
// item's icon texture, the tier's glow, the item's name and "x {0:n0}" of the amount. No window places
// it; it works on its own once given a row. The template sets every widget.
//
// Decisions:
// - No row empties the cell (tier 0's sprites, no icon, empty name and count) instead of keeping the
//   last item, so a reused cell never shows an item it was not given.
#include <cstdint>
#include <string_view>

#include "engine/object.h"
#include "engine/ref.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

class VxItemData;

class VxCellGetItem : public engine::MonoBehaviour {
    ENGINE_COMPONENT(VxCellGetItem, engine::MonoBehaviour)
    ENGINE_FIELDS(VxCellGetItem, (m_sprTierBg)(m_texIcon)(m_sprTierText)(m_labItemName)(m_labItemCount))

public:
    static constexpr std::string_view TEMPLATE = "gui/cell_get_item";

    void SetItem(const VxItemData* row, std::int64_t amount);

    engine::Ref<engine::ui::Sprite> m_sprTierBg;
    engine::Ref<engine::ui::Texture> m_texIcon;
    engine::Ref<engine::ui::Sprite> m_sprTierText;
    engine::Ref<engine::ui::Label> m_labItemName;
    engine::Ref<engine::ui::Label> m_labItemCount;
};
