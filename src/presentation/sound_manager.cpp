/*
 * Plays music and effects through child objects that each carry an audio source and a sound
 * component. Starting a sound puts it on the track list or the playing list, and stopping one only
 * halts or fades it; the manager's Tick later sees that and cleans up. Finished tracks are
 * destroyed, while finished effects are deactivated and wait in their pool for the next play of
 * that name. Tick must therefore run regularly, since it also advances the counter that keeps an
 * effect from doubling up.
 */
#include "presentation/sound_manager.h"

#include <algorithm>
#include <cstdlib>

#include "core/base/setting_manager.h"
#include "core/util/string_format.h"
#include "core/util/util.h"
#include "engine/resources.h"

// ---- VxSound ----

void VxSound::Ready(float volume) {
    gameObject().SetActive(true);
    m_originVolum = volume;
    // Claims the object, so GetPooledSound does not hand it out again until Wait clears the flag.
    IsUsed = true;
    IsStoped = false;
    if (m_source) {
        m_source->SetVolume(volume);
        m_source->Stop();
    }
}

void VxSound::Wait() {
    IsUsed = false;
    gameObject().SetActive(false);
}

void VxSound::Play(float fadeTime) {
    // This method only runs the fade and does not start the source; CreateBGM has already done
    // that. With no fade time the volume stays as it is.
    if (fadeTime <= 0) return;
    IsStoped = false;
    StopAllRoutines();
    StartRoutine(FadeIn(fadeTime));
}

void VxSound::Stop(float fadeTime) {
    if (fadeTime <= 0) {
        StopImmediate();
        return;
    }
    // A fade still running would write the volume each frame against the new one.
    StopAllRoutines();
    StartRoutine(FadeOut(fadeTime));
}

void VxSound::StopImmediate() {
    if (m_source) m_source->Stop();
    // The manager's Tick removes a track by this flag, but judges an effect by whether its source
    // is playing.
    IsStoped = true;
}

void VxSound::SetVolume(float volume) {
    if (m_source) m_source->SetVolume(volume);
}

void VxSound::SetPause(bool pause) {
    if (!m_source) return;
    // Pausing mutes without stopping, because Tick would take a stopped effect for a finished one
    // and return it to its pool.
    if (pause) {
        m_source->mute = true;
        return;
    }
    m_source->SetTime(0.0f);
    m_source->mute = false;
}

void VxSound::Tick() {
    // The life time test also keeps the fade from restarting: with 0.01 s left and a 0.016 s frame
    // it falls to -0.006, the fade starts, and later ticks return here.
    if (!m_source || !m_source->loop || m_lifeTime <= 0) return;
    m_lifeTime -= VxTime::deltaTime();
    if (m_lifeTime > 0) return;
    StopAllRoutines();
    StartRoutine(FadeOut(0.5f));
}

// Scales down from the volume found at the start: from 0.8 over 0.5 s, it is at 0.4 after 0.25 s.
// The time must be above 0, as it is a divisor; Stop handles other values before coming here.
engine::Routine VxSound::FadeOut(float time) {
    if (!m_source) co_return;
    const float vol = m_source->volume();
    float accumTime = 0;
    while (true) {
        if (!m_source) co_return;
        // Tested before the volume is lowered, so the source stops one frame after reaching 0. A
        // volume set to 0 from elsewhere, as power saving does to tracks, ends the fade early.
        if (m_source->volume() <= 0) {
            m_source->Stop();
            IsStoped = true;
            co_return;
        }
        accumTime += VxTime::deltaTime();
        m_source->SetVolume(vol * (1.0f - std::clamp(accumTime / time, 0.0f, 1.0f)));
        co_await engine::NextFrame{};
    }
}

engine::Routine VxSound::FadeIn(float time) {
    if (!m_source) co_return;
    // The volume at the start is the goal of the fade: with 0.5 over 2 s, it stands at 0.125 after
    // 0.5 s.
    const float vol = m_source->volume();
    float accumTime = 0;
    // Ends once the fade time has passed, so a track faded in below full volume still follows the
    // volume changes made afterwards.
    while (m_source && m_source->volume() < 1.0f && accumTime < time) {
        accumTime += VxTime::deltaTime();
        m_source->SetVolume(vol * std::clamp(accumTime / time, 0.0f, 1.0f));
        co_await engine::NextFrame{};
    }
}

// ---- VxSoundManager ----

bool VxSoundManager::Init() {
    // Components already on the object are reused, so a repeated Init adds no second listener or
    // source.
    if (!m_listener) {
        m_listener = gameObject().GetComponent<engine::audio::AudioListener>();
        if (!m_listener) m_listener = gameObject().AddComponent<engine::audio::AudioListener>();
    }
    if (!m_ownSource) {
        m_ownSource = gameObject().GetComponent<engine::audio::AudioSource>();
        if (!m_ownSource) m_ownSource = gameObject().AddComponent<engine::audio::AudioSource>();
    }
    m_ownSource->playOnAwake = false;
    m_ownSource->loop = true;
    m_ownSource->SetVolume(0.4f);
    return true;
}

