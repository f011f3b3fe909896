// The window manager: the base and pushed windows with blocking by layer, the hidden-GUI camera, the
// back key, power saving, the busy indicator, the input window and CallAPI.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/start/app.h"
#include "core/base/resource_manager.h"
#include "core/base/scene_manager.h"
#include "data/lang/lang_mgr.h"
#include "data/reader/data_manager.h"
#include "engine/input.h"
#include "engine/present/camera.h"
#include "engine/present/physics.h"
#include "engine/time.h"
#include "engine/ui/event_system.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "gui_fixture.h"
#include "presentation/camera_resolution.h"
#include "ui/framework/window.h"
#include "ui/main/master_window.h"
#include "ui/windows/power_saving_window.h"

namespace vx_test {
namespace {

using ::testing::ElementsAre;

// ---- scenarios of pushes and pops -----------------------------------------------------------------

// One line of a scenario: an operation, or a check of the state reached so far.
//   base X | push X | pushfree X (no blocking) | child X P | pop | popw X | close X | block X
//   layer X UI|HIDDEN_UI|GONE | updates X N | camera on|off | pushed X Y ... | bases X Y ...
struct Scenario {
    // The name becomes the last part of the generated test name, so it must be unique in the table
    // and use only letters, digits and underscores.
    const char* name;
    // The lines run in order inside one test, so each check sees the state that all the lines
    // before it have left.
    std::vector<std::string> lines;
};
// GoogleTest finds this overload through the namespace of Scenario when it prints a test
// parameter. Without it a failure would show the struct as raw bytes.
void PrintTo(const Scenario& s, std::ostream* os) {
    *os << s.name;
}

// A small interpreter for the scenario lines. GoogleTest builds a new fixture object for each
// scenario, so the window map starts empty and no window name carries over from one scenario to
// the next.
class WindowScenarioTest : public GuiFixture, public ::testing::WithParamInterface<Scenario> {
protected:
    // Windows by their scenario name. The map holds Refs, not plain pointers, because the checks
    // still ask for a window after it has been popped or closed.
    std::map<std::string, engine::Ref<CountingWindow>> windows;

