#pragma once
// VxPackageWindow: the package window ("root_package"), which lists nothing yet: each refresh empties
// its grid.
#include "engine/object.h"
#include "engine/ref.h"
#include "ui/framework/window.h"

class VxPackageWindow : public VxWindow {
    ENGINE_COMPONENT(VxPackageWindow, VxWindow)

public:
    bool Init() override;
    void UpdateWindow() override;

private:
    engine::Ref<engine::GameObject> m_grid;
};
