/*
 * Runs the title flow as a state machine: intro, data load, agent connection, log-in method,
 * sign-in, then waiting for the player. SetNextSate only records the wanted state; the switch
 * happens on the next Tick, which swaps the enter, update and exit handlers and then runs the
 * current update. The intro and load routines request their successor themselves, while the states
 * after CONNECT_AGENT and sign-in are requested from outside this class. Platform sign-ins leave
 * through a static success callback that ends in ConnectFrontServer, and the guest path connects
 * directly. OnExit covers the screen before it takes the title window down.
 */
#include "app/scenes/title_scene.h"

#include "app/start/game_services.h"
#include "core/base/app_control.h"
#include "core/base/app_links.h"
#include "core/base/app_trace.h"
#include "core/base/build_config.h"
#include "core/base/config.h"
#include "core/base/resource_manager.h"
#include "core/base/setting_manager.h"
#include "data/lang/lang_mgr.h"
#include "data/reader/data_manager.h"
#include "engine/input.h"
#include "engine/log.h"
#include "guide/ads_system.h"
#include "model/game_info.h"
#include "modes/environment_manager.h"
#include "presentation/damage_font_manager.h"
#include "presentation/sound_manager.h"

// ---- enter, tick, exit ----

engine::Routine VxTitleScene::OnEnter() {
    VxAppTrace("VxTitleScene.OnEnter");
    VxAppLinks::Current().CreateTitleWindow();
    VxAppTrace("VxGui.CreateTitleWindow");
    // The first state is only requested here; CI_ENTER runs when a Tick reaches ChangeUpdate.
    SetNextSate(VxTitleState::CI);
    if (VxEnvironmentManager* environment = VxEnvironmentManager::Instance()) {
        VxAppTrace(std::string("VxEnvironmentManager.CoLoadScene ") + TITLE_MAP);
        co_await environment->CoLoadScene(TITLE_MAP);
    }
    VxAppLinks::Current().NetInit();
    VxAppTrace("VxNet.Init");
    co_await engine::NextFrame{};
}

void VxTitleScene::Tick() {
    ChangeUpdate();
    // The handler is copied before the call, so replacing DoFsmUpdate while it runs cannot pull
    // the running function away. The copy is taken after ChangeUpdate, so a state entered in this
    // tick gets its own update, not the previous state's.
    Vxtl::Handler update = DoFsmUpdate;
    if (update) update();
}

void VxTitleScene::ChangeUpdate() {
    // Ticks without a pending change, or with NONE pending, write nothing, so the log gets no line
    // for idle frames.
    if (m_nextState != m_currentState && m_nextState != VxTitleState::NONE)
        engine::Log::Verbose("log-in step " + ToString(m_nextState));
    Vxtl::ChangeUpdate(*this, m_currentState, m_nextState, DoFsmEnter, DoFsmUpdate, DoFsmExit);
}

engine::Routine VxTitleScene::OnExit() {
    // The capture has to finish while the title window still exists, because the window is removed
    // further down.
    co_await VxAppLinks::Current().CoCapture();
    if (VxSoundManager* sound = VxSoundManager::Instance()) sound->StopBGM(1.0f);
    // The wait matches the one second given to StopBGM, so the music has faded before Clear is
    // called. A longer fade needs a longer wait, or Clear cuts it short.
    co_await engine::WaitSeconds{1.0f};
    if (VxSoundManager* sound = VxSoundManager::Instance()) sound->Clear();
    VxAppLinks::Current().RemoveTitleWindow();
    if (VxAdsSystem* ads = VxAdsSystem::Instance()) {
        VxConfig* config = VxConfig::Instance();
        // Without a configuration the provider is still initialised, with an empty unit id.
        ads->Init(config ? config->GetSetting(SETTING_AD_UNIT_ID) : std::string());
    }
    co_await engine::NextFrame{};
}

// ---- log-in methods ----

// A platform sign-in: not a guest and no player id; the service's success goes on to the front server,
// unless the scene is gone by then.
std::function<void()> VxTitleScene::PrepareSignIn() {
    VxAppLinks& links = VxAppLinks::Current();
    // Both values are reset on each attempt, so a guest mark or player id left by an earlier
    // attempt does not go along with this sign-in.
    links.SetGuestLogin(false);
    links.SetPlayerLoginId({});
    engine::Ref<VxTitleScene> self(this);
    return [self] {
        if (self) self->OnSignInSucceeded();
    };
}

void VxTitleScene::GooglePlayLogin() {
    // The callback is stored before the request starts, so even an answer given during the call
    // finds it. GoogleLogin writes the same static slot, so the later of the two attempts decides
    // which callback is kept.
    VxGameServices::OnLoginSucceede = PrepareSignIn();
    if (VxGameServices* services = VxGameServices::Instance()) services->SignInGooglePlay();
}

void VxTitleScene::AppleLogin() {
    // Apple sign-in has a callback slot of its own, separate from the one the two Google methods
    // share.
    VxAppleSignIn::OnLoginSucceede = PrepareSignIn();
    if (VxAppleSignIn* apple = VxAppleSignIn::Instance()) apple->SignInApple(true);
}

void VxTitleScene::GoogleLogin() {
    VxGameServices::OnLoginSucceede = PrepareSignIn();
    if (VxGameServices* services = VxGameServices::Instance()) services->SignInGoogle();
}

// A guest needs no platform answer, so the front server is contacted at once and OnSignInSucceeded
// is not involved.
void VxTitleScene::GuetLogin() {
    VxAppLinks& links = VxAppLinks::Current();
    links.SetGuestLogin(true);
    links.SetPlayerLoginId({});
    links.ConnectFrontServer();
}

