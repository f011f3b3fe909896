#pragma once
// VxTestAirborne: lifts its object along a throw curve for a chosen time (F5 to F8: 0.5, 1, 1.5, 2 s)
// and shows the lift time. Development builds only.
#include "core/base/build_config.h"
#if VX_DEVELOPMENT_TOOLS
#include "engine/object.h"
#include "engine/routine.h"

class VxTestAirborne : public engine::MonoBehaviour {
    ENGINE_COMPONENT(VxTestAirborne, engine::MonoBehaviour)
    ENGINE_FIELDS(VxTestAirborne, (m_gravity)(m_airborneTime)(m_isCustom))

public:
    void Update() override;
    void OnOverlay(engine::ui::Overlay& overlay) override;
    // The height at t of a lift of that duration.
    static float Height(float gravity, float duration, float t, bool custom);
    engine::Routine CoAirborne(float duration);

    float m_gravity = 0.3f;
    float m_airborneTime = 0;
    bool m_isCustom = true;
};
#endif
