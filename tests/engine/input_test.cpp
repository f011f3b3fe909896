// Input: keys, mouse, touches, virtual buttons and the injection queue.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/input.h"
#include "engine/test/fixture.h"

using namespace engine;

namespace {

class InputTest : public test::EngineFixture {
protected:
    InputSystem& in() { return engine().input(); }
};

TEST_F(InputTest, KeysReadDownHeldAndUpPerFrame) {
    in().InjectKey(KeyCode::A, true);
    EXPECT_FALSE(Input::GetKey(KeyCode::A));  // injected events wait for the next phase 1
    Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::A));
    EXPECT_TRUE(Input::GetKey(KeyCode::A));
    EXPECT_TRUE(Input::anyKeyDown());
    Step();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::A));
    EXPECT_TRUE(Input::GetKey(KeyCode::A));
    EXPECT_TRUE(Input::anyKey());
    EXPECT_FALSE(Input::anyKeyDown());
    in().InjectKey(KeyCode::A, false);
    Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::A));
    EXPECT_FALSE(Input::GetKey(KeyCode::A));
    Step();
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::A));
}

TEST_F(InputTest, APressAndReleaseInOneFrameReadsBoth) {
    in().InjectKey(KeyCode::Escape, true);
    in().InjectKey(KeyCode::Escape, false);
    in().InjectKey(KeyCode::F12, false);  // not held: no up
    Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    EXPECT_TRUE(Input::GetButtonDown("Cancel"));
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::F12));
    Step();
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
}

TEST_F(InputTest, KeyNamesCoverTheListedKeys) {
    for (const char* name :
         {"A", "Z", "Alpha0", "Alpha9", "F1", "F12", "Space", "Return", "Escape", "Keypad0", "KeypadEnter",
          "UpArrow", "LeftArrow", "LeftShift", "RightControl", "LeftAlt"}) {
        KeyCode k = KeyCode::None;
        EXPECT_TRUE(TryParse(name, k)) << name;
        EXPECT_EQ(ToString(k), name);
    }
}

TEST_F(InputTest, VirtualButtonsMapToKeysAndMouse) {
    struct Case {
        const char* button;
        std::function<void(InputSystem&)> press;
    };
    const Case cases[] = {
        {"Fire1", [](InputSystem& i) { i.InjectMouseButton(0, true); }},
        {"Fire1", [](InputSystem& i) { i.InjectKey(KeyCode::LeftControl, true); }},
        {"Fire2", [](InputSystem& i) { i.InjectMouseButton(1, true); }},
        {"Fire2", [](InputSystem& i) { i.InjectKey(KeyCode::LeftAlt, true); }},
        {"Submit", [](InputSystem& i) { i.InjectKey(KeyCode::Return, true); }},
        {"Cancel", [](InputSystem& i) { i.InjectKey(KeyCode::Escape, true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        c.press(in());
        Step();
        EXPECT_TRUE(Input::GetButtonDown(c.button));
        EXPECT_TRUE(Input::GetButton(c.button));
        in().ReleaseAll();
        Step();
        EXPECT_TRUE(Input::GetButtonUp(c.button));
        EXPECT_FALSE(Input::GetButton(c.button));
    }
    EXPECT_FALSE(Input::GetButton("Jump"));  // unknown: false, warned
}

TEST_F(InputTest, MouseButtonsAndPosition) {
    in().InjectMousePosition({100, 200});
    in().InjectMouseButton(1, true);
    Step();
    EXPECT_EQ(Input::mousePosition(), Vector3(100, 200, 0));
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButton(7));
    in().InjectMouseButton(1, false);
    Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(1));
    EXPECT_FALSE(Input::GetMouseButton(1));
}

TEST_F(InputTest, TouchPhasesAcrossFrames) {
    in().InjectTouch(3, TouchPhase::Began, {10, 10});
    Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));  // the first finger drives mouse button 0
    EXPECT_EQ(Input::mousePosition(), Vector3(10, 10, 0));

    in().InjectTouch(3, TouchPhase::Moved, {15, 10});
    in().InjectTouch(3, TouchPhase::Moved, {20, 12});
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(10, 2));  // the frame's moves summed
    EXPECT_EQ(Input::mousePosition(), Vector3(20, 12, 0));
    EXPECT_TRUE(Input::GetMouseButton(0));

    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(0, 0));

    in().InjectTouch(3, TouchPhase::Ended, {20, 12});
    Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    Step();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);  // out of range: a default touch
}

