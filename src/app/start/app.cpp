/*
 * Boots the client and drives its frame. Awake sets up the display and installs the object as the
 * application control, Start checks the required resources and configuration, and CoStart then
 * initialises the managers one by one. A failure in Start or CoStart calls Application::Fail and
 * returns, so nothing after that step runs and m_started stays false. Update advances the tick
 * counter and calls five subsystems in a fixed order. Play, Pause and the frame freeze all write
 * the engine's one time scale, and m_playSpeed remembers what to restore.
 */
#include "app/start/app.h"

#include "actors/actor_manager.h"
#include "app/start/game_services.h"
#include "core/base/app_links.h"
#include "core/base/app_trace.h"
#include "core/base/config.h"
#include "core/base/scene_manager.h"
#include "core/base/setting_manager.h"
#include "core/util/behaviour.h"
#include "core/util/util.h"
#include "data/lang/lang_mgr.h"
#include "data/reader/constants.h"
#include "data/reader/data_manager.h"
#include "engine/application.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "engine/time.h"
#include "guide/ads_system.h"
#include "guide/indicator.h"
#include "guide/log_system.h"
#include "guide/tutorial_system.h"
#include "model/game_info.h"
#include "modes/environment_manager.h"
#include "modes/game_mode_manager.h"
#include "presentation/camera_manager.h"
#include "presentation/sound_manager.h"
#include "weblib/tolva_api.h"

void VxApp::ResolutionFor(int screenWidth, int screenHeight, int& width, int& height) {
    if (screenWidth <= 0) {
        width = screenWidth;
        height = screenHeight;
        return;
    }
    width = RESOLUTION_WIDTH;
    // The product is widened before the multiplication so that a large height cannot overflow int,
    // and multiplying first keeps the precision. A 1080 x 2340 screen gives 2340 * 720 / 1080 =
    // 1560, so 720 x 1560; a fraction is cut off.
    height = static_cast<int>(static_cast<long long>(screenHeight) * RESOLUTION_WIDTH / screenWidth);
}

void VxApp::Awake() {
    VxAppTrace("VxApp.Awake");
    // Installed first, so that code run by the later steps can already reach the application
    // through VxAppControl.
    VxAppControl::Install(this);
    VxSettingManager* settings = VxSettingManager::Instance();
    engine::Application::SetTargetFrameRate(settings ? settings->Fps() : VxSettingManager::DEFAULT_FPS);
    engine::Screen::SetSleepTimeout(engine::SleepTimeout::NeverSleep);
    if (engine::Screen::width() > 0) {
        int width = 0, height = 0;
        ResolutionFor(engine::Screen::width(), engine::Screen::height(), width, height);
        engine::Screen::SetResolution(width, height, true);
    }
    if (VxGameServices* services = VxGameServices::Instance()) services->Init();
    m_tick = 0;
    // The object has to survive scene changes, because the frame tick and the start-up routine
    // live on it.
    gameObject().SetKeepAcrossLoads(true);
    VxLogStub::SetDeveloperConsoleVisible(false);
}

void VxApp::Start() {
    VxAppTrace("VxApp.Start");
    VxUtil::ReseedRandom();
    if (auto* tolva = VxTolvaSoft::VxTolvaApi::Instance()) tolva->Init();

    for (const char* path : REQUIRED_RESOURCES) {
        std::string why;
        // The first resource that fails ends the start: its reason goes into the message, and
        // neither the configuration nor CoStart is reached.
        if (engine::Resources::TryLoad(path, why)) continue;
        engine::Application::Fail("a resource the client cannot start without did not load: " + why);
        return;
    }
    VxConfig* config = VxConfig::Instance();
    // The order matters: LoadConfigData runs only after LoadConfig has succeeded, and either
    // failure is reported through the same LoadError text.
    if (!config || !config->LoadConfig() || !config->LoadConfigData()) {
        engine::Application::Fail("the configuration did not load: " +
                                  (config ? config->LoadError() : std::string("no configuration object")));
        return;
    }
    VxAppTrace("VxConfig.LoadConfig");

    if (VxCameraManager* cameras = VxCameraManager::Instance()) cameras->Init();
    VxAppTrace("VxCameraManager.Init");
    if (VxSoundManager* sound = VxSoundManager::Instance()) sound->Init();
    VxAppTrace("VxSoundManager.Init");
    engine::Input::SetMultiTouchEnabled(false);
    // The rest of the start-up is a routine because it has to wait for a table load, which Start
    // itself cannot do.
    StartRoutine(CoStart(), "CoStart");
}

