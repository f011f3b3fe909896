/*
 * Counts an effect's life down and then runs one routine that ends it in stages.
 */
#include "presentation/auto_destroy.h"

#include "engine/present/particles.h"
#include "engine/time.h"

void VxAutoDestroy::Update() {
    m_destroyTime -= engine::Time::deltaTime();
    // The time stays at or below 0 from here on, so the handle check keeps a second routine from
    // starting.
    if (m_destroyTime <= 0.0f && m_destroyRoutine.empty()) m_destroyRoutine = StartRoutine(CoDestroy());
}

engine::Routine VxAutoDestroy::CoDestroy() {
    for (engine::ParticleSystem* system : GetComponentsInChildren<engine::ParticleSystem>(true))
        system->SetEmissionEnabled(false);
    co_await engine::WaitSeconds{END_SECONDS};
    engine::Destroy(&gameObject());
}