std::shared_ptr<engine::audio::AudioClip> VxSoundManager::GetResource(const std::string& path) {
    if (auto it = m_clips.find(path); it != m_clips.end()) return it->second;
    auto clip = engine::Resources::Load<engine::audio::AudioClip>(path);
    m_clips.emplace(path, clip);
    return clip;
}

bool VxSoundManager::IsPlayBGM(std::string_view name) const {
    // A track that is fading out is still listed, so it counts as playing until Tick drops it.
    for (const auto& sound : m_bgmList)
        if (sound && sound->m_name == name) return true;
    return false;
}

engine::GameObject* VxSoundManager::CreateBGM(const std::string& name, float fadeTime) {
    engine::Ref<engine::GameObject> go = engine::GameObject::Create("BGM");
    VxUtil::AttachChildKeepScale(&gameObject(), go.get());
    engine::audio::AudioSource* source = go->AddComponent<engine::audio::AudioSource>();
    source->playOnAwake = false;
    VxSound* sound = go->AddComponent<VxSound>();
    sound->m_name = name;
    sound->m_source = source;
    m_bgmList.emplace_back(sound);
    source->clip = GetResource(VxStringFormat::Format(BGM_FORMAT, name));
    VxSettingManager* settings = VxSettingManager::Instance();
    // Has to come before the fade starts, since FadeIn takes the current volume as its goal.
    source->SetVolume(settings ? settings->VolumeBGM() : 0.5f);
    source->loop = true;
    source->Play();
    if (fadeTime > 0) sound->Play(fadeTime);
    return go.get();
}

void VxSoundManager::PlayBGM(const std::string& name, float fadeTime) {
    // Other tracks keep playing; a caller that wants to switch music has to stop the old track
    // itself.
    if (IsPlayBGM(name)) return;
    CreateBGM(name, fadeTime);
}

void VxSoundManager::StopBGM(float fadeTime) {
    // Tracks stay in the list here; Tick erases them and destroys their objects once they are
    // marked as stopped.
    for (auto& sound : m_bgmList) {
        if (!sound) continue;
        if (fadeTime <= 0)
            sound->StopImmediate();
        else
            sound->Stop(fadeTime);
    }
}

void VxSoundManager::StopBGM(const std::string& name) {
    for (auto& sound : m_bgmList)
        if (sound && sound->m_name == name) sound->Stop(1.0f);
}

void VxSoundManager::SetVolumeAllBGM(float volume) {
    for (auto& sound : m_bgmList)
        if (sound) sound->SetVolume(volume);
}

// ---- effects ----

std::size_t VxSoundManager::PoolSize(const std::string& name) const {
    auto it = m_pools.find(name);
    return it == m_pools.end() ? 0 : it->second.size();
}

bool VxSoundManager::IsRecentlyPlayed(std::string_view name, int tick) const {
    // A copy started at tick 10 blocks the name at ticks 10 and 11 and allows it again at 12, when
    // the difference is 2.
    for (const auto& sound : m_playingList)
        if (sound && sound->m_name == name && std::abs(tick - sound->m_tick) < 2) return true;
    return false;
}

// The new object is neither pooled nor marked as in use; GetPooledSound does both.
VxSound* VxSoundManager::CreateSound(const std::string& name, float volume) {
    engine::Ref<engine::GameObject> go = engine::GameObject::Create(name);
    VxUtil::AttachChildKeepScale(&gameObject(), go.get());
    engine::audio::AudioSource* source = go->AddComponent<engine::audio::AudioSource>();
    source->playOnAwake = false;
    source->SetVolume(volume);
    VxSound* sound = go->AddComponent<VxSound>();
    sound->m_name = name;
    sound->m_source = source;
    sound->m_originVolum = volume;
    source->clip = GetResource(VxStringFormat::Format(FX_FORMAT, name));
    return sound;
}

VxSound* VxSoundManager::GetPooledSound(const std::string& name, float volume) {
    // Creates an empty pool on the first use of a name. The reference stays valid through
    // CreateSound, which does not touch the pools.
    auto& pool = m_pools[name];
    std::erase_if(pool, [](const engine::Ref<VxSound>& entry) { return !entry; });
    for (const auto& entry : pool) {
        VxSound* sound = entry.get();
        if (sound && !sound->IsUsed) {
            sound->Ready(volume);
            return sound;
        }
    }
    VxSound* sound = CreateSound(name, volume);
    pool.emplace_back(sound);
    sound->Ready(volume);
    return sound;
}

