#pragma once
// VxCellEnchantItem: an owned item of the enchant lists: level from enchant level 1, count for rows
// that show one, tier colour, icon texture (a silhouette until the server has identified the item),
// lock and, when asked, equipped marks.
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/object.h"

class VxItemInfo;

class VxCellEnchantItem : public engine::MonoBehaviour {
    ENGINE_COMPONENT(VxCellEnchantItem, engine::MonoBehaviour)

public:
    static constexpr std::string_view TEMPLATE = "gui/cell_enchant_item";

    bool Init();
    // An item without a row shows its level and marks only (logged).
    void SetItem(const std::shared_ptr<VxItemInfo>& item, bool showEquipped);

    std::uint64_t ItemId() const { return m_itemID; }

private:
    std::uint64_t m_itemID = 0;
};
