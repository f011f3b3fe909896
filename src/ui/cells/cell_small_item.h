#pragma once
// VxCellSmallItem: the square item icon of many windows ("gui/cell_item_small" and
// "gui/cell_item_small_2"): one item row or owned item with its tier frame, icon, level, count and
// marks, or a material with its have/need count. The last set call decides what is shown.
//
// Decisions:
// - A row that is missing (an item newer than the client's tables) empties the cell: frame and icon
//   "empty", every text and mark hidden, no click; the caller's look-up logs the code.
// - Only the row form binds a click (it opens the item use window with the row); the click replaces
//   any handler the object had, and a later set call of another form leaves it in place.
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/object.h"

class VxItemData;
class VxItemInfo;
struct VxAutoHuntCurrencyInfo;
struct VxAutoHuntItemInfo;

class VxCellSmallItem : public engine::MonoBehaviour {
    ENGINE_COMPONENT(VxCellSmallItem, engine::MonoBehaviour)

public:
    static constexpr std::string_view TEMPLATE = "gui/cell_item_small";
    static constexpr std::string_view TEMPLATE_2 = "gui/cell_item_small_2";

    // Hides the info label and the usable, lock, equipped and set marks. Binds no click.
    bool Init();
    // A table row: "Lv.{0}" from level 1, "{0:n0}" from count 1, the name, the set mark.
    void SetItem(int level, const VxItemData* row, std::int64_t count);
    // An owned item: usable mark, plain count for stackable rows, lock mark, and the equipped mark
    // only with checkEquipped (otherwise the mark keeps its state).
    void SetItem(const std::shared_ptr<VxItemInfo>& item, bool checkEquipped);
    // A material: "[ff0000]have/need" below the need, green from it.
    void SetRequireInfo(const VxItemData* row, std::int64_t have, std::int64_t need);
    // Automatic-hunting rewards: the large-amount text of a positive amount, else no count. An amount
    // text that is not a number shows no count.
    void SetHuntingGroundItem(const VxAutoHuntCurrencyInfo& entry);
    void SetHuntingGroundItem(const VxAutoHuntItemInfo& entry);
    // The selection mark, when the template has one.
    void SetSeleted(bool on);

    const VxItemData* ItemData() const { return m_itemData; }
    std::uint64_t ItemId() const { return m_itemID; }
    std::int32_t ItemIdx() const { return m_itemIdx; }

private:
    void DrawLook(const VxItemData& row);
    void DrawHuntingGround(std::uint64_t uid, std::int32_t code, double amount);
    void SetSetMark(std::int32_t code);
    void ShowEmpty();

    std::uint64_t m_itemID = 0;
    std::int32_t m_itemIdx = 0;
    std::shared_ptr<VxItemInfo> m_item;
    const VxItemData* m_itemData = nullptr;
};
