#pragma once
// VxSummonMissile: a summoned creature that flies as a missile. It hops out (GEN), stands and looks
// for the nearest enemy (STANDBY), runs at it with a trail (TRACE, back to STANDBY when the target
// dies or vanishes) and bursts on contact: its target alone, or with a splash range every enemy
// within it (which may leave out the target itself). Its life ends it in any state. It runs its own
// state machine and animation, not the missile's move handlers, phases or sub-actions.
//
// Decision: the hop always leaves the creature on the ground, also when the last frame's height
// was still above 0.
#include <array>
#include <cstdint>
#include <functional>

#include "actors/missile.h"
#include "core/base/vxtl.h"
#include "engine/enum_names.h"
#include "engine/named_ops.h"
#include "engine/ref.h"
#include "engine/routine.h"

class VxAnimationSystem;
class VxAutoDestroy;

#define VX_SUMMON_MISSILE_STATES(X) X(GEN, 0) X(STANDBY) X(TRACE) X(DESTORY) X(MAX)
ENGINE_ENUM(VxSummonMissileState, std::int32_t, VX_SUMMON_MISSILE_STATES)

class VxSummonMissile : public VxMissile {
    ENGINE_COMPONENT(VxSummonMissile, VxMissile)
    ENGINE_NAMED_OPS(VxSummonMissile, VxMissile, void(), (GEN_ENTER)(GEN_UPDATE)(GEN_EXIT)(STANDBY_ENTER),
                     (STANDBY_UPDATE)(STANDBY_EXIT)(TRACE_ENTER)(TRACE_UPDATE)(TRACE_EXIT)(DESTORY_ENTER),
                     (DESTORY_UPDATE)(DESTORY_EXIT))

public:
    // Every resource the creature names (its model is the caller's).
    static constexpr const char* MODEL = "m_summon_cow_1";
    static constexpr const char* GEN_SOUND = "sfx_cow_moo_1";
    static constexpr const char* TRAIL_EFFECT = "vfx_cloud_trail_2";
    static constexpr const char* ANIM_GEN = "gen";
    static constexpr const char* ANIM_STANDBY = "stanby";
    static constexpr const char* ANIM_TRACE = "trace";
    static constexpr std::array<const char*, 3> ANIMATIONS = {ANIM_GEN, ANIM_STANDBY, ANIM_TRACE};
    static constexpr float CROSS_FADE = 0.08f;
    static constexpr float GEN_ANIM_SPEED = 3.0f;
    static constexpr float JUMP_DURATION = 1.0f;
    static constexpr float JUMP_FORWARD_SPEED = 2.0f;
    static constexpr float TURN_RATE = 5.0f;
    static constexpr float CONTACT_RADIUS = 0.2f;

    // Always-hit, the animation facade (added when missing), GEN requested; true.
    using VxMissile::Init;
    bool Init() override;
    // The state change, the state's update, the animation, the life.
    void Tick() override;
    virtual void ChangeUpdate();
    virtual void SetNextState(VxSummonMissileState state);
    // The target exists and is neither dead nor disappearing.
    bool IsTargetAlive() const;

    virtual void GEN_ENTER();
    virtual void GEN_UPDATE() {}
    virtual void GEN_EXIT() {}
    virtual void STANDBY_ENTER();
    virtual void STANDBY_UPDATE();
    virtual void STANDBY_EXIT() {}
    virtual void TRACE_ENTER();
    virtual void TRACE_UPDATE();
    virtual void TRACE_EXIT();
    virtual void DESTORY_ENTER() {}
    virtual void DESTORY_UPDATE() {}
    virtual void DESTORY_EXIT() {}

    engine::Ref<VxAnimationSystem> m_animationSystem;
    VxSummonMissileState m_currentState = VxSummonMissileState::MAX;
    VxSummonMissileState m_nextState = VxSummonMissileState::MAX;
    Vxtl::Handler DoFsmEnter = Vxtl::NoOp(), DoFsmUpdate = Vxtl::NoOp(), DoFsmExit = Vxtl::NoOp();
    engine::Ref<VxAutoDestroy> m_trailDestroy;

private:
    engine::Routine CoJump(float duration);
    void PlayAnimation(const char* name, float speed);
    // The burst on contact: one record per unit, no hit action.
    void Strike(VxUnitActor& unit, engine::Vector3 direction);
    void EndTrail();
};
