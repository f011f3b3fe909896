#pragma once
// VxWindowShake: a short jitter of a window's object that ends where it began; shaking again while it
// runs starts over from the resting place.
#include "engine/math.h"
#include "engine/object.h"
#include "engine/routine.h"

class VxWindowShake : public engine::MonoBehaviour {
    ENGINE_COMPONENT(VxWindowShake, engine::MonoBehaviour)

public:
    static constexpr int STEPS = 6;
    static constexpr float AMPLITUDE = 12.0f;

    // Adds the component to the object when it has none and shakes it.
    static void ShakeObject(engine::GameObject* obj);
    void Shake();

    bool IsShaking() const { return m_running; }
    int ShakeCount() const { return m_count; }

private:
    engine::Routine CoShake();

    engine::RoutineHandle m_routine;
    engine::Vector3 m_rest{};
    bool m_running = false;
    int m_count = 0;
};
