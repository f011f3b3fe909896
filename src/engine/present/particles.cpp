#include "engine/present/particles.h"

#include <algorithm>
#include <cmath>

#include "engine/hot_path.h"
#include "engine/present/fields.h"
#include "engine/present/renderer.h"
#include "engine/present/state.h"
#include "engine/trace.h"

namespace engine {

void ParticleSystem::EngineDescribeFields(FieldListBuilder& b) {
    b.Add("duration", &ParticleSystem::duration);
    b.Add("loop", &ParticleSystem::loop);
    b.Add("startDelay", &ParticleSystem::startDelay);
    b.Add(present::Curve("startLifetime", &ParticleSystem::startLifetime));
    b.Add(present::Curve("startSize", &ParticleSystem::startSize));
    b.Add(present::Curve("startSpeed", &ParticleSystem::startSpeed));
    b.Add("startColor", &ParticleSystem::startColor);
    b.Add("playOnAwake", &ParticleSystem::playOnAwake);
    b.Add("simulationSpeed", &ParticleSystem::simulationSpeed);
    b.Add("useUnscaledTime", &ParticleSystem::useUnscaledTime);
    b.Add("maxParticles", &ParticleSystem::maxParticles);
    b.Add(present::Property("emissionEnabled", &ParticleSystem::emissionEnabled,
                            &ParticleSystem::SetEmissionEnabled));
    b.Add(present::Property("shapeRenderer", &ParticleSystem::shapeRenderer,
                            &ParticleSystem::SetShapeRenderer));
}

std::vector<ParticleSystem*> ParticleSystem::Targets(bool withChildren) {
    if (!withChildren || !attached()) return {this};
    auto all = GetComponentsInChildren<ParticleSystem>();
    // An inactive object still controls itself.
    if (std::find(all.begin(), all.end(), this) == all.end()) all.insert(all.begin(), this);
    return all;
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* p : Targets(withChildren)) p->PlaySelf();
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    (void)behavior;  // no live particles either way
    for (ParticleSystem* p : Targets(withChildren)) p->StopSelf("stop");
}

void ParticleSystem::Pause(bool withChildren) {
    for (ParticleSystem* p : Targets(withChildren))
        if (p->state_ == State::Playing) p->state_ = State::Paused;
}

void ParticleSystem::Simulate(float t, bool withChildren, bool restart, bool fixedTimeStep) {
    (void)fixedTimeStep;
    for (ParticleSystem* p : Targets(withChildren)) {
        if (restart) p->elapsed_ = 0.0f;
        p->state_ = State::Paused;
        p->AdvanceClock(std::isfinite(t) ? std::max(0.0f, t) : 0.0f);
    }
}

void ParticleSystem::PlaySelf() {
    if (state_ == State::Playing) return;
    if (state_ == State::Stopped) elapsed_ = 0.0f;
    state_ = State::Playing;
    if (test::Trace::Enabled() && attached()) test::Trace::Record("particles.play " + name());
}

void ParticleSystem::StopSelf(const char* why) {
    if (state_ == State::Stopped) return;
    state_ = State::Stopped;
    elapsed_ = 0.0f;
    if (test::Trace::Enabled() && attached())
        test::Trace::Record(std::string("particles.") + why + " " + name());
}

float ParticleSystem::naturalEnd() const {
    return std::max(0.0f, startDelay) + std::max(0.0f, duration) + std::max(0.0f, startLifetime.Max());
}

float ParticleSystem::time() const {
    float local = elapsed_ - std::max(0.0f, startDelay);
    if (local <= 0.0f || !(duration > 0.0f)) return 0.0f;
    if (loop) return std::fmod(local, duration);
    return std::min(local, duration);
}

void ParticleSystem::SetTime(float t) {
    if (!std::isfinite(t)) return;
    elapsed_ = std::max(0.0f, startDelay) + std::max(0.0f, t);
}

void ParticleSystem::AdvanceClock(float dt) {
    if (!(dt > 0.0f)) return;
    elapsed_ += dt;
    if (!loop && elapsed_ >= naturalEnd()) StopSelf("end");
}

ENGINE_HOT_PATH void ParticleSystem::Advance(float dt) {
    if (state_ != State::Playing || !std::isfinite(dt)) return;
    AdvanceClock(dt * simulationSpeed);
}

void ParticleSystem::Awake() {
    detail::EnsurePresentInstalled();
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) PlaySelf();
}

void ParticleSystem::OnDisable() {
    StopSelf("stop");
}

}  // namespace engine
