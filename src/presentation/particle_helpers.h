#pragma once
// Small components on effect templates that control their particle systems: the life time and size
// setters the effect manager calls when it spawns an effect, the colour change of every second
// system, the stopper that freezes particles after a delay, the play/stop/expire wrapper, the
// start-delay normaliser, the render-queue follower that keeps world renderers just in front of or
// behind a UI texture, the reusable effect and the effect that runs on unscaled time.
//
// Decisions:
// - The systems a component collects are those on its object and below, inactive ones included,
//   unless said otherwise: the reusable effect takes only the active ones, the unscaled one its own
//   object's and its active ancestors'.
// - The render-queue follower's target is a UI texture, the widget that has a draw call.
#include <vector>

#include "core/util/behaviour.h"
#include "engine/enum_names.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/present/particles.h"
#include "engine/present/renderer.h"
#include "engine/ref.h"
#include "engine/routine.h"
#include "engine/ui/sprite.h"

using VxParticleList = std::vector<engine::Ref<engine::ParticleSystem>>;

class VxParticleLifeTime : public engine::MonoBehaviour {
    ENGINE_COMPONENT(VxParticleLifeTime, engine::MonoBehaviour)

public:
    void Awake() override;
    // The start life time becomes the constant life; nothing without a system.
    void SetLifeTime(float life);

private:
    engine::Ref<engine::ParticleSystem> m_particleSystem;
};

class VxParticleScaleControl : public engine::MonoBehaviour {
    ENGINE_COMPONENT(VxParticleScaleControl, engine::MonoBehaviour)
    ENGINE_FIELDS(VxParticleScaleControl, (m_pss))

public:
    // Constant and two-constant start sizes are multiplied; curves are left as they are.
    void SetScale(float factor);

    VxParticleList m_pss;
};

struct VxParticleStartColor {
    float saturation = 0.0f;
    float value = 0.0f;
    float alpha = 0.0f;
};

class VxParticleColorModify : public engine::MonoBehaviour {
    ENGINE_COMPONENT(VxParticleColorModify, engine::MonoBehaviour)
    ENGINE_FIELDS(VxParticleColorModify, (m_color))

public:
    void Awake() override;
    // Systems 0, 2, 4 ... take m_color with their own alpha; the others keep their colour.
    void Start() override;

    engine::Color m_color{1.0f, 1.0f, 1.0f, 1.0f};
    const std::vector<VxParticleStartColor>& StartColors() const { return m_startColors; }

private:
    VxParticleList m_particleSystems;
    std::vector<VxParticleStartColor> m_startColors;
    float m_hue = 0.0f;
};

class VxParticleStoper : public engine::MonoBehaviour {
    ENGINE_COMPONENT(VxParticleStoper, engine::MonoBehaviour)
    ENGINE_FIELDS(VxParticleStoper, (m_stopTime))

public:
    void Start() override;

    float m_stopTime = 0.5f;

private:
    engine::Routine CoStop();

    VxParticleList m_particleSystems;
};

class VxParticle : public engine::MonoBehaviour {
    ENGINE_COMPONENT(VxParticle, engine::MonoBehaviour)
    ENGINE_FIELDS(VxParticle, (m_duration)(m_destoyTime))

public:
    void Awake() override;
    void Update() override;
    void Play(float scale);
    void Stop();

    float m_duration = 0.0f;
    float m_destoyTime = 2.0f;

private:
    engine::Routine CoDestroy();

    VxParticleList m_particleSystems;
};

class VxParticleSystemStartDeleyControl : public engine::MonoBehaviour {
    ENGINE_COMPONENT(VxParticleSystemStartDeleyControl, engine::MonoBehaviour)
    ENGINE_FIELDS(VxParticleSystemStartDeleyControl, (m_isControl))

public:
    void Update() override;
    // The earliest delayed system starts at once; the others keep their spacing.
    void NormalizeStartDelay();

    bool m_isControl = false;
};

#define VX_RENDER_QUEUE_SIDES(X) X(FRONT, 0) X(BACK, 1)
ENGINE_ENUM(VxRenderQueueSide, int, VX_RENDER_QUEUE_SIDES)

class VxRenderQueueModifier : public VxBehaviour {
    ENGINE_COMPONENT(VxRenderQueueModifier, VxBehaviour)
    ENGINE_FIELDS(VxRenderQueueModifier, (m_target)(m_type))

public:
    static constexpr int MAX_COLLECT_TRIES = 30;

    void Start() override;
    void Update() override;
    void Init();

    engine::Ref<engine::ui::Texture> m_target;
    VxRenderQueueSide m_type = VxRenderQueueSide::FRONT;
    int RenderQueue() const { return m_renderQueue; }

private:
    engine::Routine CoCollect();

    std::vector<engine::Ref<engine::Renderer>> m_renderers;
    int m_renderQueue = 0;
};

class VxReuseParticle : public engine::MonoBehaviour {
    ENGINE_COMPONENT(VxReuseParticle, engine::MonoBehaviour)

public:
    void Awake() override;
    void Play(float scale);
    // Emission off; live particles stay.
    void Stop();

private:
    VxParticleList m_particles;
};

class VxUnscaledTimeParticle : public engine::MonoBehaviour {
    ENGINE_COMPONENT(VxUnscaledTimeParticle, engine::MonoBehaviour)

public:
    void Start() override;
    // Each system advances by the unscaled frame time, its children with it, without restarting.
    void Update() override;

private:
    VxParticleList m_particles;
};
