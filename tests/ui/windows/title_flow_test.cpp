// The title window driven by the real title scene: which controls show for every combination of
// live or QA server, stored log-in method, server count and stored server; the scene-bound click
// handlers inside the title scene; and which log-in buttons overwrite the stored method.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../framework/gui_fixture.h"
#include "app/scenes/title_scene.h"
#include "core/base/build_config.h"
#include "core/base/scene_manager.h"
#include "core/base/setting_manager.h"
#include "data/lang/lang_mgr.h"
#include "data/reader/data_manager.h"
#include "engine/ui/label.h"
#include "model/game_info.h"
#include "net/client/host_transactions.h"
#include "net/client/net.h"
#include "net/client/transaction_queue.h"
#include "ui/windows/language_select_window.h"
#include "ui/windows/pid_login_window.h"
#include "ui/windows/server_select_window.h"
#include "ui/windows/title_window.h"

namespace vx_test {
namespace {

// The fixture brings up the title scene, and the tests then set the stored log-in method, the
// servers and the net flags, move the scene to a state and check which controls and which state
// result. GoTo() asks for a state and steps twice, and in that time the scene may already have
// moved on by itself. Settings, net, game info and windows are shared between the cases of a test,
// so each case sets what it depends on and closes what it opened. The last test leaves the title
// scene to check the language request.
class TitleFlowTest : public GuiFixture {
public:
    void SetUp() override {
        GuiFixture::SetUp();
        StartTitleUpToTheAgent();
        window = gui->TitleWindow();
        ASSERT_NE(window, nullptr);
    }
    // A control that is not found is reported as a failure of its own. Without that, a check that
    // something is hidden would pass for a misspelled name.
    bool Shown(const char* name) {
        engine::GameObject* obj = VxUtil::FindChild(&window->gameObject(), name, true);
        EXPECT_NE(obj, nullptr) << name;
        return obj && obj->activeSelf();
    }
    std::string ServerLabel() {
        auto* label = VxUtil::FindChildComponent<engine::ui::Label>(&window->gameObject(), "lab_server_name");
        return label ? label->text : "<none>";
    }
    // Replaces the whole list with entries that have just a server id set. No ids give an empty
    // list, not a null one.
    static void Servers(const std::vector<int>& ids) {
        auto list = std::make_shared<VxGameInfo::ServerList>();
        for (int id : ids) {
            VxHostInfo info;
            info.m_serverId = id;
            list->push_back(info);
        }
        VxGameInfo::Instance()->SetServerInfos(list);
    }
    void GoTo(VxTitleState state) {
        title->SetNextSate(state);
        Step(2);
    }
    // Runs the click handler directly and does not look at whether the button shows. That is what
    // lets the tests use the iOS buttons, although the combination test finds their group hidden.
    void Click(const char* name) {
        engine::GameObject* obj = VxUtil::FindChild(&window->gameObject(), name, true);
        ASSERT_NE(obj, nullptr) << name;
        engine::ui::EventListener::Get(*obj)->onClick.Invoke(engine::Ref<engine::GameObject>(obj));
    }

