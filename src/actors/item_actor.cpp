/*
 * Runs dropped items and experience orbs through their states, from appearing to being removed by
 * the actor manager. Handlers and delayed routines only request a state; the next Tick makes the
 * change and then runs the current state's update. ActivePickup's wait leads into PICKUP, whose
 * updates move the object until it counts as collected and asks for DESTROY. Entering DESTROY
 * plays the collection feedback and hands the object back to the manager. Items also share a
 * static collect position and a flag that says a pick-up is in flight this frame.
 */
#include "actors/item_actor.h"

#include "actors/actor_manager.h"
#include "actors/hunter_actor.h"
#include "core/util/behaviour.h"
#include "core/util/util.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "presentation/sound_manager.h"
#include "presentation/visual_fx_manager.h"

namespace {

using engine::Vector3;

// The transform of the actor manager's own hunter, or none.
engine::Transform* HunterTransform() {
    VxActorManager* manager = VxActorManager::IfExists();
    VxHunterActor* hunter = manager ? manager->MyActor() : nullptr;
    return hunter ? &hunter->transform() : nullptr;
}

bool IsMainWindowOpen() {
    const auto& open = VxItemActorLinks::Installed().isMainWindowOpen;
    if (!open) {
        engine::Log::Error("VxItemActorLinks.isMainWindowOpen is not installed");
        return false;
    }
    return open();
}

// The collection effect at the model root (identity, the manager's default life) and its sound.
void Collect(const engine::Ref<engine::GameObject>& modelRoot, const char* sound) {
    if (modelRoot)
        if (VxVisualFxManager* fx = VxVisualFxManager::IfExists())
            fx->CreateVisualFx(VxItemActor::COLLECT_EFFECT, modelRoot->transform().position(),
                               engine::Quaternion::identity, 0.0f, 1.0f);
    if (VxSoundManager* sounds = VxSoundManager::IfExists()) sounds->PlaySoundFx(sound, 0.0f, false);
}

}  // namespace

// ---- dropped item

bool VxItemActor::Init() {
    m_modelRoot = VxUtil::FindChild(&gameObject(), "REPLACEME", true);
    SetNextState(VxItemActorState::DROP);
    return true;
}

void VxItemActor::Tick() {
    ChangeUpdate();
    Vxtl::Handler update = DoFsmUpdate;  // a handler may rebind the current ones
    if (update) update();
}

void VxItemActor::ChangeUpdate() {
    Vxtl::ChangeUpdate(*this, m_currentState, m_nextState, DoFsmEnter, DoFsmUpdate, DoFsmExit);
}

void VxItemActor::SetModel(engine::GameObject* model) {
    if (!model) return;
    VxUtil::AttachChild(m_modelRoot ? m_modelRoot.get() : &gameObject(), model);
}

void VxItemActor::SetLifeTime(float seconds) {
    if (m_lifeRoutine.running()) return;
    m_lifeRoutine = StartRoutine(CoLife(seconds));
}

// The item is removed even when there is no effect manager to show the burst. Without an actor
// manager it stays.
engine::Routine VxItemActor::CoLife(float seconds) {
    co_await engine::WaitSeconds(seconds);
    if (VxVisualFxManager* fx = VxVisualFxManager::IfExists())
        fx->CreateVisualFx(BURST_EFFECT, transform().position() + Vector3(0, BURST_HEIGHT, 0),
                           engine::Quaternion::identity, 1.0f, 1.0f);
    if (VxActorManager* manager = VxActorManager::IfExists()) manager->RemoveItem(this);
}

void VxItemActor::ActivePickup(float delay) {
    StartRoutine(CoPickup(delay));
}

engine::Routine VxItemActor::CoPickup(float delay) {
    co_await engine::WaitSeconds(delay);
    SetNextState(VxItemActorState::PICKUP);
}

void VxItemActor::DROP_ENTER() {
    m_dropTime = 0;
    m_dropSpeed = engine::Random::Shared().Range(1.0f, 2.0f);
    // The landing height is relative to where the item was made, not to any terrain: made at y
    // 1.0, it lands at 0.6.
    m_groundHeight = transform().position().y - LANDING_DEPTH;
}

// Each frame adds a random lift of 0.05 to 0.1 and takes off 0.2 times the drop time. At 0.25 s
// the pull is 0.05, equal to the weakest lift, so the item can begin to sink; from 0.5 s on the
// pull is at least 0.1 and no roll can raise it any more.
void VxItemActor::DROP_UPDATE() {
    const float dt = VxTime::deltaTime();
    // A paused game still finishes the drop on the unscaled clock; only the slide stops.
    m_dropTime += dt != 0.0f ? dt : engine::Time::unscaledDeltaTime();
    Vector3 position = transform().position();
    float height = position.y + engine::Random::Shared().Range(0.05f, 0.1f) - 0.2f * m_dropTime;
    // A step that would pass the landing height is clamped to it, so the item rests at exactly
    // that height however long the frame was.
    if (height <= m_groundHeight) {
        height = m_groundHeight;
        m_dropTime = 0;
        SetNextState(VxItemActorState::STAY);
    }
    position.y = height;
    transform().SetPosition(position);
    // The slide has to follow SetPosition: the position written there was read before the slide,
    // so the other order would undo it. The speed was rolled once, at 1 to 2 units per second.
    transform().Translate(Vector3(0, 0, m_dropSpeed * dt));
}

