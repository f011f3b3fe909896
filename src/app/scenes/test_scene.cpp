/*
 * Gives the main window the stage mode, buffs, chat, notices and balance panel, and marks the
 * scene active again after a draw.
 */
#include "app/scenes/test_scene.h"
#if VX_DEVELOPMENT_TOOLS
#include "core/base/scene_manager.h"

void VxTestScene::SetUpMasterWindow(VxMasterWindow& master) {
    master.SetGameMode(VxDungeonType::STAGE);
    master.UpdateBuffs();
    master.UpdateSimpleChatting();
    master.UpdateNoti();
    master.SetVisibleDeveBalance(true);
}

void VxTestScene::OnDrawExitRefreshed() {
    if (VxSceneManager* scenes = VxSceneManager::IfExists()) scenes->SetActiveScene(true);
}
#endif
