// VxUnitActor's movement operations and its crowd-control and status operations with their routines.
#include <algorithm>
#include <utility>

#include "actors/action.h"
#include "actors/ai_path.h"
#include "actors/unit_actor.h"
#include "combat/buff_container.h"
#include "combat/unit_stats.h"
#include "core/base/config.h"
#include "core/base/resource_manager.h"
#include "core/util/string_format.h"
#include "core/util/util.h"
#include "data/kinds/buff_effect_type.h"
#include "engine/present/renderer.h"
#include "engine/transform.h"
#include "presentation/animation_system.h"
#include "presentation/model.h"
#include "presentation/sound_manager.h"
#include "presentation/visual_fx_manager.h"

namespace {

using engine::Vector3;
using State = VxUnitState;

// Directions given to a forced step are normalised; one of length 1e-5 or less moves nothing.
Vector3 NormalisedOrZero(Vector3 v) {
    const float length = v.magnitude();
    return length > 0.00001f ? v / length : Vector3::zero;
}

// Drops the height, so directions and distances taken from the result lie on the ground plane.
Vector3 Flat(Vector3 v) {
    return Vector3{v.x, 0, v.z};
}

// Without config data the fall is 9.8. The parabola asks once for its launch force and again each
// frame, while CoHop uses a constant of its own.
float Gravity() {
    const VxConfigData* config = VxConfig::CustomData();
    return config ? config->m_gravity : 9.8f;
}

// The share of a timed move done after elapsed seconds; a move of no duration is done at once.
float Progress(float elapsed, float duration) {
    return duration > 0 ? std::clamp(elapsed / duration, 0.0f, 1.0f) : 1.0f;
}

void PlaySound(const char* name) {
    if (VxSoundManager* sound = VxSoundManager::IfExists()) sound->PlaySoundFx(name);
}

// Once, 0.1 s after the call, for life seconds.
void PlaySoundLater(const char* name, float life) {
    if (VxSoundManager* sound = VxSoundManager::IfExists()) sound->PlaySoundFx(name, 1, 0.1f, life, 0);
}

}  // namespace

// ---- shared pieces

void VxUnitActor::EnterCrowdControl() {
    SetNextState(State::CROWD_CTROL);
    StopAction();
}

void VxUnitActor::StopAction() {
    if (m_actionCtrl) m_actionCtrl->ReleaseRunning();
}

// Stops the routine held in the handle before the new one is stored, so two calls of the same
// operation don't both drive the unit. Routines under different handles still run side by side.
void VxUnitActor::Restart(engine::RoutineHandle& handle, engine::Routine routine) {
    StopRoutine(handle);
    handle = StartRoutine(std::move(routine));
}

// The result is null when there is no effect manager, so callers that keep the effect must test
// it.
engine::GameObject* VxUnitActor::AttachEffect(const char* name, Vector3 offset, float life, float scale) {
    VxVisualFxManager* fx = VxVisualFxManager::IfExists();
    return fx ? fx->CreateVisualFx(&gameObject(), name, nullptr, offset, Vector3::zero, true, life, scale)
              : nullptr;
}

void VxUnitActor::PlayOwn(const char* name, float speed) {
    if (m_actionIdx.empty()) return;  // no folder, no script to play
    PlayAction(m_actionIdx, name, speed, "", false);
}

// Clearing the list as well lets a repeated status start with an empty one instead of keeping
// entries for destroyed effects.
void VxUnitActor::DestroyEffects(std::vector<engine::Ref<engine::GameObject>>& list) {
    for (auto& fx : list)
        if (fx) VxUtil::SafeDestroy(fx.get());
    list.clear();
}

// ---- movement

void VxUnitActor::SetPosition(Vector3 position, bool flag) {
    // This check guards absolute positions only. SetMove and the routines that write to the
    // transform themselves don't look at m_isUseMove.
    if (!m_isUseMove) return;
    if (m_aiPath)
        m_aiPath->SetPosition(position, flag);
    else
        transform().SetPosition(position);
}

