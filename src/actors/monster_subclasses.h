#pragma once
// The monster classes the monster factory picks by a row's kind: VxChestActor ("CHEST") and
// VxChickenActor ("CHICKEN"). So far only the classes and their unit kind; their behaviour comes with
// the special monsters' own work.
#include "actors/monster_actor.h"

class VxChestActor : public VxMonsterActor {
    ENGINE_COMPONENT(VxChestActor, VxMonsterActor)

public:
    VxChestActor() { m_unitType = VxUnitType::CHEST; }
};

class VxChickenActor : public VxMonsterActor {
    ENGINE_COMPONENT(VxChickenActor, VxMonsterActor)
};

// The world boss and the flash monster, made by factories of their own.
class VxWorldBossMonsterActor : public VxMonsterActor {
    ENGINE_COMPONENT(VxWorldBossMonsterActor, VxMonsterActor)

public:
    VxWorldBossMonsterActor() { m_unitType = VxUnitType::WORLD_BOSS; }
};

class VxFlashMonsterActor : public VxMonsterActor {
    ENGINE_COMPONENT(VxFlashMonsterActor, VxMonsterActor)
};
