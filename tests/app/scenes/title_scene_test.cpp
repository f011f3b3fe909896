// The title scene's log-in flow with the window and network links faked: the first run's platform
// sign-in, a failed sign-in back to the method buttons, the guest button, a stored server missing from
// the list, the back key in WAITING, the stored Apple id, and no token or credential in any log line.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../core/base/app_fixture.h"
#include "app/scenes/title_scene.h"
#include "app/start/game_services.h"
#include "core/base/config.h"
#include "core/base/resource_manager.h"
#include "core/base/scene_manager.h"
#include "core/base/setting_manager.h"
#include "data/lang/lang_mgr.h"
#include "data/reader/data_manager.h"
#include "engine/application.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/platform/services.h"
#include "engine/prefs.h"
#include "engine/scene.h"
#include "guide/ads_system.h"
#include "model/game_info.h"
#include "model/my.h"
#include "presentation/damage_font_manager.h"

using engine::platform::Outcome;
using engine::platform::Services;

namespace {

// Both tokens contain the word SECRET because TearDown searches the log for that word, so a new
// token constant needs it too. kUserId lacks it and is searched for by its whole value.
constexpr const char* kIdToken = "id-token-SECRET-3f9a";
constexpr const char* kUserId = "google-user-77";
constexpr const char* kAppleToken = "apple-token-SECRET-b12c";

// Stands in for the application tick, which drives the scene manager every frame.
class SceneTicker : public engine::MonoBehaviour {
public:
    // The ticker is added in SetUp, before EnterTitle initialises the scene manager, and some
    // tests never enter a scene, so frames may pass with no manager to tick.
    void Update() override {
        if (VxSceneManager::Exists()) VxSceneManager::Instance()->Tick();
    }
};

// Drives the title scene by hand: EnterTitle starts it, RunTo runs frames until a state is
// reached, and AgentAnswers and ServerListArrives play the servers by requesting the next state.
// The links record each call as text with its arguments, which the tests look up.
class TitleSceneTest : public vxtest::AppFixture {
protected:
    // The content is written and resourceRoot is set in the constructor because gtest builds the
    // fixture before it calls SetUp, so everything is in place when the engine starts.
    TitleSceneTest() : dir("title") {
        dir.CopyContent("engine/layers.txt");
        dir.CopyContent("scenes/TITLE.scene");
        dir.CopyContent("config.tmpl");
        dir.CopyContent("config_data.tmpl");
        dir.CopyContent("etc/dmg2.tmpl");
        // The smallest content the data step can preload: one effect in the vfx folder, and one
        // action folder named by actionPaths.xml with a single script in it. The first test counts
        // that folder and looks the script up.
        dir.Write("vfx/fx_hit.tmpl", "<template><object name=\"fx_hit\"/></template>");
        dir.Write("action/actionPaths.xml", "<actions><path>action/hunter</path></actions>");
        dir.Write("action/hunter/sword.xml", "<action/>");
        resourceRoot = dir.path();
    }
    void SetUp() override {
        vxtest::AppFixture::SetUp();
        // The sink captures this, so TearDown has to remove it while the fixture is still alive.
        logSink = engine::Log::AddSink(
            [this](engine::LogLevel, std::string_view line) { logLines.emplace_back(line); });
        Platform().settings().Set(
            "GamesService.Authenticate",
            Outcome::Success({{"idToken", kIdToken}, {"email", "player@mail.invalid"}}));
        Platform().settings().Set("AccountSignIn.SignIn",
                                  Outcome::Success({{"userId", kUserId}, {"idToken", kIdToken}}));
        ASSERT_TRUE(VxConfig::Instance()->Init());
        AddTicker();
    }
    // Kept across the map loads, like the application object.
    static void AddTicker() {
        // Entering the title loads a map, and an object without the keep flag would go with the
        // old one. The scene manager would then get no more ticks and every RunTo would time out.
        engine::Ref<engine::GameObject> go = engine::GameObject::Create("ticker");
        go->AddComponent<SceneTicker>();
        go->SetKeepAcrossLoads(true);
    }
    void TearDown() override {
        // Removed before the loop so that nothing is appended to logLines while it is being
        // walked. Lines logged by the base TearDown are therefore not searched.
        engine::Log::RemoveSink(logSink);
        // No identity token or credential appears in any log line.
        for (const auto& line : logLines) {
            EXPECT_EQ(line.find("SECRET"), std::string::npos) << line;
            EXPECT_EQ(line.find(kUserId), std::string::npos) << line;
        }
        vxtest::AppFixture::TearDown();
    }
    static Services& Platform() { return *Services::Current(); }
    VxSettingManager& Settings() { return *VxSettingManager::Instance(); }

