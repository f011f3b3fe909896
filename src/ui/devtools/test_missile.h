#pragma once
// VxTestMissile: flies its object from where it starts towards a target on a sine curve, looking along
// its path; it does not stop at the target. Development builds only.
#include "core/base/build_config.h"
#if VX_DEVELOPMENT_TOOLS
#include "engine/math.h"
#include "engine/object.h"
#include "engine/ref.h"

class VxTestMissile : public engine::MonoBehaviour {
    ENGINE_COMPONENT(VxTestMissile, engine::MonoBehaviour)
    ENGINE_FIELDS(VxTestMissile, (m_goTarget)(m_speed)(m_curveWeight)(m_distWeight))

public:
    void Start() override;
    void Update() override;
    // Where the flight is after that distance.
    engine::Vector3 PositionAt(float distance) const;

    engine::Ref<engine::GameObject> m_goTarget;
    float m_speed = 10;
    float m_curveWeight = 5;
    float m_distWeight = 0.1f;

private:
    engine::Vector3 m_origin{}, m_direction{}, m_side{};
    float m_distance = 0;
};
#endif
