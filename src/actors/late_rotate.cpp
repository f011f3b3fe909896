/*
 * Adds a stored offset to the object's local angles in LateUpdate, while a routine moves that
 * offset toward its target.
 */
#include "actors/late_rotate.h"

#include "engine/math.h"
#include "engine/transform.h"

void VxLateRotate::LateUpdate() {
    const engine::Vector3 pose = transform().localEulerAngles();
    transform().SetLocalEulerAngles(pose + engine::Vector3(m_x, m_y, m_z));
}

void VxLateRotate::SetTargetRoate(float x, float y, float z) {
    // A running blend reads these fields each frame, so it follows new targets even when the early
    // return below leaves it running.
    m_targetX = x;
    m_targetY = y;
    m_targetZ = z;
    if (x == m_x && y == m_y && z == m_z) return;
    StopAllRoutines();
    StartRoutine(CoBlendRotate());
}

engine::Routine VxLateRotate::CoBlendRotate() {
    float elapsed = 0;
    float t = 0;
    // The loop ends only after a pass with t above 1, where the share is clamped to 1 and closes
    // the whole remaining gap.
    do {
        elapsed += VxTime::deltaTime();
        t = elapsed / BLEND_SECONDS;
        const float c = engine::Mathf::Clamp01(t);
        m_x += (m_targetX - m_x) * c;
        m_y += (m_targetY - m_y) * c;
        m_z += (m_targetZ - m_z) * c;
        co_await engine::NextFrame{};
    } while (t <= 1.0f);
}
