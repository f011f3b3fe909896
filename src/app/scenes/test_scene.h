#pragma once
// VxTestScene: the hunting scene on the development test mode: the main scene's map, windows, loading
// screen and draw presentation, with the TEST game mode instead of the stage mode, the main window's
// development balance panel shown, and no automatic-hunting request. Not one of the scene table's
// scenes: a development set-up hosts it in place of the main scene. Exists in development builds only.
//
// Decisions:
// - The scene is a variant of the main scene (VxMasterScene, itself a VxScene) rather than a second
//   scene beside it: the enter, exit and draw sequences are the main scene's, step for step, and the
//   variant overrides only what differs (the TEST mode for the camera, the modes and the windows, the
//   main window's set-up, no automatic-hunting request, the active flag set again after the draw's
//   refresh). A copy of the sequences would drift from the scene it stands in for. The routines
//   therefore carry the main scene's names: CoCreateStageWindows for CoInitWindows, CoEnterDraw and
//   CoExitDraw for CoEnterGamble and CoExitGamble; the exit's one-frame wait (CoWaitFrame) is a plain
//   frame wait.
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
    // The current scene's active flag set again, whatever cleared it while the draw presentation left.
    void OnDrawExitRefreshed() override;
};
#endif
