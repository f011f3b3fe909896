/*
 * Drives the toon shader's effects by writing keywords and values to a list of materials that
 * Refresh collects, so until Refresh has run the effects have nothing to write to. The public
 * requests set up an effect and start a routine, which changes the values over the following
 * frames through SetFloat and SetKeyword. Each request first stops the earlier routine of its own
 * kind, by handle for freeze and rim light and by name for the damage flash and the dissolves.
 */
#include "presentation/toon_shader.h"

#include <string>

#include "core/base/setting_manager.h"
#include "core/util/util.h"
#include "engine/present/material.h"
#include "engine/present/renderer.h"

namespace {

// These names are the keys by which a running routine is found and stopped, so a routine must be
// started and stopped under the same one.
constexpr const char* DAMAGE_ROUTINE = "CoDamaged";
constexpr const char* DISAPPEAR_ROUTINE = "CoDisappear";
constexpr const char* DISAPPEAR2_ROUTINE = "CoDisappear2";
constexpr const char* APPEAR_ROUTINE = "CoAppear";

bool ShadowOn() {
    VxSettingManager* settings = VxSettingManager::Instance();
    // Without a settings object the shadow, and with it the outline, counts as off.
    return settings && settings->m_visibleShadow;
}

}  // namespace

void VxShaderCtroller::SetFloat(std::string_view name, float value) {
    // The entries need no null check here or in the other loops, because Refresh lets no null
    // material into the list.
    for (const auto& material : m_materials) material->SetFloat(name, value);
}

void VxShaderCtroller::SetKeyword(std::string_view keyword, bool on) {
    for (const auto& material : m_materials) {
        if (on)
            material->EnableKeyword(keyword);
        else
            material->DisableKeyword(keyword);
    }
}

void VxShaderCtroller::Refresh() {
    m_materials.clear();
    const bool outline = ShadowOn();
    const engine::Color rim = VxUtil::ColorFrom255(255, 178, 0);
    for (engine::Renderer* renderer : GetComponentsInChildren<engine::Renderer>(false)) {
        for (const auto& material : renderer->materials()) {
            // The family name may stand anywhere in the shader's name. Materials of other shaders
            // are left untouched and stay out of the list.
            if (!material || material->shaderName().find(TOON_SHADER_FAMILY) == std::string::npos) continue;
            material->SetFloat(SELF_SHADOW_INTENSITY, 0.5f);
            material->DisableKeyword(RIM_LIGHT_KEYWORD);
            material->SetColor(RIM_LIGHT_COLOR, rim);
            material->SetFloat(RIM_LIGHT_INTENSITY, 0.0f);
            material->DisableKeyword(DISSOLVE_KEYWORD);
            material->SetFloat(DISSOLVE_CUTOFF, 1.0f);
            if (outline)
                material->EnableKeyword(OUTLINE_KEYWORD);
            else
                material->DisableKeyword(OUTLINE_KEYWORD);
            m_materials.push_back(material);
        }
    }
    // Runs after the list is filled, since it works on m_materials and would otherwise reset
    // nothing.
    SetFreezeHighlight(false);
}

void VxShaderCtroller::RefreshShadow() {
    SetKeyword(OUTLINE_KEYWORD, ShadowOn());
}

