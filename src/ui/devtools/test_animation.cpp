#include "ui/devtools/test_animation.h"
#if VX_DEVELOPMENT_TOOLS
#include "engine/input.h"
#include "engine/present/animator.h"
#include "engine/time.h"

namespace {

bool Down(engine::KeyCode key) {
    return engine::Input::GetKeyDown(key);
}

}  // namespace

void VxTestAnimation::Start() {
    if (engine::Animator* anim = m_anim.get()) anim->CrossFade("bow_stand", FADE);
}

void VxTestAnimation::Update() {
    using engine::KeyCode;
    engine::Animator* anim = m_anim.get();
    if (!anim) return;
    if (Down(KeyCode::F9)) anim->CrossFade("bow_attack_1", FADE, 1);
    if (Down(KeyCode::KeypadPlus)) anim->speed += 0.5f;
    if (Down(KeyCode::KeypadMinus)) anim->speed -= 0.5f;
    if (Down(KeyCode::F1)) {
        anim->CrossFade("gun_stand", FADE);
        anim->CrossFade("empty", FADE, 1);
        StopRoutine(m_direction);
    }
    if (Down(KeyCode::F2)) {
        anim->CrossFade("gun_run", FADE);
        anim->CrossFade("gun_skill_1", FADE, 1);
    }
    if (Down(KeyCode::F5)) anim->speed = 0;
    if (Down(KeyCode::F6)) anim->speed = 1;
}

engine::Routine VxTestAnimation::CoDirection() {
    float angle = 0;
    while (true) {
        angle += engine::Time::deltaTime();
        if (angle > 360) angle -= 360;
        if (engine::Animator* anim = m_anim.get()) anim->SetFloat("Direction", angle);
        co_await engine::NextFrame{};
    }
}
#endif
