#include "app/scenes/world_boss_scene.h"

#include <typeinfo>

#include "app/scenes/scene_loading.h"
#include "core/base/app_links.h"
#include "core/base/app_trace.h"
#include "modes/game_mode_manager.h"
#include "net/client/net.h"
#include "presentation/camera_manager.h"
#include "presentation/sound_manager.h"
#include "ui/framework/gui.h"
#include "ui/main/master_window.h"
#include "ui/windows/dungeon_play_window.h"
#include "ui/windows/world_boss_window.h"

void VxWorldBossScene::Tick() {
    if (m_isActive) VxTickBattle();
}

engine::Routine VxWorldBossScene::OnEnter() {
    VxAppTrace("VxWorldBossScene.OnEnter");
    // 1-2. The loading window shown, then what the last scene left.
    co_await VxCoBeginBattleEntry();

    // 3-5. No map of its own: memory handed back.
    co_await CoUnloadUnused();
    co_await CoReclaimMemory();

    // 6. Music out, the camera on, the world-boss mode entered.
    if (VxSoundManager* sound = VxSoundManager::IfExists()) sound->StopBGM(ENTER_MUSIC_FADE);
    if (VxCameraManager* cameras = VxCameraManager::IfExists()) cameras->SetActiveCamera(true);
    if (VxGameModeManager* modes = VxGameModeManager::Instance())
        co_await modes->OnEnter(VxGameModeType::WOLRD_BOSS);

    // 7. The fight's windows.
    co_await CoOpenWindows();

    // 8-10. The hunter's read-out, then covered, the loading window goes.
    VxGui* gui = VxGui::IfExists();
    VxBindHunterHp(gui ? gui->DungeonPlayWindow() : nullptr);
    co_await VxCoEndLoading(LOADING_TARGET);

    // 11-13.
    co_await CoUnloadUnused();
    co_await CoReclaimMemory();

    // 14-15. The camera on the arena, the music, the curtain away, the game view faded in.
    if (VxCameraManager* cameras = VxCameraManager::IfExists())
        cameras->SetCameraTargetPosition(CAMERA_TARGET);
    if (VxSoundManager* sound = VxSoundManager::IfExists()) sound->PlayBGM(BGM_BATTLE, 0.0f);
    co_await VxAppLinks::Current().CoScreenDissolveOut();
    co_await VxCoGameScreenFadeIn();

    // 16. The fight's first state, even when the mode already reads READY.
    if (VxGameModeManager* modes = VxGameModeManager::IfExists())
        modes->SetNextState(VxGameModeState::READY, true);
}

engine::Routine VxWorldBossScene::CoOpenWindows() {
    if (VxGui* gui = VxGui::IfExists()) {
        if (VxMasterWindow* master = gui->MasterWindow()) {
            master->SetGameMode(VxDungeonType::WORLD_BOSS);
            master->UpdateGlobalBuff();
        }
        if (VxWorldBossWindow* lobby = gui->WorldBossWindow()) lobby->PlayGame();
        gui->CreateDungeonPlayWindow();
        if (VxDungeonPlayWindow* play = gui->DungeonPlayWindow()) play->PlayGame(true);
    }
    co_await engine::NextFrame{};
}

engine::Routine VxWorldBossScene::OnExit() {
    VxAppTrace("VxWorldBossScene.OnExit");
    VxGui* gui = VxGui::IfExists();
    if (VxWorldBossWindow* lobby = gui ? gui->WorldBossWindow() : nullptr) lobby->UpdateWindow();
    co_await VxAppLinks::Current().CoCapture();

    co_await CoCloseWindows();

    // Once: its answer opens the world-boss window again, or refreshes it.
    if (VxNet* net = VxNet::Instance()) net->REQ_KNOCK_DUNGEON(VxDungeonType::WORLD_BOSS);
    co_await engine::NextFrame{};
}

engine::Routine VxWorldBossScene::CoCloseWindows() {
    if (VxGui* gui = VxGui::IfExists()) {
        gui->RemoveWindow(typeid(VxDungeonPlayWindow));
        if (VxWorldBossWindow* lobby = gui->WorldBossWindow()) lobby->EndGame();
    }
    co_await engine::NextFrame{};
}
