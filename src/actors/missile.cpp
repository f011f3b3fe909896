/*
 * Flies one launched missile from set-up to removal. Init places it and SetUpdate binds a move
 * handler; from then on Tick drives it, and the handler moves it, tests enemies through
 * IsCollision and strikes through ApplyHit and ApplySplash. Shared state ties the steps together:
 * m_lastPosition must still hold the previous frame's place while the handler tests,
 * m_applyUnitIDs stops the walk from striking a unit again, and m_isEnded stops the later steps.
 * Life is counted in the handlers that use it, not in Tick. Range, speed, life and target have to
 * be set before the set-up calls that read them.
 */
#include "actors/missile.h"

#include <cmath>
#include <limits>

#include "actors/action.h"
#include "actors/action_events.h"
#include "actors/actor_manager.h"
#include "actors/unit_actor.h"
#include "combat/attack_data_manager.h"
#include "combat/unit_stats.h"
#include "core/base/config.h"
#include "core/base/resource_manager.h"
#include "core/util/util.h"
#include "engine/log.h"
#include "presentation/camera_manager.h"
#include "presentation/scene_behaviours.h"
#include "presentation/sound_manager.h"
#include "presentation/visual_fx_manager.h"

using engine::Quaternion;
using engine::Vector3;
using HitDirection = VxMissile::WalkRule::Direction;
using Splash = VxMissile::WalkRule::Splash;

