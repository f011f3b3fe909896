#pragma once
// VxMonthPackageWindow: the monthly packages ("root_month_package"): one cell per daily-present package,
// built when the window opens; every refresh (a present push, a purchase) updates their ownership.
#include <array>
#include <string_view>
#include <vector>

#include "engine/object.h"
#include "engine/ref.h"
#include "ui/cells/cell_month_package.h"
#include "ui/framework/window.h"

class VxMonthPackageWindow : public VxWindow {
    ENGINE_COMPONENT(VxMonthPackageWindow, VxWindow)

public:
    static constexpr std::array<std::string_view, 2> GUI_RESOURCES{VxCellMonthPackage::TEMPLATE,
                                                                   VxCellMonthPackage::CELL_REWARD};

    bool Init() override;
    void UpdateWindow() override;
    const std::vector<engine::Ref<VxCellMonthPackage>>& Cells() const { return m_cells; }

private:
    engine::Ref<engine::GameObject> m_grid;
    std::vector<engine::Ref<VxCellMonthPackage>> m_cells;
};
