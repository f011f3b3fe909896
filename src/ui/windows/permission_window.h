#pragma once
// VxPermissionWindow: a notice about the permissions the game uses; its "btn_confirm" does nothing
// and "btn_close" closes it.
#include "engine/object.h"
#include "engine/ref.h"
#include "ui/framework/window.h"

class VxPermissionWindow : public VxWindow {
    ENGINE_COMPONENT(VxPermissionWindow, VxWindow)

public:
    bool Init() override;
    void OnClickConfirm() {}
};
