#pragma once
// VxBuffShopWindow: the buff shop ("root_buff_shop"): one buff product cell per BUFF shop row, in
// table order, rebuilt by every refresh (a buff push refreshes it while open).
#include <array>
#include <string_view>

#include "engine/object.h"
#include "engine/ref.h"
#include "ui/cells/cell_buff_product.h"
#include "ui/framework/window.h"

class VxBuffShopWindow : public VxWindow {
    ENGINE_COMPONENT(VxBuffShopWindow, VxWindow)

public:
    static constexpr std::array<std::string_view, 1> GUI_RESOURCES{VxCellBuffProduct::TEMPLATE};

    bool Init() override;
    void UpdateWindow() override;
    engine::GameObject* Grid() const { return m_grid.get(); }

private:
    engine::Ref<engine::GameObject> m_grid;
};