engine::GameObject* VxSoundManager::PlayFx(const std::string& name, float lifeTime, bool force) {
    if (m_isMuteFx && !force) return nullptr;
    VxSettingManager* settings = VxSettingManager::Instance();
    const float volume = settings ? settings->VolumeSoundFx() : 1.0f;
    if (volume <= 0) return nullptr;
    if (IsRecentlyPlayed(name, m_tickCount)) return nullptr;
    VxSound* sound = GetPooledSound(name, volume);
    sound->m_lifeTime = lifeTime;
    sound->m_tick = m_tickCount;
    if (sound->m_source) {
        // Without a life time the source plays once, and Tick collects it when it is no longer
        // playing.
        sound->m_source->loop = lifeTime > 0;
        sound->m_source->Play();
    }
    // Entry in this list is what brings the sound back to its pool; without it, Wait would not be
    // called and the object would stay in use.
    m_playingList.emplace_back(sound);
    return &sound->gameObject();
}

void VxSoundManager::PlaySoundFx(const std::string& name, float lifeTime, bool force) {
    PlayFx(name, lifeTime, force);
}

void VxSoundManager::PlaySoundFx(const std::string& name, int count, float delay, float lifeTime,
                                 float startDelay) {
    StartRoutine(RepeatFx(name, count, delay, lifeTime, startDelay));
}

void VxSoundManager::PlaySoundFx(const engine::audio::AudioClip* clip) {
    if (!clip) return;
    // Only the clip's name is used: the sound comes from the effect path built from it, not from
    // the clip passed in.
    PlayFx(clip->name(), 0.0f, false);
}

engine::GameObject* VxSoundManager::PlayLoopSoundFx(const std::string& name) {
    // The loop is long but not endless: after 1000 s of game time VxSound::Tick fades it out.
    engine::GameObject* go = PlayFx(name, 1000.0f, false);
    // CreateSound attaches new objects only; this also brings back a reused one that was moved to
    // another parent.
    if (go) VxUtil::AttachChildKeepScale(&gameObject(), go);
    return go;
}

// The name is taken by value because the routine outlives the call, and the caller's string may be
// gone after the first wait.
engine::Routine VxSoundManager::RepeatFx(std::string name, int count, float delay, float lifeTime,
                                         float startDelay) {
    if (startDelay > 0) co_await engine::WaitSeconds{startDelay};
    PlayFx(name, lifeTime, false);
    // One play has already happened, so count 3 gives two more here, and 0 or less gives none. A
    // repeat less than 2 ticks after a copy that still plays is skipped by PlayFx.
    while (--count >= 1) {
        co_await engine::WaitSeconds{delay};
        PlayFx(name, lifeTime, false);
    }
}

void VxSoundManager::RemoveSoundFade(engine::GameObject* object) {
    if (!object) return;
    VxSound* sound = object->GetComponent<VxSound>();
    if (!sound) return;
    sound->StopAllRoutines();
    sound->StartRoutine(sound->FadeOut(1.0f));
}

void VxSoundManager::RemoveSound(engine::GameObject* object) {
    if (!object) return;
    if (VxSound* sound = object->GetComponent<VxSound>()) {
        auto same = [sound](const engine::Ref<VxSound>& s) { return s.get() == sound; };
        // One erase is enough: a sound is reused only after Wait, which Tick calls after taking it
        // off this list.
        if (auto it = std::find_if(m_playingList.begin(), m_playingList.end(), same);
            it != m_playingList.end())
            m_playingList.erase(it);
        if (auto pool = m_pools.find(sound->m_name); pool != m_pools.end()) std::erase_if(pool->second, same);
    }
    // Also reached for an object without a VxSound, which is destroyed all the same.
    VxUtil::SafeDestroy(object);
}

void VxSoundManager::StopAllSound() {
    // The sounds stay listed and in use until the next Tick finds their sources silent and returns
    // them to their pools.
    for (auto& sound : m_playingList)
        if (sound) sound->StopImmediate();
}

void VxSoundManager::SetActivePowerSaving(bool on) {
    // Shares its flag with SetMuteFx, so switching power saving off also lifts a mute set there.
    // Effects already playing carry on.
    m_isMuteFx = on;
    if (on) {
        SetVolumeAllBGM(0.0f);
        return;
    }
    VxSettingManager* settings = VxSettingManager::Instance();
    SetVolumeAllBGM(settings ? settings->VolumeBGM() : 0.5f);
}

void VxSoundManager::Tick() {
    ++m_tickCount;
    // Walking from the back keeps the indices still to be visited valid after an erase, and the
    // unsigned counter does not run below 0 on an empty list.
    for (auto i = m_bgmList.size(); i-- > 0;) {
        VxSound* sound = m_bgmList[i].get();
        if (sound && !sound->IsStoped) continue;
        m_bgmList.erase(m_bgmList.begin() + static_cast<std::ptrdiff_t>(i));
        if (sound) VxUtil::SafeDestroy(&sound->gameObject());
    }
    for (auto i = m_playingList.size(); i-- > 0;) {
        VxSound* sound = m_playingList[i].get();
        if (sound) {
            // Runs before the playing test, so a looped effect whose time is up gets its fade
            // started while it still sounds; it stays listed until the fade stops the source.
            sound->Tick();
            if (sound->m_source && sound->m_source->isPlaying()) continue;
        }
        m_playingList.erase(m_playingList.begin() + static_cast<std::ptrdiff_t>(i));
        if (sound) sound->Wait();
    }
}
