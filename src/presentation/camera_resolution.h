#pragma once
// VxCameraResolution: the safe-area component of the UI cameras. The window base moves top anchors down
// by the top inset and bottom anchors up by the bottom inset.
//
// Decisions:
// - The insets depend only on the screen, so they are static; the component itself marks the cameras
//   that fit their view to the safe area.
// - The safe area is the whole screen, so both insets are 0 on every device; the inset rules are kept
//   for a given area (the overloads) so that a real safe area needs only GetSafeArea changed.
#include "app/util/behaviour.h"
#include "engine/math.h"

class VxCameraResolution : public VxBehaviour {
    ENGINE_COMPONENT(VxCameraResolution, VxBehaviour)

public:
    // (0, 0, screen width, screen height) in pixels.
    static engine::Rect GetSafeArea();
    // Top inset in pixels; 0 when the safe area spans the full height.
    static int GetTopOffsetY();
    // Bottom inset in pixels; 0 when the safe area spans the full height.
    static int GetBottomOffsetY();

    // The same rules for a given area on a screen of the given height.
    static int GetTopOffsetY(const engine::Rect& area, int screenHeight);
    static int GetBottomOffsetY(const engine::Rect& area, int screenHeight);
};
