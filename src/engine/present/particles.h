// Particle system stand-in: playback state and timing only; no particle is ever simulated, so
// particleCount stays 0.
//
// Time runs in phase 4a at scaled time (unscaled with useUnscaledTime) × simulationSpeed, for
// systems enabled on objects active in hierarchy. After Play, nothing happens for startDelay
// seconds; then `time` runs 0..duration (wrapping when looping). A non-looping system stops by itself
// once startDelay + duration + the largest start lifetime have passed since Play.
//
// Decisions:
// - Stopping (Stop, or the natural end) puts time back to 0; isPlaying and isEmitting turn false at
//   once, as there are no live particles to wait for.
// - Pause keeps the time (isPaused true, isPlaying false); Play resumes a paused system and starts a
//   stopped one from the beginning; Play on a playing system changes nothing.
// - Simulate(t, withChildren, restart) restarts the clock when asked, advances it by t (without
//   simulationSpeed) and leaves the system paused, unless that passes its natural end (then stopped).
// - withChildren covers the systems on this object and its descendants active in hierarchy, this
//   object's first.
// - Disabling the system or its object stops it; enabling it again plays it when playOnAwake is set.
#pragma once

#include <string>
#include <vector>

#include "engine/enum_names.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/present/curve.h"

namespace engine {

class Renderer;

#define ENGINE_PARTICLE_STOP_BEHAVIORS(X) X(StopEmittingAndClear, 0) X(StopEmitting)
ENGINE_ENUM(ParticleSystemStopBehavior, int, ENGINE_PARTICLE_STOP_BEHAVIORS)

#define ENGINE_PARTICLE_SHAPE_TYPES(X) \
    X(Sphere, 0)                       \
    X(Hemisphere, 2)                   \
    X(Cone, 4)                         \
    X(Box, 5)                          \
    X(Mesh, 6) X(Circle, 10) X(Edge, 12) X(MeshRenderer, 13) X(SkinnedMeshRenderer, 14) X(Rectangle, 18)
ENGINE_ENUM(ParticleSystemShapeType, int, ENGINE_PARTICLE_SHAPE_TYPES)

class ParticleSystem : public MonoBehaviour {
    ENGINE_COMPONENT(ParticleSystem, MonoBehaviour)

public:
    struct EmissionModule {
        bool enabled = true;
        MinMaxCurve rateOverTime{10.0f};
    };
    struct ShapeModule {
        bool enabled = true;
        ParticleSystemShapeType shapeType = ParticleSystemShapeType::Cone;
        Ref<Renderer> meshRenderer;  // the renderer the shape emits from (MeshRenderer shapes)
        float radius = 1.0f;
        float angle = 25.0f;
        Vector3 scale{1.0f, 1.0f, 1.0f};
    };

    float duration = 5.0f;
    bool loop = true;
    float startDelay = 0.0f;
    MinMaxCurve startLifetime{5.0f};
    MinMaxCurve startSize{1.0f};
    MinMaxCurve startSpeed{5.0f};
    Color startColor{1.0f, 1.0f, 1.0f, 1.0f};
    bool playOnAwake = true;
    float simulationSpeed = 1.0f;
    bool useUnscaledTime = false;
    int maxParticles = 1000;
    EmissionModule emission;
    ShapeModule shape;

    using EngineFieldsOwner_ = ParticleSystem;
    static void EngineDescribeFields(FieldListBuilder& b);
    // Template fields for the modules' settings.
    bool emissionEnabled() const { return emission.enabled; }
    void SetEmissionEnabled(bool on) { emission.enabled = on; }
    Ref<Renderer> shapeRenderer() const { return shape.meshRenderer; }
    void SetShapeRenderer(Ref<Renderer> renderer) { shape.meshRenderer = renderer; }

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true) { (void)withChildren; }
    void Simulate(float t, bool withChildren = true, bool restart = true, bool fixedTimeStep = true);

    bool isPlaying() const { return state_ == State::Playing; }
    bool isPaused() const { return state_ == State::Paused; }
    bool isStopped() const { return state_ == State::Stopped; }
    bool isEmitting() const { return isPlaying() && emission.enabled && elapsed_ >= startDelay; }
    // Playback position within duration.
    float time() const;
    void SetTime(float t);
    // Seconds since Play (the delay included).
    float elapsed() const { return elapsed_; }
    int particleCount() const { return 0; }
    // startDelay + duration + the largest start lifetime: when a non-looping system stops.
    float naturalEnd() const;

    // Phase 4a: dt in the system's own time base (speed not yet applied).
    void Advance(float dt);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    enum class State { Stopped, Playing, Paused };
    void PlaySelf();
    void StopSelf(const char* why);
    std::vector<ParticleSystem*> Targets(bool withChildren);
    void AdvanceClock(float dt);

    State state_ = State::Stopped;
    float elapsed_ = 0.0f;
};

}  // namespace engine
