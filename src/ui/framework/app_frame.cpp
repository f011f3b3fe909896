#include "ui/framework/app_frame.h"

#include "core/base/app_control.h"

bool VxAppFrame::Current(std::uint64_t& frame) {
    const VxAppControl* app = VxAppControl::Current();
    if (!app) return false;
    frame = app->Tick();
    return true;
}
