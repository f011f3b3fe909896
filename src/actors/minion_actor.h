#pragma once
// VxMinionActor: a unit a master summons from a minion row; it fights on its master's team with the
// master's attack values. So far the class and its unit kind; its states come with the minions' own
// work.
#include "actors/unit_actor.h"

class VxMinionActor : public VxUnitActor {
    ENGINE_COMPONENT(VxMinionActor, VxUnitActor)

public:
    VxMinionActor() { m_unitType = VxUnitType::MINION; }
};
