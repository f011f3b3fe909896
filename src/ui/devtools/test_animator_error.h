#pragma once
// VxTestAnimatorError: plays or cross-fades a monster's animator states from the keyboard (F5 to F8).
// Development builds only.
#include "core/base/build_config.h"
#if VX_DEVELOPMENT_TOOLS
#include "engine/object.h"
#include "engine/ref.h"

namespace engine {
class Animator;
}

class VxTestAnimatorError : public engine::MonoBehaviour {
    ENGINE_COMPONENT(VxTestAnimatorError, engine::MonoBehaviour)
    ENGINE_FIELDS(VxTestAnimatorError, (m_animator))

public:
    void Update() override;
    // From time 0 when play, else a cross-fade over 0.1; layer 0 either way.
    void PlayState(const char* state, bool play);

    engine::Ref<engine::Animator> m_animator;
};
#endif
