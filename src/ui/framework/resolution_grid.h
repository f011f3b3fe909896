#pragma once
// VxResolutionGrid and VxResolutionSize: widths that follow the screen's aspect ratio. On a screen
// wider than 9:16 (height / width below 1.7777778) the width is 1280 / screen height x
// m_ogriginWidth (whole units for the widget sizes); otherwise it is m_ogriginWidth.
#include <cstdint>
#include <vector>

#include "core/util/behaviour.h"
#include "engine/ref.h"
#include "engine/ui/layout.h"
#include "engine/ui/widget.h"

// The width for a screen of the given size.
float VxResolutionWidth(int screenWidth, int screenHeight, std::int32_t originWidth);

class VxResolutionGrid : public VxBehaviour {
    ENGINE_COMPONENT(VxResolutionGrid, VxBehaviour)
    ENGINE_FIELDS(VxResolutionGrid, (m_groupCount)(m_grid)(m_ogriginWidth))

public:
    // Sets the grid's cell width and lays the grid out again.
    void Start() override;

    std::int32_t m_groupCount = 7;
    engine::Ref<engine::ui::Grid> m_grid;
    std::int32_t m_ogriginWidth = 102;
};

class VxResolutionSize : public VxBehaviour {
    ENGINE_COMPONENT(VxResolutionSize, VxBehaviour)
    ENGINE_FIELDS(VxResolutionSize, (m_groupCount)(m_widgets)(m_ogriginWidth))

public:
    // Sets the width of every widget of m_widgets.
    void Start() override;

    std::int32_t m_groupCount = 7;
    std::vector<engine::Ref<engine::ui::Widget>> m_widgets;
    std::int32_t m_ogriginWidth = 102;
};
