#pragma once
// VxAutoDestroy: the timed end every spawned effect carries. Its life counts down with the frame
// time; at 0 its particle systems stop emitting, the particles already out live on for END_SECONDS,
// and then the object is destroyed. The effect manager sets the life when it spawns an effect.
#include "engine/object.h"
#include "engine/routine.h"

class VxAutoDestroy : public engine::MonoBehaviour {
    ENGINE_COMPONENT(VxAutoDestroy, engine::MonoBehaviour)
    ENGINE_FIELDS(VxAutoDestroy, (m_destroyTime))

public:
    static constexpr float DEFAULT_LIFE = 2.0f;
    static constexpr float END_SECONDS = 2.0f;

    void Update() override;
    bool IsEnding() const { return !m_destroyRoutine.empty(); }

    float m_destroyTime = DEFAULT_LIFE;

private:
    engine::Routine CoDestroy();

    engine::RoutineHandle m_destroyRoutine;
};
