#pragma once
// VxTestApp_002: Space shakes its object through its own shake component. Development builds only.
#include "core/base/build_config.h"
#if VX_DEVELOPMENT_TOOLS
#include "engine/object.h"
#include "engine/ref.h"

class VxShake;

class VxTestApp_002 : public engine::MonoBehaviour {
    ENGINE_COMPONENT(VxTestApp_002, engine::MonoBehaviour)
    ENGINE_FIELDS(VxTestApp_002, (m_model))

public:
    void Start() override;
    void Update() override;

    engine::Ref<engine::GameObject> m_model;  // not read

private:
    engine::Ref<VxShake> m_shake;
};

#endif
