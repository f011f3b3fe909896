#include "app/scenes/master_scene.h"

#include <typeinfo>

#include "actors/actor_manager.h"
#include "actors/hunter_actor.h"
#include "app/scenes/gamble_weapon.h"
#include "app/scenes/scene_loading.h"
#include "core/base/app_links.h"
#include "core/base/app_trace.h"
#include "core/base/resource_manager.h"
#include "core/base/scene_manager.h"
#include "core/util/util.h"
#include "model/game_info.h"
#include "modes/environment_manager.h"
#include "modes/game_mode_manager.h"
#include "modes/stage_mode.h"
#include "net/client/net.h"
#include "presentation/camera_manager.h"
#include "presentation/rtt_view_system.h"
#include "presentation/sound_manager.h"
#include "ui/framework/gui.h"
#include "ui/main/master_window.h"
#include "ui/windows/gamble_result_window.h"
#include "ui/windows/game_window.h"
#include "ui/windows/loading_window.h"

namespace {

void SetMainCamera(bool on) {
    if (VxCameraManager* cameras = VxCameraManager::IfExists()) cameras->SetActiveCamera(on);
}

void PlayMusic(const char* name) {
    if (VxSoundManager* sound = VxSoundManager::IfExists()) sound->PlayBGM(name, 0.0f);
}

}  // namespace

void VxMasterScene::Tick() {
    if (m_isActive) VxTickBattle();
}

engine::Routine VxMasterScene::OnEnter() {
    VxAppTrace("VxMasterScene.OnEnter");
    // 1-2. The loading window shown, then what the last scene left.
    co_await VxCoBeginBattleEntry(KeepsHitHistory());

    // 3-6. The battle map, its stage part shown; then memory handed back.
    co_await VxCoLoadBattleMap();
    co_await CoUnloadUnused();
    co_await CoReclaimMemory();

    // 7. Music out, the camera on the stage, then the stage mode entered.
    // First the model views' camera and background.
    if (VxRttViewSystem* views = VxRttViewSystem::Instance()) views->Init();
    if (VxSoundManager* sound = VxSoundManager::IfExists()) sound->StopBGM(ENTER_MUSIC_FADE);
    if (VxCameraManager* cameras = VxCameraManager::IfExists()) {
        cameras->SetActiveCamera(true);
        cameras->SetCameraMode(CameraMode());
        cameras->SetFollow(false);
    }
    if (VxGameModeManager* modes = VxGameModeManager::Instance()) {
#if VX_DEVELOPMENT_TOOLS
        // The development variants play modes that only development builds put in place.
        if (PlayMode() == VxGameModeType::TEST || PlayMode() == VxGameModeType::TOOL_ACTION)
            modes->InstallDevelopmentModes();
#endif
        co_await modes->OnEnter(PlayMode());
    }
    VxAppTrace("VxMasterScene: stage mode entered");

    // 8-9. The windows of the hunt.
    co_await CoCreateStageWindows();
    co_await engine::NextFrame{};

    // 10. Saved cool times back, the hunter's callbacks, then the loading window's end.
    RestoreCoolTimes();
    BindHunterCallbacks();
    // 11-12. Then covered, the loading window goes.
    co_await VxCoEndLoading(LOADING_TARGET);

    // 13-15.
    co_await CoUnloadUnused();
    co_await CoReclaimMemory();

    // 16-17. The battle music, the game view faded in, the curtain away.
    PlayMusic(BGM_BATTLE);
    OnBeforeFadeIn();
    co_await VxCoGameScreenFadeIn();
    co_await VxAppLinks::Current().CoScreenDissolveOut();

    // 18. The first run, even when the mode already reads READY.
    if (VxGameModeManager* modes = VxGameModeManager::IfExists())
        modes->SetNextState(VxGameModeState::READY, true);
    VxAppTrace("VxMasterScene: READY forced");
    OnFirstReady();
}

void VxMasterScene::RestoreCoolTimes() {
    if (VxGameModeManager* modes = VxGameModeManager::IfExists())
        if (VxStageMode* stage = modes->StageMode()) stage->LoadStats();
}

void VxMasterScene::OnFirstReady() {
    VxGameInfo* game = VxGameInfo::Instance();
    if (game && game->IsHaveOfflineReward()) {
        if (VxNet* net = VxNet::Instance()) net->REQ_AUTO_HUNTING();
    }
}

void VxMasterScene::SetUpMasterWindow(VxMasterWindow& master) {
    master.SetGameMode(VxDungeonType::STAGE);
    master.UpdateBuffs();
    master.UpdateGlobalBuff();
    master.UpdateSimpleChatting();
    master.UpdateNoti();
}

