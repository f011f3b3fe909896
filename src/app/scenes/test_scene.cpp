#include "app/scenes/test_scene.h"
#if VX_DEVELOPMENT_TOOLS

void VxTestScene::SetUpMasterWindow(VxMasterWindow& master) {
    master.SetGameMode(VxDungeonType::STAGE);
    master.UpdateBuffs();
    master.UpdateSimpleChatting();
    master.UpdateNoti();
    master.SetVisibleDeveBalance(true);
}
#endif