// Takes one frame's step, so a routine has to call it again each frame for a lasting move. Without
// a path the step is speed times the frame time: speed 3 in a frame of 0.02 s moves 0.06.
// keepRotation matters only to the path; the plain transform branch never turns the unit.
void VxUnitActor::SetMove(Vector3 direction, float speed, bool keepRotation) {
    const Vector3 unit = NormalisedOrZero(direction);
    if (m_aiPath)
        m_aiPath->SetMove(unit, speed, keepRotation);
    else
        transform().SetPosition(transform().position() + unit * (speed * VxTime::deltaTime()));
}

// Moves nothing by itself: it stores direction, time and speed in the attack move fields. A
// distance of 2 in 0.5 s is stored as speed 4, and a time of 0 gives speed 0 instead of a division
// by zero.
void VxUnitActor::SetAttackMove(Vector3 direction, float distance, float time) {
    if (!m_isUseMove) return;
    m_lastMove = {"attack", direction, {}, {}, 0, distance, time};
    m_attackMoveDir = direction;
    m_attackMoveTime = time;
    m_attackMoveSpeed = time > 0 ? distance / time : 0;
}

void VxUnitActor::SetMoveDirection(Vector3 direction, float speed, float time) {
    if (!m_isUseMove) return;
    m_lastMove = {"direction", direction, {}, {}, speed, 0, time};
    Restart(m_moveDirectionRoutine, CoStep(direction, speed, time, false));
}

// Ends only the routine started by SetMoveDirection; forced, distance, cross and parabola moves go
// on. In m_lastMove just the kind changes, so the other fields still describe the move before.
void VxUnitActor::SetMoveStop() {
    m_lastMove.kind = "stop";
    StopRoutine(m_moveDirectionRoutine);
    m_moveDirectionRoutine = {};
}

// Works even when m_isUseMove is off. The direction keeps its given length, so one of length 2
// moves the unit twice as fast as speed says.
void VxUnitActor::SetMoveForced(Vector3 direction, float speed, float time) {
    m_lastMove = {"forced", direction, {}, {}, speed, 0, time};
    Restart(m_moveForcedRoutine, CoMoveForced(direction, speed, time));
}

// Both ends are fixed at the call: from x 1, direction (2, 0, 0) and distance 3 give an end at x
// 4. A zero direction makes both ends equal, which holds the unit in place for the duration.
void VxUnitActor::SetMoveDistance(Vector3 direction, float distance, float duration) {
    const Vector3 from = Position();
    const Vector3 to = from + NormalisedOrZero(direction) * distance;
    m_lastMove = {"distance", direction, from, to, 0, distance, duration};
    Restart(m_moveDistanceRoutine, CoMoveLine(from, to, duration, false));
}

void VxUnitActor::SetMoveCross(Vector3 from, Vector3 to, float duration) {
    if (!m_isUseMove) return;
    m_lastMove = {"cross", {}, from, to, 0, 0, duration};
    // The line goes through SetPosition, which tests m_isUseMove each frame. If that is switched
    // off on the way, the unit stays put while the time runs on, and switching it on again puts
    // the unit where the line has got to by then.
    Restart(m_moveCrossRoutine, CoMoveLine(from, to, duration, true));
}

// The force is the upward launch speed that brings the unit back to its start height just as the
// ground distance is covered. Distance 6 at speed 3 takes 2 s, so with gravity 9.8 the force is 2
// * 9.8 * 0.5 = 9.8, and the peak is 4.9 after 1 s. The height of the destination plays no part.
void VxUnitActor::SetParabolaMove(Vector3 destination, float speed, float timeSpeed) {
    m_lastMove = {"parabola", {}, Position(), destination, speed, timeSpeed, 0};
    const Vector3 ground = Flat(destination - Position());
    const float distance = ground.magnitude();
    const Vector3 direction = NormalisedOrZero(ground);
    // A jump straight up has no ground direction to look along, so the unit keeps its facing.
    if (direction != Vector3::zero) transform().SetRotation(engine::Quaternion::LookRotation(direction));
    // A speed of 0 would never land: no jump at all.
    const float force = speed > 0 ? distance / speed * Gravity() * 0.5f : 0.0f;
    Restart(m_parabolaRoutine, CoParabola(direction, force, speed, timeSpeed));
}

void VxUnitActor::SetModelLocalPosition(Vector3 position, float duration) {
    Restart(m_modelMoveRoutine, CoModelMove(position, duration));
}

