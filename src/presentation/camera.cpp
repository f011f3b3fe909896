/*
 * Turns a target's position into a pivot, a desired camera spot and a move toward it. Update eases
 * there and applies the front offset and limits; PlaceAt jumps there and uses neither. Both call
 * EnsurePivot before PlacePivot, which uses m_pivot without a check.
 */
#include "presentation/camera.h"

#include "engine/time.h"

void VxCamera::SetTarget(engine::Transform* target) {
    m_target = target;
}

VxFacingSide VxCamera::GetFacingSide() const {
    engine::Transform* unit = m_target.get();
    const FacingTargetFn& link = FacingTargetLink();
    // The link is tested first because calling an empty std::function throws.
    engine::Transform* faced = unit && link ? link(unit) : nullptr;
    if (!faced) return VxFacingSide::RIGHT;
    const engine::Vector3 dir = (faced->position() - unit->position()).normalized();
    // Equal depth counts as RIGHT.
    return dir.z >= 0 ? VxFacingSide::RIGHT : VxFacingSide::LEFT;
}

void VxCamera::EnsurePivot() {
    if (m_pivotObject && m_pivot) return;
    m_pivotObject = engine::GameObject::Create(PIVOT_NAME);
    m_pivot = &m_pivotObject->transform();
}

engine::Vector3 VxCamera::PlacePivot(engine::Vector3 p) {
    m_pivot->SetPosition(p);
    m_pivot->SetRotation(engine::Quaternion::Euler(-m_angle, m_sideAngle, 0.0f));
    m_desiredPosition = p + m_pivot->forward() * m_dist;
    return (p - m_desiredPosition).normalized();
}

void VxCamera::Update() {
    if (!m_isFollow || !m_target) return;
    EnsurePivot();
    // Facing LEFT drops the lead to 0 instead of mirroring it.
    const float front = GetFacingSide() == VxFacingSide::RIGHT ? m_front : 0.0f;
    const engine::Vector3 target = m_target->position();
    const float z = target.z + front;
    engine::Vector3 p;
    if (m_isFixedX) {
        p = {m_fixedPositionX, m_height, z};
        // A limit of 0 means none. Limits act after the front offset: with m_limitBack 5, target z
        // 1 and front 2, z is 3 and becomes 5.
        if (m_limitBack != 0 && p.z <= m_limitBack) p = {m_fixedPositionX, m_height, m_limitBack};
        if (m_limitFront != 0 && p.z >= m_limitFront) p = {m_fixedPositionX, m_height, m_limitFront};
    } else {
        p = {target.x, m_height, z};
    }
    const engine::Vector3 dir = PlacePivot(p);
    // At speed 5, a 0.02 s frame covers a tenth of the remaining way; from 0.2 s the clamp stops
    // at the goal instead of overshooting.
    const float t = engine::Mathf::Clamp01(m_speed * engine::Time::unscaledDeltaTime());
    engine::Transform& self = transform();
    self.SetPosition(engine::Vector3::Lerp(self.position(), m_desiredPosition, t));
    self.SetRotation(engine::Quaternion::Slerp(self.rotation(), engine::Quaternion::LookRotation(dir), t));
}

void VxCamera::PlaceAt(float z) {
    EnsurePivot();
    const engine::Vector3 dir = PlacePivot({m_fixedPositionX, m_height, z});
    transform().SetPosition(m_desiredPosition);
    transform().SetRotation(engine::Quaternion::LookRotation(dir));
}

void VxCamera::UpdateImediate() {
    if (!m_target) return;
    PlaceAt(m_target->position().z);
}

void VxCamera::SetTargetPosition(engine::Vector3 point) {
    PlaceAt(point.z);
}
