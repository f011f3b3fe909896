#pragma once
// The add-time family: passives on a caster that lengthen the states it puts on others. When the
// caster applies a state, the target's container asks the caster's passives to adjust the duration
// before the state is made; a member whose state kind matches adds its seconds (a negative value
// shortens). Several members, and several effects of one member, add up.
#include "combat/buff_factory.h"

class VxAddTimeEffect : public VxBuffEffect {
public:
    // m_addTime := the first value, narrowed to float.
    void OnStart() override;

    float m_addTime = 0;
};

// One member per _ADD_TIME kind, lengthening the state kind State.
template <VxBuffEffectType State>
class VxStateAddTimeEffect final : public VxAddTimeEffect {
public:
    static constexpr VxBuffEffectType kState = State;

    void AdjustStateDuration(VxBuffEffectType kind, float& duration) override {
        if (kind == State) duration += m_addTime;
    }
};

#define VX_ADD_TIME_MEMBER(EFFECT, STATE) VX_BUFF_CLASS(EFFECT, VxStateAddTimeEffect<VxBuffEffectType::STATE>)
VX_ADD_TIME_MEMBER(EXHAUST_ADD_TIME, EXHAUST)
VX_ADD_TIME_MEMBER(IGNITE_ADD_TIME, IGNITE)
VX_ADD_TIME_MEMBER(POISON_ADD_TIME, POISON)
VX_ADD_TIME_MEMBER(SILENCE_ADD_TIME, SILENCE)
VX_ADD_TIME_MEMBER(BLINDS_ADD_TIME, BLINDS)
VX_ADD_TIME_MEMBER(STUN_ADD_TIME, STUN)
VX_ADD_TIME_MEMBER(FREEZE_ADD_TIME, FREEZE)
VX_ADD_TIME_MEMBER(TERROR_ADD_TIME, TERROR)
VX_ADD_TIME_MEMBER(AIRBORNE_ADD_TIME, AIRBORNE)
VX_ADD_TIME_MEMBER(BINDS_ADD_TIME, BINDS)
VX_ADD_TIME_MEMBER(TURNS_ADD_TIME, TURNS)
#undef VX_ADD_TIME_MEMBER
