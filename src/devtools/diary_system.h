#pragma once
// VxDiarySystem: a singleton with no state and no operations yet; it holds the place the diary's
// development data will take. Exists in development builds only.
#include "core/base/build_config.h"
#if VX_DEVELOPMENT_TOOLS
#include "core/base/singleton.h"

class VxDiarySystem : public VxMonoSingletonGeneratable<VxDiarySystem> {
    ENGINE_COMPONENT(VxDiarySystem, engine::MonoBehaviour)
};
#endif
