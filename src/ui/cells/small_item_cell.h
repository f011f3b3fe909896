#pragma once
// VxSmallItemCell: the recycling-list form of the small item icon. Its row, VxSmallItemCellData,
// carries the texts and the tier colour made once from an owned item; the cell copies them and sets
// its marks and the icon's silhouette (an unidentified weapon, wear or accessory).
//
// Decisions:
// - An item without an ITEM row keeps the row's default texts, hides the lock and equipped marks and
//   leaves the icon as it is; it is logged.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/math.h"
#include "engine/ui/recycle.h"

class VxItemInfo;

struct VxSmallItemCellData : engine::ui::RowData {
    std::string spareText;  // never set
    std::string levelText;
    std::string enchantText;
    std::string countText;
    engine::Color tierColor = engine::Color::white;
    std::shared_ptr<VxItemInfo> item;
    bool checkEquipped = false;

    // Fills the texts and the colour from the item; an item without a row keeps the defaults.
    void SetData(const std::shared_ptr<VxItemInfo>& owned, bool checkEquip);
};

class VxSmallItemCell : public engine::ui::RecycleCell {
    ENGINE_COMPONENT(VxSmallItemCell, engine::ui::RecycleCell)

public:
    static constexpr std::string_view TEMPLATE = "gui/cell_small_item";

    // Shows the count, hides the info label and the marks and gives the icon its own icon material.
    void Awake() override;
    // Rows of another kind are ignored.
    void UpdateData(engine::ui::RowData& row) override;

    std::uint64_t ItemId() const { return m_itemID; }
    std::int32_t ItemIdx() const { return m_itemIdx; }

private:
    std::uint64_t m_itemID = 0;
    std::int32_t m_itemIdx = 0;
};
