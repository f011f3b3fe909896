#include "actors/summon_actor.h"

#include "core/util/behaviour.h"

bool VxSummonActor::Init() {
    m_unitType = VxUnitType::MONSTER;
    VxUnitActor::Init();
    return true;
}

void VxSummonActor::Tick() {
    VxMonsterActor::Tick();
    m_summonTime -= VxTime::deltaTime();
    if (m_summonTime <= 0) SetNextState(VxUnitState::DIE);
}
