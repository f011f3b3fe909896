#include "ui/devtools/test_app_001.h"
#if VX_DEVELOPMENT_TOOLS
#include "engine/input.h"
#include "engine/present/material.h"
#include "presentation/ui_fx_capture.h"

void VxTestApp_001::Update() {
    if (!engine::Input::GetMouseButtonDown(0)) return;
    if (VxUiFxCaptureDissolve* fx = m_fx.get()) fx->Capture();
}
#endif