    // Returns null for a name that was never opened and for a window whose Ref has become empty,
    // so callers that need a live window check the result first.
    CountingWindow* W(const std::string& n) {
        auto it = windows.find(n);
        return it == windows.end() ? nullptr : it->second.get();
    }
    // Splits at any run of whitespace, so the words of a line are never empty: "child C B" gives
    // child, C, B, and "pushed" alone gives just one word.
    static std::vector<std::string> Words(const std::string& line) {
        std::istringstream in(line);
        std::vector<std::string> out;
        for (std::string w; in >> w;) out.push_back(w);
        return out;
    }
    // Keeps the order of the list. MakeTree names the root object after the window, so these names
    // are the same words that the scenario lines use.
    std::vector<std::string> Names(const std::vector<VxWindow*>& list) {
        std::vector<std::string> out;
        for (VxWindow* w : list) out.push_back(w->gameObject().name());
        return out;
    }
    // Runs one line, which must hold at least the operation and its operands, as the words are
    // read by index without a check. No line steps a frame, so the UpdateWindow counts come from
    // the operations alone and not from the frame tick. A failed ASSERT leaves only this method;
    // the scenario then goes on with its next line.
    void Run(const std::string& line) {
        const std::vector<std::string> w = Words(line);
        const std::string& op = w[0];
        if (op == "base") {
            windows[w[1]] = AddBase(w[1]);
        } else if (op == "push") {
            windows[w[1]] = Push(w[1]);
        } else if (op == "pushfree") {
            // The second argument is the difference from Push, which passes true: here the windows
            // below keep their layer.
            windows[w[1]] = gui->PushWindow<CountingWindow>(MakeTree(w[1]), false);
        } else if (op == "child") {
            // The third word is the parent, which an earlier line must have opened. The child is
            // reached by name in this map, since it does not show up in the "pushed" or "bases"
            // lists.
            windows[w[1]] = gui->AddChildWindow<CountingWindow>(MakeTree(w[1]), W(w[2]));
        } else if (op == "pop") {
            gui->PopWindow();
        } else if (op == "popw") {
            // Unlike "pop", this takes the named window wherever it hangs, so it can also pop a
            // child window that is not in the push stack.
            gui->PopWindow(W(w[1]), false);
        } else if (op == "close") {
            W(w[1])->Close();
        } else if (op == "block") {
            // Sets the blocked state directly, so a scenario can hide base windows while nothing
            // is pushed.
            W(w[1])->SetBlockNotify(true);
        } else if (op == "layer") {
            CountingWindow* win = W(w[1]);
            if (w[2] == "GONE") {
                // A popped window is only marked for destruction until the frame ends, so both the
                // mark and an empty Ref count as gone.
                EXPECT_TRUE(!win || win->IsPendingDestroy()) << w[1] << " is still open";
            } else {
                // TreeLayer dereferences the window, so a null must end the line here.
                ASSERT_NE(win, nullptr) << w[1];
                EXPECT_FALSE(win->IsPendingDestroy()) << w[1] << " was destroyed";
                // TreeLayer gives -2 when objects of one tree are on different layers, so this
                // also fails if the root was moved and its child was left behind.
                EXPECT_EQ(TreeLayer(win), Layer(w[2].c_str())) << w[1] << " should be on " << w[2];
            }
        } else if (op == "updates") {
            ASSERT_NE(W(w[1]), nullptr) << w[1];
            // The number is the total since the window was opened, including the one call made
            // while opening. In the first scenario A has 1 after its push and 2 after B above it
            // is popped.
            EXPECT_EQ(W(w[1])->updates, std::stoi(w[2])) << "UpdateWindow calls of " << w[1];
        } else if (op == "camera") {
            // The word "on" expects an active camera object; any other word expects an inactive
            // one.
            EXPECT_EQ(HiddenCameraActive(), w[1] == "on") << "hidden-GUI camera";
        } else if (op == "pushed") {
            // The words after the operation are the whole expected stack, bottom first: "pushed A
            // B" means B is on top, and "pushed" with no names means the stack is empty.
            EXPECT_EQ(Names(gui->PushWindows()), std::vector<std::string>(w.begin() + 1, w.end()));
        } else if (op == "bases") {
            // Base windows are listed in the order they were added, and the list must match in
            // full.
            EXPECT_EQ(Names(gui->BaseWindows()), std::vector<std::string>(w.begin() + 1, w.end()));
        } else {
            // A mistyped operation fails here instead of passing as a line that does nothing.
            FAIL() << "unknown scenario line: " << line;
        }
    }
};

TEST_P(WindowScenarioTest, LayersCameraAndRefreshes) {
    for (const std::string& line : GetParam().lines) {
        // Puts the scenario line into each failure message, since all lines fail from the same few
        // source places.
        SCOPED_TRACE(line);
        Run(line);
    }
}

// The first entry shows the basic rule: pushing A hides M and turns the camera on, and pushing B
// hides A too. Popping B brings A back and refreshes it (updates 1 to 2) while M stays hidden;
// popping A brings M back without a refresh (updates still 1) and turns the camera off. The
// entries after it pin the cases around this, such as child windows, a base window that is added
// while another is pushed and starts unblocked, and a child of a base window that stays open on
// Close while something is pushed.
const Scenario kScenarios[] = {
    {"PushPushPopPop",
     {"base M",
      "layer M UI",
      "updates M 1",
      "camera off",
      "push A",
      "layer M HIDDEN_UI",
      "layer A UI",
      "camera on",
      "updates A 1",
      "push B",
      "layer M HIDDEN_UI",
      "layer A HIDDEN_UI",
      "layer B UI",
      "pushed A B",
      "pop",
      "layer B GONE",
      "layer A UI",
      "updates A 2",
      "layer M HIDDEN_UI",
      "camera on",
      "pushed A",
      "pop",
      "layer A GONE",
      "layer M UI",
      "updates M 1",
      "camera off",
      "pushed",
      "bases M"}},
    {"ChildOfSecondPushedWindowPops",
     {"push A", "push B", "child C B", "layer C UI", "layer A HIDDEN_UI", "popw C", "layer C GONE",
      "layer B UI", "updates B 2", "layer A HIDDEN_UI", "updates A 1", "pushed A B", "camera on"}},
    {"ChildOfSecondBaseWindowPopsWithEmptyStack",
     {"base M1", "base M2", "base M3", "child C M2", "block M1", "block M2", "block M3", "popw C",
      "layer C GONE", "layer M1 UI", "layer M2 HIDDEN_UI", "layer M3 HIDDEN_UI", "camera off",
      "bases M1 M2 M3"}},
    {"BaseWindowAddedDuringPushStartsUnblocked",
     {"push A", "base M", "layer M UI", "layer A UI", "bases M", "push B", "layer M HIDDEN_UI",
      "layer A HIDDEN_UI", "layer B UI"}},
    {"ChildOfPushedWindowLeavesStack",
     {"push A", "child C A", "pushed A", "layer C UI", "close C", "layer C GONE", "layer A UI", "updates A 2",
      "pushed A"}},
    {"ChildOfBaseWindowCannotCloseWhileAWindowIsPushed",
     {"base M", "child C M", "push A", "close C", "layer C HIDDEN_UI", "pushed A", "pop", "layer C UI"}},
    {"ClosingAPushedWindowAndABaseWindow",
     {"base M", "push A", "close A", "layer A GONE", "layer M UI", "camera off", "close M", "layer M GONE",
      "bases"}},
    {"PushWithoutBlockingJoinsNoList",
     {"base M", "pushfree F", "layer M UI", "layer F UI", "camera on", "pushed", "bases M"}},
    {"PopWithEmptyStackDoesNothing", {"base M", "pop", "layer M UI", "updates M 1", "camera off"}},
};

INSTANTIATE_TEST_SUITE_P(Scenarios, WindowScenarioTest, ::testing::ValuesIn(kScenarios),
                         [](const ::testing::TestParamInfo<Scenario>& info) {
                             // Replaces the default numbered names, so a failing test is reported
                             // by its scenario name.
                             return std::string(info.param.name);
                         });

// ---- lists and searches ---------------------------------------------------------------------------

using GuiTest = GuiFixture;

TEST_F(GuiTest, InitBuildsTheRootAndTheThreeCameras) {
    engine::GameObject* root = gui->GuiRoot();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->name(), "ui_root");
    EXPECT_EQ(root->transform().parent(), &gui->transform());
    ASSERT_NE(gui->Root(), nullptr);
    // The layout size is a portrait screen of 720 by 1280, fitted in both directions.
    EXPECT_EQ(gui->Root()->manualWidth, 720);
    EXPECT_EQ(gui->Root()->manualHeight, 1280);
    EXPECT_TRUE(gui->Root()->fitWidth);
    EXPECT_TRUE(gui->Root()->fitHeight);

