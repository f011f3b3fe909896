/*
 * Runs the drop and end effects as timed coroutines that switch prepared scene objects on and off.
 * CoDrop raises m_isPlaying, which PlayDropFx checks before starting a drop, and CoEnd clears it
 * once the end effect has had its time. Init awaits the same CoDrop silently, then clears the flag
 * and sets m_isReady.
 */
#include "presentation/loot_drop_fx.h"

#include <algorithm>
#include <string>

#include "core/base/build_config.h"
#include "core/util/behaviour.h"
#include "core/util/util.h"
#include "engine/audio/audio.h"
#include "engine/input.h"
#include "engine/present/particles.h"
#include "engine/present/renderer.h"
#include "presentation/sound_manager.h"

namespace {

void Show(const engine::Ref<engine::GameObject>& obj, bool shown) {
    VxUtil::SetActive(obj.get(), shown);
}

void PlaySound(std::string_view name) {
    if (VxSoundManager* sound = VxSoundManager::Instance())
        sound->PlaySoundFx(std::string(name), 0.0f, false);
}

void StopParticles(const engine::Ref<engine::ParticleSystem>& particles) {
    if (engine::ParticleSystem* p = particles.get()) p->Stop();
}

}  // namespace

void Loot_Drop_FX::Start() {
    HideStages();
}

void Loot_Drop_FX::Update() {
#if VX_DEVELOPMENT_TOOLS
    if (engine::Input::GetButtonDown("Fire1") && !m_isPlaying) StartRoutine(CoDrop(0.0f, false));
    if (engine::Input::GetButtonDown("Fire2")) StartRoutine(CoEnd());
#endif
}

void Loot_Drop_FX::HideStages() {
    for (auto* stage : {&lootStartFX, &lootBaseFX, &lootObjectFX, &lootEndFX}) Show(*stage, false);
}

engine::Routine Loot_Drop_FX::Init() {
    // Awaited, not started on its own, so m_isReady waits for the whole sequence: 0.1 + 0.2 + 1.0
    // = 1.3 seconds of waits.
    co_await CoDrop(0.0f, false);
    HideStages();
    m_isPlaying = false;
    m_isReady = true;
}

void Loot_Drop_FX::PlayDropFx(float delay) {
    if (!m_isPlaying) StartRoutine(CoDrop(delay, true));
}

void Loot_Drop_FX::StopFx() {
    StartRoutine(CoEnd());
}

engine::Routine Loot_Drop_FX::CoDrop(float delay, bool sound) {
    co_await engine::WaitSeconds{delay};
    if (sound) PlaySound(COLLECT_SOUND);
    Show(ground_Glow_Group, true);
    Show(loot_Glow_Group, true);
    Show(loot_Rings_Group, true);
    Show(loot_Object, true);
    m_isPlaying = true;
    co_await engine::WaitSeconds{GLOW_WAIT};
    Show(lootStartFX, true);
    co_await engine::WaitSeconds{START_WAIT};
    Show(lootBaseFX, true);
    if (engine::audio::AudioSource* loop = loot_Loop_Audio.get(); loop && sound) loop->Play();
    co_await engine::WaitSeconds{BASE_WAIT};
    if (sound) PlaySound(LEVEL_UP_SOUND);
    Show(lootObjectFX, true);
}

engine::Routine Loot_Drop_FX::CoEnd() {
    Show(lootEndFX, true);
    Show(ground_Glow_Group, false);
    Show(loot_Glow_Group, false);
    Show(loot_Rings_Group, false);
    Show(loot_Object, false);
    if (engine::audio::AudioSource* loop = loot_Loop_Audio.get()) loop->Stop();
    // Runs beside this routine, so the fade (1 second by default) overlaps the 2.5-second wait
    // below.
    StartRoutine(CoLightFade());
    for (auto* particles : {&ground_Rings, &ground_Beam, &loot_Rings, &loot_Sparks, &loot_Electricity})
        StopParticles(*particles);
    co_await engine::WaitSeconds{END_WAIT};
    // lootEndFX is one of the stages, so hiding them before the wait would cut the end effect off.
    HideStages();
    m_isPlaying = false;
}

engine::Routine Loot_Drop_FX::CoLightFade() {
    for (;;) {
        // Tested before the step, so the frame that reaches the full time still writes k = 1; the
        // next pass resets the elapsed time for a later fade.
        if (m_lightElapsed >= m_lightFadeTime) {
            m_lightElapsed = 0.0f;
            co_return;
        }
        m_lightElapsed += VxTime::deltaTime();
        // With the defaults, 0.25 s elapsed gives k = 0.25 and an intensity of 2 + (0 - 2) * 0.25
        // = 1.5.
        const float k = m_lightFadeTime > 0 ? std::clamp(m_lightElapsed / m_lightFadeTime, 0.0f, 1.0f) : 1.0f;
        if (engine::Light* light = loot_Light.get())
            light->intensity = m_lightFrom + (m_lightTo - m_lightFrom) * k;
        co_await engine::NextFrame{};
    }
}
