#pragma once
// VxCellItemReward: one reward or owned item with its count ("gui/cell_item_reward"): tier
// background, icon, count, name and, in templates with a tier colour sprite, tier colour, tier name and
// grade. A tap opens the item information window for the shown row.
//
// Decisions:
// - A row that is missing empties the cell (background and icon "empty", count and name empty) and
//   forgets the row, so a tap opens nothing; the look-up logs the name or code.
#include <cstdint>
#include <string_view>

#include "engine/object.h"

class VxItemData;
struct VxAutoHuntCurrencyInfo;
struct VxAutoHuntItemInfo;
struct VxRewardItem;

class VxCellItemReward : public engine::MonoBehaviour {
    ENGINE_COMPONENT(VxCellItemReward, engine::MonoBehaviour)

public:
    static constexpr std::string_view TEMPLATE = "gui/cell_item_reward";

    // Binds the cell's own click: with a row shown, the item information window opens for it.
    void Init();
    // count > 0: the large-amount text; else the empty text. showName false empties the name.
    void SetData(const VxItemData* row, double count, bool showName);
    // Row by the entry's item name; "{0:n0}" of the amount; tier colour, name and grade untouched.
    void SetRewardItemData(const VxRewardItem& entry);
    void SetItemCount(std::int64_t count);
    // Automatic-hunting rewards: the large-amount text of a positive amount, else the count hidden;
    // an amount text that is not a number hides it too.
    void SetHuntingGroundItem(const VxAutoHuntCurrencyInfo& entry);
    void SetHuntingGroundItem(const VxAutoHuntItemInfo& entry);

    const VxItemData* ItemData() const { return m_itemData; }

private:
    void ShowEmpty();
    void DrawHuntingGround(std::int32_t code, double amount);
    void OnClick();

    const VxItemData* m_itemData = nullptr;
};
