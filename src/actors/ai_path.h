#pragma once
// VxAIPath: the walking component of every unit. It owns the unit's physics body and capsule, walks
// the unit in a straight line on the ground plane toward a point or a followed object, turns it to its
// walking direction and answers whether the destination is reached. There is no path finding and the
// step never stops by itself: callers test IsReachedByDistance and Stop.
#include "core/util/behaviour.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/present/physics.h"
#include "engine/ref.h"

class VxAIPath : public VxBehaviour {
    ENGINE_COMPONENT(VxAIPath, VxBehaviour)

public:
    static constexpr float BODY_MASS = 0.1f;
    static constexpr float CAPSULE_RADIUS = 0.5f;
    static constexpr float CAPSULE_HEIGHT = 2.0f;

    // Takes or adds the body and the capsule on the unit's object and sets them up; true.
    bool Init();
    // One walking step toward the destination while moving.
    void Tick();
    void SetSpeed(float speed) { m_speed = speed; }
    void SetMoveTarget(engine::GameObject* target);
    void SetMove(engine::Vector3 point);
    void CheckCanMove() { m_isMoving = true; }
    void ActiveMove() { m_isMoving = true; }
    // Destination and followed object are kept, so a later CheckCanMove resumes toward them.
    void Stop() { m_isMoving = false; }
    void SetActiveCollision(bool active);
    // Places the unit at once and stops following; the flag has no effect.
    void SetPosition(engine::Vector3 point, bool flag);
    // One forced step along an already normalised direction; turns toward it unless keepRotation.
    void SetMove(engine::Vector3 direction, float speed, bool keepRotation);
    // One step of direction x speed x time, without turning.
    void SetMoveEx(engine::Vector3 direction, float speed, float time);
    // Full 3D distance to the current destination (the followed object's position while one is set).
    bool IsReachedByDistance(float distance) const;

    bool IsMoving() const { return m_isMoving; }
    float Speed() const { return m_speed; }
    engine::Vector3 Destination() const;
    engine::GameObject* FollowTarget() const { return m_followTarget.get(); }
    engine::Rigidbody* Body() const { return m_body.get(); }
    engine::CapsuleCollider* Capsule() const { return m_capsule.get(); }

private:
    // Turns toward the ground direction by the blend factor frame delta x 360 (1 or more: at once).
    void TurnToward(engine::Vector3 direction);

    engine::Ref<engine::Rigidbody> m_body;
    engine::Ref<engine::CapsuleCollider> m_capsule;
    bool m_isMoving = false;
    engine::Vector3 m_destination{};
    float m_speed = 0;
    engine::Ref<engine::GameObject> m_followTarget;
};
