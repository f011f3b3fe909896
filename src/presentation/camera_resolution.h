#pragma once
// VxCameraResolution: the safe-area component of the UI cameras. The window base moves top anchors down
// by the top inset and bottom anchors up by the bottom inset.
//
// Decisions:
// - The insets depend only on the screen, so they are static; the component itself marks the cameras
//   that fit their view to the safe area.
// - The safe area is the one the screen reports, which is the whole screen (both insets 0) unless the
//   device has unsafe bands; the window tests rely on insets of a reported area. The rules for a given
//   area are the overloads.
// - An inset that would come out negative (an area reaching past the screen) is 0, so no anchor is
//   pushed off the screen.
#include "core/util/behaviour.h"
#include "engine/math.h"

class VxCameraResolution : public VxBehaviour {
    ENGINE_COMPONENT(VxCameraResolution, VxBehaviour)

public:
    // The screen's safe area in pixels: (0, 0, screen width, screen height) unless the device reports less.
    static engine::Rect GetSafeArea();
    // Top inset in pixels; 0 when the safe area spans the full height.
    static int GetTopOffsetY();
    // Bottom inset in pixels; 0 when the safe area spans the full height.
    static int GetBottomOffsetY();

    // The same rules for a given area on a screen of the given height.
    static int GetTopOffsetY(const engine::Rect& area, int screenHeight);
    static int GetBottomOffsetY(const engine::Rect& area, int screenHeight);
};
