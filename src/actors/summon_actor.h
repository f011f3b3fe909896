#pragma once
// VxSummonActor: a monster that lives for a set time; once its life has run out it asks for DIE on
// every tick and goes the monster's way of dying. A row names it as its monster class.
//
// Decisions:
// - A summon whose life was never set has none: it dies on its first tick.
// - The monster's construction runs as for any monster; the summon then switches its kill time on.
// - Init forgets the server's record as a monster's does, so a summon taken from the pool never drops
//   or reports its last life's record.
#include "actors/monster_actor.h"

class VxSummonActor : public VxMonsterActor {
    ENGINE_COMPONENT(VxSummonActor, VxMonsterActor)

public:
    VxSummonActor() { m_isActiveKillTime = true; }

    // Unit type MONSTER and the unit's Init; the monster's own Init step is left out.
    bool Init() override;
    void SetSummonTime(float seconds) { m_summonTime = seconds; }
    // The monster's tick, then the life counts down by the frame time.
    void Tick() override;

    float m_summonTime = 0;
};
