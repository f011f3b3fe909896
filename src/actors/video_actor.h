#pragma once
// VxVideoActor: a prop that flies straight ahead along its own facing and removes itself when its life
// (game seconds) runs out. It runs on its own every frame; the actor manager does not tick it.
#include "actors/actor.h"
#include "engine/math.h"

class VxVideoActor : public VxActor {
    ENGINE_COMPONENT(VxVideoActor, VxActor)

public:
    // Life and speed, turned to look along direction.
    void SetInfo(float life, float speed, engine::Vector3 direction);
    // The life counts down; at 0 or below the object is destroyed without moving, else it moves on.
    void Update() override;

    float m_lifeTime = 20;
    float m_speed = 7;
};
