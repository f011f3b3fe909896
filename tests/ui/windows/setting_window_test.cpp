// The settings window: the frame-rate choice against the stored rate, the stored switches and
// volumes, the push toggle, the support mail link, and the account switches for each kind of log-in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/actor_manager.h"
#include "actors/monster_actor.h"
#include "combat/unit_stats.h"
#include "core/base/config.h"
#include "core/base/setting_manager.h"
#include "data/lang/lang_mgr.h"
#include "data/reader/data_manager.h"
#include "data/tables/monster_tables.h"
#include "engine/application.h"
#include "engine/platform/services.h"
#include "engine/prefs.h"
#include "engine/present/material.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "model/game_info.h"
#include "net/client/net.h"
#include "presentation/model.h"
#include "presentation/sound_manager.h"
#include "presentation/toon_shader.h"
#include "ui/windows/setting_window.h"
#include "window_test_support.h"

namespace vx_test {
namespace {

// Each test opens the settings window through the GUI, drives it with clicks or slider values, and
// compares the window with the places a choice ends up: the stored preferences, the settings
// manager, the engine, the platform services or the game info. A stored value has to be set before
// Open(), because Open() also runs the step in which the toggles and sliders start. The settings
// and services are singletons, so tests set the starting values they depend on. The account link
// hooks are shared state too, and the fixture puts them back after each test.
class SettingWindowTest : public WindowTest {
public:
    void SetUp() override {
        WindowTest::SetUp();
        SetText(6, "알림");
        SetText(405, "연동할까요?");
        savedLink = VxSettingWindow::Links();
    }
    void TearDown() override {
        // The account test installs a hook that captures its own local vector by reference. Left
        // in place, that hook would point at a dead object once the test returns, so the saved
        // copy goes back before the base teardown.
        VxSettingWindow::Links() = savedLink;
        WindowTest::TearDown();
    }
    // The result can be null when no window was made, so callers assert on it before they look up
    // children.
    VxSettingWindow* Open() {
        gui->CreateSettingWindow();
        Step();  // the toggles and sliders start
        return gui->SettingWindow();
    }
    // Collects the names of the toggles that are on, in child order. A missing grid gives an empty
    // list, the same answer as a grid with nothing chosen. Each child must carry a Toggle, since
    // its value is read without a null check.
    std::vector<std::string> ActiveFps(VxWindow* w) {
        std::vector<std::string> on;
        engine::GameObject* grid = Child(w, "grid_fps");
        for (std::size_t i = 0; grid && i < grid->transform().childCount(); ++i) {
            engine::GameObject& child = grid->transform().GetChild(i)->gameObject();
            if (child.GetComponent<engine::ui::Toggle>()->value()) on.push_back(child.name());
        }
        return on;
    }

