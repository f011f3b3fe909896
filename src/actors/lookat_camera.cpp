/*
 * Turns the object toward its target in LateUpdate.
 */
#include "actors/lookat_camera.h"

#include "engine/math.h"
#include "engine/transform.h"

void VxLookatCamera::LateUpdate() {
    const engine::GameObject* target = m_target.get();
    if (!target) return;
    const engine::Vector3 toTarget = target->transform().position() - transform().position();
    // A length this close to zero gives no usable direction, so the zero vector stands in.
    const engine::Vector3 direction =
        toTarget.magnitude() > 1e-5f ? toTarget.normalized() : engine::Vector3::zero;
    transform().SetRotation(engine::Quaternion::LookRotation(direction));
}
