#include "presentation/auto_destroy.h"

#include "app/util/util.h"

void VxAutoDestroy::Update() {
    m_destroyTime -= VxTime::deltaTime();
    if (m_destroyTime <= 0 && m_destroyRoutine.empty()) m_destroyRoutine = StartRoutine(CoDestroy());
}

engine::Routine VxAutoDestroy::CoDestroy() {
    for (engine::ParticleSystem* ps : gameObject().GetComponentsInChildren<engine::ParticleSystem>(true))
        ps->SetEmissionEnabled(false);
    co_await engine::WaitSeconds{END_WAIT};
    VxUtil::SafeDestroy(&gameObject());
}

void VxParticleLifeTime::Awake() { m_particleSystem = gameObject().GetComponent<engine::ParticleSystem>(); }

void VxParticleLifeTime::SetLifeTime(float life) {
    if (engine::ParticleSystem* ps = m_particleSystem.get()) ps->startLifetime = engine::MinMaxCurve(life);
}

void VxParticleScaleControl::SetScale(float factor) {
    for (const auto& ref : m_pss) {
        engine::ParticleSystem* ps = ref.get();
        if (!ps) continue;
        engine::MinMaxCurve& size = ps->startSize;
        if (size.mode == engine::MinMaxCurveMode::Constant) {
            size.constantMax *= factor;
        } else if (size.mode == engine::MinMaxCurveMode::TwoConstants) {
            size.constantMin *= factor;
            size.constantMax *= factor;
        }
    }
}
