#pragma once
// VxSoundManager: background music and sound effects. Tracks are looped objects that fade in and out;
// effects come from pools kept per sound name and may loop for a life time before fading out.
//
// Decisions:
// - An effect is skipped while effects are muted (unless forced), at effect volume 0 and when the same
//   name started less than 2 ticks ago while that copy still plays (the last two even when forced).
// - The life time of a looped effect is counted down by the manager's Tick only (VxSound::Tick), so
//   it runs once per application tick in game time.
// - A sound removed with RemoveSound also leaves its pool, so no pool holds an entry whose object is
//   gone; a pooled object destroyed from outside is dropped from its pool when the pool is next used.
// - A fade-in ends once its time has passed, so a track faded in below full volume still follows the
//   music slider and power saving.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/singleton.h"
#include "core/util/behaviour.h"
#include "engine/audio/audio.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/routine.h"

// One playing sound object.
class VxSound : public VxBehaviour {
    ENGINE_COMPONENT(VxSound, VxBehaviour)

public:
    std::string m_name;
    int m_tick = 0;
    engine::Ref<engine::audio::AudioSource> m_source;
    float m_lifeTime = 0.0f;
    float m_originVolum = 0.0f;
    bool IsStoped = false;
    bool IsUsed = false;

    // Active, in use, at the volume, source stopped.
    void Ready(float volume);
    // Back to its pool: not in use, object inactive.
    void Wait();
    void Play(float fadeTime);
    void Stop(float fadeTime);
    void StopImmediate();
    void SetVolume(float volume);
    // Pause mutes the source; resume rewinds it to 0 and unmutes.
    void SetPause(bool pause);
    // A looped source with life time left loses the frame time; at 0 or less it fades out over 0.5 s.
    void Tick();
    engine::Routine FadeOut(float time);
    engine::Routine FadeIn(float time);
};

class VxSoundManager : public VxMonoSingletonGeneratable<VxSoundManager> {
    ENGINE_COMPONENT(VxSoundManager, engine::MonoBehaviour)

public:
    static constexpr std::string_view BGM_FORMAT = "sound/bgm/{0}";
    static constexpr std::string_view FX_FORMAT = "sound/fx/{0}";

    bool Init();
    void Tick();

    void PlayBGM(const std::string& name, float fadeTime);
    bool IsPlayBGM(std::string_view name) const;
    void StopBGM(float fadeTime);
    // Fades out over 1 s every track of that name.
    void StopBGM(const std::string& name);
    void SetVolumeAllBGM(float volume);

    // Plays the pooled effect "sound/fx/{name}", looped for lifeTime seconds when it is above 0.
    void PlaySoundFx(const std::string& name, float lifeTime = 0.0f, bool force = false);
    // Plays count times (at least once), delay seconds apart, after startDelay (scaled game time).
    void PlaySoundFx(const std::string& name, int count, float delay, float lifeTime, float startDelay);
    void PlaySoundFx(const engine::audio::AudioClip* clip);
    // A looped effect the caller keeps and ends with RemoveSound or RemoveSoundFade; none when skipped.
    engine::GameObject* PlayLoopSoundFx(const std::string& name);
    // Fades the effect out over 1 s; Tick then returns it to its pool.
    void RemoveSoundFade(engine::GameObject* object);
    // Takes the effect out of play and destroys its object.
    void RemoveSound(engine::GameObject* object);
    void StopAllSound();
    void SetMuteFx(bool mute) { m_isMuteFx = mute; }
    bool IsMuteFx() const { return m_isMuteFx; }
    // On: effects muted and tracks at volume 0; off: tracks back at the music setting, effects unmuted.
    void SetActivePowerSaving(bool on);

    // Forgets the loaded clips.
    void Clear() { m_clips.clear(); }
    // From the cache; else loaded and cached, also when missing (tried again after Clear).
    std::shared_ptr<engine::audio::AudioClip> GetResource(const std::string& path);
    // GetResource without the result.
    void Load(const std::string& path) { GetResource(path); }

    int TickCount() const { return m_tickCount; }
    std::size_t BgmCount() const { return m_bgmList.size(); }
    std::size_t PlayingCount() const { return m_playingList.size(); }
    // Entries of the name's pool; 0 when it has none.
    std::size_t PoolSize(const std::string& name) const;

private:
    engine::GameObject* CreateBGM(const std::string& name, float fadeTime);
    bool IsRecentlyPlayed(std::string_view name, int tick) const;
    VxSound* CreateSound(const std::string& name, float volume);
    VxSound* GetPooledSound(const std::string& name, float volume);
    engine::GameObject* PlayFx(const std::string& name, float lifeTime, bool force);
    engine::Routine RepeatFx(std::string name, int count, float delay, float lifeTime, float startDelay);

    engine::Ref<engine::audio::AudioListener> m_listener;
    engine::Ref<engine::audio::AudioSource> m_ownSource;
    std::map<std::string, std::shared_ptr<engine::audio::AudioClip>> m_clips;
    std::vector<engine::Ref<VxSound>> m_bgmList;
    std::vector<engine::Ref<VxSound>> m_playingList;
    std::map<std::string, std::vector<engine::Ref<VxSound>>, std::less<>> m_pools;
    int m_tickCount = 0;
    bool m_isMuteFx = false;
};