    // Enters the title scene and runs until its state is `state` (or fails).
    VxTitleScene& EnterTitle() {
        VxSceneManager& m = *VxSceneManager::Instance();
        // Init itself enters the title scene and no frame runs here, so the caller receives the
        // scene with CI only requested. RunTo has to move it on from there.
        EXPECT_TRUE(m.Init());
        auto* title = static_cast<VxTitleScene*>(m.GetScene(VxSceneType::TITLE));
        return *title;
    }
    // Frames until the title state is `state`; the connection steps are the fake's.
    void RunTo(VxTitleScene& title, VxTitleState state, int maxFrames = 300) {
        VxTitleScene* t = &title;
        // RunUntil gives a negative number when the frames run out. The ASSERT leaves only this
        // helper, so after a timeout the calling test continues with the failure recorded.
        ASSERT_GE(RunUntil([t, state] { return t->CurrentState() == state; }, maxFrames), 0)
            << ToString(state);
    }
    // The agent's answer: on to LOGIN_METHOD.
    void AgentAnswers(VxTitleScene& title) {
        RunTo(title, VxTitleState::CONNECT_AGENT);
        EXPECT_TRUE(links->Called("ConnectAgentServer"));
        // This only requests LOGIN_METHOD; the change happens in later frames. With a usable
        // stored method, or none stored, the title passes straight through that state, which is
        // why many tests wait for AUTHBYGUEST next.
        title.SetNextSate(VxTitleState::LOGIN_METHOD);
    }
    // The front server's list arrives with these server ids: on to WAITING.
    void ServerListArrives(VxTitleScene& title, std::vector<int> ids) {
        auto list = std::make_shared<VxGameInfo::ServerList>();
        // Empty ids give an empty list, not a null one, which is what the empty-list case needs.
        // Apart from the id, the entries keep their default values.
        for (int id : ids) {
            VxHostInfo info{};
            info.m_serverId = id;
            list->push_back(info);
        }
        // The list has to be in the game state before WAITING is entered, because that entry
        // compares it with the stored server to choose between the server selection and the start
        // button.
        VxGameInfo::Instance()->SetServerInfos(list);
        title.SetNextSate(VxTitleState::WAITING);
        RunTo(title, VxTitleState::WAITING);
    }

    vxtest::TempDir dir;
    int logSink = 0;
    // Holds copies, since the sink receives only a view of each line.
    std::vector<std::string> logLines;
};

TEST_F(TitleSceneTest, TheEnterRoutineAndTheDataStepRunInOrder) {
    VxTitleScene& title = EnterTitle();
    // Inside Init: the title window, the CI request, the map load started.
    ASSERT_GE(links->calls.size(), 2u);
    // These two calls are checked by position, before any frame has run, so they can only come
    // from Init.
    EXPECT_EQ(links->calls[0], "ClosePauseWindow");
    EXPECT_EQ(links->calls[1], "CreateTitleWindow");
    // CI is requested but not yet entered, and the network start belongs to a later step, so
    // NetInit must still be absent.
    EXPECT_EQ(title.NextState(), VxTitleState::CI);
    EXPECT_FALSE(links->Called("NetInit"));
    RunTo(title, VxTitleState::CONNECT_AGENT);
    const std::vector<std::string> order = {"CreateTitleWindow", "NetInit", "CoTitleFx",
                                            "ConnectAgentServer"};
    std::vector<std::string> seen;
    // Keeps only the calls named in order, in the sequence they were made. Other calls in between
    // are ignored, but a step that is missing, repeated or out of place makes the two lists
    // differ.
    for (const auto& c : links->calls)
        for (const auto& o : order)
            if (c == o) seen.push_back(c);
    EXPECT_EQ(seen, order);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "TITLE");
    // The data step filled the damage-number pool and preloaded the effects and the action scripts.
    ASSERT_NE(VxDamageFontManager::IfExists(), nullptr);
    EXPECT_EQ(VxDamageFontManager::IfExists()->PoolCount(), 50);
    VxResourceManager* resources = VxResourceManager::IfExists();
    ASSERT_NE(resources, nullptr);
    EXPECT_EQ(resources->FolderCount(), 1u) << "the vfx folder";
    // The key is the folder from actionPaths.xml plus the file name without its extension:
    // action/hunter and sword.xml give action/hunter/sword.
    EXPECT_NE(resources->GetActionFile("action/hunter/sword"), nullptr);
}

