#pragma once
// VxObb: an oriented box around a line segment, and VxMath::IsCollisionObbSphere, the shape test of
// box and circle judgements and of missiles.
//
// The box is built as the hit shapes have always been played: axis 0 = dir x up and axis 1 =
// dir x axis 0 are not normalised (their length is that of dir's horizontal part), and the extents
// (2 x radius, 2 x radius, length) are used as half-sizes, so the box reaches 2 x radius to each side
// and a whole segment length beyond its centre both ways. A segment of zero length gives zero axes:
// the test becomes a sphere-to-point test against the start.
#include <array>

#include "engine/math.h"

class VxObb {
public:
    VxObb() = default;

    void SetFromSegment(engine::Vector3 start, engine::Vector3 end, float radius);
    // The point of the box nearest to point.
    engine::Vector3 ClosestPoint(engine::Vector3 point) const;

    engine::Vector3 m_center{};
    std::array<engine::Vector3, 3> m_axes{};
    std::array<float, 3> m_extents{};
};

class VxMath {
public:
    // The squared distance from centre to the box's closest point is at most radius squared.
    static bool IsCollisionObbSphere(engine::Vector3 centre, float radius, const VxObb& box);
};
