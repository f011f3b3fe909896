// Physics stand-ins: rigidbody settings and collider geometry for queries. Nothing is simulated:
// bodies never move by themselves and no contact events are sent.
//
// Queries (Raycast, RaycastAll, OverlapSphere) look at enabled colliders on objects active in
// hierarchy and not pending destruction, whose layer is in the mask. Shapes follow the collider's
// transform: position, rotation and scale (a sphere's radius scales by the largest axis; a capsule's
// radius by the largest of the two axes across it).
//
// Decisions:
// - Trigger colliders are hit when queriesHitTriggers is on (the default) or the query says Collide.
// - A ray starting inside a collider hits it at distance 0.
// - Raycast reports the nearest hit; ties keep find order. RaycastAll sorts by distance.
// - MovePosition/MoveRotation place the body at once; AddForce and AddTorque are only recorded.
// - The layer collision settings are plain state (IgnoreLayerCollision, GetIgnoreLayerCollision),
//   symmetric, reset with each Engine; queries do not consult them, as in the engine they mimic.
#pragma once

#include <limits>
#include <vector>

#include "engine/enum_names.h"
#include "engine/math.h"
#include "engine/object.h"

namespace engine {

class Collider;
class Rigidbody;

#define ENGINE_RIGIDBODY_INTERPOLATIONS(X) X(None, 0) X(Interpolate) X(Extrapolate)
ENGINE_ENUM(RigidbodyInterpolation, int, ENGINE_RIGIDBODY_INTERPOLATIONS)

#define ENGINE_COLLISION_DETECTION_MODES(X) \
    X(Discrete, 0) X(Continuous) X(ContinuousDynamic) X(ContinuousSpeculative)
ENGINE_ENUM(CollisionDetectionMode, int, ENGINE_COLLISION_DETECTION_MODES)

#define ENGINE_QUERY_TRIGGER_INTERACTIONS(X) X(UseGlobal, 0) X(Ignore) X(Collide)
ENGINE_ENUM(QueryTriggerInteraction, int, ENGINE_QUERY_TRIGGER_INTERACTIONS)

#define ENGINE_FORCE_MODES(X) X(Force, 0) X(Impulse, 1) X(VelocityChange, 2) X(Acceleration, 5)
ENGINE_ENUM(ForceMode, int, ENGINE_FORCE_MODES)

// Bits of Rigidbody::constraints.
struct RigidbodyConstraints {
    static constexpr int None = 0;
    static constexpr int FreezePositionX = 2;
    static constexpr int FreezePositionY = 4;
    static constexpr int FreezePositionZ = 8;
    static constexpr int FreezeRotationX = 16;
    static constexpr int FreezeRotationY = 32;
    static constexpr int FreezeRotationZ = 64;
    static constexpr int FreezePosition = 14;
    static constexpr int FreezeRotation = 112;
    static constexpr int FreezeAll = 126;
};

class Rigidbody : public Component {
    ENGINE_COMPONENT(Rigidbody, Component)
    ENGINE_FIELDS(Rigidbody, (mass)(drag)(angularDrag)(useGravity)(isKinematic)(constraints),
                  (interpolation)(collisionDetectionMode)(velocity)(angularVelocity)(detectCollisions))

public:
    float mass = 1.0f;
    float drag = 0.0f;
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool isKinematic = false;
    int constraints = RigidbodyConstraints::None;
    RigidbodyInterpolation interpolation = RigidbodyInterpolation::None;
    CollisionDetectionMode collisionDetectionMode = CollisionDetectionMode::Discrete;
    Vector3 velocity;
    Vector3 angularVelocity;
    bool detectCollisions = true;

    Vector3 position() const;
    Quaternion rotation() const;
    void MovePosition(Vector3 position);
    void MoveRotation(Quaternion rotation);
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    void Sleep() { sleeping_ = true; }
    void WakeUp() { sleeping_ = false; }
    bool IsSleeping() const { return sleeping_; }
    int forcesAdded() const { return forces_; }

private:
    bool sleeping_ = false;
    int forces_ = 0;
};

struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
    Collider* collider = nullptr;

    Transform* transform() const;
    Rigidbody* rigidbody() const;
};

class Collider : public Behaviour {
    ENGINE_COMPONENT(Collider, Behaviour)
    ENGINE_FIELDS(Collider, (isTrigger))

public:
    bool isTrigger = false;

    // World-space axis-aligned bounds of the shape.
    virtual Bounds bounds() const = 0;
    // This collider alone (its enabled state and object are not consulted).
    virtual bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const = 0;
    virtual bool OverlapsSphere(Vector3 sphereCenter, float sphereRadius) const = 0;
    // The rigidbody on this object or the nearest ancestor.
    Rigidbody* attachedRigidbody() const;
};

class BoxCollider : public Collider {
    ENGINE_COMPONENT(BoxCollider, Collider)
    ENGINE_FIELDS(BoxCollider, (center)(size))

public:
    Vector3 center;
    Vector3 size{1.0f, 1.0f, 1.0f};

    Bounds bounds() const override;
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const override;
    bool OverlapsSphere(Vector3 sphereCenter, float sphereRadius) const override;

protected:
    // The UI's hit test reads box colliders.
    bool DecidesHits() const override { return true; }
};

class SphereCollider : public Collider {
    ENGINE_COMPONENT(SphereCollider, Collider)
    ENGINE_FIELDS(SphereCollider, (center)(radius))

public:
    Vector3 center;
    float radius = 0.5f;

    Bounds bounds() const override;
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const override;
    bool OverlapsSphere(Vector3 sphereCenter, float sphereRadius) const override;
};

class CapsuleCollider : public Collider {
    ENGINE_COMPONENT(CapsuleCollider, Collider)
    ENGINE_FIELDS(CapsuleCollider, (center)(radius)(height)(direction))

public:
    Vector3 center;
    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1;  // the axis along the height: 0 x, 1 y, 2 z

    Bounds bounds() const override;
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const override;
    bool OverlapsSphere(Vector3 sphereCenter, float sphereRadius) const override;
};

struct Physics {
    static constexpr int IgnoreRaycastLayer = 1 << 2;
    static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
    static constexpr int AllLayers = -1;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    static bool Raycast(const Ray& ray, float maxDistance = Infinity, int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Infinity,
                        int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = Infinity,
                        int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::vector<RaycastHit> RaycastAll(
        const Ray& ray, float maxDistance = Infinity, int layerMask = DefaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::vector<Collider*> OverlapSphere(
        Vector3 position, float radius, int layerMask = AllLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    static Vector3 gravity();
    static void SetGravity(Vector3 gravity);
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);
    static bool autoSimulation();
    static void SetAutoSimulation(bool on);
    // Layers outside 0..31 are ignored (logged).
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
};

}  // namespace engine
