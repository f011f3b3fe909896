#include "app/scenes/dungeon_scenes.h"

#include <typeinfo>

#include "app/scenes/scene_loading.h"
#include "core/base/app_links.h"
#include "core/base/app_trace.h"
#include "modes/environment_manager.h"
#include "modes/game_mode_manager.h"
#include "modes/guardian_bridge_mode.h"
#include "net/client/net.h"
#include "presentation/camera_manager.h"
#include "presentation/sound_manager.h"
#include "ui/framework/gui.h"
#include "ui/main/master_window.h"
#include "ui/windows/chicken_world_window.h"
#include "ui/windows/dungeon_play_window.h"
#include "ui/windows/dungeon_treasure_window.h"
#include "ui/windows/element_dungeon_window.h"
#include "ui/windows/game_window.h"
#include "ui/windows/guardian_bridge_play_window.h"
#include "ui/windows/guardian_bridge_window.h"

namespace {

void StopMusic(float fade) {
    if (VxSoundManager* sound = VxSoundManager::IfExists()) sound->StopBGM(fade);
}
void PlayMusic(const char* name) {
    if (VxSoundManager* sound = VxSoundManager::IfExists()) sound->PlayBGM(name, 0.0f);
}
VxGui* Gui() {
    return VxGui::IfExists();
}
void ForceReady() {
    if (VxGameModeManager* modes = VxGameModeManager::IfExists())
        modes->SetNextState(VxGameModeState::READY, true);
}
// A lobby window's play part (true) or lobby part, when the window is open.
template <class W>
void SwitchLobbyWindow(W* window, bool play) {
    if (!window) return;
    if (play)
        window->PlayGame();
    else
        window->EndGame();
}
void SetWindowObjectActive(VxWindow* window, bool active) {
    if (window) window->gameObject().SetActive(active);
}

}  // namespace

// ---- the four scenes of the pattern --------------------------------------------------------------------

void VxDungeonScene::Tick() {
    if (m_isActive) VxTickBattle();
}

engine::Routine VxDungeonScene::OnEnter() {
    const Kind kind = Values();
    VxAppTrace(std::string(Type().name) + ".OnEnter");
    // 1-2. The loading window shown, then what the last scene left.
    co_await VxCoBeginBattleEntry();

    // 3-6. The battle map with its stage part shown; then memory handed back.
    co_await VxCoLoadBattleMap();
    co_await CoUnloadUnused();
    co_await CoReclaimMemory();

    // 7. Music out, the camera on the run, then the scene's mode entered.
    StopMusic(ENTER_MUSIC_FADE);
    if (VxCameraManager* cameras = VxCameraManager::IfExists()) {
        cameras->SetActiveCamera(true);
        cameras->SetCameraMode(kind.mode);
        cameras->SetFollow(false);
    }
    if (VxGameModeManager* modes = VxGameModeManager::Instance()) co_await modes->OnEnter(kind.mode);

    // 8-9. The run's windows.
    co_await CoOpenWindows();
    co_await engine::NextFrame{};

    // 10-12. The hunter's read-out, then covered, the loading window goes.
    VxGui* gui = Gui();
    VxBindHunterHp(gui ? gui->DungeonPlayWindow() : nullptr);
    co_await VxCoEndLoading(LOADING_TARGET);

    // 13-15.
    co_await CoUnloadUnused();
    co_await CoReclaimMemory();

    // 16-17. The music, the game view faded in, the curtain away.
    PlayMusic(kind.music);
    co_await VxCoGameScreenFadeIn();
    co_await VxAppLinks::Current().CoScreenDissolveOut();

    // 18. The run's first state, even when the mode already reads READY.
    ForceReady();
}

engine::Routine VxDungeonScene::CoOpenWindows() {
    const Kind kind = Values();
    if (VxGui* gui = Gui()) {
        gui->SetGameMode(kind.mode);
        if (VxMasterWindow* master = gui->MasterWindow()) {
            master->SetGameMode(kind.dungeon);
            master->UpdateGlobalBuff();
        }
        gui->CreateDungeonPlayWindow();
        if (VxDungeonPlayWindow* play = gui->DungeonPlayWindow()) play->PlayGame(true);
    }
    SwitchLobby(true);
    co_await engine::NextFrame{};
}

engine::Routine VxDungeonScene::OnExit() {
    VxAppTrace(std::string(Type().name) + ".OnExit");
    StopMusic(EXIT_MUSIC_FADE);
    co_await VxAppLinks::Current().CoCapture();

    co_await CoCloseWindows();

    VxClearField();
    VxClearAttackData();
    if (VxGameModeManager* modes = VxGameModeManager::IfExists()) co_await modes->OnExit();
    co_await engine::NextFrame{};
}