TEST_F(TitleSceneTest, FirstRunSignsInWithTheGamesServiceAndConnectsTheFront) {
    VxTitleScene& title = EnterTitle();
    AgentAnswers(title);
    // Nothing stored: GOOGLE_PLAY by default, straight on to the sign-in without the method buttons.
    RunTo(title, VxTitleState::AUTHBYGUEST);
    EXPECT_FALSE(links->Called("SetVisibleLoginMethod true"));
    EXPECT_TRUE(links->Called("SetGuestLogin false"));
    // The platform's answer may arrive some frames after AUTHBYGUEST is entered, so the front
    // connection gets up to ten frames. The token and connect type are read only after it.
    ASSERT_GE(RunUntil([this] { return links->Called("ConnectFrontServer"); }, 10), 0);
    EXPECT_EQ(VxMy::Instance()->m_myInfo.m_authToken, kIdToken);
    EXPECT_EQ(VxMy::Instance()->m_myInfo.m_authMail, "player@example.invalid");  // the placeholder setting
    EXPECT_EQ(VxGameInfo::Instance()->AccountConnectType(), VxAccountConnectType::GOOGLE_PLAY);
    // With nothing stored the method also reads as GOOGLE_PLAY, so this shows that the sign-in
    // left the choice unchanged rather than that it was written.
    EXPECT_EQ(Settings().LoginMethod(), static_cast<int>(VxLoginMethod::GOOGLE_PLAY));
}

TEST_F(TitleSceneTest, AFailedSignInReturnsToTheMethodButtons) {
    struct Case {
        const char* name;
        VxLoginMethod method;
        const char* operation;
        Outcome outcome;
    };
    // The Apple case answers Success and must still end like the failures: this fixture has
    // neither the iPhone platform nor the VxAppleSignIn Init that TitleAppleTest adds, so the
    // sign-in is refused whatever the answer.
    const Case cases[] = {
        {"games service fails", VxLoginMethod::GOOGLE_PLAY, "GamesService.Authenticate",
         Outcome::Failure(7, "no")},
        {"account sign-in cancelled", VxLoginMethod::GOOGLE, "AccountSignIn.SignIn", Outcome::Cancel()},
        {"account sign-in fails", VxLoginMethod::GOOGLE, "AccountSignIn.SignIn",
         Outcome::Failure(12501, "no")},
        {"vendor sign-in unsupported", VxLoginMethod::APPLE, "VendorSignIn.SignIn", Outcome::Success()},
    };
    // Nothing signs in by itself: the flow waits at the method buttons.
    Settings().SetLoginMethod(VxLoginMethod::NONE);
    // NONE differs from having nothing stored: NONE makes LOGIN_METHOD wait for a button, while an
    // empty setting starts the games service by itself.
    VxTitleScene& title = EnterTitle();
    AgentAnswers(title);
    RunTo(title, VxTitleState::LOGIN_METHOD);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Platform().settings().Set(c.operation, c.outcome);
        // Planted in every case so that the account sign-in cases can show that an attempt drops
        // the old id even when it then fails.
        engine::Prefs::SetString(VxGameServices::GOOGLE_USER_ID, "stale");
        // One title scene serves all the cases, so the record is emptied to keep calls of an
        // earlier case from satisfying the checks below.
        links->calls.clear();
        // A method button: store the method, then AUTHBYGUEST.
        Settings().SetLoginMethod(c.method);
        title.SetNextSate(VxTitleState::AUTHBYGUEST);
        // The scene is still in LOGIN_METHOD here. Without first waiting for AUTHBYGUEST, the next
        // RunTo would succeed at once and the failed sign-in would never be observed.
        RunTo(title, VxTitleState::AUTHBYGUEST, 5);
        RunTo(title, VxTitleState::LOGIN_METHOD, 10);
        // The failure resets the method to NONE; if the failing method stayed stored, LOGIN_METHOD
        // would go straight back to the same sign-in instead of showing the buttons.
        EXPECT_EQ(Settings().LoginMethod(), static_cast<int>(VxLoginMethod::NONE));
        EXPECT_FALSE(links->Called("ConnectFrontServer"));
        // The method buttons show, the start and change-account buttons hide.
        EXPECT_TRUE(links->Called("SetVisibleLoginMethod true"));
        EXPECT_TRUE(links->Called("SetVisibleStartButton false"));
        EXPECT_TRUE(links->Called("SetVisibleChangeGoogleAccountButton false"));
        if (c.method == VxLoginMethod::GOOGLE) {
            EXPECT_FALSE(engine::Prefs::HasKey(VxGameServices::GOOGLE_USER_ID));
        }
    }
}

