#pragma once
// VxLookatCamera: keeps an object (a label, a billboard) facing the target object its template names,
// on all three axes, once per frame after the scene has moved. Without a target nothing happens; at
// the target's own position it takes the look rotation of the zero vector (identity).
//
// The speed, height, angle, distance and side-angle settings are kept for the templates that carry
// them; no behaviour reads them.
#include "core/util/behaviour.h"
#include "engine/object.h"
#include "engine/ref.h"

class VxLookatCamera : public VxBehaviour {
    ENGINE_COMPONENT(VxLookatCamera, VxBehaviour)
    ENGINE_FIELDS(VxLookatCamera, (m_target)(m_speed)(m_height)(m_angle)(m_dist)(m_sideAngle))

public:
    void LateUpdate() override;

    engine::Ref<engine::GameObject> m_target;
    float m_speed = 3;
    float m_height = 0.5f;
    float m_angle = 35;
    float m_dist = 60;
    float m_sideAngle = 135;
};
