#include "app/scenes/test_scene.h"
#if VX_DEVELOPMENT_TOOLS
#include "modes/game_mode_manager.h"

engine::Routine VxTestScene::OnEnter() {
    if (VxGameModeManager* modes = VxGameModeManager::Instance()) modes->InstallDevelopmentModes();
    return VxMasterScene::OnEnter();
}

void VxTestScene::SetUpMasterWindow(VxMasterWindow& master) {
    master.SetGameMode(VxDungeonType::STAGE);
    master.UpdateBuffs();
    master.UpdateSimpleChatting();
    master.UpdateNoti();
    master.SetVisibleDeveBalance(true);
}
#endif