TEST_F(TitleSceneTest, TheGuestButtonLogsInAsAGuest) {
    Settings().SetLoginMethod(VxLoginMethod::NONE);
    VxTitleScene& title = EnterTitle();
    AgentAnswers(title);
    RunTo(title, VxTitleState::LOGIN_METHOD);
    EXPECT_TRUE(links->Called("SetVisibleLoginMethod true"));
    // What the title window's guest button does.
    VxGameInfo::Instance()->SetAccountConnectType(VxAccountConnectType::GUEST);
    // The method is stored before the state is requested because AUTHBYGUEST chooses its sign-in
    // by the stored method.
    Settings().SetLoginMethod(VxLoginMethod::GUEST);
    title.SetNextSate(VxTitleState::AUTHBYGUEST);
    RunTo(title, VxTitleState::AUTHBYGUEST, 3);
    EXPECT_TRUE(links->Called("SetVisibleLoginMethod false"));  // LOGIN_METHOD's exit
    EXPECT_TRUE(links->Called("SetGuestLogin true"));
    EXPECT_TRUE(links->Called("SetPlayerLoginId "));
    // No extra frames are run, unlike in the platform sign-in test: a guest waits for no platform
    // answer, so the front connection is asked for on entering the state.
    EXPECT_TRUE(links->Called("ConnectFrontServer"));
    // rfind with position 0 returns 0 only for a call that begins with this text, so it works as a
    // prefix test that ignores whatever follows the operation name.
    for (const auto& call : Platform().CallNames()) EXPECT_NE(call.rfind("GamesService.Authenticate", 0), 0u);
    EXPECT_EQ(Settings().LoginMethod(), static_cast<int>(VxLoginMethod::GUEST));
}