    VxSettingWindow::LinkHooks savedLink;
};

TEST_F(SettingWindowTest, TheFrameRateTogglesFollowTheStoredRate) {
    // 30 and 60 each light the toggle of the same name. 45 matches no toggle, so the expected list
    // is empty and the window must not round to a neighbour.
    const struct {
        int stored;
        std::vector<std::string> active;
    } cases[] = {{30, {"30"}}, {60, {"60"}}, {45, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        engine::Prefs::SetInt(VxSettingManager::KEY_SETTING_FPS, c.stored);
        VxSettingWindow* window = Open();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(ActiveFps(window), c.active);
        // The window is closed and a step run before the next rate is stored, so the next case
        // reads its own rate and not that of a window still open.
        window->Close();
        Step();
    }
}

TEST_F(SettingWindowTest, ChoosingFortyStoresItAndSetsTheEngineRate) {
    // 45 leaves every toggle off, so a lit "40" later can come from the click alone.
    engine::Prefs::SetInt(VxSettingManager::KEY_SETTING_FPS, 45);
    VxSettingWindow* window = Open();
    ASSERT_NE(window, nullptr);
    engine::GameObject* grid = Child(window, "grid_fps");
    ASSERT_NE(grid, nullptr);
    // The toggle is taken by position, so the count and then the name are checked before the click
    // relies on index 1.
    ASSERT_EQ(grid->transform().childCount(), 3u);
    engine::GameObject& forty = grid->transform().GetChild(1)->gameObject();
    EXPECT_EQ(forty.name(), "40");
    SendClick(&forty);
    Step();
    EXPECT_EQ(ActiveFps(window), std::vector<std::string>{"40"});
    // One click has to reach three places: the saved preference, the manager's own value and the
    // engine's target rate.
    EXPECT_EQ(engine::Prefs::GetInt(VxSettingManager::KEY_SETTING_FPS), 40);
    EXPECT_EQ(VxSettingManager::Instance()->Fps(), 40);
    EXPECT_EQ(engine::Application::targetFrameRate(), 40);
}

TEST_F(SettingWindowTest, TheShadowSwitchRedrawsTheOutlineOfEveryUnitOnTheField) {
    VxSettingManager& settings = *VxSettingManager::Instance();
    settings.SetVisibleShadow(true);
    VxActorManager* actors = VxActorManager::Instance();
    ASSERT_TRUE(actors->Init());
    // The unit is tied to this row by number: the row is stored under 101 and the stats carry
    // m_monsterIndex 101. The row goes into the table before the actor is created from those
    // stats.
    auto row = std::make_shared<VxMonsterData>();
    row->id = 101;
    row->actionName = "monster_mon_slime";
    row->modelName = "mon_slime";  // an authored toon body
    row->modelScale = 1;
    row->scaleFactor = 1;
    VxDataManager::Instance()->MonsterTables().m_monsterDataTable.TryAdd(101, row);
    auto stats = std::make_unique<VxUnitStats>();
    stats->m_monsterIndex = 101;
    stats->m_teamIndex = 2;
    stats->SetBaseStats(10, 100, 1);
    VxMonsterActor* slime = actors->CreateMonster(std::move(stats));
    ASSERT_NE(slime, nullptr);
    ASSERT_NE(slime->Model(), nullptr);
    VxShaderCtroller* shader = slime->Model()->Shader();
    ASSERT_NE(shader, nullptr);
    ASSERT_FALSE(shader->Materials().empty());
    // Brings the material in line with the shadow setting before the click. Without a keyword
    // known to be on, the final check for it being off could pass on a material that never had it.
    shader->RefreshShadow();
    ASSERT_TRUE(shader->Materials()[0]->IsKeywordEnabled(VxShaderCtroller::OUTLINE_KEYWORD));
    VxSettingWindow* window = Open();
    ASSERT_NE(window, nullptr);
    // The switch goes from true to false, and the material must lose its keyword with no further
    // RefreshShadow() from the test.
    SendClick(Child(window, "btn_shadow"));
    EXPECT_FALSE(settings.VisibleShadow());
    EXPECT_FALSE(shader->Materials()[0]->IsKeywordEnabled(VxShaderCtroller::OUTLINE_KEYWORD));
}

TEST_F(SettingWindowTest, SwitchesAndVolumesAreStored) {
    VxSettingManager& settings = *VxSettingManager::Instance();
    // The two switches start at opposite values, so one click on each covers both directions: on
    // to off here, off to on for the shadow.
    settings.SetIsActiveAutoPowerSaving(true);
    settings.SetVisibleShadow(false);
    VxSettingWindow* window = Open();
    ASSERT_NE(window, nullptr);
    auto toggle = [&](const char* name) { return Child(window, name)->GetComponent<engine::ui::Toggle>(); };
    EXPECT_TRUE(toggle("btn_auto_powersave")->value());
    EXPECT_FALSE(toggle("btn_shadow")->value());
    SendClick(Child(window, "btn_auto_powersave"));
    SendClick(Child(window, "btn_shadow"));
    SendClick(Child(window, "btn_damagefont"));
    EXPECT_FALSE(settings.IsActiveAutoPowerSaving());
    EXPECT_TRUE(settings.VisibleShadow());
    EXPECT_FALSE(settings.VisibleDamageFont());

    auto* fx = Child(window, "sld_soundfx")->GetComponent<engine::ui::Slider>();
    auto* bgm = Child(window, "sld_bgm")->GetComponent<engine::ui::Slider>();
    // Read before either slider is moved, so these are the values the window took when it opened.
    EXPECT_FLOAT_EQ(fx->value(), 1.0f);
    EXPECT_FLOAT_EQ(bgm->value(), 0.5f) << "the stored defaults";
    // The music slider turns the playing music at once.
    VxSoundManager& sound = *VxSoundManager::Instance();
    ASSERT_TRUE(sound.Init());
    sound.PlayBGM("Battle Loop #4", 0.0f);
    engine::audio::AudioSource* music = nullptr;
    // Looks through the live sound objects for the track just started and keeps its audio source,
    // so the test can read the volume that is really playing and not just the stored number.
    for (auto* track : engine::FindObjectsOfType<VxSound>())
        if (track->m_name == "Battle Loop #4") music = track->m_source.get();
    ASSERT_NE(music, nullptr);
    fx->SetValue(0.25f);
    // The music goes from 0.5 to 0.75, and both the setting and the playing source must show 0.75.
    // The effects slider takes a different value, 0.25, so a mix-up of the two would show.
    bgm->SetValue(0.75f);
    EXPECT_FLOAT_EQ(settings.VolumeSoundFx(), 0.25f);
    EXPECT_FLOAT_EQ(settings.VolumeBGM(), 0.75f);
    EXPECT_FLOAT_EQ(music->volume(), 0.75f);
    EXPECT_FALSE(Child(window, "btn_cafe")->activeSelf());
}

TEST_F(SettingWindowTest, ThePushToggleDeletesTheTokenOnlyWhenTurnedOff) {
    engine::platform::Services* platform = engine::platform::Services::Current();
    ASSERT_NE(platform, nullptr);
    platform->push().SetAutoRegistration(true);
    VxSettingWindow* window = Open();
    ASSERT_NE(window, nullptr);
    // Calls made while the window opened are dropped here, so the counts below belong to the
    // clicks.
    platform->ClearCalls();
    auto count = [&](const std::string& call) {
        int n = 0;
        // The comparison adds 1 for a matching name and 0 otherwise.
        for (const std::string& c : platform->CallNames()) n += c == call;
        return n;
    };
    SendClick(Child(window, "btn_push"));
    EXPECT_FALSE(platform->push().AutoRegistration());
    EXPECT_EQ(count("Push.DeleteToken"), 1);
    SendClick(Child(window, "btn_push"));
    EXPECT_TRUE(platform->push().AutoRegistration());
    // The count runs over both clicks, so it stays at 1 when the second click adds no deletion.
    EXPECT_EQ(count("Push.DeleteToken"), 1) << "turning it on deletes nothing";
}

TEST_F(SettingWindowTest, TheSupportMailKeepsItsLinesAndEscapesSpacesAsPercentTwenty) {
    SetText(279, "Help me");
    SetText(280, "Hello there\n\n");
    VxConfig::Instance()->SetSetting("SUPPORT_MAIL", "support@example.invalid");
    engine::SystemInfo::SetDeviceModel("Pixel 7+");
    engine::SystemInfo::SetOperatingSystem("Android 14 / API-34");
    // Spaces become %20 and line breaks %0A. The plus of "Pixel 7+" becomes %2B and the slash %2F,
    // while hyphens and underscores stay as they are. A space written as "+" would show up as a
    // plus sign in many mail programs.
    EXPECT_EQ(
        VxSettingWindow::SupportMailLink(),
        "mailto:support@example.invalid?subject=Help%20me&body=Hello%20there%0A%0A________Device%20Model%20"
        "%3A%20Pixel%207%2B%0A%0ADevice%20OS%20%3A%20Android%2014%20%2F%20API-34%0A%0A________");
    VxSettingWindow* window = Open();
    ASSERT_NE(window, nullptr);
    SendClick(Child(window, "btn_question"));
    const std::vector<std::string> opened = engine::Application::OpenedUrls();
    ASSERT_FALSE(opened.empty());
    EXPECT_EQ(opened.back(), VxSettingWindow::SupportMailLink());
}

TEST_F(SettingWindowTest, AccountSwitchesShowOnlyForPlatformLogInsAndAskOnlyWhenNotLinked) {
    VxNet* net = VxNet::Instance();
    VxGameInfo* info = VxGameInfo::Instance();
    // The switches appear when the log-in is neither a guest nor by player id. The second case has
    // guest off but an id of "12345", which is enough to hide them.
    const struct {
        const char* name;
        bool guest;
        const char* pid;
        bool shown;
    } logins[] = {
        {"guest", true, "", false}, {"player id", false, "12345", false}, {"platform", false, "", true}};
    for (const auto& l : logins) {
        SCOPED_TRACE(l.name);
        // Both values are set in every pass because the net object outlives the case; an id left
        // from the second case would hide the switches in the third.
        net->SetIsGuestLogin(l.guest);
        net->SetPlayerLoginId(l.pid);
        VxSettingWindow* window = Open();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(Child(window, "btn_googleplay_connect")->activeSelf(), l.shown);
        EXPECT_EQ(Child(window, "btn_google_connect")->activeSelf(), l.shown);
        EXPECT_FALSE(Child(window, "btn_apple_connect")->activeSelf());
        window->Close();
        Step();
    }

    std::vector<bool> linked;
    // Stands in for the real linking: it notes which account was asked for, checks that a success
    // callback came along and never calls it, so the link stays unfinished.
    VxSettingWindow::Links().linkAccount = [&](bool googlePlay, std::function<void()> onSuccess) {
        linked.push_back(googlePlay);
        EXPECT_TRUE(static_cast<bool>(onSuccess));
    };
    info->SetAccountConnectType(VxAccountConnectType::GOOGLE_PLAY);
    VxSettingWindow* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->GooglePlaySwitch().IsOn());
    EXPECT_FALSE(window->GoogleSwitch().IsOn());
    // The box is detected by the number of pushed windows, so the count is taken after the
    // settings window itself is open.
    const std::size_t before = gui->PushWindows().size();
    SendClick(Child(window, "btn_googleplay_connect"));
    EXPECT_EQ(gui->PushWindows().size(), before) << "already linked: nothing is asked";

    SendClick(Child(window, "btn_google_connect"));
    ASSERT_EQ(gui->PushWindows().size(), before + 1);
    // The colour code in brackets is put in front of text 405, which SetUp() stored.
    EXPECT_EQ(TopBoxMessage(), "[88745F]연동할까요?");
    EXPECT_TRUE(linked.empty()) << "nothing before OK";
    ClickBoxOk();
    // The single entry is false, which means Google and not Google Play, and it appears only once
    // the box is confirmed.
    EXPECT_EQ(linked, std::vector<bool>{false});
    EXPECT_EQ(info->PreviosConnectType(), VxAccountConnectType::GOOGLE_PLAY) << "kept to restore on failure";
}

}  // namespace
}  // namespace vx_test
