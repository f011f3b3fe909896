#pragma once
// VxGuiFollowTarget: a heads-up element that follows a unit in the world. Each frame, while its target
// is alive and a UI camera is set, the element moves to where the world camera sees the target, as a
// point of the UI camera. A destroyed target leaves it where it was.
#include "core/util/behaviour.h"
#include "engine/present/camera.h"
#include "engine/ref.h"
#include "engine/transform.h"
#include "engine/ui/controls.h"

class VxGuiFollowTarget : public VxBehaviour {
    ENGINE_COMPONENT(VxGuiFollowTarget, VxBehaviour)
    ENGINE_FIELDS(VxGuiFollowTarget, (m_target)(m_gameCamera)(m_uiCamera)(m_sldBar))

public:
    void SetTarget(engine::Transform* target);
    void SetCamers(engine::Camera* world, engine::Camera* ui);
    void Update() override;
    // Places the element once (the per-frame step).
    void Follow();

    engine::Ref<engine::Transform> m_target;
    engine::Ref<engine::Camera> m_gameCamera;
    engine::Ref<engine::Camera> m_uiCamera;
    // The element's health bar, set in its template.
    engine::Ref<engine::ui::Slider> m_sldBar;
};
