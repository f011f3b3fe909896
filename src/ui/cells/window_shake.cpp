/*
 * Shakes an object sideways through a routine that moves it once per frame.
 */
#include "ui/cells/window_shake.h"

#include "engine/transform.h"

void VxWindowShake::ShakeObject(engine::GameObject* obj) {
    if (!obj) return;
    VxWindowShake* shake = obj->GetComponent<VxWindowShake>();
    if (!shake) shake = obj->AddComponent<VxWindowShake>();
    shake->Shake();
}

void VxWindowShake::Shake() {
    if (m_running) {
        StopRoutine(m_routine);
        // Put back before m_rest is read again; otherwise a shifted position would become the new
        // resting place.
        transform().SetLocalPosition(m_rest);
    }
    m_rest = transform().localPosition();
    m_running = true;
    ++m_count;
    m_routine = StartRoutine(CoShake());
}

engine::Routine VxWindowShake::CoShake() {
    for (int i = 0; i < STEPS; ++i) {
        // Alternates sides while shrinking: 12, -10, 8, -6, 4, -2.
        const float side = (i % 2 == 0 ? 1.0f : -1.0f) * AMPLITUDE * static_cast<float>(STEPS - i) / STEPS;
        transform().SetLocalPosition(m_rest + engine::Vector3(side, 0.0f, 0.0f));
        co_await engine::NextFrame{};
    }
    transform().SetLocalPosition(m_rest);
    m_running = false;
}
