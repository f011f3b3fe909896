#pragma once
// VxTestScene: the hunting scene on the development test mode: the main scene's map, windows, loading
// screen and draw presentation, with the TEST game mode instead of the stage mode, the main window's
// development balance panel shown, and no automatic-hunting request. Not one of the scene table's
// scenes: a development set-up hosts it in place of the main scene. Exists in development builds only.
#include "core/base/build_config.h"
#if VX_DEVELOPMENT_TOOLS
#include "app/scenes/master_scene.h"

class VxTestScene : public VxMasterScene {
    ENGINE_COMPONENT(VxTestScene, VxMasterScene)

protected:
    VxGameModeType PlayMode() const override { return VxGameModeType::TEST; }
    // The main scene's set-up without the global-buff mark, and the balance panel shown.
    void SetUpMasterWindow(VxMasterWindow& master) override;
    void OnFirstReady() override {}
};
#endif
