#include "engine/audio/audio.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/hot_path.h"
#include "engine/present/fields.h"
#include "engine/present/state.h"
#include "engine/trace.h"

namespace engine::audio {

namespace {

float Clamp01(float v) {
    return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f;
}

}  // namespace

float AudioListener::volume() {
    return detail::Present().listenerVolume;
}
void AudioListener::SetVolume(float v) {
    detail::Present().listenerVolume = Clamp01(v);
}
bool AudioListener::pause() {
    return detail::Present().listenerPaused;
}
void AudioListener::SetPause(bool paused) {
    detail::Present().listenerPaused = paused;
}

void AudioSource::EngineDescribeFields(FieldListBuilder& b) {
    b.Add("clip", &AudioSource::clip);
    b.Add(present::Property("volume", &AudioSource::volume, &AudioSource::SetVolume));
    b.Add("pitch", &AudioSource::pitch);
    b.Add("loop", &AudioSource::loop);
    b.Add("mute", &AudioSource::mute);
    b.Add("playOnAwake", &AudioSource::playOnAwake);
    b.Add("ignoreListenerPause", &AudioSource::ignoreListenerPause);
    b.Add("spatialBlend", &AudioSource::spatialBlend);
    b.Add("priority", &AudioSource::priority);
}

void AudioSource::SetVolume(float v) {
    volume_ = Clamp01(v);
}

void AudioSource::Record(const char* what, const AudioClip* which) const {
    if (!test::Trace::Enabled()) return;
    std::string clipName = which ? which->name() : std::string("none");
    test::Trace::Record(std::string("audio.") + what + " " + (attached() ? name() : std::string("?")) + " " +
                        clipName);
}

void AudioSource::Play() {
    if (!clip) return;
    detail::EnsurePresentInstalled();
    playing_ = true;
    paused_ = false;
    time_ = 0.0f;
    Record("play", clip.get());
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale) {
    (void)volumeScale;
    if (!oneShot) return;
    detail::EnsurePresentInstalled();
    Record("oneshot", oneShot.get());
    float len = std::isfinite(oneShot->length) ? std::max(0.0f, oneShot->length) : 0.0f;
    if (len > 0.0f) oneShots_.push_back({std::move(oneShot), len});
}

void AudioSource::Stop() {
    bool was = playing_ || !oneShots_.empty();
    playing_ = false;
    paused_ = false;
    time_ = 0.0f;
    oneShots_.clear();
    if (was) Record("stop", clip.get());
}

void AudioSource::Pause() {
    if (playing_ || !oneShots_.empty()) paused_ = true;
}

void AudioSource::UnPause() {
    paused_ = false;
}

bool AudioSource::isPlaying() const {
    return (playing_ || !oneShots_.empty()) && !paused_;
}

void AudioSource::SetTime(float t) {
    float len = clip && std::isfinite(clip->length) ? std::max(0.0f, clip->length) : 0.0f;
    time_ = std::isfinite(t) ? std::clamp(t, 0.0f, len) : 0.0f;
}

ENGINE_HOT_PATH void AudioSource::Advance(float unscaledDt) {
    if (!std::isfinite(unscaledDt) || unscaledDt <= 0.0f || paused_) return;
    if (!playing_ && oneShots_.empty()) return;  // silent: nothing moves
    if (detail::Present().listenerPaused && !ignoreListenerPause) return;
    float step = unscaledDt * (std::isfinite(pitch) ? pitch : 0.0f);
    for (Voice& v : oneShots_) v.remaining -= std::fabs(step);
    oneShots_.erase(std::remove_if(oneShots_.begin(), oneShots_.end(),
                                   [](const Voice& v) { return v.remaining <= 0.0f; }),
                    oneShots_.end());
    if (!playing_) return;
    float len = clip && std::isfinite(clip->length) ? std::max(0.0f, clip->length) : 0.0f;
    time_ += step;
    if (loop && len > 0.0f) {
        time_ -= std::floor(time_ / len) * len;
        if (time_ >= len) time_ = 0.0f;  // rounding at the wrap point
        return;
    }
    if (len <= 0.0f || time_ >= len || time_ < 0.0f) {
        playing_ = false;
        time_ = 0.0f;
        Record("end", clip.get());
    }
}

void AudioSource::Awake() {
    detail::EnsurePresentInstalled();
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

}  // namespace engine::audio
