#pragma once
// VxItembookWindow: every item of the item table except identification items, as small item cells;
// a catalogue: tapping a cell opens nothing. The list is built once, when the window opens.
#include "ui/framework/window.h"

class VxItembookWindow : public VxWindow {
    ENGINE_COMPONENT(VxItembookWindow, VxWindow)

public:
    bool Init() override;
    void UpdateWindow() override {}
};
