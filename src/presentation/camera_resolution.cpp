/*
 * Derives the top and bottom insets from a safe area, either the screen's own or a given one.
 */
#include "presentation/camera_resolution.h"

#include <cmath>

#include "engine/application.h"

namespace {
bool FullHeight(const engine::Rect& area, int screenHeight) {
    return area.height == static_cast<float>(screenHeight);
}
// The integer part, 0 for what does not fit an int.
int IntegerPart(float v) {
    // Converting a float outside the int range is undefined in C++, so NaN, infinities and huge
    // values become 0 first.
    if (!std::isfinite(v) || std::fabs(v) >= 2.0e9f) return 0;
    return static_cast<int>(v);
}
}  // namespace

engine::Rect VxCameraResolution::GetSafeArea() {
    return engine::Screen::safeArea();
}

int VxCameraResolution::GetTopOffsetY() {
    return GetTopOffsetY(GetSafeArea(), engine::Screen::height());
}

int VxCameraResolution::GetBottomOffsetY() {
    return GetBottomOffsetY(GetSafeArea(), engine::Screen::height());
}

int VxCameraResolution::GetTopOffsetY(const engine::Rect& area, int screenHeight) {
    if (FullHeight(area, screenHeight)) return 0;
    // For height 2400 and an area with y 60 and height 2240, top is 100 and the bottom inset 60.
    const int top = screenHeight - IntegerPart(area.height) - IntegerPart(area.y);
    return top > 0 ? top : 0;
}

int VxCameraResolution::GetBottomOffsetY(const engine::Rect& area, int screenHeight) {
    if (FullHeight(area, screenHeight)) return 0;
    const int bottom = IntegerPart(area.y);
    return bottom > 0 ? bottom : 0;
}