void VxShaderCtroller::SetFreezeHighlight(bool on) {
    for (const auto& material : m_materials) {
        if (on) {
            material->SetColor(HIGHLIGHT_COLOR, VxUtil::ColorFrom255(0, 50, 255));
            material->SetFloat(HIGHLIGHT_COLOR_POWER, 3.0f);
            material->EnableKeyword(GLOSS_KEYWORD);
            material->SetFloat(GLOSS_INTENSITY, 1.0f);
            material->SetFloat(GLOSSINESS, 0.5f);
            material->SetFloat(GLOSS_SOFTNESS, 1.0f);
        } else {
            // Only the highlight values and the keyword go back. The gloss values stay as they
            // are, and the branch above writes them again at the next freeze.
            material->SetColor(HIGHLIGHT_COLOR, engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
            material->SetFloat(HIGHLIGHT_COLOR_POWER, 1.0f);
            material->DisableKeyword(GLOSS_KEYWORD);
        }
    }
}

void VxShaderCtroller::SetRimLightKeyword(bool on) {
    SetKeyword(RIM_LIGHT_KEYWORD, on);
}

void VxShaderCtroller::SetDissolveKeyword(bool on) {
    SetKeyword(DISSOLVE_KEYWORD, on);
}

// ---- requests -----------------------------------------------------------------------------------

void VxShaderCtroller::ActionFreeze(float duration) {
    // Without this stop the earlier routine would end the new freeze too soon: with a 3-second
    // freeze renewed after 2 seconds, its last step would clear the highlight 1 second into the
    // new one.
    StopRoutine(m_freezeRoutine);
    m_freezeRoutine = StartRoutine(CoFreeze(duration));
}

void VxShaderCtroller::ActionDamaged() {
    // A second hit during the flash restarts it, so the old routine cannot cut the new flash
    // short.
    StopRoutines(DAMAGE_ROUTINE);
    StartRoutine(CoDamaged(), DAMAGE_ROUTINE);
}

void VxShaderCtroller::StartDissolve(const char* kind, engine::Routine routine) {
    StopRoutines(kind);
    StartRoutine(std::move(routine), kind);
}

void VxShaderCtroller::ActionDisappear() {
    StartDissolve(DISAPPEAR_ROUTINE, CoDisappear());
}

void VxShaderCtroller::ActionDisappear2() {
    StartDissolve(DISAPPEAR2_ROUTINE, CoDisappear2());
}

void VxShaderCtroller::ActionApear() {
    StartDissolve(APPEAR_ROUTINE, CoAppear());
}

void VxShaderCtroller::ActiveRimLight(engine::Color colour) {
    SetRimLightKeyword(true);
    for (const auto& material : m_materials) {
        // The fade below starts from 0, so the intensity is zeroed here to keep an older value
        // from showing before its first step.
        material->SetFloat(RIM_LIGHT_INTENSITY, 0.0f);
        material->SetFloat(RIM_LIGHT_UNFILL, 1.4f);
        material->SetColor(RIM_LIGHT_COLOR, colour);
        material->SetFloat(RIM_LIGHT_COLOR_POWER, 2.0f);
        material->SetFloat(RIM_LIGHT_SOFTNESS, 1.0f);
        material->SetFloat(RIM_LIGHT_IN_LIGHT, 0.0f);
        material->SetFloat(LIGHT_AFFECT_RIM_LIGHT_COLOR, 0.0f);
    }
    StopRoutine(m_rimLightRoutine);
    m_rimLightRoutine = StartRoutine(CoRimLight(0.0f, 1.0f));
}

void VxShaderCtroller::DeactiveRimLight() {
    float value = 1.0f;
    // The last material's value stands for all of them, as the fades write one intensity to the
    // whole list. An empty list leaves 1.
    for (const auto& material : m_materials) value = material->GetFloat(RIM_LIGHT_INTENSITY);
    if (value <= 0.0f) {
        SetRimLightKeyword(false);
        return;
    }
    StopRoutine(m_rimLightRoutine);
    // Fades from the present intensity, so a rim light caught at 0.6 sinks from 0.6 and does not
    // jump to full first.
    m_rimLightRoutine = StartRoutine(CoRimLight(value, 0.0f));
}

// ---- routines -----------------------------------------------------------------------------------

engine::Routine VxShaderCtroller::CoFreeze(float duration) {
    SetFreezeHighlight(true);
    co_await engine::WaitSeconds{duration};
    SetFreezeHighlight(false);
}

engine::Routine VxShaderCtroller::CoDamaged() {
    SetFloat(LERP_WEIGHT, 1.0f);
    co_await engine::WaitSeconds{DAMAGE_FLASH_SECONDS};
    SetFloat(LERP_WEIGHT, 0.0f);
}

engine::Routine VxShaderCtroller::CoDisappear() {
    // Hands back the shared routine without being a coroutine itself. At speed 0.5 the progress
    // reaches 1 after 2 seconds.
    return CoDissolve(0.5f, true);
}

engine::Routine VxShaderCtroller::CoDisappear2() {
    return CoDissolve(1.0f, true);
}

engine::Routine VxShaderCtroller::CoAppear() {
    return CoDissolve(1.0f, false);
}

engine::Routine VxShaderCtroller::CoDissolve(float speed, bool out) {
    SetDissolveKeyword(true);
    float w = 0.0f;
    float time = 0.0f;
    do {
        // Progress is taken before the time advances, so the first step writes the exact start
        // value and the last the exact end value. Dissolving out at speed 0.5, the cutoff is 1 at
        // the start, 0.5 after 1 second and 0 at the end. The keyword stays on afterwards until
        // Refresh clears it.
        w = time * speed;
        const float clamped = engine::Mathf::Clamp01(w);
        SetFloat(DISSOLVE_CUTOFF, out ? 1.0f - clamped : clamped);
        time += VxTime::deltaTime();
        co_await engine::NextFrame{};
    } while (w < 1.0f);
}

engine::Routine VxShaderCtroller::CoRimLight(float src, float dest) {
    float t = 0.0f;
    float intensity = 0.0f;
    do {
        t += RIM_FADE_RATE * VxTime::deltaTime();
        intensity = src + (dest - src) * engine::Mathf::Clamp01(t);
        SetFloat(RIM_LIGHT_INTENSITY, intensity);
        co_await engine::NextFrame{};
    } while (t <= 1.0f);
    // Only a fade down to 0 drops the keyword. It waits for the end because the rim must stay
    // enabled while it is still fading.
    if (intensity <= 0.0f) SetRimLightKeyword(false);
}
