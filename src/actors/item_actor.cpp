#include "actors/item_actor.h"

#include "actors/actor_manager.h"
#include "app/util/util.h"
#include "engine/transform.h"

bool VxItemActor::Init() {
    m_modelRoot = VxUtil::FindChild(&gameObject(), "REPLACEME", true);
    SetNextState(VxItemActorState::DROP);
    return true;
}

void VxItemActor::SetModel(engine::GameObject* model) {
    if (!model) return;
    VxUtil::AttachChild(m_modelRoot ? m_modelRoot.get() : &gameObject(), model);
}

void VxItemActor::SetLifeTime(float seconds) {
    if (m_lifeRoutine.running()) return;
    m_lifeRoutine = StartRoutine(CoLife(seconds));
}

engine::Routine VxItemActor::CoLife(float seconds) {
    co_await engine::WaitSeconds(seconds);
    if (VxActorManager* manager = VxActorManager::IfExists()) manager->RemoveItem(this);
}

void VxItemActor::ActivePickup(float delay) {
    StartRoutine(CoPickup(delay));
}

engine::Routine VxItemActor::CoPickup(float delay) {
    co_await engine::WaitSeconds(delay);
    SetNextState(VxItemActorState::PICKUP);
}

bool VxExpActor::Init() {
    m_modelRoot = VxUtil::FindChild(&gameObject(), "root", true);
    SetNextState(VxExpActorState::STAY);
    return true;
}

void VxExpActor::ActivePickup(float delay) {
    StartRoutine(CoPickup(delay));
}

engine::Routine VxExpActor::CoPickup(float delay) {
    co_await engine::WaitSeconds(delay);
    SetNextState(VxExpActorState::PICKUP);
}
