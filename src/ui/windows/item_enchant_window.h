#pragma once
// VxItemEnchantWindow: one owned item's enchant level against its maximum, its stat and option lines
// at the next level and the materials the next level needs. Enchanting itself is the equipment item
// popup's; the window's button only reports the maximum level.
#include <array>
#include <memory>

#include "engine/object.h"
#include "engine/ref.h"
#include "ui/framework/window.h"

namespace engine::ui {
class Label;
}

class VxCellSmallItem;
class VxItemInfo;
struct VxItemStatData;

class VxItemEnchantWindow : public VxWindow {
    ENGINE_COMPONENT(VxItemEnchantWindow, VxWindow)

public:
    static constexpr const char* TEXT_MAX = "최대 레벨 입니다.";
    static constexpr int TEXT_CAPTION = 6;
    static constexpr float ROW_WIDTH = 510.0f;

    bool Init() override;
    // Keeps the item and, below its maximum, the stat row of the next level.
    void SetEnchantItem(std::shared_ptr<VxItemInfo> item);
    const std::shared_ptr<VxItemInfo>& Item() const { return m_item; }
    void UpdateWindow() override;
    void UpdateEnchantItemInfo();
    void UpdateCompare();
    void UpdateEnchantMaterials();
    void OnClickEnchant();

private:
    std::shared_ptr<VxItemInfo> m_item;
    const VxItemStatData* m_nextStat = nullptr;
    engine::Ref<engine::GameObject> m_compareGrid, m_materialGrid;
    engine::Ref<engine::ui::Label> m_name, m_level;
    engine::Ref<VxCellSmallItem> m_cell;
};
