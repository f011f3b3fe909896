// The scene manager: the table of twelve scenes, the change sequence with the interface input blocked
// and the back key ignored, the history and PopScene, and a change requested while another runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../support/scene_support.h"
#include "app/scenes/create_scene.h"
#include "app/scenes/dungeon_scenes.h"
#include "app/scenes/scenario_scene.h"
#include "app/scenes/select_scene.h"
#include "app/scenes/standby_scene.h"
#include "app/scenes/title_scene.h"
#include "app_fixture.h"
#include "core/base/config.h"
#include "core/base/scene_manager.h"
#include "engine/input.h"
#include "engine/ui/event_system.h"
#include "ui/framework/gui.h"
#include "ui/windows/server_select_window.h"

namespace {

class SceneManagerTest : public vxtest::AppFixture {
protected:
    SceneManagerTest() : dir("scenes") {
        dir.CopyContent("engine/layers.txt");
        dir.CopyContent("scenes/TITLE.scene");
        dir.CopyContent("scenes/EMPTY.scene");
        // An empty list rather than none, since CachingActionData reports a missing list as an
        // error.
        dir.Write("action/actionPaths.xml", "<actions/>");
        resourceRoot = dir.path();
    }
    VxSceneManager& M() { return *VxSceneManager::Instance(); }
    // The game's scenes up to STANDBY; stand-ins from MASTER on, whose entries need the window manager
    // and the battle map this folder lacks.
    static void StandInsFromMaster() {
        // STANDBY is the last real scene here, and the loop below carries on from MASTER, so
        // together they give each type one entry.
        std::vector<VxSceneManager::SceneEntry> list = {
            VxSceneManager::Entry<VxTitleScene>(VxSceneType::TITLE),
            VxSceneManager::Entry<VxCreateScene>(VxSceneType::CREATE),
            VxSceneManager::Entry<VxScenarioScene>(VxSceneType::SCENARIO),
            VxSceneManager::Entry<VxSelectScene>(VxSceneType::SELECT),
            VxSceneManager::Entry<VxStandbyScene>(VxSceneType::STANDBY),
        };
        // Walks the enum by number up to but not including MAX, which relies on the values from
        // MASTER on having no gaps.
        for (int t = static_cast<int>(VxSceneType::MASTER); t < static_cast<int>(VxSceneType::MAX); ++t)
            list.push_back(VxSceneManager::Entry<VxStubScene>(static_cast<VxSceneType>(t)));
        // Tests call this before InitToTitle, because Init builds the scene table from the list.
        VxSceneManager::SetSceneList(std::move(list));
    }
    // Init, then frames until the first change has finished.
    void InitToTitle() {
        // The ASSERT macros need a function that returns void, and a failure leaves only this
        // helper, not the test that called it.
        ASSERT_TRUE(M().Init());
        ASSERT_GE(RunUntil([this] { return !M().IsTransitionScene(); }, 20), 0);
        // Drops the lines of the first entry into TITLE, so that later comparisons see only the
        // changes a test asks for.
        ClearTrace();
    }
    void RunChange() {
        // The limit is far higher than in InitToTitle, as leaving the title alone takes a second.
        ASSERT_GE(RunUntil([this] { return !M().IsTransitionScene(); }, 600), 0);
    }
    // The manager's and scenes' lines of the trace.
    std::vector<std::string> ChangeTrace() {
        std::vector<std::string> out;
        // Keeps a line that mentions OnEnter or OnExit anywhere, or that starts with
        // "VxSceneManager." (rfind with position 0 matches only at the start). "TITLE.OnExit" and
        // "VxSceneManager.ChangeScene SELECT" both pass; the order of the trace is kept.
        for (const auto& line : vxtest::AppTrace(Trace()))
            if (line.find("OnEnter") != std::string::npos || line.find("OnExit") != std::string::npos ||
                line.rfind("VxSceneManager.", 0) == 0)
                out.push_back(line);
        return out;
    }
    vxtest::TempDir dir;
};

TEST_F(SceneManagerTest, InitBuildsTheTableAndEntersTitleWithoutAnExit) {
    // InitToTitle is not used here, because the test looks at the state Init leaves before the
    // first change has finished, and needs the trace from the start.
    ASSERT_TRUE(M().Init());
    struct Case {
        VxSceneType type;
        const char* className;
    };
    // The class names are compared as text with what each scene reports, so they have to be spelt
    // exactly as in the code, "VxChickenWoldScene" included.
    const Case cases[] = {
        {VxSceneType::TITLE, "VxTitleScene"},
        {VxSceneType::CREATE, "VxCreateScene"},
        {VxSceneType::SCENARIO, "VxScenarioScene"},
        {VxSceneType::SELECT, "VxSelectScene"},
        {VxSceneType::STANDBY, "VxStandbyScene"},
        {VxSceneType::MASTER, "VxMasterScene"},
        {VxSceneType::GATEWAY, "VxGatewayScene"},
        {VxSceneType::TREASURE, "VxTreasureScene"},
        {VxSceneType::ELEMENT, "VxElementScene"},
        {VxSceneType::WOLRD_BOSS, "VxWorldBossScene"},
        {VxSceneType::CHICKEN_WORLD, "VxChickenWoldScene"},
        {VxSceneType::GUARDIAN_BRIDGE, "VxGuardianBridgeScene"},
    };
    for (const Case& c : cases) {
        VxScene* scene = M().GetScene(c.type);
        ASSERT_NE(scene, nullptr) << ToString(c.type);
        EXPECT_EQ(scene->Type().name, c.className);
        EXPECT_EQ(scene->GetSceneType(), c.type);
        // The scenes share the manager's own game object instead of having one each.
        EXPECT_EQ(&scene->gameObject(), &M().gameObject());
    }
    // MAX marks the end of the enum and has no scene, which lets it stand for "no previous scene"
    // below.
    EXPECT_EQ(M().GetScene(VxSceneType::MAX), nullptr);
    // The title window exists as Init returns; the first change has no exit and keeps MAX as previous.
    EXPECT_TRUE(links->Called("CreateTitleWindow"));
    EXPECT_EQ(M().GetCurrentSceneType(), VxSceneType::TITLE);
    // On this first change TITLE is already current while the change still runs. On later changes
    // the old scene stays current until it has exited.
    EXPECT_TRUE(M().IsTransitionScene());
    RunChange();
    EXPECT_EQ(M().GetPrevSceneType(), VxSceneType::MAX);
    EXPECT_EQ(M().History(), std::vector<VxSceneType>{VxSceneType::TITLE});
    const std::vector<std::string> trace = ChangeTrace();
    // The trace was not cleared, so an exit at any point since Init would show up here.
    for (const auto& line : trace) EXPECT_EQ(line.find("OnExit"), std::string::npos) << line;
}

TEST_F(SceneManagerTest, AChangeBlocksInputTicksNoSceneAndRunsExitThenEnter) {
    InitToTitle();
    EXPECT_TRUE(engine::ui::EventSystem::inputEnabled());
    M().ChangeScene(VxSceneType::SELECT, false);
    EXPECT_TRUE(links->Called("ClosePauseWindow"));
    EXPECT_TRUE(M().IsTransitionScene());
    EXPECT_FALSE(engine::ui::EventSystem::inputEnabled());
    // The old scene stays current while it exits.
    EXPECT_EQ(M().GetCurrentSceneType(), VxSceneType::TITLE);
    // No scene tick during the change: the title's pending state request is not served.
    // (Without the application object the test ticks the manager itself.)
    auto* title = static_cast<VxTitleScene*>(M().GetScene(VxSceneType::TITLE));
    // The cast above is unchecked and relies on the table holding a VxTitleScene under TITLE,
    // which the first test verifies.
    ASSERT_NE(title, nullptr);
    const VxTitleState before = title->CurrentState();
    // The request serves as a probe: a single scene tick would move the title to WAITING, as the
    // SetActiveScene test shows.
    title->SetNextSate(VxTitleState::WAITING);
    // Ten frames fall well within the title's exit. The check after the loop confirms that the
    // change was still running, without which an unchanged state would prove little.
    for (int i = 0; i < 10; ++i) {
        Step();
        M().Tick();
    }
    EXPECT_EQ(title->CurrentState(), before);
    EXPECT_TRUE(M().IsTransitionScene());
    RunChange();
    EXPECT_TRUE(engine::ui::EventSystem::inputEnabled());
    EXPECT_EQ(M().GetCurrentSceneType(), VxSceneType::SELECT);
    EXPECT_EQ(M().GetPrevSceneType(), VxSceneType::TITLE);
    // The exit of the old scene comes before the entry of the new one, and "done" is logged only
    // after the entry.
    const std::vector<std::string> expected = {"VxSceneManager.ChangeScene SELECT", "TITLE.OnExit",
                                               "SELECT.OnEnter", "VxSceneManager.ChangeScene done SELECT"};
    EXPECT_EQ(ChangeTrace(), expected);
    EXPECT_TRUE(links->Called("RemoveTitleWindow"));
}

TEST_F(SceneManagerTest, HistoryAndPopScene) {
    // GATEWAY is visited below, and its real entry needs more than this folder holds.
    StandInsFromMaster();
    InitToTitle();
    for (VxSceneType t : {VxSceneType::SELECT, VxSceneType::STANDBY, VxSceneType::GATEWAY}) {
        M().ChangeScene(t, false);
        // Each change has to finish before the next is requested; otherwise the requests would
        // queue and only the last would reach the history.
        RunChange();
    }
    const std::vector<VxSceneType> four = {VxSceneType::TITLE, VxSceneType::SELECT, VxSceneType::STANDBY,
                                           VxSceneType::GATEWAY};
    EXPECT_EQ(M().History(), four);
    // Removes GATEWAY and returns to STANDBY without pushing it again, so the history goes from
    // four entries to three.
    M().PopScene();
    RunChange();
    EXPECT_EQ(M().GetCurrentSceneType(), VxSceneType::STANDBY);
    EXPECT_EQ(M().History(),
              (std::vector<VxSceneType>{VxSceneType::TITLE, VxSceneType::SELECT, VxSceneType::STANDBY}));

    // Changing to the current scene exits and enters it again and pushes it a second time.
    ClearTrace();
    M().ChangeScene(VxSceneType::STANDBY, false);
    RunChange();
    EXPECT_EQ(ChangeTrace(),
              (std::vector<std::string>{"VxSceneManager.ChangeScene STANDBY", "STANDBY.OnExit",
                                        "STANDBY.OnEnter", "VxSceneManager.ChangeScene done STANDBY"}));
    // Three entries after the pop and one more now, with STANDBY in the last two places.
    EXPECT_EQ(M().History().size(), 4u);
}

TEST_F(SceneManagerTest, PopSceneWithOneEntryDoesNothing) {
    InitToTitle();
    M().PopScene();
    // No frames need to run first: a change sets this flag as soon as it is requested, so a pop
    // that had started one would show at once.
    EXPECT_FALSE(M().IsTransitionScene());
    EXPECT_EQ(M().History(), std::vector<VxSceneType>{VxSceneType::TITLE});
    EXPECT_EQ(M().GetCurrentSceneType(), VxSceneType::TITLE);
}

TEST_F(SceneManagerTest, AChangeRequestedDuringAChangeWaitsAndOnlyTheLatestRuns) {
    StandInsFromMaster();
    InitToTitle();
    M().ChangeScene(VxSceneType::SELECT, false);  // the title's exit takes a second
    // Five frames in, the title is still exiting, so both requests below arrive during the change.
    Step(5);
    M().ChangeScene(VxSceneType::STANDBY, false);
    // Replaces the waiting STANDBY. This request also passes true, which is what IsTest reports at
    // the end.
    M().ChangeScene(VxSceneType::GATEWAY, true);
    M().SetLeaveType(VxLeaveType::DEFEAT);  // goes to the last requested scene
    RunChange();
    // One wait for the change to SELECT and one for the queued change to GATEWAY that follows it.
    RunChange();
    // The running change is not cut short: SELECT is entered and reported done before GATEWAY
    // starts, and SELECT then exits in the normal way. STANDBY appears only as queued.
    const std::vector<std::string> expected = {
        "VxSceneManager.ChangeScene SELECT",
        "TITLE.OnExit",
        "VxSceneManager.ChangeScene queued STANDBY",
        "VxSceneManager.ChangeScene queued GATEWAY",
        "SELECT.OnEnter",
        "VxSceneManager.ChangeScene done SELECT",
        "VxSceneManager.ChangeScene GATEWAY",
        "SELECT.OnExit",
        "GATEWAY.OnEnter",
        "VxSceneManager.ChangeScene done GATEWAY",
    };
    EXPECT_EQ(ChangeTrace(), expected);
    // STANDBY was never entered, so it leaves no trace in the history.
    EXPECT_EQ(M().History(),
              (std::vector<VxSceneType>{VxSceneType::TITLE, VxSceneType::SELECT, VxSceneType::GATEWAY}));
    EXPECT_TRUE(M().IsTest());
    EXPECT_EQ(M().GetScene(VxSceneType::GATEWAY)->GetLeaveType(), VxLeaveType::DEFEAT);
    // STANDBY had been requested too, but was replaced before the leave type was set, so it still
    // reads VICTORY.
    EXPECT_EQ(M().GetScene(VxSceneType::STANDBY)->GetLeaveType(), VxLeaveType::VICTORY);
}

TEST_F(SceneManagerTest, SetActiveSceneKeepsTheTickGoing) {
    InitToTitle();
    M().SetActiveScene(false);
    EXPECT_FALSE(M().GetCurrentScene()->IsActiveScene());
    auto* title = static_cast<VxTitleScene*>(M().GetCurrentScene());
    ASSERT_NE(title, nullptr);
    // The same probe as in the input test, with the opposite result: no change is running, so one
    // manager tick serves the request although the scene is inactive.
    title->SetNextSate(VxTitleState::WAITING);
    M().Tick();
    EXPECT_EQ(title->CurrentState(), VxTitleState::WAITING);
}

// With the real window manager: the back key does nothing while a change runs.
class SceneManagerBackKeyTest : public vxtest::AppFixture {
protected:
    SceneManagerBackKeyTest() {
        resourceRoot = vxtest::BuiltContent();
        installLinks = false;
    }
};

TEST_F(SceneManagerBackKeyTest, TheBackKeyIsIgnoredDuringAChange) {
    ASSERT_TRUE(VxConfig::Instance()->Init());
    VxGui& gui = *VxGui::Instance();
    // The window manager is set up before the scene manager, whose Init already asks for the title
    // window.
    ASSERT_TRUE(gui.Init());
    VxSceneManager& m = *VxSceneManager::Instance();
    ASSERT_TRUE(m.Init());
    ASSERT_GE(RunUntil([&m] { return !m.IsTransitionScene(); }, 30), 0);
    // Gives the back key a window it could close, so that ignoring the key can be told from having
    // nothing to do.
    gui.CreateServerSelectWindow();
    ASSERT_NE(engine::FindObjectOfType<VxServerSelectWindow>(), nullptr);

    // Nothing here runs the application tick: the window manager's tick is called after each frame.
    m.ChangeScene(VxSceneType::SELECT, false);
    // The same order as after the change: press, one Step, then the window manager's tick. The two
    // halves of the test differ only in whether a change is running.
    Step();
    Key(engine::KeyCode::Escape);
    Step();
    gui.Tick();
    // Guards the two checks below: they mean something only if the change had not ended before the
    // tick.
    EXPECT_TRUE(m.IsTransitionScene());
    EXPECT_FALSE(gui.IsBackKeyUsed());
    EXPECT_NE(engine::FindObjectOfType<VxServerSelectWindow>(), nullptr);

    ASSERT_GE(RunUntil([&m] { return !m.IsTransitionScene(); }, 600), 0);
    Key(engine::KeyCode::Escape);
    Step();
    gui.Tick();
    EXPECT_TRUE(gui.IsBackKeyUsed());
    // The window is looked up a frame after the key was handled, not straight after the tick.
    Step();
    EXPECT_EQ(engine::FindObjectOfType<VxServerSelectWindow>(), nullptr);
}

}  // namespace
