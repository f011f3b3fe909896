#pragma once
// VxDiarySystem: the side system of the diary feature, which holds nothing yet.
#include "app/core/singleton.h"
#include "engine/object.h"

class VxDiarySystem : public VxMonoSingletonGeneratable<VxDiarySystem> {
    ENGINE_COMPONENT(VxDiarySystem, engine::MonoBehaviour)
};
