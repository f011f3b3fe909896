// The client's buttons and toggles: one click per frame, the disabled path, press and hold, the
// two-object toggles, the season-pass slot and the input field.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/start/app.h"
#include "engine/input.h"
#include "engine/present/animation.h"
#include "engine/present/physics.h"
#include "engine/ui/event_system.h"
#include "engine/ui/sprite.h"
#include "gui_fixture.h"
#include "presentation/sound_manager.h"
#include "ui/framework/button.h"
#include "ui/framework/button_ex.h"
#include "ui/framework/input_field.h"
#include "ui/framework/pass_reward_button.h"
#include "ui/framework/toggle.h"

namespace vx_test {
namespace {

// Shared base of the button, hold and toggle tests. It builds widgets that can be touched in one
// window and, where a test wants it, an application whose tick drives the one-click-per-frame
// rule.
class ButtonTest : public GuiFixture {
public:
    // A touchable widget object named `name` in a base window.
    engine::GameObject* Widget(const std::string& name, engine::Vector3 position = {}) {
        // Made with the first widget, so further widgets of the same test share one window.
        if (!window) window = AddBase("W");
        engine::GameObject* obj = engine::GameObject::Create(name).get();
        VxUtil::AttachChild(&window->gameObject(), obj);
        obj->transform().SetLocalPosition(position);
        auto* sprite = obj->AddComponent<engine::ui::Sprite>();
        sprite->width = 200;
        sprite->height = 100;
        // The collider added below takes its size from the sprite, but only in a later frame.
        // Tests that send real touches have to step once first.
        sprite->autoResizeCollider = true;
        // Three different channel values, so the halved colour of a disabled button can be checked
        // channel by channel.
        sprite->color = engine::Color(0.8f, 0.6f, 0.4f, 1);
        obj->AddComponent<engine::BoxCollider>();
        obj->SetLayer(Layer("UI"));
        return obj;
    }
    // The application object, without its start-up; its tick is advanced by hand.
    VxApp* App() {
        VxApp* app = engine::GameObject::Create("App")->AddComponent<VxApp>();
        // While the component is disabled, stepping the engine doesn't move its tick. A test calls
        // Update to begin the next application frame.
        app->SetEnabled(false);
        return app;
    }

