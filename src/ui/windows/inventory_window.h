#pragma once
// VxInventoryWindow: the player's usable and collectable goods (items whose row carries the inventory
// flag, held at least once) as reward cells with their amounts; a tap hands the item to the item use
// window, or a choose-one box to the item select window. Rebuilt from the model on every refresh.
#include <array>

#include "engine/object.h"
#include "engine/ref.h"
#include "ui/framework/window.h"

namespace engine::ui {
class ScrollView;
}

class VxItemData;

class VxInventoryWindow : public VxWindow {
    ENGINE_COMPONENT(VxInventoryWindow, VxWindow)

public:
    static constexpr std::array<const char*, 1> RESOURCES = {"gui/cell_item_reward"};

    bool Init() override;
    void UpdateWindow() override;
    // The item use window for the row, or the item select window for a choose-one box.
    static void OpenItem(const VxItemData* row);

private:
    engine::Ref<engine::GameObject> m_grid;
    engine::Ref<engine::ui::ScrollView> m_scroll;
};