TEST_F(TitleSceneTest, WaitingOpensServerSelectUnlessTheStoredServerIsListed) {
    struct Case {
        const char* name;
        int stored;  // 0: nothing stored
        std::vector<int> list;
        bool opensServerSelect;
    };
    // With server 3 stored and 1 and 2 listed there is no match, so the selection opens and both
    // buttons stay hidden. With server 2 stored it is found, so the buttons show and no selection
    // opens.
    const Case cases[] = {
        {"stored server missing from the list", 3, {1, 2}, true},
        {"nothing stored", 0, {1, 2}, true},
        {"empty list", 1, {}, true},
        {"stored server listed", 2, {1, 2}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a title scene entered from the start. The restart undoes what SetUp
        // prepared, so the config and the ticker are set up again before EnterTitle.
        RestartEngine();
        ASSERT_TRUE(VxConfig::Instance()->Init());
        AddTicker();
        links->calls.clear();
        // Zero skips the call altogether, so that case has no stored server rather than a stored
        // zero.
        if (c.stored > 0) VxSettingManager::Instance()->SetSelectedServerID(c.stored);
        // The guest method reaches AUTHBYGUEST without depending on any platform outcome, so the
        // restart cannot affect the log-in.
        VxSettingManager::Instance()->SetLoginMethod(VxLoginMethod::GUEST);
        VxTitleScene& title = EnterTitle();
        AgentAnswers(title);
        RunTo(title, VxTitleState::AUTHBYGUEST);
        ServerListArrives(title, c.list);
        // The selection window and the two buttons are alternatives, so the same flag is expected
        // once as it is and twice negated.
        EXPECT_EQ(links->Called("CreateServerSelectWindow"), c.opensServerSelect);
        EXPECT_EQ(links->Called("SetVisibleStartButton true"), !c.opensServerSelect);
        EXPECT_EQ(links->Called("SetVisibleChangeGoogleAccountButton true"), !c.opensServerSelect);
    }
}

TEST_F(TitleSceneTest, TheBackKeyOpensTheQuitBoxOnlyInWaitingAndOnlyOnAnUnusedPress) {
    // Texts 6 and 157 of language 0 become the title and the message of the quit box, which is how
    // the recorded call below reads Notice|Quit the game?.
    auto& texts = VxDataManager::Instance()->m_langTable.GetOrAdd(0);
    texts.GetOrAdd(6) = "Notice";
    texts.GetOrAdd(157) = "Quit the game?";
    VxLangMgr::Instance()->SetLanguage(0);
    Settings().SetLoginMethod(VxLoginMethod::GUEST);
    VxTitleScene& title = EnterTitle();
    AgentAnswers(title);
    RunTo(title, VxTitleState::AUTHBYGUEST);
    // Still in AUTHBYGUEST, where the key must do nothing.
    Key(engine::KeyCode::Escape);
    Step();
    EXPECT_TRUE(links->CallsNamed("ShowMessageBox").empty());

    ServerListArrives(title, {1});
    // A press that closed a window is not handled twice.
    links->backKeyUsed = true;
    Key(engine::KeyCode::Escape);
    Step();
    EXPECT_TRUE(links->CallsNamed("ShowMessageBox").empty());
    // Only the flag differs between this press and the previous one. The single box counted below
    // therefore also shows that the used press was dropped and not kept for later.
    links->backKeyUsed = false;
    Key(engine::KeyCode::Escape);
    Step();
    ASSERT_EQ(links->CallsNamed("ShowMessageBox").size(), 1u);
    EXPECT_EQ(links->CallsNamed("ShowMessageBox")[0], "ShowMessageBox OK_CANCEL Notice|Quit the game?");
    // Cancel only closes; OK quits.
    ASSERT_TRUE(!links->lastCancel);
    // Checked before the test calls it below. Cancel, in contrast, must have no callback, since
    // the box only closes.
    ASSERT_TRUE(static_cast<bool>(links->lastOk));
    // Opening the box must not quit by itself; the flag may change only through the OK callback.
    EXPECT_FALSE(engine::Application::isQuitting());
    links->lastOk();
    EXPECT_TRUE(engine::Application::isQuitting());
}

TEST_F(TitleSceneTest, TheExitRemovesTheTitleWindowAndThenLoadsTheFirstRewardedAd) {
    VxTitleScene& title = EnterTitle();
    RunTo(title, VxTitleState::CI);
    // The ads system must not exist yet, so that finding it after the exit proves that the exit
    // created it.
    ASSERT_EQ(VxAdsSystem::IfExists(), nullptr);
    // OnExit is run directly as a routine, without a scene change, so its effects are seen without
    // those of a following scene.
    engine::RoutineHandle exit = title.StartRoutine(title.OnExit());
    ASSERT_GE(RunUntil([&] { return exit.finished(); }, 200), 0);
    EXPECT_TRUE(links->Called("RemoveTitleWindow"));
    VxAdsSystem* ads = VxAdsSystem::IfExists();
    ASSERT_NE(ads, nullptr);
    EXPECT_EQ(ads->AdUnitId(), "local-rewarded-ad-unit") << "the configured ad unit";
    EXPECT_TRUE(ads->HasRewardedAd());
}

TEST_F(TitleSceneTest, SetNextSateWithTheCurrentStateKeepsAnEarlierRequest) {
    VxTitleScene& title = EnterTitle();
    RunTo(title, VxTitleState::CI);
    // No frame runs between the two requests, so the state is still CI when CI is requested. That
    // second request is ignored and WAITING stays pending; otherwise a repeated request for the
    // current state would cancel the transition.
    title.SetNextSate(VxTitleState::WAITING);
    title.SetNextSate(VxTitleState::CI);
    EXPECT_EQ(title.NextState(), VxTitleState::WAITING);
}

// A stored method outside the known ones is unusable: it reads as the default, as on a first run (the
// games service), and stays stored until a log-in stores its own.
TEST_F(TitleSceneTest, AStoredMethodOutsideTheKnownOnesReadsAsTheFirstRunDefault) {
    // Written straight to the key because SetLoginMethod takes the enum, which has no such value.
    engine::Prefs::SetInt(VxSettingManager::KEY_LOGIN_METHOD, 7);
    VxTitleScene& title = EnterTitle();
    AgentAnswers(title);
    RunTo(title, VxTitleState::AUTHBYGUEST);
    EXPECT_FALSE(links->Called("SetVisibleLoginMethod true"));
    ASSERT_GE(RunUntil([this] { return links->Called("ConnectFrontServer"); }, 10), 0);
    EXPECT_EQ(VxGameInfo::Instance()->AccountConnectType(), VxAccountConnectType::GOOGLE_PLAY);
    // Asking for the front connection is not yet a completed log-in, so the 7 is still there. The
    // default of -1 would reveal a key that had been removed.
    EXPECT_EQ(engine::Prefs::GetInt(VxSettingManager::KEY_LOGIN_METHOD, -1), 7);
}

TEST_F(TitleSceneTest, ASignInFailureOutsideTheTitleOnlyRestoresTheConnectType) {
    VxTitleScene& title = EnterTitle();
    RunTo(title, VxTitleState::CI);
    // Any scene but the title; the selection scene's entry needs no windows or map here.
    VxSceneManager::Instance()->ChangeScene(VxSceneType::SELECT, false);
    // The sign-in below has to fail with the title really left, as the title's own handling would
    // reset the method to NONE, so the whole transition is awaited.
    ASSERT_GE(RunUntil([] { return !VxSceneManager::Instance()->IsTransitionScene(); }, 300), 0);
    Settings().SetLoginMethod(VxLoginMethod::GOOGLE);
    VxGameInfo& info = *VxGameInfo::Instance();
    info.SetAccountConnectType(VxAccountConnectType::GUEST);
    // GUEST is saved and then GOOGLE is set without saving, as during an attempt to change the
    // account. The failure must bring back the saved type, not keep the attempted one.
    info.SaveConnectAccountType();
    info.SetAccountConnectType(VxAccountConnectType::GOOGLE);
    Platform().settings().Set("AccountSignIn.SignIn", Outcome::Failure(12501, "no"));
    VxGameServices::Instance()->SignInGoogle();
    Step(3);
    // The stored method survives here, unlike after a failure in the title scene, where it becomes
    // NONE.
    EXPECT_EQ(Settings().LoginMethod(), static_cast<int>(VxLoginMethod::GOOGLE));
    EXPECT_EQ(info.AccountConnectType(), VxAccountConnectType::GUEST);
}

TEST_F(TitleSceneTest, ASecondGoogleSignInSignsOutAndDropsTheStoredIdFirst) {
    VxGameServices& services = *VxGameServices::Instance();
    services.SignInGoogle();
    Step(2);
    EXPECT_EQ(engine::Prefs::GetString(VxGameServices::GOOGLE_USER_ID), kUserId);
    // Drops the first sign-in's calls, so that positions 0 and 1 below belong to the second one.
    Platform().ClearCalls();
    Platform().settings().Set("AccountSignIn.SignIn", Outcome::Success({{"userId", kUserId}}, 3));
    services.SignInGoogle();
    // Read with no frame after the call, so the id is dropped by SignInGoogle itself and not by
    // the answer. An attempt that never finishes therefore leaves no old id behind.
    EXPECT_FALSE(engine::Prefs::HasKey(VxGameServices::GOOGLE_USER_ID));
    const std::vector<std::string> calls = Platform().CallNames();
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[0].rfind("AccountSignIn.SignOut", 0), 0u);
    EXPECT_EQ(calls[1].rfind("AccountSignIn.SignIn", 0), 0u);
}

