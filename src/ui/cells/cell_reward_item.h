#pragma once
// VxCellRewardItem: the compact reward icon ("gui/cell_reward_item"): a tier-coloured class sprite,
// the icon texture and a plain count.
//
// Decisions:
// - A key or code without an ITEM row leaves the cell as it was (a list that reuses the cell keeps
//   the last good row) and is logged.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/object.h"

class VxItemData;
struct VxRewardItem;

class VxCellRewardItem : public engine::MonoBehaviour {
    ENGINE_COMPONENT(VxCellRewardItem, engine::MonoBehaviour)

public:
    static constexpr std::string_view TEMPLATE = "gui/cell_reward_item";

    void Init() {}
    void SetRewardItemData(const std::string& itemKey, std::int64_t count);
    void SetRewardItemData(const VxRewardItem& entry);
    void SetRewardItemData(std::int32_t code, std::int64_t count);
    // "{0}" of the count: no grouping.
    void SetItemCount(std::int64_t count);

private:
    void Draw(const VxItemData& row, std::int64_t count);
};
