#pragma once
// VxStaminaUseWindow ("root_stamina_use"): chooses one of the owned stamina potions (the normal one,
// then the rare one) and how many to use, from 1 to all of it along the slider, and uses them.
//
// Decisions:
// - The potions are kept as unique ids and looked up in the character again at each use, since an
//   item push replaces the model's item objects (a potion gone since reads as none and sends nothing).
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/object.h"
#include "engine/ref.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "ui/cells/cell_small_item.h"
#include "ui/framework/window.h"

class VxItemInfo;

class VxStaminaUseWindow : public VxWindow {
    ENGINE_COMPONENT(VxStaminaUseWindow, VxWindow)

public:
    static constexpr std::array<std::string_view, 2> POTION_NAMES = {"일반 스테미나 회복 물약",
                                                                     "희귀 스테미나 회복 물약"};
    static constexpr const char* COUNT_FORMAT = "{0:n0} / {1:n0}";

    bool Init() override;
    void UpdateWindow() override;
    void CollectPotions();
    void BuildCells(std::uint64_t uniqueId);
    void SelectItem(std::uint64_t uniqueId);
    void OnClickCell(engine::Ref<engine::GameObject> cell);
    void OnSliderChange();
    void OnClickUse();

    // 1 + (amount - 1) x the slider's value (clamped to 0..1), toward zero; 0 without a potion.
    std::int32_t UseCount() const;
    std::shared_ptr<VxItemInfo> Selected() const;
    engine::ui::Slider* Slider() const { return m_sldUse.get(); }
    const std::vector<engine::Ref<VxCellSmallItem>>& Cells() const { return m_cells; }

private:
    engine::Ref<engine::ui::Label> m_labItemName;
    engine::Ref<engine::ui::Label> m_labInfo;
    engine::Ref<engine::GameObject> m_gridItems;
    engine::Ref<engine::ui::Slider> m_sldUse;
    engine::Ref<engine::ui::Label> m_labUseCount;
    engine::Ref<engine::GameObject> m_btnUse;
    std::uint64_t m_selected = 0;  // 0: none
    std::vector<std::uint64_t> m_potions;
    std::vector<engine::Ref<VxCellSmallItem>> m_cells;
};