// Runs the title tests' set-up as an iPhone. The platform has to be chosen in Configure, while
// SetUp turns off the Android side of the platform services and only then initialises the Apple
// sign-in.
class TitleAppleTest : public TitleSceneTest {
protected:
    void Configure(engine::EngineConfig& config) override {
        TitleSceneTest::Configure(config);
        config.platform = engine::RuntimePlatform::IPhonePlayer;
    }
    void SetUp() override {
        TitleSceneTest::SetUp();
        Platform().settings().SetAndroid(false);
        VxAppleSignIn::Instance()->Init();
    }
};

TEST_F(TitleAppleTest, AStoredAuthorisedAppleIdSignsInWithoutADialogue) {
    engine::Prefs::SetString(VxAppleSignIn::APPLE_USER_ID, "apple-42");
    // The stored id is used only after the platform confirms its state; Authorized lets the flow
    // go on without a new sign-in.
    Platform().settings().Set("VendorSignIn.CredentialState", Outcome::Success({{"state", "Authorized"}}));
    Settings().SetLoginMethod(VxLoginMethod::APPLE);
    VxTitleScene& title = EnterTitle();
    AgentAnswers(title);
    RunTo(title, VxTitleState::AUTHBYGUEST);
    ASSERT_GE(RunUntil([this] { return links->Called("ConnectFrontServer"); }, 10), 0);
    EXPECT_EQ(VxConfig::Instance()->m_PID, "apple-42");
    EXPECT_EQ(VxGameInfo::Instance()->AccountConnectType(), VxAccountConnectType::APPLE);
    // Without a sign-in there is no new token; the stored id, passed on as m_PID, is what
    // identifies the player.
    EXPECT_TRUE(VxMy::Instance()->m_myInfo.m_authToken.empty());
    for (const auto& call : Platform().CallNames()) EXPECT_NE(call.rfind("VendorSignIn.SignIn", 0), 0u);
}

