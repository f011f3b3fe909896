#include "actors/summon_actor.h"

#include "core/util/behaviour.h"

bool VxSummonActor::Init() {
    m_unitType = VxUnitType::MONSTER;
    m_monInfo.reset();  // a summon back from the pool must not drop or report its last life's record
    VxUnitActor::Init();
    return true;
}

void VxSummonActor::Tick() {
    VxMonsterActor::Tick();
    m_summonTime -= VxTime::deltaTime();
    if (m_summonTime <= 0) SetNextState(VxUnitState::DIE);
}
