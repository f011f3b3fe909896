#include "ui/devtools/test_dissolve.h"
#if VX_DEVELOPMENT_TOOLS
#include <algorithm>

#include "engine/input.h"
#include "engine/present/material.h"
#include "engine/time.h"
#include "engine/ui/sprite.h"
#include "presentation/toon_shader.h"

void VxTestDissolve::Start() {
    m_texture = GetComponent<engine::ui::Texture>();
}

void VxTestDissolve::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::F5)) {
        StopAllRoutines();
        StartRoutine(CoDissolveIn(), "CoDissolveIn");
    }
    if (engine::Input::GetKeyDown(engine::KeyCode::F6)) {
        StopAllRoutines();
        StartRoutine(CoDissolveOut(), "CoDissolveOut");
    }
}

engine::Material* VxTestDissolve::DrawnMaterial() const {
    engine::ui::Texture* texture = m_texture.get();
    return texture ? texture->material.get() : nullptr;
}

engine::Routine VxTestDissolve::CoDissolveIn() {
    float cutoff = 0;
    while (cutoff < IN_END) {
        cutoff = std::min(cutoff + 2 * engine::Time::deltaTime(), IN_END);
        if (engine::Material* material = DrawnMaterial())
            material->SetFloat(VxShaderCtroller::DISSOLVE_CUTOFF, cutoff);
        co_await engine::NextFrame{};
    }
}

engine::Routine VxTestDissolve::CoDissolveOut() {
    float cutoff = 1;
    while (cutoff > 0) {
        cutoff = std::max(cutoff - 2 * engine::Time::deltaTime(), 0.0f);
        if (engine::Material* material = DrawnMaterial())
            material->SetFloat(VxShaderCtroller::DISSOLVE_CUTOFF, cutoff);
        co_await engine::NextFrame{};
    }
}
#endif