// The time is reduced before the step, and the last step is a whole frame. With 0.05 s and frames
// of 0.02 s there are three steps, 0.06 s of movement in all. Knockback uses it too, with
// keepRotation set.
engine::Routine VxUnitActor::CoStep(Vector3 direction, float speed, float time, bool keepRotation) {
    while (time > 0) {
        time -= VxTime::deltaTime();
        SetMove(direction, speed, keepRotation);
        co_await engine::NextFrame{};
    }
}

// Writes to the transform directly, so m_aiPath has no say in this move.
engine::Routine VxUnitActor::CoMoveForced(Vector3 direction, float speed, float time) {
    while (time > 0) {
        const float dt = VxTime::deltaTime();
        time -= dt;
        transform().SetPosition(transform().position() + direction * (speed * dt));
        co_await engine::NextFrame{};
    }
}

engine::Routine VxUnitActor::CoMoveLine(Vector3 from, Vector3 to, float duration, bool throughPath) {
    float elapsed = 0;
    float t = 0;
    // The frame that reaches the end sets it; the routine ends on the first resume after t passed 1.
    while (t <= 1.0f) {
        elapsed += VxTime::deltaTime();
        // A duration of 0 gives 2, which the clamp below turns into the end point on the first
        // frame, without dividing by zero.
        t = duration > 0 ? elapsed / duration : 2.0f;
        // Positions are computed from the two fixed ends and not added up, so frame times leave no
        // drift, and the clamp keeps a long last frame from overshooting.
        const Vector3 position = from + (to - from) * std::clamp(t, 0.0f, 1.0f);
        if (throughPath)
            SetPosition(position, true);
        else
            transform().SetPosition(position);
        co_await engine::NextFrame{};
    }
}

// Height and ground movement are handled separately: the height follows from the elapsed time,
// then SetMove takes the sideways step. timeSpeed scales only the clock of the height.
engine::Routine VxUnitActor::CoParabola(Vector3 direction, float force, float speed, float timeSpeed) {
    const float startHeight = transform().position().y;
    float elapsed = 0;
    Vector3 previous = transform().position();
    for (;;) {
        elapsed += VxTime::deltaTime() * timeSpeed;
        const float g = Gravity();
        const float h = startHeight + force * elapsed - 0.5f * g * elapsed * elapsed;
        // True on the way down once the start height is reached, and already on the first frame
        // with time elapsed when the force is 0.
        if (h <= startHeight) {
            Vector3 position = transform().position();
            // Landing puts the unit at height 0, whatever height it started from.
            position.y = 0;
            transform().SetPosition(position);
            // The flight has tilted the unit along its path; this levels it again, facing the way
            // it jumped.
            if (direction != Vector3::zero)
                transform().SetRotation(engine::Quaternion::LookRotation(direction));
            if (m_aiPath) m_aiPath->Stop();
            PlayOwn("stand");
            co_return;
        }
        Vector3 position = transform().position();
        position.y = h;
        transform().SetPosition(position);
        SetMove(direction, speed, false);
        // The unit faces along the step it really made, height included, so it tilts up while
        // rising and down while falling. A frame without movement leaves the rotation alone.
        const Vector3 now = transform().position();
        if (now != previous) {
            const Vector3 step = NormalisedOrZero(now - previous);
            if (step != Vector3::zero) transform().SetRotation(engine::Quaternion::LookRotation(step));
        }
        previous = now;
        co_await engine::NextFrame{};
    }
}

engine::Routine VxUnitActor::CoModelMove(Vector3 destination, float duration) {
    VxModel* model = Model();
    if (!model) co_return;
    // The model may go away while the routine waits, so it is asked for again through this
    // reference each frame. Once it is gone, the loop only counts on to its end.
    const engine::Ref<VxModel> body = model;
    const Vector3 start = model->transform().localPosition();
    float elapsed = 0;
    // The ease ends after one second whatever its duration.
    while (elapsed <= 1.0f) {
        elapsed += VxTime::deltaTime();
        if (VxModel* live = body.get())
            live->transform().SetLocalPosition(start + (destination - start) * Progress(elapsed, duration));
        co_await engine::NextFrame{};
    }
}

// ---- aim line

