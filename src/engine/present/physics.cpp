#include "engine/present/physics.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/log.h"
#include "engine/present/geometry.h"
#include "engine/present/state.h"
#include "engine/trace.h"
#include "engine/transform.h"
#include "engine/world.h"

namespace engine {

namespace {

Vector3 Abs(Vector3 v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}

float MaxComponent(Vector3 v) {
    return std::max(v.x, std::max(v.y, v.z));
}

geometry::OrientedBox BoxOf(const BoxCollider& c) {
    const Transform& t = c.transform();
    return {t.TransformPoint(c.center), t.rotation(), Abs(Vector3::Scale(c.size, t.lossyScale())) * 0.5f};
}

geometry::Sphere SphereOf(const SphereCollider& c) {
    const Transform& t = c.transform();
    return {t.TransformPoint(c.center), std::fabs(c.radius) * MaxComponent(Abs(t.lossyScale()))};
}

geometry::Capsule CapsuleOf(const CapsuleCollider& c) {
    const Transform& t = c.transform();
    Vector3 scale = Abs(t.lossyScale());
    int axis = std::clamp(c.direction, 0, 2);
    float along = scale[axis];
    float across = 0.0f;
    for (int i = 0; i < 3; ++i)
        if (i != axis) across = std::max(across, scale[i]);
    float radius = std::fabs(c.radius) * across;
    float half = std::max(0.0f, std::fabs(c.height) * along * 0.5f - radius);
    Vector3 localAxis;
    localAxis[axis] = 1.0f;
    Vector3 dir = t.rotation() * localAxis;
    Vector3 center = t.TransformPoint(c.center);
    return {center - dir * half, center + dir * half, radius};
}

bool Fill(const geometry::RayHit& h, const Collider& c, RaycastHit& hit) {
    hit.distance = h.distance;
    hit.point = h.point;
    hit.normal = h.normal;
    hit.collider = const_cast<Collider*>(&c);
    return true;
}

bool HitsTriggers(QueryTriggerInteraction q) {
    if (q == QueryTriggerInteraction::Collide) return true;
    if (q == QueryTriggerInteraction::Ignore) return false;
    return detail::Present().queriesHitTriggers;
}

// Colliders a query may see, in find order.
std::vector<Collider*> Candidates(int layerMask, QueryTriggerInteraction q) {
    bool triggers = HitsTriggers(q);
    std::vector<Collider*> out;
    World* world = World::Current();
    if (!world) return out;
    for (Collider* c : world->Live<Collider>()) {
        if (!c->enabled()) continue;
        if (c->isTrigger && !triggers) continue;
        int layer = c->gameObject().layer();
        if (layer < 0 || layer > 31 || ((static_cast<unsigned>(layerMask) >> layer) & 1u) == 0) continue;
        out.push_back(c);
    }
    return out;
}

bool ValidLayer(int layer, const char* what) {
    if (layer >= 0 && layer < 32) return true;
    Log::Warning(std::string("Physics.") + what + ": layer " + std::to_string(layer) + " is outside 0..31");
    return false;
}

}  // namespace

// ---- Rigidbody ----------------------------------------------------------------------------------

Vector3 Rigidbody::position() const {
    return transform().position();
}

Quaternion Rigidbody::rotation() const {
    return transform().rotation();
}

void Rigidbody::MovePosition(Vector3 p) {
    transform().SetPosition(p);
}

void Rigidbody::MoveRotation(Quaternion q) {
    transform().SetRotation(q);
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    ++forces_;
    if (test::Trace::Enabled())
        test::Trace::Record("rigidbody.addforce " + name() + " " + force.ToString() + " " + ToString(mode));
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    ++forces_;
    if (test::Trace::Enabled())
        test::Trace::Record("rigidbody.addtorque " + name() + " " + torque.ToString() + " " + ToString(mode));
}

Transform* RaycastHit::transform() const {
    return collider ? &collider->transform() : nullptr;
}

Rigidbody* RaycastHit::rigidbody() const {
    return collider ? collider->attachedRigidbody() : nullptr;
}

// ---- colliders ----------------------------------------------------------------------------------

Rigidbody* Collider::attachedRigidbody() const {
    return GetComponentInParent<Rigidbody>();
}

Bounds BoxCollider::bounds() const {
    return geometry::BoundsOf(BoxOf(*this));
}

bool BoxCollider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    geometry::RayHit h;
    return geometry::Raycast(ray, BoxOf(*this), maxDistance, h) && Fill(h, *this, hit);
}

