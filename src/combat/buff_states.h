#pragma once
// The states one unit puts on another (kinds 258 to 274): slows, burns, poison, silence, blinding,
// hit reactions, stun, freeze, lifts, pushes, fear, binding, the chicken transformation, dragging, the
// curse mark and rage. They enter a unit only through VxAgentBuff::ApplyState, which also decides what
// each one blocks; a state itself only starts the owner's matching unit operation, and the slows and
// the two damage-over-time states do their own arithmetic.
//
// Decisions:
// - POISON, like IGNITE, stops dealing damage once its owner is gone or dead: a tick after the
//   killing blow would report the death a second time.
// - EXHAUST and BLINDS leave their modifiers to run out in the stat block; ending the state early does
//   not take them away.
#include "combat/buff_factory.h"

// EXHAUST: ATTACK_SPEED and MOVEMENT_SPEED rates of (100 - value) % for the state's time.
class VxExhaustState final : public VxBuffEffect {
public:
    void OnStart() override;

    int m_attackSpeedModifierId = 0;
    int m_moveSpeedModifierId = 0;
};

// IGNITE: a FIRE hit of value % of the applying hit's damage once a second while the owner lives.
class VxIgniteState final : public VxBuffEffect {
public:
    void OnStart() override;
    void Tick() override;
};

// POISON: the same as a DARK hit.
class VxPoisonState final : public VxBuffEffect {
public:
    void OnStart() override;
    void Tick() override;
};

class VxSilenceState final : public VxBuffEffect {
public:
    void OnStart() override;
};

// CURSE: a mark that only carries its values.
class VxCurseState final : public VxBuffEffect {};

// BLINDS: a HIT_CHANCE percent modifier that halves the owner's hit chance for the state's time.
class VxBlindsState final : public VxBuffEffect {
public:
    void OnStart() override;
};

class VxDamagedState final : public VxBuffEffect {
public:
    void OnStart() override;
};

class VxStunState final : public VxBuffEffect {
public:
    void OnStart() override;
};

class VxFreezeState final : public VxBuffEffect {
public:
    void OnStart() override;
};

class VxAirborneState final : public VxBuffEffect {
public:
    void OnStart() override;
};

// KNOCKBACK: pushed along the state's position vector at the first value's speed.
class VxKnockbackState final : public VxBuffEffect {
public:
    void OnStart() override;
};

class VxAirpushState final : public VxBuffEffect {
public:
    void OnStart() override;
};

class VxTerrorState final : public VxBuffEffect {
public:
    void OnStart() override;
};

class VxBindsState final : public VxBuffEffect {
public:
    void OnStart() override;
};

// TURNS: the owner becomes a chicken for the state's time, and turns back however the state ends.
class VxTurnsState final : public VxBuffEffect {
public:
    static constexpr const char* MODEL = "Chicken";
    static constexpr const char* ACTION_FOLDER = "t_chicken";

    void OnStart() override;
    void OnEnd() override;
};

// DRAGGING: pulled toward the caster, or toward its own position once the caster has left the field.
class VxDraggingState final : public VxBuffEffect {
public:
    void OnStart() override;
};

// RAGE: a mark looked up by kind (state immunity, the miss and rage flags of hit records).
class VxRageState final : public VxBuffEffect {};

#define VX_BUFF_STATE_CLASS(KIND, CLASS)               \
    template <>                                        \
    struct VxBuffEffectClass<VxBuffEffectType::KIND> { \
        using type = CLASS;                            \
    };
VX_BUFF_STATE_CLASS(EXHAUST, VxExhaustState)
VX_BUFF_STATE_CLASS(IGNITE, VxIgniteState)
VX_BUFF_STATE_CLASS(POISON, VxPoisonState)
VX_BUFF_STATE_CLASS(SILENCE, VxSilenceState)
VX_BUFF_STATE_CLASS(CURSE, VxCurseState)
VX_BUFF_STATE_CLASS(BLINDS, VxBlindsState)
VX_BUFF_STATE_CLASS(DAMAGED, VxDamagedState)
VX_BUFF_STATE_CLASS(STUN, VxStunState)
VX_BUFF_STATE_CLASS(FREEZE, VxFreezeState)
VX_BUFF_STATE_CLASS(AIRBORNE, VxAirborneState)
VX_BUFF_STATE_CLASS(KNOCKBACK, VxKnockbackState)
VX_BUFF_STATE_CLASS(AIRPUSH, VxAirpushState)
VX_BUFF_STATE_CLASS(TERROR, VxTerrorState)
VX_BUFF_STATE_CLASS(BINDS, VxBindsState)
VX_BUFF_STATE_CLASS(TURNS, VxTurnsState)
VX_BUFF_STATE_CLASS(DRAGGING, VxDraggingState)
VX_BUFF_STATE_CLASS(RAGE, VxRageState)
#undef VX_BUFF_STATE_CLASS
