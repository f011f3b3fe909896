#pragma once
// The own hunter for tests above the actors: a hunter actor with a fresh stat block of that attack
// and HP, registered with the actor manager as its own hunter.
#include <memory>

#include "actors/actor_manager.h"
#include "actors/hunter_actor.h"
#include "combat/hunter_stats.h"
#include "engine/object.h"

namespace vx_test {

inline VxHunterActor* MakeOwnHunter(double attack, double maxHp) {
    VxActorManager* actors = VxActorManager::Instance();
    actors->Init();
    engine::Ref<engine::GameObject> go = engine::GameObject::Create("hunter");
    VxHunterActor* hunter = go->AddComponent<VxHunterActor>();
    auto stats = std::make_unique<VxHunterStats>();
    stats->SetBaseStats(attack, maxHp, 1);
    hunter->SetStats(std::move(stats));
    actors->AddUnit(hunter);
    actors->SetMyActor(hunter);
    return hunter;
}

}  // namespace vx_test
