#pragma once
// VxItemActor: a dropped item on the ground; VxExpActor: an experience orb. Both are presentation only
// (the item or experience itself comes with the server's answers) and run a small state machine of
// named handlers, ticked by the actor manager.
//
// A dropped item pops out (DROP: rises, sinks to 0.4 below where it was made and slides along its
// random turn), lands (STAY) and, unless a pick-up flight (PICKUP, then DESTROY) collects it first,
// bursts when its life routine ends. An orb rests (STAY) until its pick-up flies it into the hunter.
//
// Decisions:
// - The pick-up target is held as an engine reference: a hunter destroyed during the flight reads as
//   none, and the item then stays where it is until its life ends.
// - Whether the main in-game window is open comes through VxItemActorLinks (the window manager lives
//   above the actors); a link that is not installed is logged and reads as closed.
// - Without a model root the collection effect has no place and is left out; the sound still plays.
// - An orb's state change stops its routines, except its first one (from no state into STAY): a
//   pick-up asked right after the orb was made would otherwise be dropped, leaving an orb that never
//   flies and has no life to end it.
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "actors/actor.h"
#include "core/base/vxtl.h"
#include "engine/enum_names.h"
#include "engine/math.h"
#include "engine/named_ops.h"
#include "engine/ref.h"
#include "engine/routine.h"
#include "wire/messages/records.h"

namespace engine {
class Transform;
}

#define VX_ITEM_ACTOR_STATES(X) X(DROP, 0) X(STAY) X(PICKUP) X(DESTROY) X(MAX)
ENGINE_ENUM(VxItemActorState, std::int32_t, VX_ITEM_ACTOR_STATES)
#define VX_EXP_ACTOR_STATES(X) X(STAY, 0) X(PICKUP) X(DESTROY) X(MAX)
ENGINE_ENUM(VxExpActorState, std::int32_t, VX_EXP_ACTOR_STATES)

// What the dropped items ask of the layers above the actors; the game's component list installs it.
struct VxItemActorLinks {
    // The main in-game window is held by the window manager.
    std::function<bool()> isMainWindowOpen;

    static VxItemActorLinks& Installed() {
        static VxItemActorLinks links;
        return links;
    }
};

class VxItemActor : public VxActor {
    ENGINE_COMPONENT(VxItemActor, VxActor)
    ENGINE_NAMED_OPS(VxItemActor, VxActor, void(),
                     (DROP_ENTER)(DROP_UPDATE)(DROP_EXIT)(STAY_ENTER)(STAY_UPDATE)(STAY_EXIT),
                     (PICKUP_ENTER)(PICKUP_UPDATE)(PICKUP_EXIT)(DESTROY_ENTER)(DESTROY_UPDATE)(DESTROY_EXIT))

public:
    // Every effect and sound the item names.
    static constexpr const char* BURST_EFFECT = "vfx_explosion_fire_fx_44";
    static constexpr const char* LAND_EFFECT = "vfx_summon_cast_red_1";
    static constexpr const char* COLLECT_EFFECT = "vfx_get_item";
    static constexpr const char* COLLECT_SOUND = "sfx_chimes_magic_bell_ding_1";
    static constexpr std::array<const char*, 3> EFFECTS = {BURST_EFFECT, LAND_EFFECT, COLLECT_EFFECT};
    static constexpr std::array<const char*, 1> SOUNDS = {COLLECT_SOUND};
    static constexpr float BURST_HEIGHT = 1.5f;
    static constexpr float LANDING_DEPTH = 0.4f;
    static constexpr float FLIGHT_DURATION = 0.4f;  // progress units; the progress runs at 2 per second
    static constexpr float COLLECT_DISTANCE = 0.5f;

    // The model root is the "REPLACEME" child anywhere below; the next state DROP.
    bool Init() override;
    // ChangeUpdate, then the current state's update.
    void Tick() override;
    // Hangs the item's model under the model root (or the item itself without one).
    void SetModel(engine::GameObject* model);
    void AddItemInfo(const VxDropItemNetInfo& info) { m_itemInfos.push_back(info); }
    // The first call starts the life routine (scaled seconds, then the burst and the manager removes
    // the item); later calls keep the first time.
    void SetLifeTime(float seconds);
    // After delay seconds the next state becomes PICKUP; each call starts another wait.
    void ActivePickup(float delay);
    virtual void ChangeUpdate();
    virtual void SetNextState(VxItemActorState state) {
        Vxtl::SetNextState(m_currentState, m_nextState, state);
    }
    // The items' shared step, once per frame after every item ticked.
    static void Next() { s_isPickupFrame = false; }