engine::Routine VxMasterScene::CoCreateStageWindows() {
    if (VxGui* gui = VxGui::Instance()) {
        gui->CreateGameWindow();
        VxCameraManager* cameras = VxCameraManager::IfExists();
        if (VxGameWindow* game = gui->GameWindow(); game && cameras)
            game->SetGameTexture(cameras->RTT_PLAY());
        if (cameras) cameras->InitBgRtt();
        gui->CreateMasterWindow();
        if (OpensChattingWindow()) gui->CreateChattingWindow();
        gui->SetGameMode(PlayMode());
        if (VxMasterWindow* master = gui->MasterWindow()) SetUpMasterWindow(*master);
    }
    co_await engine::NextFrame{};
}

void VxMasterScene::BindHunterCallbacks() {
    VxGui* gui = VxGui::IfExists();
    m_hpWindow = gui ? gui->MasterWindow() : nullptr;
    VxBindHunterHp(m_hpWindow.get());
}

engine::Routine VxMasterScene::OnExit() {
    VxAppTrace("VxMasterScene.OnExit");
    if (VxSoundManager* sound = VxSoundManager::IfExists()) sound->StopBGM(EXIT_MUSIC_FADE);
    co_await VxAppLinks::Current().CoCapture();
    co_await engine::NextFrame{};

    VxClearField();
    VxClearAttackData();
    if (VxGameInfo* game = VxGameInfo::IfExists()) game->ClearDropInfo();
    if (VxGameModeManager* modes = VxGameModeManager::IfExists()) co_await modes->OnExit();
    co_await engine::NextFrame{};
}

// ---- the draw presentation ------------------------------------------------------------------------------

void VxMasterScene::SetGambleInfo(VxGambleKind kind, std::int32_t count) {
    m_gambleKind = kind;
    m_gambleCount = count;
    StartRoutine(CoEnterDraw(), "CoEnterDraw");
}

void VxMasterScene::ExitGambleScene() {
    StartRoutine(CoExitDraw(), "CoExitDraw");
}

engine::Routine VxMasterScene::CoEnterDraw() {
    if (VxSceneManager* scenes = VxSceneManager::IfExists()) scenes->SetActiveScene(false);
    if (VxSoundManager* sound = VxSoundManager::IfExists()) sound->StopBGM(DRAW_MUSIC_FADE);
    co_await VxAppLinks::Current().CoCapture();
    co_await engine::NextFrame{};

    SetMainCamera(false);
    if (VxGui* gui = VxGui::IfExists()) {
        gui->SetVisibleAllWindow(false);
        gui->SetVisibleHiddenGui(false);
    }
    if (VxEnvironmentManager* environment = VxEnvironmentManager::IfExists())
        environment->SetVisibleBG(false);
    VxUtil::SafeDestroy(m_gambleApp);  // a second draw replaces the first presentation
    VxResourceManager* resources = VxResourceManager::Instance();
    m_gambleApp = resources ? resources->GetResource(DRAW_TEMPLATE) : nullptr;
    co_await engine::NextFrame{};

    co_await VxAppLinks::Current().CoScreenDissolveOut();
    co_await engine::NextFrame{};
    PlayMusic(BGM_DRAW);
    // The cinematic of the draw template plays the drawn items.
    VxGameInfo* game = VxGameInfo::IfExists();
    if (VxGambleWeapon* cinematic = VxGambleWeapon::Instance(); cinematic && game)
        cinematic->SetSummonItems(game->GambleGetItems());
}

engine::Routine VxMasterScene::CoExitDraw() {
    if (VxSceneManager* scenes = VxSceneManager::IfExists()) scenes->SetActiveScene(true);
    if (VxSoundManager* sound = VxSoundManager::IfExists()) sound->StopBGM(DRAW_MUSIC_FADE);
    co_await VxAppLinks::Current().CoCapture();
    co_await engine::NextFrame{};

    VxGui* gui = VxGui::IfExists();
    if (gui) gui->PopWindow(typeid(VxGambleResultWindow));
    SetMainCamera(true);
    if (gui) {
        gui->SetVisibleAllWindow(true);
        gui->SetVisibleHiddenGui(true);
    }
    if (VxEnvironmentManager* environment = VxEnvironmentManager::IfExists()) environment->SetVisibleBG(true);
    VxUtil::SafeDestroy(m_gambleApp);
    m_gambleApp = nullptr;
    co_await engine::NextFrame{};

    if (VxMasterWindow* master = gui ? gui->MasterWindow() : nullptr) master->UpdateWindow();
    OnDrawExitRefreshed();
    co_await VxAppLinks::Current().CoScreenDissolveOut();
    co_await engine::NextFrame{};
    PlayMusic(BGM_BATTLE);
}