engine::Routine VxApp::CoStart() {
    if (VxSettingManager* settings = VxSettingManager::Instance()) settings->Init();
    VxAppTrace("VxSettingManager.Init");
    if (VxDataManager* data = VxDataManager::Instance()) {
        VxAppTrace("VxDataManager.InitLoad");
        // The first tables are loaded to the end before the language, the game info and the
        // managers below are set up, so those steps can rely on the load having run.
        engine::RoutineHandle load = data->StartRoutine(data->InitLoad(), "InitLoad");
        co_await load;
    }

    VxSettingManager* settings = VxSettingManager::Instance();
    // Language 1 is used when there is no settings manager.
    const int language = settings ? settings->GetSelectedLanguage() : 1;
    if (VxLangMgr* lang = VxLangMgr::Instance()) lang->SetLanguage(language);
    VxAppTrace("VxLangMgr.SetLanguage " + std::to_string(language));
    if (VxGameInfo* info = VxGameInfo::Instance()) info->Init();
    VxAppTrace("VxGameInfo.Init");
    if (VxIndicator* indicator = VxIndicator::Instance()) indicator->Init();
    VxAppTrace("VxIndicator.Init");
    VxAppTrace("VxGui.Init");
    // The window manager is the one step here whose failure stops the start; the other managers
    // are skipped when their instance is missing.
    if (!VxAppLinks::Current().GuiInit()) {
        // Its error names the template it could not clone.
        engine::Application::Fail("the window manager did not start (see the error before this line)");
        co_return;
    }
    VxAppTrace("VxScreenCurtainSystem.Init");
    VxAppLinks::Current().ScreenCurtainInit();
    VxAppTrace("VxSceneManager.Init");
    if (VxSceneManager* scenes = VxSceneManager::Instance()) scenes->Init();
    VxAppTrace("VxActorManager.Init");
    if (VxActorManager* actors = VxActorManager::Instance()) actors->Init();
    VxAppTrace("VxGameModeManager.Init");
    if (VxGameModeManager* modes = VxGameModeManager::Instance()) modes->Init();
    VxAppTrace("VxEnvironmentManager.Init");
    if (VxEnvironmentManager* environment = VxEnvironmentManager::Instance()) environment->Init();
    VxAppTrace("VxVideoAdsHelper.Init");
    if (VxVideoAdsHelper* videoAds = VxVideoAdsHelper::Instance()) videoAds->Init();
    VxAppTrace("VxTutorialSystem.Init");
    if (VxTutorialSystem* tutorial = VxTutorialSystem::Instance()) tutorial->Init();
    VxAppTrace("VxLogSystem.Init");
    if (VxLogSystem* log = VxLogSystem::Instance()) log->Init();
    VxAppTrace("VxCameraManager.SetCameraStack");
    if (VxCameraManager* cameras = VxCameraManager::Instance()) cameras->SetCameraStack(nullptr);
    // Set only at the very end, so IsStarted stays false while the routine runs and after an early
    // return.
    m_started = true;
}

void VxApp::Update() {
    // Counted before the steps, so the first frame carries tick 1 and all five steps of a frame
    // report the same number to OnTickStep.
    ++m_tick;
    VxAppLinks& links = VxAppLinks::Current();
    TickStep("VxNet.Tick");
    // The network goes first, so what its answers change directly is seen by the windows and the
    // scene in the same frame.
    links.NetTick();
    TickStep("VxIndicator.Tick");
    if (VxIndicator* indicator = VxIndicator::Instance()) indicator->Tick();
    TickStep("VxGui.Tick");
    links.GuiTick();
    TickStep("VxSceneManager.Tick");
    if (VxSceneManager* scenes = VxSceneManager::Instance()) scenes->Tick();
    TickStep("VxSoundManager.Tick");
    if (VxSoundManager* sound = VxSoundManager::Instance()) sound->Tick();
}

void VxApp::SetPlaySpeed(float speed) {
    // The speed is remembered as well as applied, since Play and the end of a freeze restore it
    // from here. The scale is written at once, so a call during a pause sets time running again.
    m_playSpeed = speed;
    engine::Time::SetTimeScale(speed);
}

void VxApp::Play() {
    engine::Time::SetTimeScale(m_playSpeed);
}

void VxApp::Pause() {
    // m_playSpeed is left alone, so Play returns to the speed in use before the pause.
    engine::Time::SetTimeScale(0.0f);
}

void VxApp::SetFrameFreeze(float duration) {
    // A new freeze replaces the running one instead of adding to it. The stopped routine never
    // restores the time scale, but the new one does when it ends.
    if (m_freezeRoutine) StopRoutine(m_freezeRoutine);
    m_freezeRoutine = StartRoutine(CoFrameFreeze(duration), "CoFrameFreeze");
}

engine::Routine VxApp::CoFrameFreeze(float duration) {
    engine::Time::SetTimeScale(0.0f);
    // Kept wide: in single precision the sum of 1/60 s frames drifts, and a frame too many runs.
    double d = duration;
    while (d > 0) {
        // Unscaled time is needed because the scaled delta is zero while the time scale is 0, and
        // the loop would never end. Multiplying by the play speed shortens the freeze in step with
        // the game: 0.1 s at speed 2 lasts about 0.05 s of real time.
        d -= static_cast<double>(engine::Time::unscaledDeltaTime()) * static_cast<double>(m_playSpeed);
        co_await engine::NextFrame{};
    }
    // The speed is read at the end, so a change made during the freeze is kept. A duration of 0 or
    // less comes here without waiting a frame.
    engine::Time::SetTimeScale(m_playSpeed);
}

void VxApp::OnDestroy() {
    // Only its own registration is withdrawn; if another object has been installed since, that one
    // stays.
    if (VxAppControl::Current() == this) VxAppControl::Install(nullptr);
    engine::MonoBehaviour::OnDestroy();
}

void VxApp::AppUpdate() {
    engine::Application::OpenURL(VxGameConstants::STORE_PAGE());
    // The routines are stopped before the quit request, so a start-up or freeze still waiting does
    // not resume while the client closes.
    StopAllRoutines();
    engine::Application::Quit();
}

void VxApp::Quit() {
    StopAllRoutines();
    engine::Application::Quit();
}