    virtual void DROP_ENTER();
    virtual void DROP_UPDATE();
    virtual void DROP_EXIT() {}
    virtual void STAY_ENTER();
    virtual void STAY_UPDATE() {}
    virtual void STAY_EXIT() {}
    virtual void PICKUP_ENTER();
    virtual void PICKUP_UPDATE();
    virtual void PICKUP_EXIT() {}
    virtual void DESTROY_ENTER();
    virtual void DESTROY_UPDATE() {}
    virtual void DESTROY_EXIT() {}

    std::uint64_t m_unitID = 0;
    engine::Ref<engine::Transform> m_pickupTarget;
    std::vector<VxDropItemNetInfo> m_itemInfos;
    engine::Ref<engine::GameObject> m_modelRoot;
    engine::RoutineHandle m_lifeRoutine;
    VxItemActorState m_currentState = VxItemActorState::MAX;
    VxItemActorState m_nextState = VxItemActorState::MAX;
    Vxtl::Handler DoFsmEnter = Vxtl::NoOp();
    Vxtl::Handler DoFsmUpdate = Vxtl::NoOp();
    Vxtl::Handler DoFsmExit = Vxtl::NoOp();
    float m_dropTime = 0;
    float m_dropSpeed = 1;
    float m_groundHeight = 0;
    inline static bool s_isPickupFrame = false;
    inline static engine::Vector3 s_collectPosition{};
    float m_pickupTime = 0;
    engine::Vector3 m_pickupStart{};
    float m_pickupDuration = 0;

private:
    engine::Routine CoLife(float seconds);
    engine::Routine CoPickup(float delay);
};

class VxExpActor : public VxActor {
    ENGINE_COMPONENT(VxExpActor, VxActor)
    ENGINE_NAMED_OPS(VxExpActor, VxActor, void(),
                     (STAY_ENTER)(STAY_UPDATE)(STAY_EXIT)(PICKUP_ENTER)(PICKUP_UPDATE)(PICKUP_EXIT),
                     (DESTROY_ENTER)(DESTROY_UPDATE)(DESTROY_EXIT))

public:
    static constexpr const char* COLLECT_SOUND = "sfx_get_exp_1";
    static constexpr std::array<const char*, 1> SOUNDS = {COLLECT_SOUND};
    static constexpr float FLIGHT_DURATION = 0.4f;

    // The model root is the "root" child anywhere below; the next state STAY.
    bool Init() override;
    void Tick() override;
    void ActivePickup(float delay);
    // Also stops every routine of the orb before the new state's handlers are bound (not on its first
    // change).
    virtual void ChangeUpdate();
    virtual void SetNextState(VxExpActorState state) {
        Vxtl::SetNextState(m_currentState, m_nextState, state);
    }

    virtual void STAY_ENTER() {}
    virtual void STAY_UPDATE() {}
    virtual void STAY_EXIT() {}
    virtual void PICKUP_ENTER();
    virtual void PICKUP_UPDATE();
    virtual void PICKUP_EXIT() {}
    virtual void DESTROY_ENTER();
    virtual void DESTROY_UPDATE() {}
    virtual void DESTROY_EXIT() {}

    std::uint64_t m_expID = 0;
    engine::Ref<engine::Transform> m_pickupTarget;
    engine::Ref<engine::GameObject> m_modelRoot;
    VxExpActorState m_currentState = VxExpActorState::MAX;
    VxExpActorState m_nextState = VxExpActorState::MAX;
    Vxtl::Handler DoFsmEnter = Vxtl::NoOp();
    Vxtl::Handler DoFsmUpdate = Vxtl::NoOp();
    Vxtl::Handler DoFsmExit = Vxtl::NoOp();
    engine::Vector3 m_pickupStart{};
    float m_pickupTime = 0;

private:
    engine::Routine CoPickup(float delay);
};