    struct Row {
        engine::Camera* camera;
        const char* name;
        float depth;
        const char* layer;
        bool active;
    };
    // Each row is camera, object name, depth, layer and start state. The GUI camera has the
    // greater depth, 2 against 1, so it draws over the other two, and it is the only one active at
    // the start.
    for (const Row& r : {Row{gui->HiddenGuiCamera(), "hidden_gui_camera", 1, "HIDDEN_UI", false},
                         Row{gui->PowerSavingCamera(), "power_saving_camera", 1, "POWER_SAVING", false},
                         Row{gui->GuiCamera(), "gui_camera", 2, "UI", true}}) {
        SCOPED_TRACE(r.name);
        ASSERT_NE(r.camera, nullptr);
        EXPECT_EQ(r.camera->gameObject().name(), r.name);
        EXPECT_EQ(r.camera->transform().parent(), &root->transform());
        EXPECT_FLOAT_EQ(r.camera->depth, r.depth);
        // Layer gives an index, while the mask has one bit for each layer: index 5 would give 32.
        // Equality means that the camera draws this layer and no other.
        EXPECT_EQ(r.camera->cullingMask, 1 << Layer(r.layer));
        EXPECT_EQ(r.camera->gameObject().activeSelf(), r.active);
        EXPECT_NE(r.camera->gameObject().GetComponent<VxCameraResolution>(), nullptr);
    }
    // The power saving camera is off twice, by its inactive object and by its disabled component.
    // SetActivePowerSaving must change both.
    EXPECT_FALSE(gui->PowerSavingCamera()->enabled());
    // An event mask of 0 means that this camera passes on no touches, so windows on the hidden
    // layer can be seen but not used.
    EXPECT_EQ(gui->HiddenGuiCamera()->gameObject().GetComponent<engine::ui::EventCamera>()->eventReceiverMask,
              0);
    EXPECT_EQ(gui->UiEventCamera(), gui->GuiCamera()->gameObject().GetComponent<engine::ui::EventCamera>());
    engine::Transform* depth = gui->HiddenGuiCamera()->transform().Find("root_depth");
    ASSERT_NE(depth, nullptr);
}

TEST_F(GuiTest, SearchesByClassAndByName) {
    CountingWindow* a = Push("A");
    OtherWindow* b = Push<OtherWindow>("B");
    OtherWindow* base = AddBase<OtherWindow>("M");
    EXPECT_EQ(gui->GetCurrentWindow(), b);
    // The name must match the exact class: OtherWindow derives from CountingWindow and B lies on
    // top, yet A is found.
    EXPECT_EQ(gui->GetWindowByName("CountingWindow"), a);
    EXPECT_EQ(gui->GetWindowByName("OtherWindow"), b);
    EXPECT_EQ(gui->GetWindowByName("VxShopWindow"), nullptr);

    gui->PopWindow(typeid(CountingWindow));  // exact class: only A
    EXPECT_TRUE(a->IsPendingDestroy());
    EXPECT_FALSE(b->IsPendingDestroy());
    gui->RemoveWindow(typeid(OtherWindow));  // the base window, never the pushed one
    EXPECT_TRUE(base->IsPendingDestroy());
    EXPECT_FALSE(b->IsPendingDestroy());
    gui->RemoveWindow(b);  // not a base window: nothing
    EXPECT_FALSE(b->IsPendingDestroy());
    // Null is accepted by both calls and changes nothing, as the list check at the end confirms.
    gui->PopWindow(nullptr, false);
    gui->RemoveWindow(nullptr);
    EXPECT_EQ(gui->PushWindows(), std::vector<VxWindow*>{b});
}

// The only window of this class is a base window, so the search by name, which looks at pushed
// windows, comes back empty.
TEST_F(GuiTest, GetWindowByNameDoesNotSearchBaseWindows) {
    AddBase<OtherWindow>("M");
    EXPECT_EQ(gui->GetWindowByName("OtherWindow"), nullptr);
}

// Builds a chain of A, its child C and C's child G, and shows that popping A alone releases each
// of the three once.
TEST_F(GuiTest, ReleaseAndDestructionOrderOfAPop) {
    CountingWindow* a = Push("A");
    CountingWindow* child = gui->AddChildWindow<CountingWindow>(MakeTree("C"), a);
    CountingWindow* grandchild = gui->AddChildWindow<CountingWindow>(MakeTree("G"), child);
    // Opening a child window makes the same three calls as any other window, once each: Init,
    // UpdateWindow and Complete.
    EXPECT_EQ(child->inits, 1);
    EXPECT_EQ(child->updates, 1);
    EXPECT_EQ(child->completes, 1);
    gui->PopWindow();
    // The counters can be read through the plain pointers only because the objects live until the
    // frame ends. After the Step below they must not be touched.
    EXPECT_EQ(a->releases, 1);
    EXPECT_EQ(child->releases, 1);
    EXPECT_EQ(grandchild->releases, 1);
    EXPECT_TRUE(grandchild->IsPendingDestroy());
    Step();
    EXPECT_TRUE(gui->IsNothingPushWindow());
}

TEST_F(GuiTest, WindowsDestroyedElsewhereLeaveTheLists) {
    CountingWindow* base = AddBase("M");
    CountingWindow* a = Push("A");
    // Destroys the object without telling the window manager, which must then drop the window from
    // its stack by itself once the frame has run.
    engine::Destroy(&a->gameObject());
    Step();
    EXPECT_TRUE(gui->IsNothingPushWindow());
    EXPECT_EQ(gui->GetCurrentWindow(), nullptr);
    gui->PopWindow();  // nothing left to pop
    EXPECT_EQ(gui->BaseWindows(), std::vector<VxWindow*>{base});
}

TEST_F(GuiTest, UpdateAllWindowRefreshesPushedThenBaseWindows) {
    std::vector<std::string> order;
    struct Recording : CountingWindow {
        std::vector<std::string>* log = nullptr;
        void UpdateWindow() override {
            // Opening a window already calls UpdateWindow once, before the caller can set the log.
            // The null check skips that call, so only the refresh by UpdateAllWindow is recorded.
            if (log) log->push_back(gameObject().name());
        }
    };
    auto add = [&](const std::string& n, bool pushed) {
        Recording* w = pushed ? Push<Recording>(n) : AddBase<Recording>(n);
        w->log = &order;
    };
    add("M1", false);
    add("A", true);
    add("M2", false);
    add("B", true);
    gui->UpdateAllWindow();
    // The order of adding was M1, A, M2, B. The result puts the pushed windows first, bottom to
    // top, and then the base windows in the order they were added.
    EXPECT_THAT(order, ElementsAre("A", "B", "M1", "M2"));
}

TEST_F(GuiTest, SetVisibleAllWindowAndHiddenGui) {
    CountingWindow* base = AddBase("M");
    CountingWindow* a = Push("A");
    gui->SetVisibleAllWindow(false);
    EXPECT_FALSE(base->gameObject().activeSelf());
    EXPECT_FALSE(a->gameObject().activeSelf());
    gui->SetVisibleAllWindow(true);
    EXPECT_TRUE(base->gameObject().activeSelf());
    // With A pushed over M the hidden-GUI camera is on, so switching it off and on again is a
    // visible change in both directions.
    gui->SetVisibleHiddenGui(false);
    EXPECT_FALSE(HiddenCameraActive());
    gui->SetVisibleHiddenGui(true);
    EXPECT_TRUE(HiddenCameraActive());
}

// Ties the layer change to real input: the button under A can be touched, stops being touchable
// while B lies over it, and can be touched again after the pop. The last two checks need no frame
// in between.
TEST_F(GuiTest, ABlockedWindowCannotBeTouched) {
    engine::GameObject* tree = MakeTree("A");
    engine::GameObject* button = engine::GameObject::Create("btn_a").get();
    VxUtil::AttachChild(tree, button);
    auto* widget = button->AddComponent<engine::ui::Widget>();
    widget->width = 200;
    widget->height = 100;
    widget->autoResizeCollider = true;
    button->AddComponent<engine::BoxCollider>();
    gui->AddWindow<CountingWindow>(tree);
    Step();
    EXPECT_TRUE(engine::ui::CheckTouchable("btn_a").ok());
    Push("B");
    EXPECT_FALSE(engine::ui::CheckTouchable("btn_a").ok());
    gui->PopWindow();
    EXPECT_TRUE(engine::ui::CheckTouchable("btn_a").ok());
}

// ---- power saving, indicator, input window --------------------------------------------------------

TEST_F(GuiTest, PowerSavingSwapsTheCamerasAndKeepsOneWindowOnItsOwnLayer) {
    // Power saving turns off both window cameras and the event camera, so only the power saving
    // layer is still drawn and the normal windows get no touches.
    gui->SetActivePowerSaving(true);
    EXPECT_FALSE(gui->HiddenGuiCamera()->enabled());
    EXPECT_FALSE(gui->GuiCamera()->enabled());
    EXPECT_FALSE(gui->UiEventCamera()->enabled());
    EXPECT_TRUE(gui->PowerSavingCamera()->gameObject().activeSelf());
    EXPECT_TRUE(gui->PowerSavingCamera()->enabled());

    engine::Ref<engine::GameObject> obj = gui->CreatePowerSavingWindow();
    ASSERT_NE(obj.get(), nullptr);
    EXPECT_EQ(obj->transform().parent(), &gui->GuiRoot()->transform());
    EXPECT_EQ(TreeLayer(*obj), Layer("POWER_SAVING"));
    ASSERT_NE(gui->PowerSavingWindow(), nullptr);
    EXPECT_EQ(&gui->PowerSavingWindow()->gameObject(), obj.get());
    EXPECT_EQ(gui->CreatePowerSavingWindow().get(), obj.get()) << "one window while it is alive";
    // The window is kept apart from both lists, so it neither blocks other windows nor takes part
    // in pops.
    EXPECT_TRUE(gui->PushWindows().empty());
    EXPECT_TRUE(gui->BaseWindows().empty());

    gui->SetActivePowerSaving(false);
    gui->DestoryPowerSavingWindow();
    EXPECT_TRUE(gui->GuiCamera()->enabled());
    EXPECT_TRUE(gui->HiddenGuiCamera()->enabled());
    EXPECT_TRUE(gui->UiEventCamera()->enabled());
    EXPECT_FALSE(gui->PowerSavingCamera()->gameObject().activeSelf());
    EXPECT_FALSE(gui->PowerSavingCamera()->enabled());
    // Destruction takes effect at the end of the frame; only then does the Ref become empty.
    Step();
    EXPECT_EQ(obj.get(), nullptr);
}

TEST_F(GuiTest, TheIndicatorSetsTheInputBlockOnlyWhenItsVisibilityChanges) {
    gui->SetActiveIndicator(true);
    engine::GameObject* indicator = engine::GameObject::Find("root_indicator");
    ASSERT_NE(indicator, nullptr);
    EXPECT_EQ(indicator->transform().parent(), &gui->GuiRoot()->transform());
    EXPECT_TRUE(indicator->activeSelf());
    EXPECT_TRUE(gui->IsBlockUIInput());
    // Clears the flag by hand while the indicator is shown. If the next call set the flag again,
    // the check after it would see that.
    gui->SetBlockUIInput(false);
    gui->SetActiveIndicator(true);
    EXPECT_FALSE(gui->IsBlockUIInput()) << "already shown: the flag is set once";
    gui->SetActiveIndicator(false);
    EXPECT_FALSE(indicator->activeSelf());
    // The same trick for hiding: the flag is set by hand, and a second hide must not clear it.
    gui->SetBlockUIInput(true);
    gui->SetActiveIndicator(false);
    EXPECT_TRUE(gui->IsBlockUIInput()) << "already hidden: the flag stays";
}

TEST_F(GuiTest, TheInputWindowHangsUnderTheRootBeneathEveryWindow) {
    gui->CreateInputWindow();
    engine::GameObject* joystick = gui->Joystick();
    ASSERT_NE(joystick, nullptr);
    EXPECT_EQ(joystick->transform().parent(), &gui->GuiRoot()->transform());
    ASSERT_NE(joystick->GetComponent<engine::ui::Panel>(), nullptr);
    // The negative depth puts the input panel below panels with depth 0 or more, so windows cover
    // it.
    EXPECT_EQ(joystick->GetComponent<engine::ui::Panel>()->depth, -5);
    EXPECT_TRUE(gui->PushWindows().empty());
    EXPECT_TRUE(gui->BaseWindows().empty());
    gui->DestroyInputWindow();
    Step();
    EXPECT_EQ(gui->Joystick(), nullptr);
}

// ---- back key -------------------------------------------------------------------------------------

class BackKeyTest : public GuiFixture {
protected:
    // The key is fed in before the frame, and the tick driver lets the window manager see it in
    // that frame. Exactly one frame runs, so a test can still read the back key mark that belongs
    // to this press.
    void PressBack() {
        Key(engine::KeyCode::Escape);
        Step();
    }
};

TEST_F(BackKeyTest, RunsDoCloseBeforeCloseOnTheTopWindow) {
    std::vector<std::string> calls;
    struct Tracked : CountingWindow {
        std::vector<std::string>* log = nullptr;
        void Close() override {
            log->push_back("Close");
            CountingWindow::Close();
        }
    };
    CountingWindow* below = Push("A");
    Tracked* top = Push<Tracked>("B");
    // Tracked::Close uses the log without a null check, so it must be set before anything can
    // close the window.
    top->log = &calls;
    top->DoClose = [&](engine::Ref<engine::GameObject> obj) {
        calls.push_back(obj ? "DoClose(object)" : "DoClose(none)");
    };
    // Only the top window may react; a call of this one would add "below" to the list and fail the
    // comparison.
    below->DoClose = [&](engine::Ref<engine::GameObject>) { calls.push_back("below"); };
    PressBack();
    EXPECT_THAT(calls, ElementsAre("DoClose(none)", "Close"));
    EXPECT_EQ(gui->GetCurrentWindow(), below);
    EXPECT_TRUE(gui->IsBackKeyUsed());
    Step();
    EXPECT_FALSE(gui->IsBackKeyUsed()) << "the mark is for the frame of the press only";
}

TEST_F(BackKeyTest, IsSuppressed) {
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas can capture nothing and get the fixture as an
        // argument. They may use only its public members, because protected ones cannot be reached
        // through a BackKeyTest reference from the test's derived class.
        void (*arrange)(BackKeyTest&);
    };
    const Case cases[] = {
        {"indicator shown", [](BackKeyTest& t) { t.gui->SetActiveIndicator(true); }},
        {"input blocked", [](BackKeyTest& t) { t.gui->SetBlockUIInput(true); }},
        {"focus effect shown",
         [](BackKeyTest& t) {
             CountingWindow* base = t.AddBase("M");
             t.gui->SetFocusUI(base, "M_part", true, true, "gui_focus", {});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a new engine, so a shown indicator or a blocked input does not leak into
        // the next case. The restart also leaves the old window manager pointer and tick driver
        // behind, so the steps of SetUp are repeated here in the same order.
        RestartEngine();
        AddTickDriver();
        gui = VxGui::Instance();
        ASSERT_TRUE(gui->Init());
        CountingWindow* a = Push("A");
        c.arrange(*this);
        PressBack();
        EXPECT_EQ(a->closes, 0);
        EXPECT_FALSE(a->IsPendingDestroy());
        // A suppressed press must not leave the mark either, as if it had closed something.
        EXPECT_FALSE(gui->IsBackKeyUsed());
    }
}

TEST_F(BackKeyTest, IsIgnoredDuringASceneChange) {
    UseNoNetworkLinks();
    VxSceneManager* scenes = VxSceneManager::Instance();
    ASSERT_NE(scenes, nullptr);
    scenes->Init();  // starts the change to the title scene
    ASSERT_TRUE(scenes->IsTransitionScene());
    CountingWindow* a = Push("A");
    PressBack();
    // Checked again after the press: if the change had ended during that frame, an open window
    // would no longer prove that the key is ignored during a change.
    ASSERT_TRUE(scenes->IsTransitionScene());
    EXPECT_EQ(a->closes, 0);
}

TEST_F(BackKeyTest, WithNothingPushedOutsideMasterDoesNothing) {
    PressBack();
    // An empty stack also shows that no quit box was opened, as that box is a pushed window.
    EXPECT_TRUE(gui->IsNothingPushWindow());
}

// In the MASTER scene with nothing pushed the back key first closes what the main window shows, and
// only then asks whether to quit.
class MasterBackKeyTest : public BackKeyTest {
public:
    // Brings the game to the MASTER scene with a real main window. The texts come first, then the
    // scene manager with its network calls replaced, and each scene change is waited for before
    // the next step, with a limit of 600 frames.
    void SetUp() override {
        BackKeyTest::SetUp();
        VxDataManager* data = VxDataManager::Instance();
        // Language 0, text 6 is the caption of the quit box and text 157 its message. Fixed texts
        // here keep the test independent of the content tables.
        data->m_langTable.GetOrAdd(0).GetOrAdd(6) = "Notice";
        data->m_langTable.GetOrAdd(0).GetOrAdd(157) = "Quit the game?";
        VxLangMgr::Instance()->SetLanguage(0);
        UseNoNetworkLinks();
        scenes = VxSceneManager::Instance();
        scenes->Init();
        ASSERT_GE(RunUntil([&] { return !scenes->IsTransitionScene(); }, 600), 0);
        scenes->ChangeScene(VxSceneType::MASTER);
        ASSERT_GE(RunUntil([&] { return !scenes->IsTransitionScene(); }, 600), 0);
        ASSERT_EQ(scenes->GetCurrentSceneType(), VxSceneType::MASTER);
        engine::GameObject* tree = VxResourceManager::Instance()->GetClone("gui/root_master_new");
        ASSERT_NE(tree, nullptr);
        VxUtil::AttachChild(gui->GuiRoot(), tree);
        // The tree must hang under the UI root before the window is added. Adding it makes it a
        // base window, so the push stack stays empty and the back key reaches the main window.
        master = gui->AddWindow<VxMasterWindow>(tree);
        gui->SetMasterWindow(master);
        // Two bare objects take the place of the main window's popups. The tests need only their
        // active state, which IsVisibleItemPopup and IsVisibleSkillPopup report.
        itemPopup = engine::GameObject::Create("item_popup").get();
        skillPopup = engine::GameObject::Create("skill_popup").get();
        VxUtil::AttachChild(&master->gameObject(), itemPopup);
        VxUtil::AttachChild(&master->gameObject(), skillPopup);
        master->m_itemPopup = itemPopup;
        master->m_skillPopup = skillPopup;
    }
    // The quit box is a plain VxWindow, and the search matches the exact class name, so pushed
    // windows of derived classes are not mistaken for it. Returns null when no box is open.
    VxWindow* QuitBox() { return gui->GetWindowByName("VxWindow"); }

    VxSceneManager* scenes = nullptr;
    VxMasterWindow* master = nullptr;
    engine::GameObject* itemPopup = nullptr;
    engine::GameObject* skillPopup = nullptr;
};

TEST_F(MasterBackKeyTest, TheMainWindowsTabsComeBeforeTheQuitBox) {
    using C = VxMenuCategory;
    struct Case {
        const char* name;
        C tab;
        bool itemPopup;
        bool skillPopup;
        C tabAfter;
        bool itemAfter;
        bool skillAfter;
        // True only in the rows where the press changes neither the tab nor a popup. With the
        // equipment tab and both popups shown, for example, only the item popup closes, the skill
        // popup stays, and no box opens.
        bool quitBox;
    };
    const Case cases[] = {
        {"costume tab goes to the character tab", C::MENU_COSTUME, true, true, C::MENU_CHARACTER, true, true,
         false},
        {"equipment tab closes its item popup", C::MENU_EQUIPMENT, true, true, C::MENU_EQUIPMENT, false, true,
         false},
        {"skill tab closes its skill popup", C::MENU_SKILL, true, true, C::MENU_SKILL, true, false, false},
        {"equipment tab without its popup", C::MENU_EQUIPMENT, false, true, C::MENU_EQUIPMENT, false, true,
         true},
        {"skill tab without its popup", C::MENU_SKILL, true, false, C::MENU_SKILL, true, false, true},
        {"character tab", C::MENU_CHARACTER, true, true, C::MENU_CHARACTER, true, true, true},
    };
    // All cases share one engine and one main window. That works because each case sets the tab
    // and both popups itself, so the result of the case before does not matter.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        master->SetMenuCategory(c.tab);
        itemPopup->SetActive(c.itemPopup);
        skillPopup->SetActive(c.skillPopup);
        PressBack();
        EXPECT_EQ(master->GetMenuCategory(), c.tabAfter);
        EXPECT_EQ(master->IsVisibleItemPopup(), c.itemAfter);
        EXPECT_EQ(master->IsVisibleSkillPopup(), c.skillAfter);
        EXPECT_EQ(QuitBox() != nullptr, c.quitBox);
        // A box left open would be the top window in the next case, and the back key would close
        // it instead of reaching the main window.
        if (VxWindow* box = QuitBox()) gui->PopWindow(box, false);
        Step();
    }
}

TEST_F(MasterBackKeyTest, TheQuitBoxClosesOnASecondPressAndQuitsOnOk) {
    PressBack();
    VxWindow* box = QuitBox();
    ASSERT_NE(box, nullptr);
    // The mark stands for a press that closed something; the press that closes the box below does
    // set it.
    EXPECT_FALSE(gui->IsBackKeyUsed()) << "opening the box closed nothing";
    engine::GameObject& obj = box->gameObject();
    EXPECT_EQ(obj.transform().Find("lab_caption")->gameObject().GetComponent<engine::ui::Label>()->text,
              "Notice");
    // The box puts a colour tag in front of the message, while the table holds only the bare text.
    EXPECT_EQ(obj.transform().Find("lab_msg")->gameObject().GetComponent<engine::ui::Label>()->text,
              "[88745F]Quit the game?");
    EXPECT_TRUE(obj.transform().Find("pos_ok_cancel")->gameObject().activeSelf());

    PressBack();
    EXPECT_TRUE(gui->IsNothingPushWindow()) << "the second press closes the box";
    EXPECT_TRUE(gui->IsBackKeyUsed());
    Step();

    engine::GameObject::Create("App")->AddComponent<VxApp>()->SetEnabled(false);
    PressBack();
    ASSERT_NE(QuitBox(), nullptr);
    EXPECT_TRUE(
        SendClick(&QuitBox()->gameObject().transform().Find("pos_ok_cancel/btn_ok")->gameObject()).ok());
    // Step returns false once the engine has been asked to quit, so the click is judged by the
    // frame that follows it.
    EXPECT_FALSE(Step()) << "OK quits";
}

TEST_F(MasterBackKeyTest, WithoutAMainWindowTheQuitBoxComesAtOnce) {
    // The scene is still MASTER, only its window is gone. The frame after this completes the
    // removal before the key is pressed.
    gui->RemoveWindow(master);
    Step();
    PressBack();
    EXPECT_NE(QuitBox(), nullptr);
}

}  // namespace
}  // namespace vx_test