    VxTitleWindow* window = nullptr;
};

TEST_F(TitleFlowTest, EveryCombinationOfServerMethodListAndSelection) {
    VxSettingManager& settings = *VxSettingManager::Instance();
    // The last column is worked out by hand. A stored 0 counts as no choice, so {3} with 0 is not
    // valid, and neither is 3 with an empty list.
    const struct {
        std::vector<int> servers;
        int stored;  // the stored server number
        bool valid;  // the stored server is in the list
    } lists[] = {
        {{}, 0, false}, {{}, 3, false},     {{3}, 0, false},
        {{3}, 3, true}, {{3, 2}, 0, false}, {{3, 2}, 2, true},
    };
    // Two kinds of server, two methods and six lists make 24 combinations.
    for (bool live : {true, false}) {
        for (VxLoginMethod method : {VxLoginMethod::NONE, VxLoginMethod::GUEST}) {
            for (const auto& list : lists) {
                SCOPED_TRACE(std::string(live ? "live" : "QA") + ", method " + ToString(method) + ", " +
                             std::to_string(list.servers.size()) + " servers, stored " +
                             std::to_string(list.stored));
                VxNet::Instance()->SetIsRealServer(live);
                settings.SetLoginMethod(method);
                Servers(list.servers);
                settings.SetSelectedServerID(list.stored);

                GoTo(VxTitleState::LOGIN_METHOD);
                // The buttons are offered when no method is stored. With GUEST stored, the scene
                // passes through the method step and is in the next state by the time it is
                // checked.
                const bool buttons = method == VxLoginMethod::NONE;
                EXPECT_EQ(title->CurrentState(),
                          buttons ? VxTitleState::LOGIN_METHOD : VxTitleState::AUTHBYGUEST);
                EXPECT_EQ(Shown("pos_aos"), buttons);
                EXPECT_EQ(Shown("btn_google_login"), buttons);
                EXPECT_EQ(Shown("btn_google_play_login"), buttons);
                // The guest button needs a QA server, and the player-id button needs a development
                // build as well.
                EXPECT_EQ(Shown("btn_guest_login"), buttons && !live);
                EXPECT_EQ(Shown("btn_pid_login"), buttons && !live && kVxDevelopmentBuild);
                EXPECT_FALSE(Shown("pos_ios"));
                EXPECT_FALSE(Shown("btn_start"));

                // The server list arrives.
                GoTo(VxTitleState::WAITING);
                EXPECT_FALSE(Shown("btn_google_login")) << "leaving the method step hides the buttons";
                EXPECT_EQ(Shown("btn_start"), list.valid);
                EXPECT_EQ(Shown("btn_language"), list.valid);
                EXPECT_EQ(Shown("btn_change_account"), list.valid);
                // With a single server there is nothing to choose: {3} with 3 stored shows start
                // but no server button, while {3, 2} with 2 stored shows both.
                EXPECT_EQ(Shown("btn_server_select"), list.valid && list.servers.size() != 1);
                EXPECT_EQ(gui->ServerSelectWindow() != nullptr, !list.valid)
                    << "no valid stored server opens the server list";
                if (list.valid) {
                    // The shown number is one less than the server id: 3 gives "GLOBAL 2" and 2
                    // gives "GLOBAL 1".
                    EXPECT_EQ(ServerLabel(), list.stored == 3 ? "GLOBAL 2" : "GLOBAL 1");
                }
                // Puts the window back for the next combination, which expects the start button to
                // be hidden as soon as it reaches the method step.
                if (VxServerSelectWindow* open = gui->ServerSelectWindow()) open->Close();
                window->SetVisibleStartButton(false);
                window->SetVisibleChangeGoogleAccountButton(false);
                Step();
            }
        }
    }
}

TEST_F(TitleFlowTest, TheLoginButtonsThatOverwriteTheStoredMethod) {
    VxSettingManager& settings = *VxSettingManager::Instance();
    const struct {
        const char* button;
        VxLoginMethod stored;
        VxTitleState state;
    } cases[] = {
        {"btn_google_play_login", VxLoginMethod::GOOGLE_PLAY, VxTitleState::LOGIN_METHOD},  // kept
        {"btn_guest_login", VxLoginMethod::GOOGLE_PLAY, VxTitleState::LOGIN_METHOD},        // kept
        {"btn_google_login", VxLoginMethod::GOOGLE, VxTitleState::AUTHBYGUEST},
        {"btn_google_login_ios", VxLoginMethod::GOOGLE, VxTitleState::AUTHBYGUEST},
        {"btn_apple_login_ios", VxLoginMethod::APPLE, VxTitleState::AUTHBYGUEST},
        {"btn_guest_login_ios", VxLoginMethod::GUEST, VxTitleState::AUTHBYGUEST},
        {"btn_change_account", VxLoginMethod::NONE, VxTitleState::LOGIN_METHOD},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        // The method has to be empty while the scene enters the method step, since a stored one
        // would carry it straight on.
        settings.SetLoginMethod(VxLoginMethod::NONE);
        GoTo(VxTitleState::LOGIN_METHOD);
        ASSERT_EQ(title->CurrentState(), VxTitleState::LOGIN_METHOD);
        // Now that the scene stands still, a known value is stored. It shows afterwards whether
        // the button overwrote the method or left it.
        settings.SetLoginMethod(VxLoginMethod::GOOGLE_PLAY);
        // Starts from a type other than guest, so the guest button's change to it can be seen.
        VxGameInfo::Instance()->SetAccountConnectType(VxAccountConnectType::GOOGLE_PLAY);
        if (c.state == VxTitleState::LOGIN_METHOD && std::string(c.button) == "btn_change_account")
            GoTo(VxTitleState::WAITING);  // the change-account button is shown with the start controls
        Click(c.button);
        // The setting is kept as a plain number, so the expected method is cast before the
        // comparison.
        EXPECT_EQ(settings.LoginMethod(), static_cast<int>(c.stored));
        Step();
        // For the two buttons that keep the stored method, the test makes no claim about where the
        // scene goes next.
        if (std::string(c.button) != "btn_google_play_login" && std::string(c.button) != "btn_guest_login") {
            EXPECT_EQ(title->CurrentState(), c.state);
        }
        if (std::string(c.button) == "btn_guest_login_ios") {
            EXPECT_EQ(VxGameInfo::Instance()->AccountConnectType(), VxAccountConnectType::GUEST);
        }
        // A case may have opened the server list on its way through the states. It is closed so
        // that it does not carry over into the next case.
        if (VxServerSelectWindow* open = gui->ServerSelectWindow()) open->Close();
        Step();
    }
}

TEST_F(TitleFlowTest, TheGuardedButtonsWorkInsideTheTitleScene) {
    // Outside the title scene the same clicks do nothing (title_window_test); inside they act.
    VxSettingManager& settings = *VxSettingManager::Instance();
    settings.SetLoginMethod(VxLoginMethod::NONE);
    GoTo(VxTitleState::LOGIN_METHOD);
    Click("btn_apple_login_ios");
    EXPECT_EQ(settings.LoginMethod(), static_cast<int>(VxLoginMethod::APPLE));
    GoTo(VxTitleState::LOGIN_METHOD);
    // The guarded handlers depend on the current scene, so the test first makes sure it is still
    // the title.
    ASSERT_EQ(scenes->GetCurrentSceneType(), VxSceneType::TITLE);
    if constexpr (kVxDevelopmentBuild) {
        Click("btn_pid_login");
        EXPECT_NE(gui->PidLoginWindow(), nullptr);
    }
}

TEST_F(TitleFlowTest, ThePlayerIdWindowSendsTheTypedTextUnfiltered) {
    if constexpr (!kVxDevelopmentBuild)
        GTEST_SKIP() << "the player-id log-in exists only in development builds";
    VxNet* net = VxNet::Instance();
    // The untouched preset "PID" counts as nothing typed and is refused. Anything else goes out as
    // it stands: "12 34-a" keeps its space, letter and hyphen, and an empty text is sent too.
    const struct {
        std::string typed;
        bool sent;
    } cases[] = {{"PID", false}, {"12 34-a", true}, {"", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE("\"" + c.typed + "\"");
        // A marker that is still there afterwards when nothing was sent. It also tells an empty id
        // that was sent from one that was not.
        net->SetPlayerLoginId("before");
        gui->CreatePidLoginWindow();
        VxPidLoginWindow* window = gui->PidLoginWindow();
        ASSERT_NE(window, nullptr);
        ASSERT_NE(window->Input(), nullptr);
        ASSERT_EQ(window->Input()->value(), "PID") << "the template's preset";
        window->Input()->SetValue(c.typed);
        SendClick(VxUtil::FindChild(&window->gameObject(), "btn_ok", true));
        Step();
        EXPECT_EQ(net->PlayerLoginId(), c.sent ? c.typed : "before");
        EXPECT_EQ(gui->PidLoginWindow() != nullptr, !c.sent) << "sent: the window closes";
        // After a refusal the window stays open, so it is closed by hand before the next case
        // creates its own.
        if (VxPidLoginWindow* open = gui->PidLoginWindow()) open->Close();
        Step();
    }
}

TEST_F(TitleFlowTest, ChoosingALanguageInTheMainSceneTellsTheHostServer) {
    VxDataManager* data = VxDataManager::Instance();
    // The window names its entries by the index in this table, which is why English is looked up
    // as "1" below.
    data->m_langTypeTable.TryAdd(0, "한국어");
    data->m_langTypeTable.TryAdd(1, "English");
    scenes->ChangeScene(VxSceneType::MASTER, false);
    // The scene change takes several steps, so the test waits up to the given limit. A negative
    // result means it did not finish and ends the test.
    ASSERT_GE(RunUntil([&] { return !scenes->IsTransitionScene(); }, 600), 0);
    ASSERT_EQ(scenes->GetCurrentSceneType(), VxSceneType::MASTER);
    // Drops whatever was queued on the way into this scene, so the language request is looked for
    // in a queue that starts empty.
    VxTransactionQueue::Instance().ResetState();
    gui->CreateLanguageSelectWindow();
    VxLanguageSelectWindow* window = gui->LanguageSelectWindow();
    ASSERT_NE(window, nullptr);
    engine::GameObject* english = VxUtil::FindChild(&window->gameObject(), "1", true);
    ASSERT_NE(english, nullptr);
    SendClick(english);
    Step();
    EXPECT_EQ(gui->LanguageSelectWindow(), nullptr);
    std::vector<std::int32_t> sent;
    // The queue can hold other kinds of request; the cast picks out the language ones. Collecting
    // them in a list also shows if the choice was sent twice.
    for (const auto& t : VxTransactionQueue::Instance().Transactions())
        if (auto* language = dynamic_cast<VxTxnHunterSelectLanguage*>(t.get()))
            sent.push_back(language->RequestFor(language->Id()).m_language);
    EXPECT_EQ(sent, std::vector<std::int32_t>{2}) << "the language type: the index + 1";
    // The queue is shared, so the unsent request is removed before the next test.
    VxTransactionQueue::Instance().ResetState();
}

}  // namespace
}  // namespace vx_test