TEST_F(InputTest, ATapWithinOneFrameSpreadsOverTwo) {
    in().InjectTouch(0, TouchPhase::Began, {5, 5});
    in().InjectTouch(0, TouchPhase::Ended, {6, 5});
    in().InjectKey(KeyCode::Space, true);  // other events are not held back
    Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(6, 5));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    Step();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, MultiTouchOffReportsOnlyTheFirstFinger) {
    struct Case {
        bool multi;
        int countWithTwo;
    };
    for (Case c : {Case{true, 2}, Case{false, 1}}) {
        SCOPED_TRACE(c.multi);
        Input::SetMultiTouchEnabled(c.multi);
        in().InjectTouch(1, TouchPhase::Began, {1, 1});
        Step();
        in().InjectTouch(2, TouchPhase::Began, {50, 50});
        Step();
        EXPECT_EQ(Input::touchCount(), c.countWithTwo);
        EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
        EXPECT_FALSE(Input::GetMouseButtonDown(0));  // only the first finger presses mouse 0
        // The first finger lifts: the mouse button goes up; the second never takes over.
        in().InjectTouch(1, TouchPhase::Ended, {1, 1});
        in().InjectTouch(2, TouchPhase::Moved, {60, 50});
        Step();
        EXPECT_TRUE(Input::GetMouseButtonUp(0));
        EXPECT_EQ(Input::mousePosition(), Vector3(1, 1, 0));
        Step();
        EXPECT_EQ(Input::touchCount(), c.multi ? 1 : 0);
        in().InjectTouch(2, TouchPhase::Ended, {60, 50});
        Step(2);
        EXPECT_EQ(Input::touchCount(), 0);
        EXPECT_FALSE(Input::GetMouseButton(0));
    }
}

TEST_F(InputTest, TypedTextLastsOneFrame) {
    in().InjectText("ab");
    in().InjectText("한");
    Step();
    EXPECT_EQ(Input::inputString(), "ab한");
    Step();
    EXPECT_EQ(Input::inputString(), "");
}

TEST_F(InputTest, AFrameWithoutEventsEndsEveryOneFrameReading) {
    in().InjectKey(KeyCode::Space, true);
    in().InjectMouseButton(2, true);
    in().InjectMousePosition({30, 40});
    in().InjectText("z");
    Step();
    ASSERT_TRUE(Input::GetKeyDown(KeyCode::Space));
    ASSERT_TRUE(Input::GetMouseButtonDown(2));
    ASSERT_EQ(Input::inputString(), "z");
    Step();  // nothing injected
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    EXPECT_FALSE(Input::GetMouseButtonDown(2));
    EXPECT_TRUE(Input::GetMouseButton(2));
    EXPECT_EQ(Input::inputString(), "");
    EXPECT_EQ(Input::mousePosition(), Vector3(30, 40, 0));  // the pointer stays where it was
    EXPECT_EQ(Input::touchCount(), 0);
    in().InjectKey(KeyCode::Space, false);
    in().InjectMouseButton(2, false);
    Step();
    ASSERT_TRUE(Input::GetKeyUp(KeyCode::Space));
    ASSERT_TRUE(Input::GetMouseButtonUp(2));
    Step();  // nothing injected
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Space));
    EXPECT_FALSE(Input::GetMouseButtonUp(2));
    EXPECT_FALSE(Input::anyKey());
    EXPECT_FALSE(Input::anyKeyDown());
}

}  // namespace