namespace vx_test {
namespace {

// Without one of its templates the window manager does not start, says which, and can start later.
class InitWithoutATemplateTest : public PartialContentFixture {
public:
    // Set in the constructor because the fixture's SetUp reads it. Otherwise SetUp would call Init
    // itself and fail its own assertion before the test body starts.
    InitWithoutATemplateTest() { initGui = false; }

protected:
    // The path is compared as a whole with the path below content/, so it needs the folder and the
    // file ending, while the expected error names the template without the ending.
    std::set<std::string> Missing() const override { return {"camera/gui_camera.tmpl"}; }
};

TEST_F(InitWithoutATemplateTest, StopsWithAnErrorAndLeavesNoHalfBuiltRoot) {
    // The expected error is announced before the call that raises it.
    ExpectError("camera/gui_camera");
    EXPECT_FALSE(gui->Init());
    EXPECT_EQ(gui->GuiRoot(), nullptr);
    // Objects marked for destruction can exist until the frame ends, so the search for a leftover
    // root comes after a frame.
    Step();
    EXPECT_EQ(engine::GameObject::Find("ui_root"), nullptr);
    ExpectError("no UI root");
    // Opening a window without a UI root reports an error and gives back an empty Ref, so a caller
    // has to allow for that.
    EXPECT_EQ(gui->CreateShopWindow().get(), nullptr);
}

}  // namespace
}  // namespace vx_test