void VxTitleScene::PidLogin(const std::string& playerId) {
    // The condition is a compile-time constant: a release build returns here, before the log-in
    // marks are touched or a connection is made.
    if constexpr (!kVxDevelopmentBuild) {
        (void)playerId;
        return;
    }
    VxAppLinks& links = VxAppLinks::Current();
    links.SetGuestLogin(false);
    links.SetPlayerLoginId(playerId);
    links.ConnectFrontServer();
}

void VxTitleScene::OnSignInSucceeded() {
    VxAppLinks::Current().ConnectFrontServer();
}

// ---- states ----

void VxTitleScene::CI_ENTER() {
    StartRoutine(CoTitleIntro(), "CoTitleIntro");
}

// LOAD_DATA is requested only after the title effect has finished, so the intro is not cut short
// by loading.
engine::Routine VxTitleScene::CoTitleIntro() {
    co_await VxAppLinks::Current().CoTitleFx();
    SetNextSate(VxTitleState::LOAD_DATA);
}

void VxTitleScene::LOAD_DATA_ENTER() {
    if (VxDamageFontManager* fonts = VxDamageFontManager::Instance()) fonts->CachingPool();
    // Entering the state again stops the earlier load routine first; otherwise two of them could
    // run side by side and each request CONNECT_AGENT.
    if (m_loadData) StopRoutine(m_loadData);
    m_loadData = StartRoutine(CoLoadData(), "CoLoadData");
}

engine::Routine VxTitleScene::CoLoadData() {
    if (VxDataManager* data = VxDataManager::Instance()) {
        VxAppTrace("VxDataManager.Load");
        // The load is started as the data manager's own routine, and this one waits on its handle.
        // Everything below therefore runs after the tables' load has ended.
        engine::RoutineHandle load = data->StartRoutine(data->Load(), "Load");
        co_await load;
    }
    if (VxResourceManager* resources = VxResourceManager::Instance()) {
        resources->CachingResourceByFolder("vfx");
        resources->CachingActionData();
    }
    // Reached also when a manager is missing: its step is skipped and the flow goes on.
    SetNextSate(VxTitleState::CONNECT_AGENT);
}

void VxTitleScene::CONNECT_AGENT_ENTER() {
    VxAppTrace("VxNet.ConnectAgentServer");
    VxAppLinks::Current().ConnectAgentServer();
}

void VxTitleScene::LOGIN_METHOD_ENTER() {
    VxSettingManager* settings = VxSettingManager::Instance();
    // A missing settings manager counts as no stored method, so the player is asked to choose.
    const int method = settings ? settings->LoginMethod() : static_cast<int>(VxLoginMethod::NONE);
    if (method == static_cast<int>(VxLoginMethod::NONE)) {
        VxAppLinks& links = VxAppLinks::Current();
        // The start and change-account buttons are hidden before the choices appear, so only the
        // log-in methods are on offer. The scene then stays in this state until a choice moves it
        // on.
        links.SetVisibleStartButton(false);
        links.SetVisibleChangeGoogleAccountButton(false);
        links.SetVisibleLoginMethod(true);
        return;
    }
    // A stored method skips the choice. Despite its name, the next state serves all the stored
    // methods, not just the guest one.
    SetNextSate(VxTitleState::AUTHBYGUEST);
}

// Runs on every way out of the state, including the one where a stored method meant the choices
// were not shown.
void VxTitleScene::LOGIN_METHOD_EXIT() {
    VxAppLinks::Current().SetVisibleLoginMethod(false);
}

void VxTitleScene::AUTHBYGUEST_ENTER() {
    VxSettingManager* settings = VxSettingManager::Instance();
    // The method is read again rather than handed over from LOGIN_METHOD, so this state also works
    // when it is entered from elsewhere, provided the setting is stored by then.
    const int method = settings ? settings->LoginMethod() : static_cast<int>(VxLoginMethod::NONE);
    switch (static_cast<VxLoginMethod>(method)) {
        case VxLoginMethod::GOOGLE_PLAY:
            GooglePlayLogin();
            break;
        case VxLoginMethod::APPLE:
            AppleLogin();
            break;
        case VxLoginMethod::GOOGLE:
            GoogleLogin();
            break;
        case VxLoginMethod::GUEST:
            GuetLogin();
            break;
        default:
            break;  // only the change-account button gets out of here
    }
}

void VxTitleScene::WAITING_ENTER() {
    VxGameInfo* info = VxGameInfo::Instance();
    VxAppLinks& links = VxAppLinks::Current();
    // Server id 0 means none is selected yet. The server window opens and the start button is not
    // shown, so the player cannot start without a server.
    if (!info || info->GetSelectedServerID() == 0) {
        links.CreateServerSelectWindow();
        return;
    }
    links.SetVisibleStartButton(true);
    links.SetVisibleChangeGoogleAccountButton(true);
}

void VxTitleScene::WAITING_UPDATE() {
    // GetKeyDown reports only the frame in which the key goes down, so holding the key does not
    // open a box every tick.
    if (!engine::Input::GetKeyDown(engine::KeyCode::Escape)) return;
    VxAppLinks& links = VxAppLinks::Current();
    if (links.BackKeyUsed()) return;  // the press closed a window already
    VxLangMgr* lang = VxLangMgr::Instance();
    const std::string caption = lang ? lang->GetText(6) : std::string();
    const std::string message = lang ? lang->GetText(157) : std::string();
    // Quitting hangs on the box's callback; the press alone ends nothing. Without a language
    // manager the box opens with empty texts.
    links.ShowMessageBox(true, caption, message, [] { VxAppControl::QuitApplication(); }, {});
}
