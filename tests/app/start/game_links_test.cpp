// The links between the layers: the game's component list installs every one of them, and a link
// left uninstalled says so instead of doing nothing quietly.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "actors/missile.h"
#include "actors/monster_links.h"
#include "actors/unit_actor.h"
#include "app/handling/host_handlers.h"
#include "app/scenes/standby_scene.h"
#include "app/start/game_app_links.h"
#include "app/start/game_components.h"
#include "app/start/game_links.h"
#include "core/base/app_links.h"
#include "core/base/scene_manager.h"
#include "core/base/setting_manager.h"
#include "engine/object.h"
#include "engine/test/fixture.h"
#include "guide/chatting_system.h"
#include "guide/indicator.h"
#include "guide/input_system.h"
#include "guide/order_popup_system.h"
#include "guide/tutorial_system.h"
#include "model/game_info.h"
#include "model/model_links.h"
#include "modes/agent_spot.h"
#include "modes/game_mode_manager.h"
#include "modes/map_manager.h"
#include "modes/stage_mode.h"
#include "net/client/host_net.h"
#include "net/client/net.h"
#include "net/client/net_notice.h"
#include "presentation/camera.h"
#include "presentation/camera_manager.h"
#include "ui/framework/gui.h"
#include "ui/main/master_window.h"

