#pragma once
// VxBridgeHunterActor: a hunter (or the guardian) of the guarded bridge. So far only the class; its
// behaviour comes with the guarded-bridge hunter's own work.
#include "actors/hunter_actor.h"

class VxBridgeHunterActor : public VxHunterActor {
    ENGINE_COMPONENT(VxBridgeHunterActor, VxHunterActor)
};