void VxItemActor::STAY_ENTER() {
    if (VxVisualFxManager* fx = VxVisualFxManager::IfExists())
        fx->CreateVisualFx(LAND_EFFECT, transform().position(), engine::Quaternion::identity, 1.0f, 0.5f);
}

void VxItemActor::PICKUP_ENTER() {
    m_pickupTarget = HunterTransform();
    m_pickupStart = transform().position();
    m_pickupDuration = FLIGHT_DURATION;
}

// There are two flights. With the main window open the item goes to the shared collect position on
// a fixed line; otherwise it chases the hunter. The window is asked about every frame, so a flight
// can change over midway with its progress kept.
void VxItemActor::PICKUP_UPDATE() {
    m_pickupTime += 2.0f * VxTime::deltaTime();
    if (IsMainWindowOpen()) {
        // One flying item is enough to raise this flag for all of them; Next lowers it again after
        // the items have ticked.
        s_isPickupFrame = true;
        // Progress grows by 2 per second and the duration is 0.4, so this flight takes 0.2 s.
        const float ratio = m_pickupTime / m_pickupDuration;
        transform().SetPosition(Vector3::Lerp(m_pickupStart, s_collectPosition, ratio));
        if (ratio >= 1.0f) SetNextState(VxItemActorState::DESTROY);
        return;
    }
    engine::Transform* target = m_pickupTarget.get();
    if (!target) return;
    const Vector3 hunter = target->position();
    // The blend starts from the current position with a growing weight, so the steps compound.
    // With frames of 0.05 s the weights are 0.1, 0.2 and 0.3, which leave 0.9, 0.72 and 0.504 of
    // the way to a hunter standing still.
    transform().SetPosition(Vector3::Lerp(transform().position(), hunter, m_pickupTime));
    if (Vector3::Distance(transform().position(), hunter) <= COLLECT_DISTANCE)
        SetNextState(VxItemActorState::DESTROY);
    // Progress reaches 1 after 0.5 s, so the chase ends by then even if the hunter keeps running
    // away.
    if (m_pickupTime >= 1.0f) {
        m_pickupTime = 1.0f;
        SetNextState(VxItemActorState::DESTROY);
    }
}

// The effect takes its place from the model root, so it is made before the manager removes the
// item.
void VxItemActor::DESTROY_ENTER() {
    Collect(m_modelRoot, COLLECT_SOUND);
    if (VxActorManager* manager = VxActorManager::IfExists()) manager->RemoveItem(this);
}

// ---- experience orb

bool VxExpActor::Init() {
    m_modelRoot = VxUtil::FindChild(&gameObject(), "root", true);
    SetNextState(VxExpActorState::STAY);
    return true;
}

void VxExpActor::Tick() {
    ChangeUpdate();
    Vxtl::Handler update = DoFsmUpdate;
    if (update) update();
}

// The old exit handler runs first, then the routines stop, then the new handlers are bound and
// enter runs. Routines started by enter therefore survive, while those started by exit do not.
// Tick calls the update right afterwards, so a state's enter and first update share a frame.
// Asking for the current state again does nothing.
void VxExpActor::ChangeUpdate() {
    if (m_nextState == m_currentState) return;
    Vxtl::Handler oldExit = DoFsmExit;
    const bool first = m_currentState == VxExpActorState::MAX;
    m_currentState = m_nextState;
    if (oldExit) oldExit();
    if (!first) StopAllRoutines();  // a pick-up asked before the first rest still comes
    DoFsmEnter = Vxtl::ConfigureDelegate("ENTER", this, Vxtl::NoOp(), m_currentState);
    DoFsmUpdate = Vxtl::ConfigureDelegate("UPDATE", this, Vxtl::NoOp(), m_currentState);
    DoFsmExit = Vxtl::ConfigureDelegate("EXIT", this, Vxtl::NoOp(), m_currentState);
    Vxtl::Handler enter = DoFsmEnter;
    if (enter) enter();
}

void VxExpActor::ActivePickup(float delay) {
    StartRoutine(CoPickup(delay));
}

engine::Routine VxExpActor::CoPickup(float delay) {
    co_await engine::WaitSeconds(delay);
    SetNextState(VxExpActorState::PICKUP);
}

void VxExpActor::PICKUP_ENTER() {
    // When no hunter is found, a target set earlier is kept.
    if (engine::Transform* hunter = HunterTransform()) m_pickupTarget = hunter;
    m_pickupStart = transform().position();
}

void VxExpActor::PICKUP_UPDATE() {
    engine::Transform* target = m_pickupTarget.get();
    // Without a target the progress stands still too, so the orb waits where it is.
    if (!target) return;
    m_pickupTime += 2.0f * VxTime::deltaTime();
    // The start is fixed but the end is the hunter's present position, so the orb still arrives on
    // a moving hunter. With frames of 0.05 s the ratio goes 0.25, 0.5, 0.75, 1.
    const float ratio = m_pickupTime / FLIGHT_DURATION;
    transform().SetPosition(Vector3::Lerp(m_pickupStart, target->position(), ratio));
    if (ratio >= 1.0f) SetNextState(VxExpActorState::DESTROY);
}

void VxExpActor::DESTROY_ENTER() {
    Collect(m_modelRoot, COLLECT_SOUND);
    if (VxActorManager* manager = VxActorManager::IfExists()) manager->RemoveExp(this);
}
