#include "ui/devtools/test_app_002.h"
#if VX_DEVELOPMENT_TOOLS
#include "engine/input.h"
#include "presentation/scene_behaviours.h"

void VxTestApp_002::Start() {
    m_shake = GetComponent<VxShake>();
}

void VxTestApp_002::Update() {
    if (!engine::Input::GetKeyDown(engine::KeyCode::Space)) return;
    if (VxShake* shake = m_shake.get()) shake->DoShake();
}

#endif
