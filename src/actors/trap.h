#pragma once
// VxTrap: a missile that lies where its owner's trap effect put it; its kind selects what it does to
// the enemy units that reach it. So far the kind and the missile fields the trap effect fills; the
// trigger and the burst come with the trap's own work.
#include <cstdint>

#include "actors/missile.h"
#include "engine/enum_names.h"

// The numbers are those of the trap effects, in the order of their kinds.
#define VX_TRAP_KINDS(X)                                                                              \
    X(TRAP_EXHAUST, 0) X(TRAP_IGNITE) X(TRAP_POISON) X(TRAP_SILENCE) X(TRAP_BLINDS) X(TRAP_STUN)     \
    X(TRAP_FREEZE) X(TRAP_AIRBORNE) X(TRAP_AIRPUSH) X(TRAP_TERROR) X(TRAP_BINDS) X(TRAP_TURNS)       \
    X(TRAP_EXPLOSTION)
ENGINE_ENUM(VxTrapKind, std::int32_t, VX_TRAP_KINDS)

class VxTrap : public VxMissile {
    ENGINE_COMPONENT(VxTrap, VxMissile)

public:
    VxTrapKind m_trapType = VxTrapKind::TRAP_EXHAUST;
};
