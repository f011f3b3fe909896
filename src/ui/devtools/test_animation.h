#pragma once
// VxTestAnimation: tries a hunter's animator states from the keyboard (F1, F2, F5, F6, F9 and the keypad
// plus and minus). Development builds only.
#include "core/base/build_config.h"
#if VX_DEVELOPMENT_TOOLS
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/routine.h"

namespace engine {
class Animator;
}

class VxTestAnimation : public engine::MonoBehaviour {
    ENGINE_COMPONENT(VxTestAnimation, engine::MonoBehaviour)
    ENGINE_FIELDS(VxTestAnimation, (m_anim))

public:
    static constexpr float FADE = 0.08f;

    void Start() override;
    void Update() override;
    // Turns the "Direction" parameter round, a frame time a frame; no key starts it.
    engine::Routine CoDirection();

    engine::Ref<engine::Animator> m_anim;

private:
    engine::RoutineHandle m_direction;
};

#endif
