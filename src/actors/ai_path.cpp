/*
 * Moves a unit by writing its transform directly, while the rigidbody and capsule are there for
 * collision. The SetMove overload with a point and SetMoveTarget choose where Tick walks, and
 * Destination settles which of the two counts. The direction overload and SetMoveEx take one step
 * themselves and switch Tick's walking off, so the two ways of moving do not add up in one frame.
 */
#include "actors/ai_path.h"

#include <limits>

#include "core/util/util.h"
#include "engine/present/physics.h"
#include "engine/transform.h"

using engine::Vector3;

bool VxAIPath::Init() {
    engine::GameObject* go = &gameObject();
    m_body = VxUtil::GetOrAddComponent<engine::Rigidbody>(go);
    m_capsule = VxUtil::GetOrAddComponent<engine::CapsuleCollider>(go);
    engine::Rigidbody* body = m_body.get();
    body->mass = BODY_MASS;
    body->drag = std::numeric_limits<float>::max();  // never drifts by velocity
    body->angularDrag = 0.05f;
    body->useGravity = false;
    body->isKinematic = false;
    body->interpolation = engine::RigidbodyInterpolation::None;
    body->collisionDetectionMode = engine::CollisionDetectionMode::Discrete;
    body->constraints = engine::RigidbodyConstraints::FreezeRotation;
    engine::CapsuleCollider* capsule = m_capsule.get();
    capsule->radius = CAPSULE_RADIUS;
    capsule->height = CAPSULE_HEIGHT;
    capsule->center = Vector3{0, 1, 0};
    capsule->direction = 1;
    capsule->isTrigger = false;
    return true;
}

// A set follow target wins over the stored point. Once the reference gives null, the answer falls
// back to the last point given to SetMove, or to the origin if there was none.
Vector3 VxAIPath::Destination() const {
    if (engine::GameObject* target = m_followTarget.get()) return target->transform().position();
    return m_destination;
}

// At 60 frames a second the factor is 360 / 60 = 6, so the turn is finished in one frame; a
// visible blend needs more than 360 frames a second.
void VxAIPath::TurnToward(Vector3 direction) {
    const engine::Quaternion look = direction == Vector3::zero ? engine::Quaternion::identity
                                                               : engine::Quaternion::LookRotation(direction);
    transform().SetRotation(
        engine::Quaternion::Lerp(transform().rotation(), look, VxTime::deltaTime() * 360.0f));
}

void VxAIPath::Tick() {
    if (!m_isMoving) return;
    const Vector3 here = transform().position();
    const Vector3 there = Destination();
    Vector3 direction{there.x - here.x, 0, there.z - here.z};
    const float length = direction.magnitude();
    // This also protects the division below from a zero length.
    if (length <= 0.00001f) return;  // on the spot (or straight above or below it): no move, no turn
    direction = direction / length;
    TurnToward(direction);
    // The direction has no y part, so the unit keeps its height. Speed 5 with a delta of 0.02
    // moves it 0.1.
    transform().SetPosition(here + direction * (m_speed * VxTime::deltaTime()));
}

void VxAIPath::SetMoveTarget(engine::GameObject* target) {
    m_followTarget = target;
    m_isMoving = true;
}

void VxAIPath::SetMove(Vector3 point) {
    m_followTarget = nullptr;
    m_destination = point;
    m_isMoving = true;
}

void VxAIPath::SetActiveCollision(bool active) {
    if (m_capsule) m_capsule->SetEnabled(active);
}

// The moving flag and stored point stay as they are, so a unit that was walking heads for that old
// point on its next Tick.
void VxAIPath::SetPosition(Vector3 point, bool flag) {
    (void)flag;
    m_followTarget = nullptr;
    transform().SetPosition(point);
}

void VxAIPath::SetMove(Vector3 direction, float speed, bool keepRotation) {
    m_isMoving = false;
    transform().SetPosition(transform().position() + direction * (speed * VxTime::deltaTime()));
    // A zero direction would make TurnToward blend to the identity rotation, so the present facing
    // is kept instead.
    if (!keepRotation && direction != Vector3::zero) TurnToward(direction);
}

void VxAIPath::SetMoveEx(Vector3 direction, float speed, float time) {
    m_isMoving = false;
    transform().SetPosition(transform().position() + direction * (speed * time));
}

bool VxAIPath::IsReachedByDistance(float distance) const {
    return Vector3::Distance(transform().position(), Destination()) <= distance;
}
