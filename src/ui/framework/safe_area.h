#pragma once
// VxSafeAreaScreen: the screen's safe area as the layout components read it, which is the whole
// screen, so both insets are 0. VxSafeAreaPatch: moves an anchored widget out of the unsafe bands by
// those insets (no window calls it; windows use VxWindow::ApplySafeAreaOffset).
#include "core/util/behaviour.h"
#include "engine/math.h"

namespace engine::ui {
class Rect;
}

class VxSafeAreaScreen {
public:
    // (0, 0, screen width, screen height).
    static engine::Rect GetSafeArea();
    // 0 when the safe area is as high as the screen, else its y position.
    static int GetTopOffsetY();
    static int GetBottomOffsetY();
};

class VxSafeAreaPatch : public VxBehaviour {
    ENGINE_COMPONENT(VxSafeAreaPatch, VxBehaviour)
    ENGINE_FIELDS(VxSafeAreaPatch, (m_isIgnoreTop)(m_isIgnoreBottom))

public:
    // A side anchor: top sides lower the offset's y by the top inset, bottom sides raise it by the
    // bottom inset; left, right and centre are left alone.
    void ApplySideAnchor(engine::ui::Rect* anchor) const;
    // Edge anchors at top and bottom: both relative to the top (1, 1) move by -top, both relative to
    // the bottom (0, 0) by +bottom, top 1 and bottom 0 move the top by -top and the bottom by +bottom;
    // other combinations are left alone.
    void ApplyEdgeAnchors(engine::ui::Rect* rect) const;

    bool m_isIgnoreTop = false;
    bool m_isIgnoreBottom = false;
};
