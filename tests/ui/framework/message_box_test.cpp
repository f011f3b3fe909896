// Message boxes: the template's children, the button callbacks and their order, the sorting orders,
// the back key, the cost form and the UI tree of a box over a window.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/start/app.h"
#include "data/kinds/message_box_type.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/ui/event_system.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/widget.h"
#include "gui_fixture.h"

namespace vx_test {
namespace {

using ::testing::ElementsAre;

// Adds lookups inside an opened box and the two ways a player answers it, a tap and the back key.
// The window stack, the layers and the frame stepping come from GuiFixture.
class MessageBoxTest : public GuiFixture {
protected:
    // The path is relative to the box, such as pos_ok/btn_ok, and a missing child gives null. The
    // lookup has to reach inactive children too: several tests fetch the layout that is hidden and
    // check its activeSelf.
    engine::GameObject* Find(engine::GameObject* box, const char* path) {
        engine::Transform* t = box->transform().Find(path);
        return t ? &t->gameObject() : nullptr;
    }
    // Gives null both when the path is missing and when the object there carries no Label.
    engine::ui::Label* LabelAt(engine::GameObject* box, const char* path) {
        engine::GameObject* obj = Find(box, path);
        return obj ? obj->GetComponent<engine::ui::Label>() : nullptr;
    }
    // Checks the flag along with the number, so a test that reads an order also proves that the
    // panel was told to use it.
    int SortingOrder(engine::GameObject* box) {
        auto* panel = box->GetComponent<engine::ui::Panel>();
        EXPECT_TRUE(panel->useSortingOrder);
        return panel->sortingOrder;
    }
    VxWindow* BoxWindow(const engine::Ref<engine::GameObject>& box) { return box->GetComponent<VxWindow>(); }
    // The key takes effect in the frame that Step runs. A test that needs Step's result sends the
    // key and steps by itself, as the session-ending test does.
    void PressBack() {
        Key(engine::KeyCode::Escape);
        Step();
    }
    // Clicks a button of the box through the event system: a touch at its centre, which reaches it only
    // when nothing covers it.
    void ClickIn(const engine::Ref<engine::GameObject>& box, const char* path) {
        engine::GameObject* button = Find(box.get(), path);
        // A failed ASSERT leaves this helper but not the calling test, so callers still check what
        // the click did.
        ASSERT_NE(button, nullptr) << path;
        Step();  // colliders take their size
        engine::Vector2 point;
        ASSERT_TRUE(engine::ui::EventSystem::ScreenPointOf(*button, point)) << path;
        // Compared before tapping, so a covered button fails here with its path instead of showing
        // up later as a callback that never ran.
        ASSERT_EQ(engine::ui::EventSystem::Raycast(point), button) << path << " is not the object hit";
        Tap(point);
        Step(2);
    }
};

// The console shows each box's text as it opens, on one line.
TEST_F(MessageBoxTest, EveryBoxLogsItsTextWhenItOpens) {
    std::vector<std::string> info;
    // The sink holds a reference to info, so it has to be removed before this test returns.
    const int sink = engine::Log::AddSink([&](engine::LogLevel level, std::string_view text) {
        // rfind with position 0 is a prefix test: other lines logged while the boxes open are
        // ignored.
        if (level == engine::LogLevel::Info && text.rfind("message box: ", 0) == 0) info.emplace_back(text);
    });
    gui->ShowMessageBox(VxMessageBoxType::OK, "Notice", "Your sign-in has expired.\nPlease start again.");
    // The cost form logs the same caption and text as the plain form; the preface, the icon and
    // the amount of 30 stay out of the line.
    gui->ShowMessageBox(VxMessageBoxType::OK_CANCEL, "Shop", "Buy?", "Cost", "icon_gem", 30, {}, {}, false);
    engine::Log::RemoveSink(sink);
    // The line break in the first message comes out as a space, which keeps each box on one log
    // line.
    EXPECT_THAT(info, ElementsAre("message box: Notice: Your sign-in has expired. Please start again.",
                                  "message box: Shop: Buy?"));
}

TEST_F(MessageBoxTest, FillsTheTemplateAndPushesABox) {
    engine::Ref<engine::GameObject> box =
        gui->ShowMessageBox(VxMessageBoxType::OK_CANCEL, "Notice", "abc", {}, {}, false);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->name(), "MSG");
    EXPECT_EQ(box->transform().parent(), &gui->GuiRoot()->transform());
    EXPECT_EQ(TreeLayer(*box), Layer("UI"));
    EXPECT_EQ(LabelAt(box.get(), "lab_caption")->text, "Notice");
    // With the last argument false the text is given a colour code in front: abc becomes
    // [88745F]abc. With true, the next test expects a white label.
    EXPECT_EQ(LabelAt(box.get(), "lab_msg")->text, "[88745F]abc");
    EXPECT_FALSE(Find(box.get(), "pos_ok")->activeSelf());
    EXPECT_TRUE(Find(box.get(), "pos_ok_cancel")->activeSelf());
    EXPECT_FALSE(Find(box.get(), "pos_ok_cancel/btn_expansion_cost")->activeSelf());
    EXPECT_EQ(gui->GetCurrentWindow(), BoxWindow(box));
    EXPECT_EQ(BoxWindow(box)->TypeName(), "VxWindow") << "a box is a plain window";
    // DoClose carries the cancel callback for closes that press no button, so it must stay empty
    // when none was given.
    EXPECT_FALSE(BoxWindow(box)->DoClose) << "no cancel callback, no close callback";
}

TEST_F(MessageBoxTest, LayoutsAndWhiteText) {
    struct Case {
        VxMessageBoxType type;
        bool okShown;
        bool okCancelShown;
    };
    // OK alone selects the single-button layout. A value cast from 7 takes the two-button one,
    // just as OK_CANCEL does.
    for (const Case& c :
         {Case{VxMessageBoxType::OK, true, false}, Case{VxMessageBoxType::OK_CANCEL, false, true},
          Case{static_cast<VxMessageBoxType>(7), false, true}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        engine::Ref<engine::GameObject> box = gui->ShowMessageBox(c.type, "t", "m", {}, {}, true);
        EXPECT_EQ(Find(box.get(), "pos_ok")->activeSelf(), c.okShown);
        EXPECT_EQ(Find(box.get(), "pos_ok_cancel")->activeSelf(), c.okCancelShown);
        EXPECT_EQ(LabelAt(box.get(), "lab_msg")->color, engine::Color(1, 1, 1, 1));
        // Closed before the next case, so each layout is checked without a box left over from the
        // previous one.
        gui->PopWindow(BoxWindow(box), false);
    }
}

TEST_F(MessageBoxTest, SortingOrdersKeepRisingAcrossACloseAndStayAboveEarlierBoxes) {
    engine::Ref<engine::GameObject> first = gui->ShowMessageBox(VxMessageBoxType::OK, "a", "a");
    EXPECT_EQ(SortingOrder(first.get()), 1000);
    // Closing the first box does not give its number back: 1000 is used up, and the next two boxes
    // get 1001 and 1002. Reusing a number could put a new box level with one still open.
    gui->PopWindow(BoxWindow(first), false);
    Step();
    engine::Ref<engine::GameObject> second = gui->ShowMessageBox(VxMessageBoxType::OK, "b", "b");
    engine::Ref<engine::GameObject> third = gui->ShowMessageBox(VxMessageBoxType::OK, "c", "c");
    EXPECT_EQ(SortingOrder(second.get()), 1001);
    EXPECT_EQ(SortingOrder(third.get()), 1002);
    // Three boxes were opened and two are still open, so this counts openings. It also fits the
    // orders above: 1000 plus the number of boxes opened before, 0, 1 and 2.
    EXPECT_EQ(gui->MsgBoxCount(), 3);
}

TEST_F(MessageBoxTest, AClickRunsTheCallbackFirstAndThenClosesTheBox) {
    std::vector<std::string> log;
    // Declared ahead of the box because the callback captures it by reference, while its value is
    // known only after ShowMessageBox returns. The callback first runs at the click, when it is
    // set.
    VxWindow* boxWindow = nullptr;
    engine::Ref<engine::GameObject> box = gui->ShowMessageBox(
        VxMessageBoxType::OK_CANCEL, "t", "m",
        [&](engine::Ref<engine::GameObject> clicked) {
            // The callback receives the button that was clicked, not the box, hence the name
            // btn_ok in the expected log.
            log.push_back("ok on " + clicked->name());
            log.push_back(gui->GetCurrentWindow() == boxWindow ? "box still open" : "box already closed");
        },
        [&](engine::Ref<engine::GameObject>) { log.push_back("cancel"); });
    boxWindow = BoxWindow(box);
    ClickIn(box, "pos_ok_cancel/btn_ok");
    // An exact match, so it also shows that the cancel callback did not run when the box closed
    // after OK.
    EXPECT_THAT(log, ElementsAre("ok on btn_ok", "box still open"));
    EXPECT_TRUE(gui->IsNothingPushWindow());
}

TEST_F(MessageBoxTest, AWindowOpenedByTheCallbackStaysOnTop) {
    CountingWindow* opened = nullptr;
    // The callback pushes a window while the box is still on the stack, so the box is then beneath
    // the new window. Closing must take out that box and not whatever is on top.
    engine::Ref<engine::GameObject> box = gui->ShowMessageBox(
        VxMessageBoxType::OK, "t", "m", [&](engine::Ref<engine::GameObject>) { opened = Push("Next"); });
    ClickIn(box, "pos_ok/btn_ok");
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(gui->PushWindows(), std::vector<VxWindow*>{opened});
    EXPECT_EQ(TreeLayer(opened), Layer("UI"));
    // The first update belongs to the window's own push, the second to the removal of the box.
    EXPECT_EQ(opened->updates, 2) << "refreshed again when the box beneath it was popped";
}

TEST_F(MessageBoxTest, CancelRunsOnceByButtonOrByBackKey) {
    // The counters and the box are made anew for each way, so one run cannot hide a missing or
    // doubled call in the other.
    for (const bool byBackKey : {false, true}) {
        SCOPED_TRACE(byBackKey ? "back key" : "cancel button");
        int cancels = 0, oks = 0;
        engine::Ref<engine::GameObject> box = gui->ShowMessageBox(
            VxMessageBoxType::OK_CANCEL, "t", "m", [&](engine::Ref<engine::GameObject>) { ++oks; },
            [&](engine::Ref<engine::GameObject>) { ++cancels; });
        if (byBackKey)
            PressBack();
        else
            ClickIn(box, "pos_ok_cancel/btn_cancel");
        // Exactly one: the button and the closing of the box both lead to the cancel callback, and
        // it must not run for each of them.
        EXPECT_EQ(cancels, 1);
        EXPECT_EQ(oks, 0);
        EXPECT_TRUE(gui->IsNothingPushWindow());
        Step();
    }
}

TEST_F(MessageBoxTest, WithoutCallbacksEveryWayOnlyClosesTheBox) {
    // The first two are paths below the box; "back" is a marker that the loop turns into the back
    // key.
    const char* ways[] = {"pos_ok_cancel/btn_ok", "pos_ok_cancel/btn_cancel", "back"};
    for (const char* way : ways) {
        SCOPED_TRACE(way);
        engine::Ref<engine::GameObject> box = gui->ShowMessageBox(VxMessageBoxType::OK_CANCEL, "t", "m");
        // Wrapped in a std::string because comparing two char pointers would compare addresses,
        // not text.
        if (std::string(way) == "back")
            PressBack();
        else
            ClickIn(box, way);
        EXPECT_TRUE(gui->IsNothingPushWindow());
        Step();
    }
}

TEST_F(MessageBoxTest, BackKeyClosesAnOkBoxWithoutRunningOk) {
    int oks = 0;
    // No cancel callback is given, so the back key has nothing to run and just closes the box. It
    // must not count as a confirmation.
    gui->ShowMessageBox(VxMessageBoxType::OK, "t", "m", [&](engine::Ref<engine::GameObject>) { ++oks; });
    PressBack();
    EXPECT_EQ(oks, 0);
    EXPECT_TRUE(gui->IsNothingPushWindow());
}

// A box that ends the session is given its OK action as the cancel callback too, so the back key
// cannot dismiss it into a client that can do nothing more.
TEST_F(MessageBoxTest, ASessionEndingBoxRunsItsActionOnTheBackKey) {
    engine::GameObject* appObject = engine::GameObject::Create("App").get();
    VxApp* app = appObject->AddComponent<VxApp>();
    app->SetEnabled(false);  // found by the box's action, without running the start-up
    // Captures nothing and looks the app up when it runs, so the action does nothing if no app
    // exists by then.
    auto quit = [](engine::Ref<engine::GameObject>) {
        if (VxApp* a = VxApp::Instance()) a->Quit();
    };
    gui->ShowMessageBox(VxMessageBoxType::OK, "t", "the connection was closed", quit, quit);
    // Key and Step are called apart here because Step's return value is the result under test: it
    // turns false once the app has quit.
    Key(engine::KeyCode::Escape);
    EXPECT_FALSE(Step()) << "the client quits instead of staying up without a connection";
}

TEST_F(MessageBoxTest, ABoxOverABoxBlocksItUntilItCloses) {
    engine::Ref<engine::GameObject> first = gui->ShowMessageBox(VxMessageBoxType::OK, "1", "1");
    engine::Ref<engine::GameObject> second = gui->ShowMessageBox(VxMessageBoxType::OK, "2", "2");
    // The covered box stays on the stack but moves to the hidden layer, and popping the one above
    // brings it back to the UI layer as the current window.
    EXPECT_EQ(TreeLayer(*first), Layer("HIDDEN_UI"));
    EXPECT_EQ(TreeLayer(*second), Layer("UI"));
    gui->PopWindow(BoxWindow(second), false);
    EXPECT_EQ(TreeLayer(*first), Layer("UI"));
    EXPECT_EQ(gui->GetCurrentWindow(), BoxWindow(first));
}

TEST_F(MessageBoxTest, CostFormShowsTheCostOnTheConfirmButton) {
    struct Case {
        std::int32_t cost;
        const char* shown;
    };
    // Amounts are grouped in thousands: 1500 reads 1,500 and 1234567 reads 1,234,567. Zero is
    // still shown as 0, and -20 keeps its sign without gaining a separator.
    for (const Case& c : {Case{1500, "1,500"}, Case{0, "0"}, Case{1234567, "1,234,567"}, Case{-20, "-20"}}) {
        SCOPED_TRACE(c.shown);
        int oks = 0;
        engine::Ref<engine::GameObject> box = gui->ShowMessageBox(
            VxMessageBoxType::OK_CANCEL, "Buy", "Expand the slots?", "Cost", "icon_diamond", c.cost,
            [&](engine::Ref<engine::GameObject>) { ++oks; }, {}, true);
        // The last argument is true here, yet the message keeps its colour code.
        EXPECT_EQ(LabelAt(box.get(), "lab_msg")->text, "[88745F]Expand the slots?");
        engine::GameObject* cost = Find(box.get(), "pos_ok_cancel/btn_expansion_cost");
        EXPECT_TRUE(cost->activeSelf());
        // The cost button stands in for btn_ok, so exactly one of the two may show. The OK
        // callback is reached through it, as the click below proves.
        EXPECT_FALSE(Find(box.get(), "pos_ok_cancel/btn_ok")->activeSelf());
        EXPECT_EQ(LabelAt(box.get(), "pos_ok_cancel/btn_expansion_cost/lab_preface")->text, "Cost");
        EXPECT_EQ(LabelAt(box.get(), "pos_ok_cancel/btn_expansion_cost/lab_cost_count")->text, c.shown);
        EXPECT_EQ(Find(box.get(), "pos_ok_cancel/btn_expansion_cost/tex_cost_icon")
                      ->GetComponent<engine::ui::Sprite>()
                      ->spriteName,
                  "icon_diamond");
        ClickIn(box, "pos_ok_cancel/btn_expansion_cost");
        EXPECT_EQ(oks, 1);
        EXPECT_TRUE(gui->IsNothingPushWindow());
        Step();
    }
}

TEST_F(MessageBoxTest, CostFormWithOneButtonKeepsTheCostHidden) {
    engine::Ref<engine::GameObject> box =
        gui->ShowMessageBox(VxMessageBoxType::OK, "t", "m", "Cost", "icon_gold", 10, {}, {}, false);
    EXPECT_TRUE(Find(box.get(), "pos_ok")->activeSelf());
    EXPECT_FALSE(Find(box.get(), "pos_ok_cancel")->activeSelf());
    // The cost is filled in even though this layout hides it. The button stays out of sight
    // because its parent, pos_ok_cancel, is inactive.
    EXPECT_EQ(LabelAt(box.get(), "pos_ok_cancel/btn_expansion_cost/lab_cost_count")->text, "10");
}

TEST_F(MessageBoxTest, CloseMessageBoxFromAnyObjectOfTheBox) {
    engine::Ref<engine::GameObject> box = gui->ShowMessageBox(VxMessageBoxType::OK, "t", "m");
    // Starts from a label inside the button, two levels below pos_ok, to show that the box is
    // found from deep within it.
    gui->CloseMessageBox(engine::Ref<engine::GameObject>(Find(box.get(), "pos_ok/btn_ok/lab_ok")));
    EXPECT_TRUE(gui->IsNothingPushWindow());
    gui->CloseMessageBox({});                                               // none: nothing
    gui->CloseMessageBox(engine::Ref<engine::GameObject>(gui->GuiRoot()));  // not in a box: nothing
}

// A file that cannot be opened gives an empty string, so a missing golden file shows up as a
// difference from the dump.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST_F(MessageBoxTest, UiDumpOfABoxOverAWindow) {
    gui->CreateShopWindow();
    gui->ShowMessageBox(VxMessageBoxType::OK_CANCEL, "Notice", "Leave the shop?", {}, {}, false);
    Step();
    // Built from the source directory set at compile time, so the test does not depend on the
    // directory it is run from.
    const std::string golden =
        std::string(VX_SOURCE_DIR) + "/tests/ui/framework/data/message_box_over_window.txt";
    const std::string dump = UiDump();
    // The whole text must match, and a failure prints the full dump, ready to be compared with the
    // golden file.
    EXPECT_EQ(dump, ReadFile(golden)) << "dump:\n" << dump;
}

}  // namespace
}  // namespace vx_test