void VxUnitActor::TargetAiming(float time, const std::string& node, bool isLooking) {
    if (IsDie()) return;
    Restart(m_aimRoutine, CoAim(time, node, isLooking));
}

// A stopped routine never reaches its own cleanup, so the line has to be destroyed here as well.
void VxUnitActor::StopAiming() {
    StopRoutine(m_aimRoutine);
    m_aimRoutine = {};
    if (m_aimLine) VxUtil::SafeDestroy(m_aimLine.get());
    m_aimLine = nullptr;
}

void VxUnitActor::OnDisable() {
    VxActor::OnDisable();
    // Keeps the aim line from staying in the scene after the unit is disabled.
    StopAiming();
}

// The node name is taken by value because the routine outlives the call that started it, and a
// reference could point to a string that is gone by the next frame.
engine::Routine VxUnitActor::CoAim(float time, std::string node, bool isLooking) {
    // A line left by a routine that Restart replaced is used again, so a new aim doesn't add a
    // second one.
    if (!m_aimLine)
        m_aimLine = VxResourceManager::Instance()->GetClone(isLooking ? AIM_LINE_LOOK : AIM_LINE_AHEAD);
    engine::Ref<engine::LineRenderer> line;
    if (m_aimLine) line = m_aimLine->GetComponentInChildren<engine::LineRenderer>(true);
    engine::Ref<engine::GameObject> start;
    if (!node.empty()) start = VxUtil::FindChild(&gameObject(), node, true);
    const auto finish = [this] {
        if (m_aimLine) VxUtil::SafeDestroy(m_aimLine.get());
        m_aimLine = nullptr;
    };
    if (!IsValidTarget()) {
        finish();
        co_return;
    }
    for (;;) {
        // Tested every frame before m_targetUnit is used, since the target can be lost while
        // aiming. The line that points straight ahead also ends when the target is lost.
        if (time <= 0 || !IsValidTarget()) {
            finish();
            co_return;
        }
        time -= VxTime::deltaTime();
        const Vector3 here = Position();
        // Without a named node, or when none is found, the line starts 0.7 above ground level at
        // the unit's place.
        const Vector3 from = start ? start->transform().position() : Vector3{here.x, 0.7f, here.z};
        Vector3 to;
        if (isLooking) {
            to = m_targetUnit->Position();
        } else {
            const Vector3 ahead = here + transform().forward() * 10.0f;
            // Taking the height of the start keeps the line level.
            to = Vector3{ahead.x, from.y, ahead.z};
        }
        if (engine::LineRenderer* renderer = line.get()) {
            if (renderer->positionCount() < 2) renderer->SetPositionCount(2);
            renderer->SetPosition(0, from);
            // The end lies far beyond the aimed point so that the line runs on through it: from x
            // 0 to x 10, the end is 10 + 10 * 50 = 510.
            renderer->SetPosition(1, to + (to - from) * 50.0f);
        }
        if (isLooking) {
            // Only the ground part counts, so a target higher or lower doesn't tilt the unit. A
            // zero vector has no direction and is skipped.
            const Vector3 look = Flat(to - from);
            if (look.sqrMagnitude() > 0) transform().SetRotation(engine::Quaternion::LookRotation(look));
        }
        co_await engine::NextFrame{};
    }
}

// ---- status and crowd control

bool VxUnitActor::IsCrowdCtol(VxBuffEffectType kind) {
    // Relies on the order of the enum: whatever stands between DAMAGED and DRAGGING counts as
    // crowd control, so moving or inserting a kind there changes the answer.
    return kind >= VxBuffEffectType::DAMAGED && kind <= VxBuffEffectType::DRAGGING;
}

// Shows the effect and nothing more; state, actions and speed are not touched here.
void VxUnitActor::Exhaust(float duration) {
    if (IsDie()) return;
    AttachEffect(SLOW_EFFECT, {0, m_headupHeight * 0.5f, 0}, duration, m_effectScale);
}

void VxUnitActor::Ignite(float duration) {
    if (IsDie() || m_unitType == VxUnitType::CHEST) return;
    // Effects of an earlier burn go first, so a repeated one replaces them instead of piling up.
    // Poison and Silence do the same with their lists.
    DestroyEffects(m_igniteEffects);
    if (VxVisualFxManager* fx = VxVisualFxManager::IfExists())
        fx->CreateVisualFxMeshEmission(&gameObject(), BURNING_EFFECT, duration, m_igniteEffects);
    PlaySoundLater(IGNITE_SOUND, duration);
}

