// Movement and facing events.
#include "actors/action_events.h"
#include "actors/actor_manager.h"
#include "actors/unit_actor.h"
#include "engine/transform.h"

using engine::Vector3;

// Moves and turns the unit when an action event plays. Most events work out a direction or an end
// point from the unit's facing or its current target and hand it to the unit, which is given the
// speed, time or distance to go with it; the turns, the locks and the teleport take effect
// directly. WorldOffset and FlatDirection supply the shared geometry, also for the hit events.
// Where an event both turns the unit and uses its forward axis, the turn must come first.
Vector3 VxActionGeometry::WorldOffset(const VxUnitActor& unit, Vector3 offset) {
    const engine::Transform& t = unit.transform();
    return t.right() * offset.x + Vector3::up * offset.y + t.forward() * offset.z;
}

// Points from a to b with the height removed and length 1. Points that nearly coincide on the flat
// give zero instead of a division by almost nothing, so callers must accept zero as "no
// direction".
Vector3 VxActionGeometry::FlatDirection(Vector3 a, Vector3 b) {
    Vector3 d = b - a;
    d.y = 0;
    const float length = d.magnitude();
    return length > 0.00001f ? d / length : Vector3::zero;
}

namespace {
void FaceAlong(VxUnitActor& unit, Vector3 direction) {
    // A zero vector has no facing, so the unit keeps its present rotation.
    if (direction != Vector3::zero) unit.transform().SetRotation(engine::Quaternion::LookRotation(direction));
}
}  // namespace

void VxMoveEvent::Execute(VxUnitActor& unit) {
    unit.SetMoveDirection(VxActionGeometry::WorldOffset(unit, m_offset), m_moveSpeed, m_duration);
}

void VxMoveDistanceEvent::Execute(VxUnitActor& unit) {
    const Vector3 d = VxActionGeometry::WorldOffset(unit, m_offset);
    unit.SetMoveDistance(d, m_distance, m_duration);
    // Measuring from zero makes a flat direction out of the offset, so a purely vertical move does
    // not turn the unit.
    if (m_isLook) FaceAlong(unit, VxActionGeometry::FlatDirection(Vector3::zero, d));
}

void VxMoveAttackEvent::Execute(VxUnitActor& unit) {
    const Vector3 p = unit.Position() + VxActionGeometry::WorldOffset(unit, m_offset);
    Vector3 d = p - unit.Position();
    // The search starts at the offset point, not at the unit. Its result becomes the current
    // target even when nothing was found, and the move then keeps the plain offset as its
    // direction.
    if (m_isNearTarget) {
        VxActorManager* actors = VxActorManager::IfExists();
        VxUnitActor* near = actors ? actors->FindNearEnemeyBySight(p, unit.m_teamIdx,
                                                                   VxTargetEvent::NEAR_RANGE, VxUnitType::MAX)
                                   : nullptr;
        unit.SetTargetUnit(near);
        if (near != nullptr) d = VxActionGeometry::FlatDirection(p, near->Position());
    }
    unit.UpdateLookatTarget();
    unit.SetAttackMove(d, m_dist, m_duration);
}

void VxMoveCrossEvent::Execute(VxUnitActor& unit) {
    Vector3 end;
    if (const VxUnitActor* target = unit.TargetUnit()) {
        FaceAlong(unit, VxActionGeometry::FlatDirection(unit.Position(), target->Position()));
        // The forward axis already points at the target after the turn above, so the end lies
        // beyond it: from z 0 with a target at z 6 and a distance of 3, the unit crosses to z 9.
        end = target->Position() + unit.transform().forward() * m_distance;
    } else {
        end = unit.Position() + unit.transform().forward() * m_distance;
    }
    unit.SetMoveCross(unit.Position(), end, m_duration);
}

void VxMoveForcedEvent::Execute(VxUnitActor& unit) {
    // Kept normalised for later plays.
    const float length = m_direction.magnitude();
    // Normalising again on a later play changes nothing, and a zero direction stays zero.
    m_direction = length > 0.00001f ? m_direction / length : Vector3::zero;
    unit.SetMoveForced(m_direction, m_moveSpeed, m_duration);
}

void VxMoveStopEvent::Execute(VxUnitActor& unit) {
    unit.SetMoveStop();
}

void VxTargetMoveEvent::Execute(VxUnitActor& unit) {
    // Nearer than this the unit stays where it is.
    constexpr float kStayDistance = 1.5f;
    Vector3 d;
    if (const VxUnitActor* target = unit.TargetUnit()) {
        d = VxActionGeometry::FlatDirection(unit.Position(), target->Position());
        if (m_isCheckDist) {
            Vector3 flat = target->Position() - unit.Position();
            flat.y = 0;
            const float s = flat.magnitude();
            // The speed is chosen so the unit covers the flat gap in exactly m_duration: 6 units
            // in 0.5 seconds gives 12. A gap under 1.5 or a duration of 0 or less gives speed 0,
            // which also avoids the division.
            m_moveSpeed = s < kStayDistance || m_duration <= 0 ? 0.0f : s / m_duration;
        }
    } else {
        d = unit.transform().forward();
    }
    unit.SetMoveDirection(d, m_moveSpeed, m_duration);
}

void VxTargetParabolaMoveEvent::Execute(VxUnitActor& unit) {
    constexpr float kAheadWithoutTarget = 5.0f;
    const VxUnitActor* target = unit.TargetUnit();
    const Vector3 point = target != nullptr
                              ? target->Position()
                              : unit.Position() + unit.transform().forward() * kAheadWithoutTarget;
    unit.SetParabolaMove(point, m_moveSpeed, m_timeSpeed);
}

void VxTeleportEvent::Execute(VxUnitActor& unit) {
    if (m_isChangeTarget) unit.ChangeReservedTarget(m_isClosestStart);
    // Tested after the change of target above, so it judges the new one. Without a valid target
    // the unit goes to STAND and does not move.
    if (!unit.IsValidTarget()) {
        unit.SetNextState(VxUnitState::STAND);
        return;
    }
    // With m_isTargetPosition the offset counts from the target; without it the base is zero and
    // the offset is itself the world position.
    const Vector3 base = m_isTargetPosition ? unit.TargetUnit()->Position() : Vector3::zero;
    // The unit faces the way it will jump along z, and at 0 it keeps its facing. From z 2 to a
    // target at z 10 with an offset of -1.5 the difference is 6.5, so it faces forward.
    const float dz = base.z + m_offset.z - unit.Position().z;
    if (dz > 0) FaceAlong(unit, Vector3::forward);
    if (dz < 0) FaceAlong(unit, Vector3::back);
    unit.SetPosition(base + m_offset, true);
}

void VxRotEvent::Execute(VxUnitActor& unit) {
    unit.SetLateRotate(Vector3(m_x, m_y, m_z));
}

void VxRotForcedEvent::Execute(VxUnitActor& unit) {
    unit.transform().SetRotation(engine::Quaternion::LookRotation(m_direction, Vector3::up));
}

void VxRotateEvent::Execute(VxUnitActor& unit) {
    // No time limit goes with this lock or the move lock below; each flag holds until it is
    // written again.
    unit.m_isLockRotate = m_lock;
}

void VxMovelockEvent::Execute(VxUnitActor& unit) {
    unit.m_isLockMove = m_lock;
}

void VxLookAtTargetEvent::Execute(VxUnitActor& unit) {
    unit.UpdateLookatTarget();
}
