/*
 * Builds an oriented box from a segment and tests a sphere against it by clamping the sphere's
 * centre along each axis.
 */
#include "core/util/geometry.h"

using engine::Vector3;

void VxObb::SetFromSegment(Vector3 start, Vector3 end, float radius) {
    const Vector3 delta = end - start;
    const float length = delta.magnitude();
    const Vector3 dir = length > 1e-5f ? delta / length : Vector3::zero;
    m_center = start + dir * (length * 0.5f);
    // For a vertical segment the product with up is zero, so axes 0 and 1 vanish and the box
    // shrinks to a line along dir.
    m_axes[0] = Vector3::Cross(dir, Vector3::up);
    m_axes[1] = Vector3::Cross(dir, m_axes[0]);
    m_axes[2] = dir;
    m_extents = {2.0f * radius, 2.0f * radius, length};
}

Vector3 VxObb::ClosestPoint(Vector3 point) const {
    Vector3 result = m_center;
    const Vector3 offset = point - m_center;
    for (int i = 0; i < 3; ++i) {
        float d = Vector3::Dot(offset, m_axes[static_cast<std::size_t>(i)]);
        const float extent = m_extents[static_cast<std::size_t>(i)];
        if (d > extent) d = extent;
        if (d < -extent) d = -extent;
        result = result + m_axes[static_cast<std::size_t>(i)] * d;
    }
    return result;
}

bool VxMath::IsCollisionObbSphere(Vector3 centre, float radius, const VxObb& box) {
    const Vector3 closest = box.ClosestPoint(centre);
    // Comparing squares spares the root; a sphere that just touches counts as a hit.
    return (closest - centre).sqrMagnitude() <= radius * radius;
}
