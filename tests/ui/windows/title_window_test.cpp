// The title window: what Init hides, the log-in method buttons on and off the live server, the start
// controls with the server count and the selected server, the version label, and the logo sequence
// that clears the curtain and starts the music.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../framework/gui_fixture.h"
#include "core/base/setting_manager.h"
#include "engine/ui/events.h"
#include "engine/ui/label.h"
#include "model/game_info.h"
#include "net/client/net.h"
#include "presentation/sound_manager.h"
#include "ui/framework/screen_curtain_system.h"
#include "ui/windows/language_select_window.h"
#include "ui/windows/server_select_window.h"
#include "ui/windows/title_window.h"

namespace vx_test {
namespace {

// Drives the title window through the GUI fixture and checks what a player would see: which child
// objects are active, what the labels read, and what a click stores or opens. SetUp builds the
// window before each test, the lookups find objects by name below it, and Click fires a button's
// listener directly. The server list, the stored server id, the live flag and the login method sit
// in singletons outside the window, and the tests write their inputs there before they call it.
class TitleWindowTest : public GuiFixture {
public:
    // The base fixture goes first because gui is used straight after it. A failed assertion here
    // makes gtest skip the test body, so the tests use window without checking it.
    void SetUp() override {
        GuiFixture::SetUp();
        gui->CreateTitleWindow();
        window = gui->TitleWindow();
        ASSERT_NE(window, nullptr);
    }
    engine::GameObject* Child(const char* name) {
        return VxUtil::FindChild(&window->gameObject(), name, true);
    }
    // A missing object is recorded as a failure besides returning false, so
    // EXPECT_FALSE(Shown(...)) cannot pass on a misspelt name. activeSelf is the object's own
    // flag: a button can read as shown while the group above it is off.
    bool Shown(const char* name) {
        engine::GameObject* obj = Child(name);
        EXPECT_NE(obj, nullptr) << name;
        return obj && obj->activeSelf();
    }
    std::string LabelText(const char* name) {
        auto* label = VxUtil::FindChildComponent<engine::ui::Label>(&window->gameObject(), name);
        return label ? label->text : "<none>";
    }
    // Replaces the whole list, in the order given, with entries that carry nothing but an id.
    // Servers({}) stores an empty list, not a null one.
    void Servers(const std::vector<int>& ids) {
        auto list = std::make_shared<VxGameInfo::ServerList>();
        for (int id : ids) {
            VxHostInfo info;
            info.m_serverId = id;
            list->push_back(info);
        }
        VxGameInfo::Instance()->SetServerInfos(list);
    }
    // Calls the listener without a pointer event, so a button that Init has hidden can be clicked
    // too; the login test depends on this. The assertion leaves only this helper, and the calling
    // test carries on.
    void Click(const char* name) {
        engine::GameObject* obj = Child(name);
        ASSERT_NE(obj, nullptr) << name;
        engine::ui::EventListener::Get(*obj)->onClick.Invoke(engine::Ref<engine::GameObject>(obj));
    }

