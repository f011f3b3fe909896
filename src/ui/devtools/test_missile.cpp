#include "ui/devtools/test_missile.h"
#if VX_DEVELOPMENT_TOOLS
#include <cmath>

#include "engine/time.h"
#include "engine/transform.h"

void VxTestMissile::Start() {
    m_origin = transform().position();
    const engine::Vector3 to = m_goTarget ? m_goTarget->transform().position() - m_origin : engine::Vector3{};
    m_direction = to.magnitude() > 0.00001f ? to.normalized() : engine::Vector3{};
    m_side = engine::Vector3::Cross(m_direction, engine::Vector3::up);
}

engine::Vector3 VxTestMissile::PositionAt(float distance) const {
    return m_origin + m_direction * distance + m_side * (m_curveWeight * std::sin(distance * m_distWeight));
}

void VxTestMissile::Update() {
    m_distance += m_speed * engine::Time::deltaTime();
    const engine::Vector3 previous = transform().position();
    const engine::Vector3 next = PositionAt(m_distance);
    transform().SetPosition(next);
    const engine::Vector3 step = next - previous;
    if (step.magnitude() > 0.00001f) transform().SetForward(step);
}
#endif
