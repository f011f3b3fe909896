#pragma once
// The hunter classes of the world-boss run and the arena. So far only the classes; their states come
// with the hunter variants' own work.
#include "actors/hunter_actor.h"

class VxWorldBossHunterActor : public VxHunterActor {
    ENGINE_COMPONENT(VxWorldBossHunterActor, VxHunterActor)
};

class VxArenaActor : public VxHunterActor {
    ENGINE_COMPONENT(VxArenaActor, VxHunterActor)
};