bool BoxCollider::OverlapsSphere(Vector3 sphereCenter, float sphereRadius) const {
    return geometry::Overlaps(geometry::Sphere{sphereCenter, sphereRadius}, BoxOf(*this));
}

Bounds SphereCollider::bounds() const {
    return geometry::BoundsOf(SphereOf(*this));
}

bool SphereCollider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    geometry::RayHit h;
    return geometry::Raycast(ray, SphereOf(*this), maxDistance, h) && Fill(h, *this, hit);
}

bool SphereCollider::OverlapsSphere(Vector3 sphereCenter, float sphereRadius) const {
    return geometry::Overlaps(geometry::Sphere{sphereCenter, sphereRadius}, SphereOf(*this));
}

Bounds CapsuleCollider::bounds() const {
    return geometry::BoundsOf(CapsuleOf(*this));
}

bool CapsuleCollider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    geometry::RayHit h;
    return geometry::Raycast(ray, CapsuleOf(*this), maxDistance, h) && Fill(h, *this, hit);
}

bool CapsuleCollider::OverlapsSphere(Vector3 sphereCenter, float sphereRadius) const {
    return geometry::Overlaps(geometry::Sphere{sphereCenter, sphereRadius}, CapsuleOf(*this));
}

// ---- queries ------------------------------------------------------------------------------------

bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    RaycastHit hit;
    return Raycast(ray, hit, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    bool found = false;
    for (Collider* c : Candidates(layerMask, triggers)) {
        RaycastHit h;
        if (!c->Raycast(ray, h, maxDistance)) continue;
        if (!found || h.distance < hit.distance) {
            hit = h;
            found = true;
        }
    }
    return found;
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    if (direction.sqrMagnitude() == 0.0f) return false;
    return Raycast(Ray(origin, direction), hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> out;
    for (Collider* c : Candidates(layerMask, triggers)) {
        RaycastHit h;
        if (c->Raycast(ray, h, maxDistance)) out.push_back(h);
    }
    std::stable_sort(out.begin(), out.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return out;
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 position, float radius, int layerMask,
                                              QueryTriggerInteraction triggers) {
    std::vector<Collider*> out;
    if (!(radius >= 0.0f)) return out;
    for (Collider* c : Candidates(layerMask, triggers))
        if (c->OverlapsSphere(position, radius)) out.push_back(c);
    return out;
}

Vector3 Physics::gravity() {
    return detail::Present().gravity;
}
void Physics::SetGravity(Vector3 g) {
    detail::Present().gravity = g;
}
bool Physics::queriesHitTriggers() {
    return detail::Present().queriesHitTriggers;
}
void Physics::SetQueriesHitTriggers(bool hit) {
    detail::Present().queriesHitTriggers = hit;
}
bool Physics::autoSimulation() {
    return detail::Present().autoSimulation;
}
void Physics::SetAutoSimulation(bool on) {
    detail::Present().autoSimulation = on;
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (!ValidLayer(layer1, "IgnoreLayerCollision") || !ValidLayer(layer2, "IgnoreLayerCollision")) return;
    auto& rows = detail::Present().ignoredLayerPairs;
    auto set = [&](int a, int b) {
        if (ignore)
            rows[static_cast<size_t>(a)] |= (1u << b);
        else
            rows[static_cast<size_t>(a)] &= ~(1u << b);
    };
    set(layer1, layer2);
    set(layer2, layer1);
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    if (!ValidLayer(layer1, "GetIgnoreLayerCollision") || !ValidLayer(layer2, "GetIgnoreLayerCollision"))
        return false;
    return (detail::Present().ignoredLayerPairs[static_cast<size_t>(layer1)] >> layer2) & 1u;
}

}  // namespace engine