void VxUnitActor::Poison(float duration) {
    if (IsDie()) return;
    DestroyEffects(m_poisonEffects);
    if (engine::GameObject* fx =
            AttachEffect(POISON_EFFECT, {0, m_headupHeight * 0.5f, 0}, duration, m_effectScale))
        m_poisonEffects.emplace_back(fx);
}

void VxUnitActor::Silence(float duration) {
    if (IsDie()) return;
    DestroyEffects(m_silenceEffects);
    if (engine::GameObject* fx = AttachEffect(SILENCE_EFFECT, {0, m_headupHeight + 0.5f, 0}, duration, 1))
        m_silenceEffects.emplace_back(fx);
}

void VxUnitActor::Blinds(float duration) {
    if (IsDie()) return;
    AttachEffect(BLINDS_EFFECT, {0, m_headupHeight + 0.5f, 0}, duration, 1);
}

void VxUnitActor::Damaged(float duration) {
    // A unit in terror ignores the hit reaction, which would otherwise replace its running
    // animation and state.
    if (IsDie() || AgentBuff()->FindState(VxBuffEffectType::TERROR) != nullptr) return;
    EnterCrowdControl();
    PlayOwn("damaged");
    Restart(m_damagedRoutine, CoTimer(duration));
}

void VxUnitActor::Stun(float duration) {
    if (IsDie()) return;
    EnterCrowdControl();
    PlayOwn("stun");
    m_stunEffect = AttachEffect(STUN_EFFECT, {0, m_headupHeight, 0}, duration, m_effectScale);
    Restart(m_stunRoutine, CoTimer(duration));
}

// Ends the effect before its own lifetime is over.
void VxUnitActor::DestroyStunEffect() {
    if (m_stunEffect) VxUtil::SafeDestroy(m_stunEffect.get());
    m_stunEffect = nullptr;
}

// Stops the animation before the running actions are released, and CoFreeze plays it again when
// the time is up. A second freeze replaces the first routine before it gets there, so the
// animation stays stopped until the later one ends.
void VxUnitActor::Freeze(float duration) {
    if (IsDie()) return;
    SetNextState(State::CROWD_CTROL);
    if (VxAnimationSystem* anim = AnimSystem()) anim->Stop();
    StopAction();
    if (VxModel* model = Model()) model->ActionFreeze(duration);
    Restart(m_freezeRoutine, CoFreeze(duration));
}

void VxUnitActor::Airborne(float duration) {
    if (IsDie()) return;
    EnterCrowdControl();
    PlayOwn("airborne");
    Restart(m_airborneRoutine, CoHop(duration, Vector3::zero, 0, false));
}

void VxUnitActor::Binds(float duration) {
    if (IsDie()) return;
    SetNextState(State::CROWD_CTROL);  // the running actions go on
    PlayOwn("stand");
    // The path would otherwise go on carrying the bound unit.
    if (m_aiPath) m_aiPath->Stop();
    AttachEffect(BINDS_EFFECT, Vector3::zero, duration, m_effectScale);
    PlaySoundLater(BINDS_SOUND, 0);
}

void VxUnitActor::Terror(Vector3 direction, float duration) {
    if (IsDie()) return;
    EnterCrowdControl();
    PlayOwn("run", 0.5f);
    // Only the z part counts, so the unit flees straight along that axis: (3, 0, -2) becomes (0,
    // 0, -1). A direction without a z part gives zero, and the unit runs on the spot.
    const Vector3 flight = NormalisedOrZero(Vector3{0, 0, direction.z});
    AttachEffect(TERROR_EFFECT, {0, m_headupHeight * 0.5f, 0}, duration, m_effectScale);
    PlaySound(TERROR_SOUND);
    Restart(m_terrorRoutine, CoTerror(flight, duration));
}

