#pragma once
// VxReviewWindow: the store review prompt after a chosen won stage. "btn_ok" opens the store page
// and closes the window.
//
// Decision: the store page opens once per tap (one page, not two on the back stack).
#include "ui/framework/window.h"

class VxReviewWindow : public VxWindow {
    ENGINE_COMPONENT(VxReviewWindow, VxWindow)

public:
    bool Init() override;
    void OnClickOk();
};
