#pragma once
// VxItemActor: a dropped item on the ground; VxExpActor: an experience orb. So far what their factories
// and the manager's commands need: the ids, the model roots, the life time that removes an item, the
// delayed pick-up request and the items' shared once-per-frame step. The drop, stay and pick-up
// flights come with the dropped items' own work.
#include <cstdint>
#include <vector>

#include "actors/actor.h"
#include "engine/enum_names.h"
#include "engine/ref.h"
#include "engine/routine.h"
#include "net/messages/records.h"

#define VX_ITEM_ACTOR_STATES(X) X(DROP, 0) X(STAY) X(PICKUP) X(DESTROY) X(MAX)
ENGINE_ENUM(VxItemActorState, std::int32_t, VX_ITEM_ACTOR_STATES)
#define VX_EXP_ACTOR_STATES(X) X(STAY, 0) X(PICKUP) X(DESTROY) X(MAX)
ENGINE_ENUM(VxExpActorState, std::int32_t, VX_EXP_ACTOR_STATES)

class VxItemActor : public VxActor {
    ENGINE_COMPONENT(VxItemActor, VxActor)

public:
    // The model root is the "REPLACEME" child anywhere below; the next state DROP.
    bool Init() override;
    // Hangs the item's model under the model root (or the item itself without one).
    void SetModel(engine::GameObject* model);
    // The first call starts the life routine (scaled seconds, then the manager removes the item);
    // later calls keep the first time.
    void SetLifeTime(float seconds);
    // After delay seconds the next state becomes PICKUP; each call starts another wait.
    void ActivePickup(float delay);
    void SetNextState(VxItemActorState state) {
        if (state != m_currentState) m_nextState = state;
    }
    // The items' shared step, once per frame after every item ticked.
    static void Next() { s_isPickupFrame = false; }

    std::uint64_t m_unitID = 0;
    engine::Ref<engine::GameObject> m_modelRoot;
    engine::RoutineHandle m_lifeRoutine;
    VxItemActorState m_currentState = VxItemActorState::MAX;
    VxItemActorState m_nextState = VxItemActorState::MAX;
    inline static bool s_isPickupFrame = false;

private:
    engine::Routine CoLife(float seconds);
    engine::Routine CoPickup(float delay);

public:
    // ---- added for the monster deaths ----
    // Appends a drop record the item shows.
    void AddItemInfo(const VxDropItemNetInfo& info) { m_itemInfos.push_back(info); }
    std::vector<VxDropItemNetInfo> m_itemInfos;
    // ---- end ----
};

class VxExpActor : public VxActor {
    ENGINE_COMPONENT(VxExpActor, VxActor)

public:
    // The model root is the "root" child anywhere below; the next state STAY.
    bool Init() override;
    void ActivePickup(float delay);
    void SetNextState(VxExpActorState state) {
        if (state != m_currentState) m_nextState = state;
    }

    std::uint64_t m_expID = 0;
    engine::Ref<engine::GameObject> m_modelRoot;
    VxExpActorState m_currentState = VxExpActorState::MAX;
    VxExpActorState m_nextState = VxExpActorState::MAX;

private:
    engine::Routine CoPickup(float delay);
};
