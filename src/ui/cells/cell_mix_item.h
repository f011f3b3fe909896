#pragma once
// VxCellMixItem: an item of the mix page: tier look, grade, growth count and stars of the owned item,
// and the owned amount before and after a mix or an extraction.
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/object.h"

class VxItemData;
class VxItemInfo;
class VxItemRecipeData;

class VxCellMixItem : public engine::MonoBehaviour {
    ENGINE_COMPONENT(VxCellMixItem, engine::MonoBehaviour)

public:
    static constexpr std::string_view TEMPLATE = "gui/cell_mix_item";

    // A null row changes nothing.
    void SetItemData(const VxItemData* row, const std::shared_ptr<VxItemInfo>& item);
    void SetMixPrevEmpty();
    void SetMixPrevCount(std::int64_t count);
    void SetMixNextCount(std::int64_t count);
    void SetExtractCurrentCount(std::int64_t count);
    void SetExtractNextCount(std::int64_t count);

private:
    std::int64_t Confirmed() const;
    void SetCount(std::string text);

    std::shared_ptr<VxItemInfo> m_item;
    const VxItemRecipeData* m_recipe = nullptr;
};
