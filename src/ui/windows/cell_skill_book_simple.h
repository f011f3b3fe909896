#pragma once
// VxCellSkillBookSimple: one skill book of the skill book mix window: the skill's name, the book's
// icon, its tier mark and a count.
#include <cstdint>
#include <memory>

#include "engine/object.h"

class VxItemData;
class VxItemInfo;

class VxCellSkillBookSimple : public engine::MonoBehaviour {
    ENGINE_COMPONENT(VxCellSkillBookSimple, engine::MonoBehaviour)

public:
    static constexpr const char* TEMPLATE = "gui/cell_item_skillbook_simple";

    // "x {0:n0}" of count; an item without a row shows only the count.
    void SetData(std::shared_ptr<VxItemInfo> item, std::int64_t count);
    // With the item's current amount.
    void SetData(std::shared_ptr<VxItemInfo> item);

    const std::shared_ptr<VxItemInfo>& Item() const { return m_item; }
    const VxItemData* ItemData() const { return m_itemData; }
    // The row's id (its item code), 0 without a row.
    std::int32_t ItemIdx() const;

private:
    std::shared_ptr<VxItemInfo> m_item;
    const VxItemData* m_itemData = nullptr;
};
