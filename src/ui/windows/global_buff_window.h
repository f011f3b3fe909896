#pragma once
// VxGlobalBuffWindow: the hot-time list ("root_hottime"): every running global buff, the weekly ones
// first, each group by buff row id, with its bonus and a live count-down.
#include <array>
#include <string_view>

#include "engine/object.h"
#include "engine/ref.h"
#include "ui/cells/cell_global_buff.h"
#include "ui/framework/window.h"

class VxGlobalBuffWindow : public VxWindow {
    ENGINE_COMPONENT(VxGlobalBuffWindow, VxWindow)

public:
    static constexpr std::array<std::string_view, 1> GUI_RESOURCES{VxCellGlobalBuff::TEMPLATE};

    bool Init() override;
    void UpdateWindow() override;
    engine::GameObject* Grid() const { return m_grid.get(); }

private:
    engine::Ref<engine::GameObject> m_grid;
};
