#pragma once
// VxHelpWindow: a help window ("root_help", pushed) that shows what its template holds; no pages.
#include "ui/framework/window.h"

class VxHelpWindow : public VxWindow {
    ENGINE_COMPONENT(VxHelpWindow, VxWindow)
};
