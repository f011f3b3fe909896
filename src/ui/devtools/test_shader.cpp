#include "ui/devtools/test_shader.h"
#if VX_DEVELOPMENT_TOOLS
#include <algorithm>

#include "core/util/util.h"
#include "engine/input.h"
#include "engine/present/material.h"
#include "engine/present/renderer.h"
#include "engine/time.h"
#include "presentation/toon_shader.h"

namespace {

using S = VxShaderCtroller;

}  // namespace

void VxTestShader::Start() {
    m_materials.clear();
    for (engine::Renderer* renderer : GetComponentsInChildren<engine::Renderer>(true))
        for (const auto& material : renderer->materials())
            if (material &&
                material->shaderName().find(VxShaderCtroller::TOON_SHADER_FAMILY) != std::string::npos)
                m_materials.push_back(material);
}

void VxTestShader::Update() {
    using engine::KeyCode;
    const auto down = [](KeyCode key) { return engine::Input::GetKeyDown(key); };
    if (down(KeyCode::F5)) ShowRimLight(engine::Color{1, 0, 0, 1});
    if (down(KeyCode::F6)) HideRimLight();
    if (down(KeyCode::F9)) ShowRimLight(engine::Color{0, 0, 1, 1});
    if (down(KeyCode::F10)) ShowRimLight(engine::Color{0, 1, 1, 1});
    if (down(KeyCode::F11)) ShowRimLight(engine::Color{1, 0.92156863f, 0.015686275f, 1});
    if (down(KeyCode::F12)) ShowRimLight(VxUtil::ColorFrom255(65, 0, 255));
}

void VxTestShader::ShowRimLight(engine::Color color) {
    for (const auto& m : m_materials) {
        m->EnableKeyword(S::RIM_LIGHT_KEYWORD);
        m->SetFloat(S::RIM_LIGHT_INTENSITY, 0);
        m->SetFloat(S::RIM_LIGHT_UNFILL, 1.4f);
        m->SetColor(S::RIM_LIGHT_COLOR, color);
        m->SetFloat(S::RIM_LIGHT_COLOR_POWER, 2);
        m->SetFloat(S::RIM_LIGHT_SOFTNESS, 1);
        m->SetFloat(S::RIM_LIGHT_IN_LIGHT, 0);
        m->SetFloat(S::LIGHT_AFFECT_RIM_LIGHT_COLOR, 0);
    }
    StartFade(0, 1);
}

void VxTestShader::HideRimLight() {
    float from = 1;
    for (const auto& m : m_materials) from = m->GetFloat(S::RIM_LIGHT_INTENSITY);  // the last one counts
    StartFade(from, 0);
}

void VxTestShader::StartFade(float from, float to) {
    StopRoutine(m_fade);
    m_fade = StartRoutine(CoFade(from, to), "CoFade");
}

engine::Routine VxTestShader::CoFade(float from, float to) {
    float t = 0;
    float value = from;
    while (t <= 1) {
        t += S::RIM_FADE_RATE * engine::Time::deltaTime();
        value = std::clamp(from + (to - from) * t, 0.0f, 1.0f);
        for (const auto& m : m_materials) m->SetFloat(S::RIM_LIGHT_INTENSITY, value);
        co_await engine::NextFrame{};
    }
    if (value <= 0)
        for (const auto& m : m_materials) m->DisableKeyword(S::RIM_LIGHT_KEYWORD);
}

void VxTestShader::SetGloss(bool on) {
    for (const auto& m : m_materials) {
        if (on) {
            m->SetColor(S::HIGHLIGHT_COLOR, VxUtil::ColorFrom255(0, 50, 255));
            m->SetFloat(S::HIGHLIGHT_COLOR_POWER, 3);
            m->EnableKeyword(S::GLOSS_KEYWORD);
            m->SetFloat(S::GLOSS_INTENSITY, 1);
            m->SetFloat(S::GLOSSINESS, 0.5f);
            m->SetFloat(S::GLOSS_SOFTNESS, 1);
        } else {
            m->SetColor(S::HIGHLIGHT_COLOR, engine::Color{1, 1, 1, 1});
            m->SetFloat(S::HIGHLIGHT_COLOR_POWER, 1);
            m->DisableKeyword(S::GLOSS_KEYWORD);
        }
    }
}
#endif