void VxUnitActor::Airpush(Vector3 direction, float speed, float duration) {
    if (IsDie()) return;
    EnterCrowdControl();
    PlayOwn("airborne");
    AttachEffect(CLOUD_TRAIL_EFFECT, {0, 0.5f, 0}, duration, 1);
    Restart(m_airpushRoutine, CoHop(duration, direction, speed, true));
}

// Without withState this is a bare push: no state change, no released actions and no trail. A dead
// unit is still pushed, but does not enter crowd control.
void VxUnitActor::Knockback(Vector3 direction, float speed, float time, bool withState) {
    if (withState) {
        if (!IsDie()) EnterCrowdControl();
        AttachEffect(CLOUD_TRAIL_EFFECT, Vector3::zero, time, 1);
    }
    Restart(m_knockbackRoutine, CoStep(direction, speed, time, true));
    // An ordinary direction move would add its own steps to the push, so it is ended.
    StopRoutine(m_moveDirectionRoutine);
    m_moveDirectionRoutine = {};
}

void VxUnitActor::Dragging(Vector3 dragPosition, float speed, float time) {
    if (!IsDie()) EnterCrowdControl();
    Restart(m_draggingRoutine, CoDragging(dragPosition, speed, time));
    StopRoutine(m_moveDirectionRoutine);
    m_moveDirectionRoutine = {};
}

void VxUnitActor::TransformsIntoOther(const std::string& model, const std::string& actionFolder) {
    if (IsDie()) return;
    SetNextState(State::STAND);
    StopAction();
    if (VxModel* own = Model()) own->SetVisibleRenderers(false, true);
    // A second transformation before the way back would otherwise leave the first body attached.
    if (m_transformModel) VxUtil::SafeDestroy(m_transformModel.get());
    m_transformModel = nullptr;
    m_transformModel =
        VxResourceManager::Instance()->GetClone(VxStringFormat::Format(TURNS_MODEL_FORMAT, model));
    if (engine::GameObject* body = m_transformModel.get()) {
        body->transform().SetParent(&transform(), engine::Attach::ResetKeepScale);
        if (VxAnimationSystem* anim = AnimSystem()) anim->Change(body);
    }
    // PlayOwn reads its scripts from this folder, so from here on names such as stand and run play
    // the new body's versions.
    m_actionIdx = actionFolder;
    if (m_stats) {
        m_stats->m_attackRange = 1;
        // Takes 30 percent off the current speed, so 5 becomes 3.5. Transforming again without
        // going back cuts the reduced value, to 2.45.
        m_stats->m_moveSpeed = m_stats->m_moveSpeed - m_stats->m_moveSpeed * 30 * 0.01f;
    }
    AttachEffect(POOF_EFFECT, {0, m_headupHeight * 0.5f, 0}, 2, m_effectScale);
    PlaySound(TRANSFORM_SOUND);
    PlaySound(CHICKEN_SOUND);
}

// Does not test IsDie, so a dead unit gets its own body back too.
void VxUnitActor::TransformsBack() {
    if (m_transformModel) VxUtil::SafeDestroy(m_transformModel.get());
    m_transformModel = nullptr;
    VxModel* own = Model();
    if (own) own->SetVisibleRenderers(true, false);
    // The animation must leave the body destroyed above; without a model of its own, the unit's
    // object takes its place.
    if (VxAnimationSystem* anim = AnimSystem()) anim->Change(own ? &own->gameObject() : &gameObject());
    m_actionIdx = m_originActionIdx;
    if (m_stats) {
        // Range and speed come from the base values instead of reversing the 30 percent, so even
        // several transformations in a row are fully undone.
        m_stats->m_attackRange = m_stats->m_baseAttackRange;
        m_stats->m_moveSpeed = m_stats->m_baseMoveSpeed;
    }
    AttachEffect(POOF_EFFECT, {0, m_headupHeight * 0.5f, 0}, 2, m_effectScale);
    PlaySound(TRANSFORM_SOUND);
    SetNextState(State::STAND);
}

// A second call sets a new time and does not add to the old one. The replaced routine never clears
// the flag, so protection lasts until the new time is over.
void VxUnitActor::SetIgnoreCCTime(float duration) {
    if (IsDie()) return;
    Restart(m_ignoreCCRoutine, CoHoldFlag(&m_isIgnoreCC, true, duration));
}

