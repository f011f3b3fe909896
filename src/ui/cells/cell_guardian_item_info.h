#pragma once
// VxCellGuardianItemInfo: one item of a guardian: the item's small cell, its name in its tier colour
// and its enchant value on the guardian ("{0} : {1:n0}").
//
// Decisions:
// - The enchant value is the fourth value of the guardian enchant row found by the guardian's item
//   name, the item's name and the item's level value; without such a row (the tables load none) it is 0.
// - The kind text is that of the guardian item row's stat kind, empty for every kind.
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/object.h"

class VxGuardianItemData;
class VxItemInfo;

class VxCellGuardianItemInfo : public engine::MonoBehaviour {
    ENGINE_COMPONENT(VxCellGuardianItemInfo, engine::MonoBehaviour)

public:
    static constexpr std::string_view TEMPLATE = "gui/cell_guardian_item_info";
    static constexpr const char* INFO_FORMAT = "{0} : {1:n0}";

    void Init();
    // Null item draws nothing.
    void SetData(std::uint64_t guardianUid, const std::shared_ptr<VxItemInfo>& item,
                 const VxGuardianItemData* row);
    // The enchant value of an item on a guardian (see the decisions above).
    static std::int64_t EnchantValue(std::uint64_t guardianUid, const VxItemInfo& item);
};