engine::Routine VxDungeonScene::CoCloseWindows() {
    if (VxGui* gui = Gui()) gui->RemoveWindow(typeid(VxDungeonPlayWindow));
    SwitchLobby(false);
    co_await engine::NextFrame{};
}

void VxTreasureScene::SwitchLobby(bool play) {
    VxGui* gui = Gui();
    SwitchLobbyWindow(gui ? gui->DungeonTreasureWindow() : nullptr, play);
}

void VxElementScene::SwitchLobby(bool play) {
    VxGui* gui = Gui();
    SwitchLobbyWindow(gui ? gui->ElementDungeonWindow() : nullptr, play);
}

void VxChickenWoldScene::SwitchLobby(bool play) {
    VxGui* gui = Gui();
    SwitchLobbyWindow(gui ? gui->ChickenWorldWindow() : nullptr, play);
}

// ---- the guarded bridge ----------------------------------------------------------------------------------

void VxGuardianBridgeScene::Tick() {
    if (m_isActive) VxTickBattle();
}

engine::Routine VxGuardianBridgeScene::OnEnter() {
    VxAppTrace("VxGuardianBridgeScene.OnEnter");
    // 1-2. The loading window shown, then what the last scene left.
    co_await VxCoBeginBattleEntry();

    // 3-6. The bridge's own map, the cameras in their full 3D arrangement; memory handed back.
    if (VxEnvironmentManager* environment = VxEnvironmentManager::Instance())
        co_await environment->CoLoadScene(MAP_NAME);
    if (VxCameraManager* cameras = VxCameraManager::IfExists()) cameras->ActiveFull3DMode();
    co_await CoUnloadUnused();
    co_await CoReclaimMemory();

    // 7. Music out, the camera on, the bridge mode entered (camera following is left as it is).
    StopMusic(VxDungeonScene::ENTER_MUSIC_FADE);
    if (VxCameraManager* cameras = VxCameraManager::IfExists()) {
        cameras->SetActiveCamera(true);
        cameras->SetCameraMode(VxGameModeType::GUARDIAN_BRIDGE);
    }
    if (VxGameModeManager* modes = VxGameModeManager::Instance())
        co_await modes->OnEnter(VxGameModeType::GUARDIAN_BRIDGE);

    // 8-11. The bridge's windows, then covered, the loading window goes.
    co_await CoOpenWindows();
    co_await VxCoEndLoading(VxDungeonScene::LOADING_TARGET);

    // 12-14.
    co_await CoUnloadUnused();
    co_await CoReclaimMemory();

    // 15-16. The camera over the bridge, the music, the curtain away, then the game view faded in.
    if (VxCameraManager* cameras = VxCameraManager::IfExists()) {
        cameras->SetCameraTargetPosition({0.0f, 0.0f, 100.0f});
        cameras->SetFollow(false);
    }
    PlayMusic(BGM_BATTLE);
    co_await VxAppLinks::Current().CoScreenDissolveOut();
    co_await VxCoGameScreenFadeIn();

    // 17.
    ForceReady();
}

engine::Routine VxGuardianBridgeScene::CoOpenWindows() {
    VxGui* gui = Gui();
    if (gui) {
        SetWindowObjectActive(gui->MasterWindow(), false);
        SetWindowObjectActive(gui->GuardianBridgeWindow(), false);
        gui->CreateGuardianBridgePlayWindow();
        if (VxGuardianBridgePlayWindow* play = gui->GuardianBridgePlayWindow()) {
            play->SetPositionMark(1, 0);
            play->SetPositionMark(2, 0);
        }
    }
    if (VxGameModeManager* modes = VxGameModeManager::IfExists())
        if (VxGuardianBridgeMode* bridge = modes->GuardianBridgeMode()) bridge->UpdatePlayer();
    if (VxGameWindow* game = gui ? gui->GameWindow() : nullptr) game->SetVisible(false);
    co_await engine::NextFrame{};
}

engine::Routine VxGuardianBridgeScene::OnExit() {
    VxAppTrace("VxGuardianBridgeScene.OnExit");
    co_await VxAppLinks::Current().CoCapture();
    co_await CoCloseWindows();
    if (VxNet* net = VxNet::Instance()) net->REQ_KNOCK_DUNGEON(VxDungeonType::GURDIAN_BRIDGE);
    co_await engine::NextFrame{};
}

engine::Routine VxGuardianBridgeScene::CoCloseWindows() {
    if (VxGui* gui = Gui()) {
        gui->RemoveWindow(typeid(VxGuardianBridgePlayWindow));
        SetWindowObjectActive(gui->MasterWindow(), true);
        SetWindowObjectActive(gui->GuardianBridgeWindow(), true);
        if (VxGameWindow* game = gui->GameWindow()) game->SetVisible(true);
    }
    co_await engine::NextFrame{};
}
