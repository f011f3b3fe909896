#include "ui/devtools/test_animator_error.h"
#if VX_DEVELOPMENT_TOOLS
#include "engine/input.h"
#include "engine/present/animator.h"

void VxTestAnimatorError::Update() {
    using engine::KeyCode;
    if (engine::Input::GetKeyDown(KeyCode::F5)) PlayState("stand", false);
    if (engine::Input::GetKeyDown(KeyCode::F6)) PlayState("Damage", true);
    if (engine::Input::GetKeyDown(KeyCode::F7)) PlayState("die", false);
    if (engine::Input::GetKeyDown(KeyCode::F8)) PlayState("run", true);
}

void VxTestAnimatorError::PlayState(const char* state, bool play) {
    engine::Animator* anim = m_animator.get();
    if (!anim) return;
    if (play)
        anim->Play(state, 0, 0.0f);
    else
        anim->CrossFade(state, 0.1f, 0);
}
#endif
