#pragma once
// VxCameraShake: shakes the camera by moving camTransform (the camera's parent) to random points
// within shakeAmount of its origin while shakeDuration (scaled seconds) runs down, then puts it back.
// Duration and amount are shared by every shake: a new shake replaces both at once. At time scale 0
// the shake keeps jittering without running down.
#include "core/util/behaviour.h"
#include "engine/ref.h"
#include "engine/transform.h"

class VxCameraShake : public VxBehaviour {
    ENGINE_COMPONENT(VxCameraShake, VxBehaviour)

public:
    static constexpr float DEFAULT_AMOUNT = 0.7f;

    inline static float shakeDuration = 0.0f;
    inline static float shakeAmount = DEFAULT_AMOUNT;
    static void SetShakeValue(float duration, float amount) {
        shakeDuration = duration;
        shakeAmount = amount;
    }

    void Awake() override;
    void Update() override;

    engine::Ref<engine::Transform> camTransform;
};