    // Null until the first call of Widget.
    CountingWindow* window = nullptr;
};

TEST_F(ButtonTest, WakeSetsTheColoursAndStopsTheAnimation) {
    engine::GameObject* obj = Widget("btn");
    engine::GameObject* child = engine::GameObject::Create("spr_icon").get();
    VxUtil::AttachChild(obj, child);
    // Placed on a child, so the button has to look below its own object for animations to stop.
    auto* animation = child->AddComponent<engine::Animation>();
    ASSERT_TRUE(animation->playAutomatically);
    // The checks follow without a frame in between: the colours and the animation are set while
    // the component is being added.
    VxButton* button = obj->AddComponent<VxButton>();
    EXPECT_FALSE(animation->playAutomatically);
    EXPECT_EQ(button->hover, button->defaultColor());
    EXPECT_EQ(button->pressed, button->defaultColor());
    EXPECT_EQ(button->disabledColor, engine::Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_FLOAT_EQ(button->duration, 0.0f);
    // A hover colour set from outside lasts only until RefreshButtonColor puts the default colour
    // back.
    button->hover = engine::Color::red;
    button->RefreshButtonColor();
    EXPECT_EQ(button->hover, button->defaultColor());
}

TEST_F(ButtonTest, OneClickPerFrameOfTheApplication) {
    VxApp* app = App();
    engine::GameObject* obj = Widget("btn");
    VxButton* button = obj->AddComponent<VxButton>();
    int clicks = 0, toolkit = 0;
    button->DoClick = [&] { ++clicks; };
    button->onClick.Add([&] { ++toolkit; });
    // Tick 0 equals the start value of the last click frame. The rule must still let this first
    // click through, or a button would be dead in frame 0.
    ASSERT_EQ(app->Tick(), 0u) << "the first click comes at frame 0, which the last click frame starts at";
    EXPECT_TRUE(SendClick(obj).ok());
    // Both the button's own action and the toolkit callbacks are held back for the repeated click.
    EXPECT_TRUE(SendClick(obj).ok());
    EXPECT_EQ(clicks, 1) << "the second click of the frame is ignored";
    EXPECT_EQ(toolkit, 1);
    app->Update();  // the next frame of the application
    EXPECT_TRUE(SendClick(obj).ok());
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(toolkit, 2);
}

TEST_F(ButtonTest, WithoutAnApplicationEveryClickCounts) {
    engine::GameObject* obj = Widget("btn");
    VxButton* button = obj->AddComponent<VxButton>();
    int clicks = 0;
    button->DoClick = [&] { ++clicks; };
    // No application means no tick to compare with, so two clicks in a row both run the action.
    SendClick(obj);
    SendClick(obj);
    EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonTest, EveryClickPlaysTheClickSoundUnlessEffectsAreMuted) {
    engine::GameObject* obj = Widget("btn");
    obj->AddComponent<VxButton>();
    VxSoundManager& sound = *VxSoundManager::Instance();
    SendClick(obj);
    EXPECT_EQ(sound.PoolSize(VxButton::CLICK_SOUND), 1u);
    EXPECT_EQ(sound.PlayingCount(), 1u);
    // Clears the first click's sound. Otherwise it could still count as playing, and the zero
    // below would say nothing about muting.
    sound.StopAllSound();
    sound.Tick();
    sound.Tick();
    sound.SetMuteFx(true);
    SendClick(obj);
    EXPECT_EQ(sound.PlayingCount(), 0u);
}

TEST_F(ButtonTest, ADisabledButtonRunsDoClickButNotTheToolkitCallbacks) {
    App();
    engine::GameObject* obj = Widget("btn");
    engine::GameObject* label = engine::GameObject::Create("lab").get();
    VxUtil::AttachChild(obj, label);
    auto* labelWidget = label->AddComponent<engine::ui::Widget>();
    // Half transparent, to show that disabling halves red, green and blue but leaves alpha alone.
    labelWidget->color = engine::Color(1, 1, 1, 0.5f);
    VxButton* button = obj->AddComponent<VxButton>();
    int clicks = 0, toolkit = 0;
    button->DoClick = [&] { ++clicks; };
    button->onClick.Add([&] { ++toolkit; });

    button->SetEnableButton(false);
    EXPECT_FALSE(button->isEnabled());
    // The sprite goes from (0.8, 0.6, 0.4) to (0.4, 0.3, 0.2). The label on the child is dimmed
    // the same way.
    EXPECT_EQ(obj->GetComponent<engine::ui::Sprite>()->color, engine::Color(0.4f, 0.3f, 0.2f, 1));
    EXPECT_EQ(labelWidget->color, engine::Color(0.5f, 0.5f, 0.5f, 0.5f));
    // Called directly, so the outcome depends on the button's own handling and not on whether a
    // disabled widget receives clicks.
    button->OnClick();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(toolkit, 0);

    button->SetEnableButton(true);
    // Enabling has to bring back the exact colours from before, the label's alpha included.
    EXPECT_EQ(obj->GetComponent<engine::ui::Sprite>()->color, engine::Color(0.8f, 0.6f, 0.4f, 1));
    EXPECT_EQ(labelWidget->color, engine::Color(1, 1, 1, 0.5f));
}

TEST_F(ButtonTest, RightAndMiddleClicksAndNestedDispatchSkipTheToolkitCallbacks) {
    struct Case {
        const char* name;
        int touch;
        bool nested;
        int toolkit;
    };
    // The touch ids are -1 for the left, -2 for the right and -3 for the middle mouse button, and
    // fingers count from 0. Only the left button and fingers reach the toolkit callbacks, while
    // DoClick runs in all five cases.
    for (const Case& c :
         {Case{"left", -1, false, 1}, Case{"finger", 0, false, 1}, Case{"right", -2, false, 0},
          Case{"middle", -3, false, 0}, Case{"inside another button", -1, true, 0}}) {
        SCOPED_TRACE(c.name);
        engine::GameObject* obj = Widget(std::string("btn_") + c.name);
        VxButton* button = obj->AddComponent<VxButton>();
        int clicks = 0, toolkit = 0;
        button->DoClick = [&] { ++clicks; };
        button->onClick.Add([&] { ++toolkit; });
        // The current touch is shared state of the event system, so each case sets it again before
        // clicking.
        engine::ui::EventSystem::SetCurrentTouch(c.touch, {});
        if (c.nested) {
            VxButton* outer = Widget("btn_outer")->AddComponent<VxButton>();
            // The inner button is clicked while the outer one is still running its callbacks. It
            // then skips its own, but DoClick goes ahead. With no application in this test, the
            // one-click rule can't be what holds them back.
            outer->onClick.Add([&] { button->OnClick(); });
            outer->OnClick();
        } else {
            button->OnClick();
        }
        EXPECT_EQ(clicks, 1);
        EXPECT_EQ(toolkit, c.toolkit);
        // The current button is cleared after each dispatch, nested or not. A leftover would make
        // the next case look nested.
        EXPECT_EQ(engine::ui::Button::current, nullptr);
    }
}

TEST_F(ButtonTest, IndexIsKeptForTheWindow) {
    VxButton* button = Widget("btn")->AddComponent<VxButton>();
    button->SetIndex(42);
    EXPECT_EQ(button->Index(), 42);
}

// ---- press and hold -----------------------------------------------------------------------------

class HoldTest : public ButtonTest {
public:
    void SetUp() override {
        ButtonTest::SetUp();
        obj = Widget("btn_hold");
        button = obj->AddComponent<VxButtonEx>();
        Step();  // colliders take their size
    }
    // The given function receives the number of the step, counted from 1, and its result says
    // whether to go on. A plain function pointer is enough because the tests' lambdas capture
    // nothing.
    void Bind(bool (*result)(int step)) {
        button->SetPressedAction(
            [this, result] {
                ++steps;
                return result(steps);
            },
            [this] { ++releases; });
    }

    engine::GameObject* obj = nullptr;
    VxButtonEx* button = nullptr;
    int steps = 0;
    int releases = 0;
};

TEST_F(HoldTest, HoldingOneSecondStepsOnceAtThePressAndAboutFifteenTimesMore) {
    Bind([](int) { return true; });
    ASSERT_TRUE(Hold("btn_hold", 60).ok());
    // The first 1 is the step made at the press itself. The range around fifteen allows for a
    // frame more or less at the start and end of the hold.
    EXPECT_GE(steps, 1 + 14);
    EXPECT_LE(steps, 1 + 16);
    EXPECT_EQ(releases, 1);
    EXPECT_FALSE(button->IsPressing());
}

TEST_F(HoldTest, AShortTapStepsOnce) {
    Bind([](int) { return true; });
    ASSERT_TRUE(Click("btn_hold").ok());
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(releases, 1);
}

TEST_F(HoldTest, AFirstStepThatReturnsFalseReleasesAtThePressAndAgainAtTheRelease) {
    Bind([](int) { return false; });
    ASSERT_TRUE(Press("btn_hold", true).ok());
    EXPECT_EQ(steps, 1);
    // A refused first step runs the release action while the finger is still down. Lifting it runs
    // the action a second time, so a release action must bear being called twice for one press.
    EXPECT_EQ(releases, 1);
    Step(60);
    EXPECT_EQ(steps, 1);
    ASSERT_TRUE(Press("btn_hold", false).ok());
    EXPECT_EQ(releases, 2);
}

TEST_F(HoldTest, AStepThatReturnsFalseEndsTheRepetition) {
    // Steps 1 and 2 return true and step 3 returns false, so the count stays at 3 for the rest of
    // the 90 frames with the finger still down.
    Bind([](int step) { return step < 3; });
    ASSERT_TRUE(Press("btn_hold", true).ok());
    Step(90);
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(releases, 1);
    EXPECT_FALSE(button->IsPressing());
}

TEST_F(HoldTest, LeavingTheButtonStopsWithoutTheReleaseAction) {
    Bind([](int) { return true; });
    engine::Vector2 point;
    ASSERT_TRUE(engine::ui::CheckTouchable("btn_hold", &point).ok());
    Touch(3, engine::TouchPhase::Began, point);
    Step(40);
    const int held = steps;
    EXPECT_GT(held, 1);
    // 700 units up is far outside a widget 100 high, so the touch leaves the button without
    // ending.
    Touch(3, engine::TouchPhase::Moved, point + engine::Vector2(0, 700));
    Step(30);
    // One more step is allowed for the frame in which the move is noticed.
    EXPECT_LE(steps, held + 1);
    EXPECT_FALSE(button->IsPressing());
    EXPECT_EQ(releases, 0) << "leaving is not a release";
    // The finger lifts outside the button, yet the touch began on it, so the release action still
    // runs.
    Touch(3, engine::TouchPhase::Ended, point + engine::Vector2(0, 700));
    Step();
    EXPECT_EQ(releases, 1) << "the release itself still runs it";
}

TEST_F(HoldTest, WithoutFirstWaitRepetitionStartsAtOnce) {
    button->m_isUseFirstWaiting = false;
    Bind([](int) { return true; });
    ASSERT_TRUE(Hold("btn_hold", 10).ok());
    // Ten frames are enough for the press and at least three repeats once the first wait is
    // switched off.
    EXPECT_GE(steps, 4);
}

TEST_F(HoldTest, ATimeScaleOfZeroHoldsTheRepetition) {
    Bind([](int) { return true; });
    engine::Time::SetTimeScale(0.0f);
    // The step at the press needs no time to pass. The repeats wait on scaled time, which stands
    // still here even over 120 frames.
    ASSERT_TRUE(Hold("btn_hold", 120).ok());
    EXPECT_EQ(steps, 1);
}

// ---- toggles and the rest -----------------------------------------------------------------------

TEST_F(ButtonTest, ToggleShowsOneOfTwoObjectsAndRunsDoClick) {
    engine::GameObject* obj = Widget("tgl_a");
    engine::GameObject* on = engine::GameObject::Create("on").get();
    engine::GameObject* off = engine::GameObject::Create("off").get();
    VxToggle* toggle = obj->AddComponent<VxToggle>();
    toggle->m_on = on;
    toggle->m_off = off;
    int clicks = 0;
    toggle->DoClick = [&] { ++clicks; };
    Step();  // Start applies the start value and notifies once
    EXPECT_FALSE(on->activeSelf());
    EXPECT_TRUE(off->activeSelf());
    EXPECT_EQ(clicks, 1);
    // Setting the value from code runs DoClick just as a click does, so code that calls SetValue
    // in DoClick has to mind the recursion.
    toggle->SetValue(true);
    EXPECT_TRUE(on->activeSelf());
    EXPECT_FALSE(off->activeSelf());
    EXPECT_EQ(clicks, 2);

    // With the off object gone the toggle still switches the other one and notifies.
    toggle->m_off = engine::Ref<engine::GameObject>();
    toggle->SetValue(false);
    EXPECT_FALSE(on->activeSelf());
    EXPECT_EQ(clicks, 3);
}

TEST_F(ButtonTest, ToggleNotifyNeedsAToggleAndBothObjects) {
    struct Case {
        const char* name;
        bool withToggle;
        bool withOff;
        bool follows;
    };
    for (const Case& c : {Case{"toggle and both objects", true, true, true},
                          Case{"no toggle", false, true, false}, Case{"no off object", true, false, false}}) {
        SCOPED_TRACE(c.name);
        engine::GameObject* obj = Widget(std::string("tgl_") + c.name);
        engine::ui::Toggle* toggle = c.withToggle ? obj->AddComponent<engine::ui::Toggle>() : nullptr;
        engine::GameObject* on = engine::GameObject::Create("on").get();
        engine::GameObject* off = engine::GameObject::Create("off").get();
        auto* notify = obj->AddComponent<VxToggleNotify>();
        notify->m_on = on;
        if (c.withOff) notify->m_off = off;
        Step();
        if (toggle) toggle->SetValue(true);
        notify->OnChange();
        // A new object starts active, so an off object that is still active means the component
        // did nothing. In the last case it isn't even assigned and has to stay as it was.
        EXPECT_EQ(!off->activeSelf(), c.follows);
        EXPECT_TRUE(on->activeSelf());
        if (toggle) {
            // OnChange isn't called by hand this time: the component has to hear of the change
            // from the toggle itself.
            toggle->SetValue(false);
            EXPECT_EQ(!on->activeSelf(), c.follows);
        }
    }
}

TEST_F(ButtonTest, PassRewardButtonShowsLockAndReceivedMark) {
    auto* slot = Widget("slot")->AddComponent<VxPassRewardButton>();
    engine::GameObject* lock = engine::GameObject::Create("lock").get();
    engine::GameObject* received = engine::GameObject::Create("received").get();
    slot->m_goLock = lock;
    slot->m_goRecievedReward = received;
    slot->SetLock(true);
    EXPECT_TRUE(lock->activeSelf());
    EXPECT_FALSE(received->activeSelf());
    // Unlocking does more than hide the lock, it also shows the received mark. A slot that is open
    // but not yet received needs SetRecieved(false) afterwards.
    slot->SetLock(false);
    EXPECT_FALSE(lock->activeSelf());
    EXPECT_TRUE(received->activeSelf());
    slot->SetRecieved(false);
    EXPECT_FALSE(received->activeSelf());
    slot->SetLock(true);
    // Hides both marks, whatever state the slot was in. Here it starts from a locked one.
    slot->ActiveRequired();
    EXPECT_FALSE(lock->activeSelf());
    EXPECT_FALSE(received->activeSelf());
}

TEST_F(ButtonTest, InputFieldTellsItsOwnerAboutTheFocusAfterTheToolkit) {
    engine::GameObject* obj = Widget("input");
    obj->AddComponent<engine::ui::Label>();
    auto* field = obj->AddComponent<VxInputField>();
    std::vector<std::string> seen;
    // Records the field's own state at the moment of the call. "on selected" and "off free" can
    // only appear if the toolkit has changed the focus before the owner is told.
    field->DoSelect = [&](bool selected) {
        seen.push_back(std::string(selected ? "on" : "off") + (field->isSelected() ? " selected" : " free"));
    };
    Step();
    ASSERT_TRUE(Click("input").ok());
    field->RemoveFocus();
    EXPECT_THAT(seen, ::testing::ElementsAre("on selected", "off free"));
}

}  // namespace
}  // namespace vx_test
