#include "engine/ui/easing.h"

#include <cmath>

namespace engine::ui {
namespace {

constexpr float kHalfPi = 1.57079633f;
constexpr float kPi = 3.14159265f;

// The usual four-segment bounce that lands at 1.
float BounceOutCurve(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

}  // namespace

float Ease(EaseMethod method, float t) {
    t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    switch (method) {
        case EaseMethod::Linear:
            return t;
        case EaseMethod::EaseIn:
            return 1.0f - std::cos(t * kHalfPi);
        case EaseMethod::EaseOut:
            return std::sin(t * kHalfPi);
        case EaseMethod::EaseInOut:
            return 0.5f - 0.5f * std::cos(t * kPi);
        case EaseMethod::BounceIn:
            return 1.0f - BounceOutCurve(1.0f - t);
        case EaseMethod::BounceOut:
            return BounceOutCurve(t);
    }
    return t;
}

}  // namespace engine::ui
