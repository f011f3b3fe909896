#pragma once
// VxTestApp_001: a press of mouse button 0 captures the screen into its dissolve effect. Development
// builds only.
#include "core/base/build_config.h"
#if VX_DEVELOPMENT_TOOLS
#include "engine/object.h"
#include "engine/ref.h"

class VxUiFxCaptureDissolve;

class VxTestApp_001 : public engine::MonoBehaviour {
    ENGINE_COMPONENT(VxTestApp_001, engine::MonoBehaviour)
    ENGINE_FIELDS(VxTestApp_001, (m_fx))

public:
    void Update() override;

    engine::Ref<VxUiFxCaptureDissolve> m_fx;
};
#endif