namespace {

float FlatDistance(Vector3 a, Vector3 b) {
    const float dx = a.x - b.x, dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

Vector3 Flat(Vector3 v) {
    return {v.x, 0, v.z};
}

// The unit vector of v; zero when shorter than 1e-5.
Vector3 Direction(Vector3 v) {
    const float length = v.magnitude();
    return length < 1e-5f ? Vector3::zero : v / length;
}

// Needs a unit with a stat block. The walks get that from IsEnemy; GUIDED tests Stats() itself.
float RadiusOf(const VxUnitActor& unit) {
    return unit.Stats()->GetRadius();
}

}  // namespace

// ---- set-up

void VxMissile::Init(Vector3 ownerPosition, Vector3 launchPoint, Quaternion rotation) {
    m_lastPosition = ownerPosition;
    transform().SetPositionAndRotation(launchPoint, rotation);
    m_startPosition = launchPoint;
    m_halfRange = m_range * 0.5f;
    // In the missile's own axes: STRAIGHT turns it by the current rotation, so +z is ahead and the
    // return leg's -z is straight back.
    m_moveDirection = Vector3{0, 0, 1};
    // Read after the rotation is set. CURVE builds its whole path on these launch axes, which stay
    // fixed while the missile itself turns.
    m_startForward = transform().forward();
    m_startRight = transform().right();
    m_returnDelay = RETURN_DELAY;
}

void VxMissile::SetVisibleShadow(bool visible) {
    if (engine::GameObject* shadow = m_shadow.get()) {
        shadow->SetActive(visible);
        return;
    }
    // Hiding a shadow that was not made yet needs no object. A failed clone leaves m_shadow empty,
    // so a later show tries again.
    if (!visible) return;
    VxResourceManager* resources = VxResourceManager::Instance();
    engine::GameObject* shadow = resources ? resources->GetClone(VxActorManager::SHADOW) : nullptr;
    if (!shadow) return;
    VxUtil::AttachChild(&gameObject(), shadow);
    VxUtil::GetOrAddComponent<VxShadow>(shadow);
    m_shadow = shadow;
}

// Set m_lifeTime first: KeepVFx reads it at the moment the effect spawns. With a life of 3 and a
// delay of 1, the effect gets about 2 if the flight has counted down meanwhile.
void VxMissile::DelayPlayVFx(const std::string& name, float delay, float scale) {
    if (delay <= 0) {
        KeepVFx(name, scale);
        return;
    }
    StartRoutine(CoDelayPlayVFx(name, delay, scale));
}

// The name is taken by value because the routine outlives the call; a reference could dangle by
// the time the wait ends.
engine::Routine VxMissile::CoDelayPlayVFx(std::string name, float delay, float scale) {
    co_await engine::WaitSeconds{delay};
    KeepVFx(name, scale);
}

void VxMissile::KeepVFx(const std::string& name, float scale) {
    engine::GameObject* fx = VxVisualFxManager::Instance()->CreateVisualFx(
        &gameObject(), name, nullptr, Vector3::zero, Vector3::zero, true, m_lifeTime, scale);
    if (fx) m_vfxObjects.emplace_back(fx);
}

// Call after Init, which would overwrite both the place and m_lastPosition. Without a point, x
// stays but the shift in z and the turn still happen: a z of 5 becomes 35.
void VxMissile::UpdateRandomPosition() {
    Vector3 position = transform().position();
    std::optional<Vector3> gen = s_randomGenFinder ? s_randomGenFinder() : std::nullopt;
    if (!s_randomGenFinder)
        engine::Log::Error(
            "missile: no random generation point finder is installed; RAND_STRAIGHT keeps its x");
    if (gen) position.x = gen->x;
    position.z += RANDOM_GEN_DEPTH;
    transform().SetPositionAndRotation(position, Quaternion::LookRotation(Vector3{0, 0, -1}));
    // Restarts the sweep here. Otherwise the first collision test would span the jump from the
    // launcher and could strike units along it.
    m_lastPosition = position;
}

// Needs the final position, m_targetPoint and m_speed. The climb is chosen so that the arc is back
// at its start height exactly at the planned time: with a distance of 10, a speed of 5 and a
// gravity of 9.8, the time is 2 and the climb 9.8 * 2 * 0.5 = 9.8.
void VxMissile::InitParabola() {
    const Vector3 position = transform().position();
    m_startHeight = position.y;
    m_direction = VxUtil::GetFlatDirection(m_targetPoint, position);
    // With no ground direction to face, the launch rotation is kept.
    if (m_direction != Vector3::zero) transform().SetRotation(Quaternion::LookRotation(m_direction));
    m_parabolaTime = m_speed > 0 ? FlatDistance(m_targetPoint, position) / m_speed : 0.0f;
    m_parabolaSpeed = Gravity() * m_parabolaTime * 0.5f;
}

// Can be called in mid-flight, as GUIDED does to go on as STRAIGHT. Just the kind and its bindings
// change; place, life and hit list carry over.
void VxMissile::SetUpdate(VxMissileMoveType kind) {
    m_moveType = kind;
    using Handler = void (VxMissile::*)();
    Handler handler = nullptr;
    switch (kind) {
        case VxMissileMoveType::GUIDED:
            handler = &VxMissile::GUIDED_UPDATE;
            break;
        case VxMissileMoveType::STRAIGHT:
            handler = &VxMissile::STRAIGHT_UPDATE;
            break;
        case VxMissileMoveType::STRAIGHT_DIR:
            handler = &VxMissile::STRAIGHT_DIR_UPDATE;
            break;
        case VxMissileMoveType::FIXED:
            handler = &VxMissile::FIXED_UPDATE;
            break;
        case VxMissileMoveType::RAND_STRAIGHT:
            handler = &VxMissile::RAND_STRAIGHT_UPDATE;
            break;
        case VxMissileMoveType::RAND_FIXED:
            handler = &VxMissile::RAND_FIXED_UPDATE;
            break;
        case VxMissileMoveType::PARABOLA:
            handler = &VxMissile::PARABOLA_UPDATE;
            break;
        case VxMissileMoveType::RANGE_TARGET:
            handler = &VxMissile::RANGE_TARGET_UPDATE;
            break;
        case VxMissileMoveType::CURVE:
            handler = &VxMissile::CURVE_UPDATE;
            break;
        default:
            break;  // ATTACH and numbers outside the kinds: no handler
    }
    if (kind == VxMissileMoveType::GUIDED) DoPreUpdate = [this] { GUIDED_PRE_UPDATE(); };
    // An empty DoUpdate makes Tick skip the move. Since Tick does not count m_lifeTime itself,
    // such a missile is not ended there by its life.
    DoUpdate =
        handler ? std::function<void()>([this, handler] { (this->*handler)(); }) : std::function<void()>();
}

void VxMissile::AddSubActionData(VxMissileEvent* event) {
    if (!event) return;
    m_subActions.push_back(VxMissileSubAction{event, event->m_linkTime, event->m_alive});
}

// ---- frame step and end

void VxMissile::Tick() {
    if (IsEnded()) return;
    const float dt = VxTime::deltaTime();
    // While a marker or an action effect is pending, Tick returns before the flight, so life,
    // sub-action times and m_lastPosition stand still. Zeroing the duration is what closes a
    // phase, and the frame that does so returns as well.
    if (m_targetVFxDuration > 0) {
        m_startDelayTime -= dt;
        if (m_startDelayTime <= 0) {
            // The delay is served for a unit target too, but the marker is shown just for a point
            // target.
            if (m_isPositionTarget)
                SpawnVFx(m_targetVFx, m_targetPoint, Quaternion::identity, m_targetVFxDuration,
                         m_targetVFxScale);
            m_targetVFxDuration = 0;
        }
        return;
    }
    if (m_actionVFxDuration > 0) {
        m_actionVFxDelay -= dt;
        if (m_actionVFxDelay <= 0) {
            SpawnVFx(m_actionVFx, m_targetPoint, Quaternion::identity, m_actionVFxDuration, m_actionVFxScale);
            m_actionVFxDuration = 0;
        }
        return;
    }
    FireSubActions(dt);
    // A launched sub-action or the pre-update may end the missile, so the state is read again
    // before going on.
    if (IsEnded()) return;
    if (DoPreUpdate) DoPreUpdate();
    if (IsEnded()) return;
    if (DoUpdate) DoUpdate();  // read after the pre-update: a switch there runs this frame
    // Has to follow the handler, which measures its travel from the old m_lastPosition. Done
    // earlier, the travel would come out as 0 and the sweep would be lost.
    m_isSweepBoxDirty = true;
    m_lastPosition = transform().position();
}

void VxMissile::FireSubActions(float dt) {
    // Backwards, so an erase does not shift the entries still to visit. The index is tested before
    // it is decremented, so an empty list does not wrap it. Of two entries due in the same frame,
    // the one added later is launched first.
    for (std::size_t i = m_subActions.size(); i-- > 0;) {
        VxMissileSubAction& sub = m_subActions[i];
        // Not a plain pointer test: the struct's operator is also true once the event's alive
        // token has expired, so this must come before the event is used.
        if (sub == nullptr) {
            m_subActions.erase(m_subActions.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        sub.timeLeft -= dt;
        if (sub.timeLeft > 0) continue;
        // Copied out because the erase leaves sub dangling. The entry is erased before the launch,
        // so it cannot fire again.
        VxMissileEvent* event = sub.event;
        m_subActions.erase(m_subActions.begin() + static_cast<std::ptrdiff_t>(i));
        event->LaunchFromMissile(*this);
    }
}

bool VxMissile::IsEnded() const {
    return m_isEnded || gameObject().IsPendingDestroy();
}

void VxMissile::Finish() {
    // Handlers rely on this guard: they call Finish after a walk or splash that may already have
    // ended the missile.
    if (IsEnded()) return;
    if (!m_hitVFxName.empty()) {
        const Vector3 forward = Flat(transform().forward());
        // A missile pointing straight up or down has no flat heading to turn to, so its effect
        // stays unturned.
        const Quaternion turn =
            forward.magnitude() < 1e-5f ? Quaternion::identity : Quaternion::LookRotation(forward);
        SpawnVFx(m_hitVFxName, transform().position(), turn, m_hitVFxDuration, m_hitVFxScale);
    }
    PlaySound(m_hitSFxName);
    Remove();
}

void VxMissile::Remove() {
    if (IsEnded()) return;
    // Set before the manager is called, so a call that comes back into Remove or Finish returns at
    // once.
    m_isEnded = true;
    if (VxActorManager* actors = VxActorManager::IfExists()) actors->RemoveMissile(this);
    // A missile the manager does not list goes all the same.
    if (!gameObject().IsPendingDestroy()) engine::Destroy(&gameObject());
}

void VxMissile::OnDestroy() {
    VxActor::OnDestroy();
    for (const auto& fx : m_vfxObjects)
        if (fx) engine::Destroy(fx.get());
    m_vfxObjects.clear();
}

// ---- shared steps

engine::GameObject* VxMissile::SpawnVFx(const std::string& name, Vector3 position, Quaternion rotation,
                                        float life, float scale) {
    if (name.empty()) return nullptr;
    return VxVisualFxManager::Instance()->CreateVisualFx(name, position, rotation, life, scale);
}

void VxMissile::PlaySound(const std::string& name) {
    if (name.empty()) return;
    if (VxSoundManager* sound = VxSoundManager::Instance()) sound->PlaySoundFx(name, 0.0f, false);
}

float VxMissile::Gravity() {
    const VxConfigData* config = VxConfig::CustomData();
    return config ? config->m_gravity : DEFAULT_GRAVITY;
}

bool VxMissile::LifeEnded(float dt) {
    m_lifeTime -= dt;
    if (m_lifeTime > 0) return false;
    Finish();
    return true;
}

// Clearing the hit list lets units still in reach be struck again. The surplus carries over, so
// the rate does not drift with the frame length: 0.98 plus a frame of 0.05 leaves 0.03.
void VxMissile::UpdateTickReset(float dt) {
    if (!m_isTickDamage) return;
    m_tickTime += dt;
    if (m_tickTime < 1) return;
    m_tickTime -= 1;
    m_applyUnitIDs.clear();
}

// Life does not run during the hold, and the frame that uses up the wait still returns false. With
// a wait of 0.1 and frames of 0.04, three frames hold and the fourth is the first to age.
bool VxMissile::WaitThenAge(float dt) {
    if (m_waitTime > 0) {
        m_waitTime -= dt;
        return false;
    }
    if (LifeEnded(dt)) return false;
    UpdateTickReset(dt);
    m_time += dt;
    return true;
}

bool VxMissile::LandOnGround() {
    Vector3 position = transform().position();
    if (position.y > GROUND_HEIGHT) return false;
    position.y = 0;
    transform().SetPosition(position);
    return true;
}

void VxMissile::MoveForward(float distance) {
    transform().SetPosition(transform().position() + transform().forward() * distance);
}

// After a true result the callers read Stats() without a test of their own, so the null checks
// must stay, and stay first.
bool VxMissile::IsEnemy(const VxUnitActor* unit) const {
    return unit != nullptr && unit->Stats() != nullptr && unit->m_teamIdx != m_teamIdx &&
           unit->IsPossibleHit();
}

bool VxMissile::IsAppliedUnit(int unitId) const {
    for (int id : m_applyUnitIDs)
        if (id == unitId) return true;
    return false;
}

bool VxMissile::IsCollision(Vector3 point, float radius, bool flat) {
    Vector3 position = transform().position();
    const float travel =
        flat ? FlatDistance(position, m_lastPosition) : (position - m_lastPosition).magnitude();
    if (flat) point.y = 0;
    // A fast missile could step over a unit between two frames, hence the box. With a range of 0.5
    // and a frame of 0.02, a speed of 20 travels 0.4 and uses the sphere; a speed of 30 travels
    // 0.6 and uses the box.
    if (m_range > travel) {
        if (flat) position.y = 0;
        return VxUtil::IsOverlapSphere(position, point, m_range, radius);
    }
    // Built at the first test of the frame and reused for the other units. A handler must
    // therefore finish its move before it tests, or the box would miss the rest of the travel.
    if (m_isSweepBoxDirty) {
        m_sweepBox.SetFromSegment(m_lastPosition, position, m_range);
        m_isSweepBoxDirty = false;
    }
    return VxMath::IsCollisionObbSphere(point, radius, m_sweepBox);
}

void VxMissile::ApplyHit(VxUnitActor& unit, Vector3 direction) {
    VxAttackDataManager* builder = VxAttackDataManager::Instance();
    VxAttackInfo record =
        builder->GetAttackData(m_element, m_masterID, m_masterLevel, m_damageInfo.get(), unit, m_damage,
                               m_damage, m_criticalType, m_isAwaysHit, direction, m_isSkill);
    // These fields must be filled in before AddDamage, which is handed the finished record.
    record.m_skillIndex = m_skillIndex;
    record.m_attackerType = m_attackerType;
    record.SetSkillDamage(m_skillIncreaseDamage, m_skillElementDamage);
    record.m_hitDirection = direction;
    unit.AddDamage(record);
    if (record.m_isMiss || record.m_isDodge) return;
    unit.ActionCtrl().PlayApplyAction(m_pathAction, direction, m_applyID, m_masterID, m_masterLevel, m_damage,
                                      record.m_isSkill);
}

// The reach is measured from the missile, the push from centre: the struck unit's place after a
// direct hit, the missile's own on the ground. A null except spares nobody.
void VxMissile::ApplySplash(VxUnitActor* except, Vector3 centre) {
    if (m_splashRange <= 0) return;
    VxActorManager* actors = VxActorManager::IfExists();
    const Vector3 position = transform().position();
    // A hit that ended the battle may have cleared the missiles meanwhile: no further splash then.
    for (int i = 0; actors != nullptr && i < actors->UnitCount() && !IsEnded(); ++i) {
        VxUnitActor* unit = actors->GetUnitAt(i);
        if (unit == except || !IsEnemy(unit)) continue;
        const Vector3 at = unit->Position();
        if (!VxUtil::IsOverlapSphere(position, at, m_splashRange, RadiusOf(*unit))) continue;
        ApplyHit(*unit, VxUtil::GetFlatDirection(at, centre));
    }
}

bool VxMissile::WalkEnemies(const WalkRule& rule) {
    VxActorManager* actors = VxActorManager::IfExists();
    bool first = true;
    // By index with the count re-read: a hit may add or take units.
    for (int i = 0; actors != nullptr && i < actors->UnitCount(); ++i) {
        VxUnitActor* unit = actors->GetUnitAt(i);
        if (!IsEnemy(unit) || IsAppliedUnit(unit->Stats()->m_unitId)) continue;
        const Vector3 at = unit->Position();
        if (!IsCollision(at, RadiusOf(*unit), rule.flat)) continue;
        // The id and place are read before the hit, since a hit may take units away. After it the
        // pointer is compared in ApplySplash but not followed.
        AddAppliedUnit(unit->Stats()->m_unitId);
        Vector3 direction = rule.given;
        if (rule.direction == WalkRule::Direction::FORWARD) direction = transform().forward();
        if (rule.direction == WalkRule::Direction::TO_UNIT)
            direction = VxUtil::GetFlatDirection(at, transform().position());
        ApplyHit(*unit, direction);
        if (rule.splash == WalkRule::Splash::EACH || (rule.splash == WalkRule::Splash::FIRST && first))
            ApplySplash(unit, at);
        first = false;
        if (rule.endAtFirst) {
            Finish();
            return true;
        }
        // A hit can end the missile even under a rule that would go on; the caller must then stop
        // instead of landing it.
        if (IsEnded()) return true;
    }
    return false;
}

// ---- move handlers

void VxMissile::GUIDED_PRE_UPDATE() {
    // A point target has no unit to lose, so it stays GUIDED.
    if (m_isPositionTarget) return;
    VxUnitActor* target = m_targetUnit.get();
    if (target == nullptr || !target->IsPossibleHit()) SetUpdate(VxMissileMoveType::STRAIGHT);
}

void VxMissile::GUIDED_UPDATE() {
    const float dt = VxTime::deltaTime();
    m_lifeTime -= dt;
    m_time += dt;
    // A flight to a point ends on arrival, whatever m_lifeTime says; the life check below is for
    // unit targets.
    if (m_isPositionTarget) {
        GuidedToPoint(dt);
        return;
    }
    if (m_lifeTime <= 0) {
        Finish();
        return;
    }
    VxUnitActor* target = m_targetUnit.get();
    // During the wait the missile flies straight ahead and picks its target anew. Finding none
    // clears m_targetUnit, and the next pre-update turns the flight into STRAIGHT.
    if (m_waitTime > 0) {
        m_waitTime -= dt;
        MoveForward(m_speed * dt);
        VxActorManager* actors = VxActorManager::IfExists();
        target = actors ? actors->FindNearEnemeyBySight(transform().position(), m_teamIdx, SEARCH_RANGE,
                                                        VxUnitType::MAX)
                        : nullptr;
        m_targetUnit = target;
        if (target == nullptr) return;
    } else {
        if (target == nullptr || target->Stats() == nullptr) return;
        const Vector3 aim = target->Position() + Vector3::up * (target->HeadupHeight() * 0.5f);
        const Vector3 toAim = aim - transform().position();
        if (Direction(toAim) != Vector3::zero) {
            const Quaternion facing = Quaternion::LookRotation(toAim);
            if (m_isTransitionGuide) {
                // The summed time is the Slerp fraction, applied to the current rotation: at 0.1 a
                // frame closes a tenth of the angle still left, and from 1 on the missile faces
                // the aim fully.
                m_guideTime += dt;
                transform().SetRotation(Quaternion::Slerp(transform().rotation(), facing, m_guideTime));
            } else {
                transform().SetRotation(facing);
            }
        }
        MoveForward(m_speed * dt);
    }
    if (target->Stats() == nullptr) return;
    const Vector3 aim = target->Position() + Vector3::up * (target->HeadupHeight() * 0.5f);
    if (!IsCollision(aim, RadiusOf(*target), false)) return;
    // The push follows this frame's travel, so it does not depend on which side of the unit the
    // missile is.
    ApplyHit(*target, VxUtil::GetFlatDirection(transform().position(), m_lastPosition));
    ApplySplash(target, target->Position());
    if (IsEnded()) return;
    if (m_isPiercing)
        SetUpdate(VxMissileMoveType::STRAIGHT);
    else
        Finish();
}

void VxMissile::GuidedToPoint(float dt) {
    const Vector3 toPoint = m_targetPoint - transform().position();
    if (Direction(toPoint) != Vector3::zero) transform().SetRotation(Quaternion::LookRotation(toPoint));
    // Without an arrival time the missile flies at m_speed until it reaches the ground. With one,
    // its place follows from the time and m_speed plays no part: at 0.5 of 2 it is a quarter of
    // the way from start to target.
    if (m_arrivalTime <= 0) {
        MoveForward(m_speed * dt);
        if (!LandOnGround()) return;
    } else {
        const float ratio = engine::Mathf::Clamp01(m_time / m_arrivalTime);
        transform().SetPosition(Vector3::Lerp(m_startPosition, m_targetPoint, ratio));
        if (ratio < 1) return;
    }
    ApplySplash(nullptr, transform().position());
    Finish();
    // The members can still be read after Finish, because the object goes at the end of the frame.
    if (m_camShakeDuration > 0)
        if (VxCameraManager* cameras = VxCameraManager::IfExists())
            cameras->Shake(m_camShakeDuration, m_camShakeAmount);
}

void VxMissile::STRAIGHT_DIR_UPDATE() {
    const float dt = VxTime::deltaTime();
    if (LifeEnded(dt)) return;
    m_time += dt;
    // Taken anew in each frame, so the missile keeps heading for the point. At the point it is
    // zero, and both place and rotation hold.
    const Vector3 direction = Direction(m_targetPoint - transform().position());
    transform().SetPosition(transform().position() + direction * (m_speed * dt));
    if (direction != Vector3::zero) transform().SetRotation(Quaternion::LookRotation(direction));
    if (m_isCheckCollision && WalkEnemies({.flat = false,
                                           .direction = HitDirection::GIVEN,
                                           .given = direction,
                                           .splash = Splash::FIRST,
                                           .endAtFirst = true}))
        return;
    if (!LandOnGround()) return;
    const Vector3 position = transform().position();
    ApplySplash(nullptr, position);
    // The ground impact's effect keeps the effect manager's default life.
    SpawnVFx(m_hitVFxName, position, Quaternion::identity, 0.0f, m_hitVFxScale);
    PlaySound(m_hitSFxName);
    // Not Finish, which would spawn the effect and play the sound a second time.
    Remove();
}

void VxMissile::STRAIGHT_UPDATE() {
    const float dt = VxTime::deltaTime();
    if (LifeEnded(dt)) return;
    m_time += dt;
    // A returning missile first holds still for RETURN_DELAY while its life already runs. The
    // distance is tested before the move, so the turn comes in the frame after it is reached;
    // zeroing m_returnDistance then takes this block out of play.
    if (m_returnDistance > 0) {
        m_returnDelay -= dt;
        if (m_returnDelay > 0) return;
        if ((transform().position() - m_startPosition).magnitude() >= m_returnDistance) {
            m_returnDistance = 0;
            // The way back tests enemies even if the way out did not, and the emptied hit list
            // lets units struck on the way out be struck again.
            m_isCheckCollision = true;
            m_speed = m_returnSpeed;
            m_moveDirection = Vector3{0, 0, -1};
            m_applyUnitIDs.clear();
        }
    }
    transform().SetPosition(transform().position() +
                            transform().rotation() * m_moveDirection * (m_speed * dt));
    // Without collision tests the ground impact is the strike, so it splashes. With them, landing
    // just ends the missile.
    if (!m_isCheckCollision) {
        if (!LandOnGround()) return;
        ApplySplash(nullptr, transform().position());
        Finish();
        return;
    }
    WalkThenLand(true);
}

void VxMissile::CURVE_UPDATE() {
    const float dt = VxTime::deltaTime();
    if (LifeEnded(dt)) return;
    m_time += dt;
    m_curveDistance += m_speed * dt;
    // The place is worked out from the launch point instead of being summed up, so the weave does
    // not drift. The sine takes radians: with a width of 2 and a weight of 1, the sideways offset
    // is about 2 at a distance of 1.57 and back near 0 at 3.14.
    const float lateral = m_curveWidth * std::sin(m_curveDistance * m_curveWeight);
    const Vector3 previous = transform().position();
    const Vector3 next = m_startPosition + m_startForward * m_curveDistance + m_startRight * lateral;
    // Turned before the walk, which pushes units along the forward axis.
    if (Direction(next - previous) != Vector3::zero)
        transform().SetRotation(Quaternion::LookRotation(next - previous));
    transform().SetPosition(next);
    WalkThenLand(m_isCheckCollision);
}

void VxMissile::WalkThenLand(bool walk) {
    if (walk && WalkEnemies({.splash = Splash::FIRST, .endAtFirst = !m_isPiercing})) return;
    if (LandOnGround()) Finish();
}

void VxMissile::FIXED_UPDATE() {
    const float dt = VxTime::deltaTime();
    m_lastPosition = transform().position();  // no sweep: always the sphere
    // With a marker, Tick has already used up m_startDelayTime; without one, the delay is served
    // here.
    if (m_targetVFxDuration == 0) {
        m_startDelayTime -= dt;
        if (m_startDelayTime > 0) return;
    }
    if (!WaitThenAge(dt)) return;
    // The missile stays after a hit until its life ends. A unit is struck once, or about once a
    // second with tick damage.
    if (m_isCheckCollision) WalkEnemies({.direction = HitDirection::TO_UNIT});
}

void VxMissile::RAND_STRAIGHT_UPDATE() {
    const float dt = VxTime::deltaTime();
    if (LifeEnded(dt)) return;
    m_time += dt;
    MoveForward(m_speed * dt);
    // Neither m_isCheckCollision nor the ground matters here: the missile ends by its life, or at
    // the first hit unless piercing.
    WalkEnemies({.splash = Splash::EACH, .endAtFirst = !m_isPiercing});
}

void VxMissile::RAND_FIXED_UPDATE() {
    const float dt = VxTime::deltaTime();
    if (!WaitThenAge(dt)) return;
    MoveForward(m_speed * dt);
    if (m_isCheckCollision) WalkEnemies({.direction = HitDirection::TO_UNIT, .splash = Splash::EACH});
    Finish();  // one burst, whatever it met
}

void VxMissile::PARABOLA_UPDATE() {
    // Scales the climb and the ground move alike, so m_timeSpeed changes the pace and not the
    // shape of the arc. The life is not counted in this handler.
    const float dt = VxTime::deltaTime() * m_timeSpeed;
    m_time += dt;
    const float g = Gravity();
    // With a start height of 1 and both climb and gravity at 9.8, the height is 5.9 at time 1 and
    // 1 again at time 2, which counts as landed.
    const float height = m_startHeight + m_parabolaSpeed * m_time - 0.5f * g * m_time * m_time;
    Vector3 position = transform().position();
    const bool landed = height <= m_startHeight;
    // Landing is judged against the start height, not the ground, so the last frame drops the
    // missile from there to 0.
    position.y = landed ? 0.0f : height;
    transform().SetPosition(position);
    if (!landed) MoveForward(m_speed * dt);
    if (m_isCheckCollision &&
        WalkEnemies(
            {.flat = false, .direction = HitDirection::TO_UNIT, .splash = Splash::FIRST, .endAtFirst = true}))
        return;
    if (!landed) return;
    ApplySplash(nullptr, transform().position());
    Finish();
}

void VxMissile::RANGE_TARGET_UPDATE() {
    const float dt = VxTime::deltaTime();
    if (!WaitThenAge(dt)) return;
    if (!m_isCheckCollision) return;
    // A count of 3 gives one strike at once and two from the routine, the last of which ends the
    // missile.
    if (m_targetCount <= 1) {
        HitNearestTarget();
        return;
    }
    m_isCheckCollision = false;  // the chain runs once, from the routine
    HitNearestTarget();
    if (!IsEnded()) StartRoutine(CoRangeTarget());
}

void VxMissile::HitNearestTarget() {
    VxActorManager* actors = VxActorManager::IfExists();
    const Vector3 position = transform().position();
    VxUnitActor* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (int i = 0; actors != nullptr && i < actors->UnitCount(); ++i) {
        VxUnitActor* unit = actors->GetUnitAt(i);
        if (!IsEnemy(unit) || IsAppliedUnit(unit->Stats()->m_unitId)) continue;
        const Vector3 d = Flat(unit->Position() - position);
        const float distance = d.sqrMagnitude();
        // Both sides are squared, which spares the root: a range of 5 admits values below 25. On a
        // tie the unit listed first is kept.
        if (distance < best && distance < m_range * m_range) {
            best = distance;
            nearest = unit;
        }
    }
    if (nearest != nullptr) {
        const Vector3 at = nearest->Position();
        SpawnVFx(m_targetHitVfx, at, Quaternion::identity, 0.0f, 1.0f);
        PlaySound(m_targetHitSfx);
        AddAppliedUnit(nearest->Stats()->m_unitId);
        ApplyHit(*nearest, VxUtil::GetFlatDirection(at, position));
        m_targetCount -= 1;
        // Tick goes on counting the life between strikes, so a strike adds a second to keep the
        // chain going.
        m_lifeTime += 1;
        if (m_targetCount > 0) return;
    }
    Finish();
}

engine::Routine VxMissile::CoRangeTarget() {
    while (m_targetCount >= 1 && !IsEnded()) {
        co_await engine::WaitSeconds{m_targetDelayTime};
        // The life may have run out during the wait, and an ended missile must not strike.
        if (IsEnded()) co_return;
        HitNearestTarget();
    }
}
