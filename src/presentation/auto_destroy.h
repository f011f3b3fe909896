#pragma once
// Helpers that sit on effect templates: the timed self-destroy every spawned effect carries, and the
// particle life time and start-size setters the effect spawner calls.
//
// Decision: only what the effect spawner needs is here (the end of an effect's life, its particle
// life time and start size); the other particle helpers live beside the effects that use them.
#include <vector>

#include "app/util/behaviour.h"
#include "engine/object.h"
#include "engine/present/particles.h"
#include "engine/ref.h"
#include "engine/routine.h"

// Removes its object m_destroyTime seconds (scaled) after it starts counting: emission off in every
// particle system of the tree, 2 s for the emitted particles, then the object is destroyed.
class VxAutoDestroy : public engine::MonoBehaviour {
    ENGINE_COMPONENT(VxAutoDestroy, engine::MonoBehaviour)
    ENGINE_FIELDS(VxAutoDestroy, (m_destroyTime))

public:
    static constexpr float END_WAIT = 2.0f;

    void Update() override;
    bool IsEnding() const { return !m_destroyRoutine.empty(); }

    float m_destroyTime = 2.0f;
    engine::RoutineHandle m_destroyRoutine;

private:
    engine::Routine CoDestroy();
};

// Sets the start lifetime of the particle system on its own object.
class VxParticleLifeTime : public engine::MonoBehaviour {
    ENGINE_COMPONENT(VxParticleLifeTime, engine::MonoBehaviour)

public:
    void Awake() override;
    // The start lifetime becomes the constant life; nothing without a particle system.
    void SetLifeTime(float life);

    engine::Ref<engine::ParticleSystem> m_particleSystem;
};

// Scales the start size of the listed particle systems.
class VxParticleScaleControl : public engine::MonoBehaviour {
    ENGINE_COMPONENT(VxParticleScaleControl, engine::MonoBehaviour)
    ENGINE_FIELDS(VxParticleScaleControl, (m_pss))

public:
    // A constant size, or both constants of a two-constant size, times factor; curves are left.
    void SetScale(float factor);

    std::vector<engine::Ref<engine::ParticleSystem>> m_pss;
};