TEST_F(TitleAppleTest, ARevokedAppleIdSignsInAgainAndStoresTheNewId) {
    engine::Prefs::SetString(VxAppleSignIn::APPLE_USER_ID, "apple-old");
    // Revoked makes the stored id unusable, so the service has to go on to a full sign-in, whose
    // answer is set next.
    Platform().settings().Set("VendorSignIn.CredentialState", Outcome::Success({{"state", "Revoked"}}));
    Platform().settings().Set("VendorSignIn.SignIn",
                              Outcome::Success({{"userId", "apple-new"}, {"idToken", kAppleToken}}));
    bool succeeded = false;
    // The callback is static and captures a local by reference, so it must be cleared before the
    // test returns. The checks in between are EXPECTs, which let the test reach that last line.
    VxAppleSignIn::OnLoginSucceede = [&succeeded] { succeeded = true; };
    VxAppleSignIn::Instance()->SignInApple(true);
    Step(4);
    EXPECT_TRUE(succeeded);
    EXPECT_EQ(engine::Prefs::GetString(VxAppleSignIn::APPLE_USER_ID), "apple-new");
    EXPECT_EQ(VxMy::Instance()->m_myInfo.m_authToken, kAppleToken);
    VxAppleSignIn::OnLoginSucceede = nullptr;
}

TEST_F(TitleSceneTest, GameCenterFailsAtOnceOnThisPlatform) {
    std::string error;
    VxGameCenterVerifier::GenerateIdentity(
        [](const std::string&, std::uint64_t, const std::string&, const std::string&, const std::string&,
           const std::string&, const std::string&) { FAIL() << "no identity here"; },
        [&error](const std::string& e) { error = e; });
    // Read without running a frame, so the error callback must have been called before
    // GenerateIdentity returned.
    EXPECT_EQ(error, "GameCenter authentication is only available for iOS");
}

TEST_F(TitleSceneTest, CrashReportingStartsOnlyWhenItsDependenciesAreAvailable) {
    struct Case {
        Outcome answer;
        bool ready;
    };
    Outcome missing = Outcome::Failure(1, "missing");
    // The failure carries the dependency status as a value, and the log line is expected to name
    // that status rather than only the error code.
    missing.values["status"] = "UnavailableMissing";
    for (const Case& c : {Case{Outcome::Success(), true}, Case{missing, false}}) {
        SCOPED_TRACE(c.ready);
        Platform().settings().Set("AppServices.CheckDependencies", c.answer);
        // Switched off for each case, because the first one turns collection on and the second
        // would otherwise find it still enabled.
        Platform().crashReport().SetCollectionEnabled(false);
        // Leaves only this case's lines for the status search below.
        logLines.clear();
        if (!c.ready) ExpectError("crash-report dependencies: UnavailableMissing");
        engine::Ref<engine::GameObject> go = engine::GameObject::Create("crash_report");
        auto* init = go->AddComponent<CrashReportInit>();
        Step(3);
        EXPECT_EQ(init->IsReady(), c.ready);
        EXPECT_EQ(Platform().crashReport().CollectionEnabled(), c.ready);
        bool statusLogged = false;
        for (const auto& line : logLines)
            statusLogged = statusLogged || line.find("UnavailableMissing") != std::string::npos;
        EXPECT_EQ(statusLogged, !c.ready) << "a failure names the dependency status";
        // The step after this lets the destruction take effect, so the next case starts without
        // the previous component.
        engine::Destroy(go.get());
        Step();
    }
}

}  // namespace