void VxUnitActor::ActiveNotarget(float duration) {
    Restart(m_notargetRoutine, CoNotarget(duration));
}

void VxUnitActor::ActiveInvisible(float duration) {
    Restart(m_invisibleRoutine, CoInvisible(duration));
}

VxAnimationSystem* VxUnitActor::AnimSystem() {
    // Init keeps the one instance; a unit that has not been through Init looks it up.
    return m_animSystem ? m_animSystem.get() : GetComponentInChildren<VxAnimationSystem>(true);
}

void VxUnitActor::RestoreAnimation() {
    m_animSystem = VxUtil::GetOrAddComponent<VxAnimationSystem>(&gameObject());
    m_animSystem->Restore();
}

// ---- routines

engine::Routine VxUnitActor::CoTimer(float time) {
    while (time > 0) {
        time -= VxTime::deltaTime();
        co_await engine::NextFrame{};
    }
}

engine::Routine VxUnitActor::CoFreeze(float time) {
    while (time > 0) {
        time -= VxTime::deltaTime();
        co_await engine::NextFrame{};
    }
    if (VxAnimationSystem* anim = AnimSystem()) anim->Play();
}

// The height is a parabola that is zero at 0 and at duration. Dividing by duration makes the peak
// grow in proportion to it: about 1.23 for 1 s and 2.45 for 2 s. Heights are measured from 0, not
// from where the unit stood. A duration of 0 skips the loop, and with it the division.
engine::Routine VxUnitActor::CoHop(float duration, Vector3 direction, float speed, bool push) {
    const float force = duration * 9.80665f * 0.5f;
    float elapsed = 0;
    while (elapsed < duration) {
        elapsed += VxTime::deltaTime();
        const float h = (elapsed * elapsed * -4.903325f + force * elapsed) / duration;
        Vector3 position = transform().position();
        if (h <= 0) {
            position.y = 0;
            transform().SetPosition(position);
            co_return;
        }
        position.y = h;
        transform().SetPosition(position);
        if (push) SetMove(direction, speed, true);
        co_await engine::NextFrame{};
    }
}

engine::Routine VxUnitActor::CoTerror(Vector3 flight, float time) {
    while (time > 0) {
        time -= VxTime::deltaTime();
        // The speed is read anew each frame, so changes to it count at once. While the unit can't
        // move the step is skipped, but the time still runs.
        if (AgentBuff()->CanMove() && m_stats) SetMove(flight, m_stats->GetMoveSpeed() * 0.5f, false);
        co_await engine::NextFrame{};
    }
}

engine::Routine VxUnitActor::CoDragging(Vector3 dragPosition, float speed, float time) {
    // The direction is fixed at the start and is not corrected on the way.
    const Vector3 pull = NormalisedOrZero(Flat(dragPosition - transform().position()));
    // Ends when the time is up or the unit is less than 2 from the point, height included. A unit
    // already that near takes no step.
    while (time > 0 && Vector3::Distance(transform().position(), dragPosition) >= 2) {
        time -= VxTime::deltaTime();
        SetMove(pull, speed, true);
        co_await engine::NextFrame{};
    }
    // Reached by either ending, but not when a new drag replaces this routine, so the state then
    // lasts until the new drag is done.
    AgentBuff()->RemoveState(VxBuffEffectType::DRAGGING);
}

// Ends by writing the opposite of value, not what the flag held before. The pointer must stay
// valid for the whole time; here it points to a member of the actor that runs the routine.
engine::Routine VxUnitActor::CoHoldFlag(bool* flag, bool value, float time) {
    *flag = value;
    while (time > 0) {
        time -= VxTime::deltaTime();
        co_await engine::NextFrame{};
    }
    *flag = !value;
}

engine::Routine VxUnitActor::CoNotarget(float duration) {
    m_isPossibleTarget = false;
    co_await engine::WaitSeconds(duration);
    m_isPossibleTarget = true;
}

engine::Routine VxUnitActor::CoInvisible(float duration) {
    if (VxModel* model = Model()) model->SetVisibleRenderers(false, true);
    co_await engine::WaitSeconds(duration);
    // The model is fetched again because it may have changed or gone during the wait.
    if (VxModel* model = Model()) model->SetVisibleRenderers(true, false);
}
