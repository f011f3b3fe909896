#pragma once
// VxPackageRewardWindow: the package reward window, which shows nothing yet.
#include "engine/object.h"
#include "engine/ref.h"
#include "ui/framework/window.h"

class VxPackageRewardWindow : public VxWindow {
    ENGINE_COMPONENT(VxPackageRewardWindow, VxWindow)

public:
    bool Init() override;
    void UpdateWindow() override {}

private:
    engine::Ref<engine::GameObject> m_grid;
};
