#pragma once
// VxMineralActor: an inert unit of the enemy side. It never moves, acts or takes damage, and stays as
// made until its mode removes it.
//
// Decision: it is not a monster (its rows cannot go through the monster factory), so the actor manager
// makes it with a factory of its own from a monster row's body.
#include "actors/unit_actor.h"

class VxMineralActor : public VxUnitActor {
    ENGINE_COMPONENT(VxMineralActor, VxUnitActor)

public:
    VxMineralActor() { m_unitType = VxUnitType::MONSTER; }

    // Unit type MONSTER; the unit's Init is not run.
    bool Init() override {
        m_unitType = VxUnitType::MONSTER;
        return true;
    }
    void Tick() override {}
    void AddDamage(VxAttackInfo& record) override { (void)record; }
    void STAND_ENTER() override {}
    void STAND_UPDATE() override {}
    void STAND_EXIT() override {}
};