    VxTitleWindow* window = nullptr;
};

TEST_F(TitleWindowTest, InitHidesTheControlsAndShowsTheVersion) {
    for (const char* name :
         {"pos_aos", "btn_change_account", "btn_language", "btn_google_login", "btn_google_play_login",
          "btn_guest_login", "btn_pid_login", "ci", "title", "btn_server_select", "btn_start", "pos_ios"})
        EXPECT_FALSE(Shown(name)) << name;
    // No QA prefix is expected here, unlike after UpdateVersionInfo with the live flag off.
    EXPECT_EQ(LabelText("lab_ver"), "ver " + VxTitleWindow::VersionText());
}

TEST_F(TitleWindowTest, LoginMethodButtonsOnAndOffTheLiveServer) {
    // All four combinations of the two inputs run on one window, so each case also has to undo the
    // one before: the second turns the guest and pid buttons on, the third must turn them off
    // again. They show only for show == true off the live server.
    const struct {
        bool realServer;
        bool show;
        bool devButtons;
    } cases[] = {
        {true, true, false},
        {false, true, true},
        {true, false, false},
        {false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.realServer ? "live" : "QA") + (c.show ? " show" : " hide"));
        VxNet::Instance()->SetIsRealServer(c.realServer);
        window->SetVisibleLoginMethod(c.show);
        EXPECT_EQ(Shown("pos_aos"), c.show);
        EXPECT_EQ(Shown("btn_google_login"), c.show);
        EXPECT_EQ(Shown("btn_google_play_login"), c.show);
        EXPECT_EQ(Shown("btn_guest_login"), c.devButtons);
        EXPECT_EQ(Shown("btn_pid_login"), c.devButtons);
        EXPECT_FALSE(Shown("pos_ios")) << "the Apple group is never touched";
    }
}

TEST_F(TitleWindowTest, StartControlsFollowTheServerListAndNameTheSelectedServer) {
    // The server button is expected unless the list holds exactly one entry. The name comes from
    // the stored id if it is listed, else from id 1: with {3, 1, 2} a stored 9 reads "KOREA 1",
    // while 2 reads "GLOBAL 1". In these rows the GLOBAL number is the id less one, so 5 gives
    // "GLOBAL 4".
    const struct {
        std::vector<int> servers;
        int stored;
        bool serverButton;
        const char* name;
    } cases[] = {
        {{1}, 1, false, "KOREA 1"},        // exactly one server: no server button
        {{}, 0, true, "KOREA 1"},          // an empty list still shows it
        {{3, 1, 2}, 2, true, "GLOBAL 1"},  // the stored server is listed
        {{3, 1, 2}, 9, true, "KOREA 1"},   // not listed: named as server 1
        {{5, 6}, 5, true, "GLOBAL 4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Servers(c.servers);
        VxSettingManager::Instance()->SetSelectedServerID(c.stored);
        // The list and the stored id must be in place by now: the label is read with no frame
        // stepped in between, so this call itself has to refresh it.
        window->SetVisibleStartButton(true);
        EXPECT_TRUE(Shown("btn_start"));
        EXPECT_TRUE(Shown("btn_language"));
        EXPECT_EQ(Shown("btn_server_select"), c.serverButton);
        EXPECT_EQ(LabelText("lab_server_name"), c.name);
        window->SetVisibleStartButton(false);
        EXPECT_FALSE(Shown("btn_start"));
        EXPECT_FALSE(Shown("btn_language"));
        EXPECT_FALSE(Shown("btn_server_select"));
    }
}

TEST_F(TitleWindowTest, ChangeAccountButtonAndVersionLabel) {
    window->SetVisibleChangeGoogleAccountButton(true);
    EXPECT_TRUE(Shown("btn_change_account"));
    window->SetVisibleChangeGoogleAccountButton(false);
    EXPECT_FALSE(Shown("btn_change_account"));

    // QA comes first so that the live call afterwards has a prefix to remove. The colour tag is
    // part of the raw label text and is compared with it.
    VxNet::Instance()->SetIsRealServer(false);
    window->UpdateVersionInfo();
    EXPECT_EQ(LabelText("lab_ver"), "[00ff00]QA ver " + VxTitleWindow::VersionText());
    VxNet::Instance()->SetIsRealServer(true);
    window->UpdateVersionInfo();
    EXPECT_EQ(LabelText("lab_ver"), "ver " + VxTitleWindow::VersionText());
}

TEST_F(TitleWindowTest, TheServerButtonHidesTheStartControlsForTheChoiceAndTheLanguageButtonOpensItsList) {
    // More than one server is needed, as a single one would leave the server button hidden.
    Servers({3, 1, 2});
    window->SetVisibleStartButton(true);
    Click("btn_server_select");
    EXPECT_FALSE(Shown("btn_start")) << "hidden until a server is chosen";
    EXPECT_FALSE(Shown("btn_server_select"));
    EXPECT_NE(gui->ServerSelectWindow(), nullptr);
    gui->ServerSelectWindow()->Close();

    // The click hid the start controls and no server was chosen, so they are shown again by hand
    // before the language button is tried.
    window->SetVisibleStartButton(true);
    Click("btn_language");
    EXPECT_NE(gui->LanguageSelectWindow(), nullptr);
    EXPECT_TRUE(Shown("btn_start")) << "the language list leaves the start controls";
}

TEST_F(TitleWindowTest, TheLoginButtonsThatStoreAMethodAndThoseThatDoNot) {
    VxSettingManager& settings = *VxSettingManager::Instance();
    // Starts from a method that neither of the next two clicks stores, so each expected value
    // differs from the one before and proves a write.
    settings.SetLoginMethod(VxLoginMethod::GOOGLE_PLAY);
    Click("btn_change_account");
    EXPECT_EQ(settings.LoginMethod(), static_cast<int>(VxLoginMethod::NONE));
    Click("btn_google_login");
    EXPECT_EQ(settings.LoginMethod(), static_cast<int>(VxLoginMethod::GOOGLE));
    // Outside the title scene the guarded buttons do nothing.
    Click("btn_apple_login_ios");
    Click("btn_guest_login_ios");
    EXPECT_EQ(settings.LoginMethod(), static_cast<int>(VxLoginMethod::GOOGLE));
}

TEST_F(TitleWindowTest, TheLogoSequenceClearsTheCurtainAndStartsTheMusic) {
    VxScreenCurtainSystem* curtain = VxScreenCurtainSystem::Instance();
    ASSERT_TRUE(curtain->Init());
    VxSoundManager::Instance()->Init();
    struct Seen {
        bool ci = false;
        bool coveredAgain = false;
        bool title = false;
    } seen;
    bool done = false;
    engine::RoutineHandle fx = window->StartRoutine(window->CoTitleFx());
    float lastAlpha = 1.0f;
    bool cleared = false;
    // The cap of 600 steps of 0.05 gives the routine 30 seconds; one that never ends leaves done
    // false and fails below instead of hanging the run.
    for (int frame = 0; frame < 600 && !done; ++frame) {
        Step(1, 0.05f);
        const float alpha = curtain->Alpha();
        if (Shown("ci")) seen.ci = true;
        if (alpha <= 0.0f) cleared = true;
        // True when the curtain, once fully clear, closes again before the title appears. With
        // alpha going 1, 0, 0.3 the third frame counts, since 0.3 is above the last value of 0.
        // lastAlpha must therefore be updated after this comparison.
        if (cleared && alpha > lastAlpha && !Shown("title")) seen.coveredAgain = true;
        if (Shown("title")) seen.title = true;
        lastAlpha = alpha;
        done = !fx.running();
        // The music is checked only while the routine still runs, which leaves its last step free
        // to start it.
        if (!done) {
            EXPECT_FALSE(VxSoundManager::Instance()->IsPlayBGM(VxTitleWindow::TITLE_BGM));
        }
    }
    ASSERT_TRUE(done);
    EXPECT_TRUE(seen.ci);
    EXPECT_TRUE(seen.coveredAgain);
    EXPECT_TRUE(seen.title);
    EXPECT_FALSE(Shown("ci"));
    EXPECT_FALSE(curtain->IsShown());
    EXPECT_FLOAT_EQ(curtain->Alpha(), 0.0f);
    EXPECT_TRUE(VxSoundManager::Instance()->IsPlayBGM(VxTitleWindow::TITLE_BGM));
}

}  // namespace
}  // namespace vx_test
