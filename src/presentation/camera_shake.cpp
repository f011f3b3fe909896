/*
 * Rewrites the local position of camTransform every frame from two static values, so a shake needs
 * only SetShakeValue and no reference to the component.
 */
#include "presentation/camera_shake.h"

#include "engine/random.h"

void VxCameraShake::Awake() {
    VxBehaviour::Awake();
    // Without an assigned target, the component moves its own object.
    if (!camTransform) camTransform = &transform();
}

void VxCameraShake::Update() {
    engine::Transform* shaken = camTransform.get();
    if (!shaken) return;
    if (shakeDuration > 0) {
        const engine::Vector2 p = engine::Random::Shared().InsideUnitCircle();
        shaken->SetLocalPosition({p.x * shakeAmount, p.y * shakeAmount, 0.0f});
        shakeDuration -= VxTime::deltaTime();
    } else {
        shaken->SetLocalPosition(engine::Vector3::zero);
    }
}
