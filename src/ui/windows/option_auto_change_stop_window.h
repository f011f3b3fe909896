#pragma once
// VxOptionAutoChangeStopWindow: shown while the automatic option change runs ("root_option_auto_stop",
// a base window); the first press of the primary pointer anywhere on the screen ends the change.
#include "ui/framework/window.h"

class VxOptionAutoChangeStopWindow : public VxWindow {
    ENGINE_COMPONENT(VxOptionAutoChangeStopWindow, VxWindow)

public:
    void Update() override;
};
