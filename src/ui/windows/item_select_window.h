#pragma once
// VxItemSelectWindow: the choices of a choose-one box, one VxCellSelectItem each; choosing sends the
// select request with the box's unique id and the chosen item's code and closes the window.
//
// Decisions:
// - A box the player does not hold lists no choices (there is no unique id to send).
#include <array>

#include "engine/object.h"
#include "engine/ref.h"
#include "ui/framework/window.h"

namespace engine::ui {
class Label;
}

class VxCellItemReward;
class VxItemData;

class VxItemSelectWindow : public VxWindow {
    ENGINE_COMPONENT(VxItemSelectWindow, VxWindow)

public:
    static constexpr std::array<const char*, 1> RESOURCES = {"gui/cell_select_item"};

    bool Init() override;
    void SetItemData(const VxItemData* row);
    const VxItemData* ItemData() const { return m_itemData; }

private:
    const VxItemData* m_itemData = nullptr;
    engine::Ref<engine::ui::Label> m_name;
    engine::Ref<VxCellItemReward> m_cell;
    engine::Ref<engine::GameObject> m_grid;
};