namespace {

// Runs each test on the engine with the game's real component list, so the links are installed by
// the same registration the game uses and not by the test.
class GameLinksTest : public engine::test::EngineFixture {
protected:
    void RegisterComponents(engine::Registry& registry) override { VxRegisterGameComponents(registry); }
    // The links are reached through static functions and outlive a single test. Some tests below
    // set them to null, which would leave a later test in the same process without them, so they
    // are installed again after every test.
    void TearDown() override {
        VxInstallGameLinks();  // put back what a test took away
        EngineFixture::TearDown();
    }
};

TEST_F(GameLinksTest, TheComponentListInstallsEveryLink) {
    // Current() returns a reference even when nothing is installed, so a null check would prove
    // nothing. The cast shows that the installed object is the game's own type.
    EXPECT_NE(dynamic_cast<VxGameAppLinks*>(&VxAppLinks::Current()), nullptr);
    EXPECT_TRUE(VxSettingManager::s_showDamageFont);
    EXPECT_TRUE(VxSettingManager::s_hasLanguageTexts);

    // From here on the checks ask whether each link is set and call none of them. A link that is
    // set but reaches the wrong place passes here; the tests further down call some of the links
    // and look at the effect.
    const VxGameInfoLinks& game = VxGameInfo::DefaultLinks();
    EXPECT_TRUE(game.requestAchieveReward);
    EXPECT_TRUE(game.requestAchieveEventReward);
    EXPECT_TRUE(game.requestBattlePassReward);
    EXPECT_TRUE(game.sendOptionChange);
    EXPECT_TRUE(game.currentGameMode);
    EXPECT_TRUE(game.storedAdRemainTime);
    EXPECT_TRUE(game.saveAdWatchTime);
    EXPECT_TRUE(game.isTutorialComplete);
    EXPECT_TRUE(game.markNewItem);
    EXPECT_TRUE(game.createStaminaUseWindow);
    EXPECT_TRUE(game.setPowerSavingView);
    EXPECT_TRUE(game.showPowerSavingWindow);
    EXPECT_TRUE(game.removeOptionAutoChangeStopWindow);
    EXPECT_TRUE(game.refreshDropPanel);
    EXPECT_TRUE(game.refreshSkillSlots);

    const VxModelLinks& model = VxModelLinks::Installed();
    EXPECT_TRUE(model.showOkBox);
    EXPECT_TRUE(model.updateAllWindows);
    EXPECT_TRUE(model.closeWeaponItemPopup);
    EXPECT_TRUE(model.announceJackpot);

    EXPECT_TRUE(VxTutorialSystem::Links().removeAllFocus);
    EXPECT_TRUE(VxTutorialSystem::Links().focusMainWindow);

    EXPECT_TRUE(VxOrderPopupSystem::Links().addOrderMsg);
    EXPECT_TRUE(VxOrderPopupSystem::Links().addItemInfo);
    EXPECT_TRUE(VxOrderPopupSystem::Links().addSimpleMessage);
    EXPECT_TRUE(VxOrderPopupSystem::Links().addGmMessage);
    EXPECT_TRUE(VxIndicator::Links().setActiveIndicator);
    EXPECT_TRUE(VxInputSystem::Links().inputWindow);
    EXPECT_TRUE(VxChattingSystem::Links().updateSimpleChatting);
    EXPECT_TRUE(VxMonsterLinks::Installed().setSkillAccumDamage);
    EXPECT_TRUE(VxMonsterLinks::Installed().setDevAccumHitCount);
    EXPECT_TRUE(VxMonsterLinks::Installed().setLastDamage);

    EXPECT_TRUE(VxGameModeManager::Links().setBossBarRate);
    EXPECT_TRUE(VxGameModeManager::Links().setHuntCount);
    EXPECT_TRUE(VxGameModeManager::Links().refreshSkillSlots);

    EXPECT_TRUE(VxStageMode::Links().isAutoBoss);
    EXPECT_TRUE(VxStageMode::Links().setAutoBoss);
    EXPECT_TRUE(VxStageMode::Links().closeAutoHuntWindow);
    EXPECT_TRUE(VxStageMode::Links().screenFadeOut);
    EXPECT_TRUE(VxStageMode::Links().screenFadeIn);

    // The handler is held through a base pointer, so the cast checks its concrete type as well as
    // its presence.
    EXPECT_NE(dynamic_cast<VxHostHandlers*>(VxNet::Links().gameHandler), nullptr);
    EXPECT_TRUE(VxNet::Links().turnOffAutoBoss);

    // A new game state starts with the installed links.
    engine::Ref<engine::GameObject> go = engine::GameObject::Create("game info");
    VxGameInfo* info = go->AddComponent<VxGameInfo>();
    ASSERT_NE(info, nullptr);
    // Read from the new component and not from DefaultLinks(), which shows that an instance begins
    // with the defaults already in place.
    EXPECT_TRUE(info->Links().createStaminaUseWindow);
}

// A main window that counts its skill-cell refreshes.
class SkillCellMasterWindow : public VxMasterWindow {
    ENGINE_COMPONENT(SkillCellMasterWindow, VxMasterWindow)

public:
    bool Init() override { return true; }  // no template here
    // The overrides that add to calls each append a short name ending in a semicolon, so one
    // string comparison checks which were called, how often and in what order.
    void UpdateSkillSlot() override { calls += "tab;"; }
    void UpdateMainSkillSlot() override { calls += "main;"; }
    // The boss-bar link arrives at this method despite its name: setBossBarRate(0.25f) ends up as
    // 0.25 in bossHpRate.
    void SetTreasureChestPercent(float rate) override { bossHpRate = rate; }
    // The hunt-count link arrives here, so setHuntCount(7) leaves 7 in chestClashCount.
    void SetChestClashCount(int count) override { chestClashCount = count; }
    void TickMainSkillSlot() override { calls += "tick strip;"; }
    void TickSkillSlot() override { calls += "tick tab;"; }
    void TickPlaySkillSlot() override { calls += "tick play;"; }
    void UpdateSkillCooltime() override { calls += "tick active;"; }
    std::string calls;
    // Starts at -1, a value no test sends, so an untouched field can be told from one a link has
    // written. The count below does the same.
    float bossHpRate = -1;
    int chestClashCount = -1;
};

// The window manager's main window, without its template.
SkillCellMasterWindow* OpenMasterWindow() {
    VxGui* gui = VxGui::Instance();
    if (!gui) return nullptr;
    engine::Ref<engine::GameObject> go = engine::GameObject::Create("master");
    auto* master = gui->AddWindow<SkillCellMasterWindow>(go.get());
    // Adding the window is not enough for the tests: the links look for the manager's main window,
    // and this call makes it that one.
    if (master) gui->SetMasterWindow(master);
    return master;
}

// Calls the same three links before and after the main window exists. The first calls must neither
// crash nor be kept for later.
TEST_F(GameLinksTest, TheModeLinksReachTheMainWindowAndAreSkippedWithoutIt) {
    const VxGameModeLinks& links = VxGameModeManager::Links();
    links.setBossBarRate(0.5f);  // no main window yet: nothing happens
    links.setHuntCount(3);
    links.refreshSkillSlots();

    SkillCellMasterWindow* master = OpenMasterWindow();
    ASSERT_NE(master, nullptr);
    links.setBossBarRate(0.25f);
    links.setHuntCount(7);
    links.refreshSkillSlots();
    EXPECT_EQ(master->bossHpRate, 0.25f);
    EXPECT_EQ(master->chestClashCount, 7);
    // One refresh updates the tab first and the main strip second. Had the call made before the
    // window opened been queued, both names would appear twice.
    EXPECT_EQ(master->calls, "tab;main;");
}

TEST_F(GameLinksTest, TheMissilesGenerationPointComesFromTheMapsSpot) {
    const VxMissile::RandomGenFinder& finder = VxMissile::GetRandomGenFinder();
    ASSERT_TRUE(finder);
    // Has to be asked before the Instance() call below: the finder reports no point while there is
    // no map manager.
    EXPECT_EQ(finder(), std::nullopt) << "no map manager yet";
    VxMapManager* maps = VxMapManager::Instance();
    ASSERT_NE(maps, nullptr);
    ASSERT_TRUE(maps->Init());
    // The spot's own generation offsets before a wave file names others: x in -2 .. 2 on the line.
    const std::optional<engine::Vector3> gen = finder();
    // Asserted and not merely expected, because the next lines read through the optional. The x
    // offset is random and is checked as a range, while z is fixed and compared exactly.
    ASSERT_TRUE(gen.has_value());
    EXPECT_GE(gen->x, -2.0f);
    EXPECT_LE(gen->x, 2.0f);
    EXPECT_EQ(gen->z, 0.0f);
}

TEST_F(GameLinksTest, TheStageLinksReachTheMainWindow) {
    const VxStageModeLinks& links = VxStageMode::Links();
    // Reading the setting without a main window gives false, so callers need no check of their
    // own.
    EXPECT_FALSE(links.isAutoBoss()) << "no main window: off";
    links.setAutoBoss(true);  // skipped without the window
    links.closeAutoHuntWindow();

    SkillCellMasterWindow* master = OpenMasterWindow();
    ASSERT_NE(master, nullptr);
    links.setBlockSkillPreset(true);
    EXPECT_TRUE(master->IsBlockSkillPreset());
    links.setPlaying(true);
    EXPECT_TRUE(master->m_isPlaying);
    links.setAutoBoss(true);
    EXPECT_TRUE(master->IsAutoBoss());
    // Reads back through the link what the setter link wrote to the window, so both are shown to
    // use the same flag.
    EXPECT_TRUE(links.isAutoBoss());
    links.setAutoBoss(false);
    EXPECT_FALSE(master->IsAutoBoss());
    // A play frame's four cool-down ticks, in order.
    master->calls.clear();
    // One link call makes four window calls. The list is emptied just before, so the string holds
    // this tick's calls alone and pins their order.
    links.tickSkillCooldowns();
    EXPECT_EQ(master->calls, "tick strip;tick tab;tick play;tick active;");
}

TEST_F(GameLinksTest, ACoreLinkWithoutInstalledLinksLogsItsName) {
    // Takes the installed links away. Current() can still be called afterwards; its methods then
    // log their own name.
    VxAppLinks::Install(nullptr);
    ExpectError("VxAppLinks.ConnectAgentServer: no links installed");
    ExpectError("VxAppLinks.GuiInit: no links installed");
    VxAppLinks::Current().ConnectAgentServer();
    // Besides logging, a link that returns a result reports failure, so a caller that checks it
    // does not carry on as if the step had worked.
    EXPECT_FALSE(VxAppLinks::Current().GuiInit());
}

TEST_F(GameLinksTest, ANoticeWithoutLinksOrObserverLogsItsName) {
    // Nothing observes the notices in this test either, so the call has nowhere to go and must log
    // its name.
    VxNetNotice::SetLinks(nullptr);
    ExpectError("VxNetNotice.RefreshAllWindows: no links installed");
    VxNetNotice::RefreshAllWindows();
}

TEST_F(GameLinksTest, AGameMessageWithoutAHandlerIsDroppedNamingIt) {
    // Clears the handler alone and leaves the other net links in place. TearDown puts it back.
    VxNet::Links().gameHandler = nullptr;
    ExpectError("HS2C_ACCOUNT_INFO dropped: no game handler installed");
    VxNet* net = VxNet::Instance();
    ASSERT_NE(net, nullptr);
    VxHostNet host(*net);
    // Calls the message's receiving method directly with a default packet, so no server or
    // connection is needed. The expected text carries the message's name.
    host.OnHS2C_ACCOUNT_INFO(VxPkt_HS2C_ACCOUNT_INFO());
}

TEST_F(GameLinksTest, TheSceneManagerWithoutItsSceneListFailsNamingTheFirstMissingType) {
    // The list has an entry for TITLE and nothing else. Init accepts that type, whichever scene
    // class stands behind it, and stops at CREATE, the first type it finds no entry for.
    VxSceneManager::SetSceneList({VxSceneManager::Entry<VxStandbyScene>(VxSceneType::TITLE)});
    ExpectError("VxSceneManager.Init: no scene of type CREATE");
    engine::Ref<engine::GameObject> go = engine::GameObject::Create("scenes");
    VxSceneManager* scenes = go->AddComponent<VxSceneManager>();
    ASSERT_NE(scenes, nullptr);
    EXPECT_FALSE(scenes->Init());
}

// The real cameras: the power-saving view reaches the camera manager.
class GameLinksCameraTest : public GameLinksTest {
protected:
    // The cameras need the project's content to initialise, so this fixture points the engine at
    // the content folder of the source tree.
    void Configure(engine::EngineConfig& config) override {
        config.resourceRoot = std::filesystem::path(VX_SOURCE_DIR) / "content";
    }
};

TEST_F(GameLinksCameraTest, ThePowerSavingViewSwitchesTheWorldCameras) {
    VxCameraManager* cameras = VxCameraManager::Instance();
    ASSERT_NE(cameras, nullptr);
    ASSERT_TRUE(cameras->Init());
    ASSERT_NE(cameras->GameCamera(), nullptr);
    ASSERT_NE(cameras->SecondCamera(), nullptr);
    const VxGameInfoLinks& game = VxGameInfo::DefaultLinks();
    ASSERT_TRUE(game.setPowerSavingView);
    game.setPowerSavingView(true);
    // Power saving turns both world cameras off, and ending it must turn both on again; checking
    // one camera would miss a link that forgets the other.
    EXPECT_FALSE(cameras->GameCamera()->enabled());
    EXPECT_FALSE(cameras->SecondCamera()->enabled());
    game.setPowerSavingView(false);
    EXPECT_TRUE(cameras->GameCamera()->enabled());
    EXPECT_TRUE(cameras->SecondCamera()->enabled());
}

TEST_F(GameLinksTest, TheCameraFacesTheFollowedUnitsCurrentTarget) {
    // The link takes the transform the camera follows and returns the transform of that unit's
    // target, or null when there is none to face.
    const VxCamera::FacingTargetFn& link = VxCamera::FacingTargetLink();
    ASSERT_TRUE(link);
    engine::Ref<engine::GameObject> a = engine::GameObject::Create("unit");
    engine::Ref<engine::GameObject> b = engine::GameObject::Create("target");
    engine::Ref<engine::GameObject> plain = engine::GameObject::Create("prop");
    VxUnitActor* unit = a->AddComponent<VxUnitActor>();
    VxUnitActor* target = b->AddComponent<VxUnitActor>();
    EXPECT_EQ(link(&a->transform()), nullptr);  // no target yet
    // The same transform gave null a line earlier, so the link reads the target at each call and
    // does not keep an earlier answer.
    unit->SetTargetUnit(target);
    EXPECT_EQ(link(&a->transform()), &b->transform());
    EXPECT_EQ(link(&plain->transform()), nullptr);  // not a unit
    EXPECT_EQ(link(nullptr), nullptr);
}

}  // namespace
