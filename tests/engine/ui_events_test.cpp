// The event system through a real template: hit test, dispatch, buttons, toggle groups, text input.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui_fixture.h"

namespace engine::ui {
namespace {

class UiEvents : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        root = Load("ui/window");
        ASSERT_NE(root, nullptr);
        Step();  // Start
    }

    int CountClicks(std::string_view name) {
        auto counter = std::make_shared<int>(0);
        Get<Button>(name)->onClick.Add([counter] { ++*counter; });
        counters.push_back(counter);
        return static_cast<int>(counters.size()) - 1;
    }
    int clicks(int id) const { return *counters[static_cast<std::size_t>(id)]; }

    GameObject* root = nullptr;
    std::vector<std::shared_ptr<int>> counters;
};

TEST_F(UiEvents, ClickingAButtonByNameFiresItsHandlerOncePerClick) {
    test::UiDriver ui(engine());
    const int ok = CountClicks("btn_ok");
    std::vector<std::string> order;
    Get<Button>("btn_ok")->onClick.Add([&] { order.push_back("button"); });
    EventListener::Get(Obj("btn_ok"))->onClick.Add([&](Ref<GameObject> obj) {
        order.push_back("listener " + obj->name());
    });

    ASSERT_TRUE(ui.Click("btn_ok"));
    EXPECT_EQ(clicks(ok), 1);
    ASSERT_TRUE(ui.Click("btn_ok"));
    EXPECT_EQ(clicks(ok), 2);
    // The button hears the click before the listener added after it.
    EXPECT_EQ(order, (std::vector<std::string>{"button", "listener btn_ok", "button", "listener btn_ok"}));

    // A plain tap and a mouse click at the same place count once each (the finger drives mouse 0 too).
    Tap(ScreenOf("btn_ok"));
    Step(2);
    EXPECT_EQ(clicks(ok), 3);
    Mouse(0, true, ScreenOf("btn_ok"));
    Step();
    Mouse(0, false, ScreenOf("btn_ok"));
    Step();
    EXPECT_EQ(clicks(ok), 4);
}

TEST_F(UiEvents, HoverFollowsTheSceneWhileTheMouseRests) {
    MouseMove(ScreenOf("btn_ok"));
    Step();
    ASSERT_EQ(EventSystem::hoveredObject(), Obj("btn_ok"));
    GameObject* ok = Obj("btn_ok");
    GameObject* blocker = Obj("blocker");
    const Vector3 blockerHome = blocker->transform().localPosition();
    struct Case {
        const char* what;
        std::function<void()> change;
        GameObject* hovered;
    };
    const Case cases[] = {
        {"the button goes inactive", [&] { ok->SetActive(false); }, nullptr},
        {"it comes back", [&] { ok->SetActive(true); }, ok},
        {"a deeper collider moves over it",
         [&] { blocker->transform().SetLocalPosition(ok->transform().localPosition()); }, blocker},
        {"that collider is switched off", [&] { blocker->GetComponent<BoxCollider>()->SetEnabled(false); },
         ok},
        {"and on again", [&] { blocker->GetComponent<BoxCollider>()->SetEnabled(true); }, blocker},
        {"it moves away", [&] { blocker->transform().SetLocalPosition(blockerHome); }, ok},
        {"the button's window moves it from under the mouse",
         [&] { ok->transform().parent()->SetLocalPosition(Vector3(0, 300, 0)); }, nullptr},
        {"and back", [&] { ok->transform().parent()->SetLocalPosition(Vector3(0, 0, 0)); }, ok},
        {"the button leaves the event camera's layer", [&] { ok->SetLayer(9); }, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        Step();
        EXPECT_EQ(EventSystem::hoveredObject(), c.hovered);
    }
}

TEST_F(UiEvents, ARestingMouseTestsHoverOnlyWhenWhatItHitsMayHaveChanged) {
    MouseMove(ScreenOf("btn_ok"));
    Step();
    ASSERT_EQ(EventSystem::hoveredObject(), Obj("btn_ok"));
    // Objects without colliders moving every frame (a 3D world, a bar under the window) test nothing.
    GameObject* walker = GameObject::Create("walker").get();
    GameObject* bar = GameObject::Create("bar").get();
    bar->SetLayer(5);
    bar->transform().SetParent(&Obj("window")->transform(), Attach::Reset);
    Step();
    const std::uint64_t resting = EventSystem::hoverTests();
    for (int i = 1; i <= 10; ++i) {
        walker->transform().SetLocalPosition(Vector3(static_cast<float>(i), 0, 0));
        bar->transform().SetLocalPosition(Vector3(0, static_cast<float>(i), 0));
        Step();
    }
    EXPECT_EQ(EventSystem::hoverTests(), resting);
    EXPECT_EQ(EventSystem::hoveredObject(), Obj("btn_ok"));

    // A moved pointer tests once and hovers what it is over now.
    MouseMove(ScreenOf("btn_covered"));
    Step(3);
    EXPECT_EQ(EventSystem::hoverTests(), resting + 1);
    EXPECT_EQ(EventSystem::hoveredObject(), Obj("blocker"));
    // A collider that moves tests once per frame it moved.
    Obj("blocker")->transform().SetLocalPosition(Vector3(200, -300, 0));
    Step(3);
    EXPECT_EQ(EventSystem::hoverTests(), resting + 2);
    EXPECT_EQ(EventSystem::hoveredObject(), Obj("btn_covered"));
    // A collider put under a moving object makes that object's moves count.
    Obj("btn_ok")->transform().SetParent(&walker->transform(), Attach::KeepWorld);
    Step();
    const std::uint64_t reparented = EventSystem::hoverTests();
    walker->transform().SetLocalPosition(Vector3(0, 0, 0));
    Step();
    EXPECT_EQ(EventSystem::hoverTests(), reparented + 1);
}

TEST_F(UiEvents, DisabledAndCoveredButtonsReceiveNothing) {
    test::UiDriver ui(engine());
    const int disabled = CountClicks("btn_disabled");
    const int covered = CountClicks("btn_covered");
    int blockerClicks = 0;
    EventListener::Get(Obj("blocker"))->onClick.Add([&](Ref<GameObject>) { ++blockerClicks; });

    // The disabled button keeps its collider: the touch reaches it but runs no onClick.
    ASSERT_TRUE(ui.Press("btn_disabled", true));
    EXPECT_FALSE(Get<Button>("btn_disabled")->IsPressed());
    EXPECT_EQ(Get<Sprite>("btn_disabled")->color, Get<Button>("btn_disabled")->disabledColor);
    ASSERT_TRUE(ui.Press("btn_disabled", false));
    EXPECT_EQ(clicks(disabled), 0);
    // Disabled from the template: the default colour is still the widget's own.
    Get<Button>("btn_disabled")->SetIsEnabled(true);
    EXPECT_EQ(Get<Sprite>("btn_disabled")->color, Color::white);
    ASSERT_TRUE(ui.Click("btn_disabled"));
    EXPECT_EQ(clicks(disabled), 1);

    // The invisible blocker has a higher depth: the driver says so, and a real tap goes to it.
    const test::UiResult r = test::CheckTouchable("btn_covered");
    EXPECT_EQ(r.failure, test::UiFailure::Covered);
    EXPECT_NE(r.message.find("'blocker'"), std::string::npos) << r;
    EXPECT_FALSE(ui.Click("btn_covered"));
    Tap(ScreenOf("btn_covered"));
    Step(2);
    EXPECT_EQ(clicks(covered), 0);
    EXPECT_EQ(blockerClicks, 1);

    // Switching the blocker's collider off uncovers the button.
    Obj("blocker")->GetComponent<BoxCollider>()->SetEnabled(false);
    ASSERT_TRUE(ui.Click("btn_covered"));
    EXPECT_EQ(clicks(covered), 1);
}

TEST_F(UiEvents, ALayerWithoutAnEventCameraReceivesNoInput) {
    test::UiDriver ui(engine());
    const int hidden = CountClicks("btn_hidden_layer");
    EXPECT_EQ(test::CheckTouchable("btn_hidden_layer").failure, test::UiFailure::NoEventCamera);

    // Its camera draws layer 8 but takes no events from it: a tap right on it does nothing.
    const Camera* cam = Get<Camera>("hidden_gui_camera");
    const Vector3 s = cam->WorldToScreenPoint(Obj("btn_hidden_layer")->transform().position());
    EXPECT_EQ(EventSystem::Raycast(Vector2(s.x, s.y)), nullptr);
    Tap(Vector2(s.x, s.y));
    Step(2);
    EXPECT_EQ(clicks(hidden), 0);

    // Moving the object onto the event camera's layer makes it clickable.
    Obj("btn_hidden_layer")->SetLayer(5);
    ASSERT_TRUE(ui.Click("btn_hidden_layer"));
    EXPECT_EQ(clicks(hidden), 1);
}

TEST_F(UiEvents, TheDeepestCameraWithAHitWinsWhateverTheDepthsBelow) {
    test::UiDriver ui(engine());
    // A camera above the gui camera, drawing and taking only layer 9.
    GameObject* camObj = GameObject::Create("overlay_camera").get();
    camObj->transform().SetParent(&root->transform(), Attach::Reset);
    Camera* cam = camObj->AddComponent<Camera>();
    cam->orthographic = true;
    cam->orthographicSize = 1;
    cam->nearClipPlane = -10;
    cam->depth = 3;
    cam->cullingMask = 1 << 9;
    camObj->AddComponent<EventCamera>();
    // A low widget on layer 9 over btn_ok, whose depth on layer 5 is higher.
    GameObject* cover = GameObject::Create("cover").get();
    cover->SetLayer(9);
    cover->transform().SetParent(&Obj("btn_ok")->transform(), Attach::Reset);
    Sprite* w = cover->AddComponent<Sprite>();
    w->depth = -100;
    w->autoResizeCollider = true;
    cover->AddComponent<BoxCollider>();

    const test::UiResult r = test::CheckTouchable("btn_ok");
    EXPECT_EQ(r.failure, test::UiFailure::Covered) << r;
    EXPECT_EQ(EventSystem::EventCameras().front(), camObj->GetComponent<EventCamera>());
    // Off the cover the deeper camera finds nothing and the gui camera's hit stands.
    cover->transform().SetLocalPosition({1000, 0, 0});
    EXPECT_TRUE(ui.Click("btn_ok"));
    // A disabled camera takes no events.
    cover->transform().SetLocalPosition({0, 0, 0});
    cam->SetEnabled(false);
    EXPECT_TRUE(ui.Click("btn_ok"));
}

TEST_F(UiEvents, DriverReportsWhyATouchWouldMiss) {
    test::UiDriver ui(engine());
    struct Case {
        const char* name;
        std::function<void()> setUp;
        test::UiFailure expected;
    };
    const std::vector<Case> cases = {
        {"nothing_here", [] {}, test::UiFailure::NotFound},
        {"btn_ok", [] { GameObject::Find("btn_ok")->SetActive(false); }, test::UiFailure::Inactive},
        {"btn_ok", [] { GameObject::Find("btn_ok")->GetComponent<BoxCollider>()->SetEnabled(false); },
         test::UiFailure::ColliderOff},
        {"btn_ok", [] { EventSystem::SetInputEnabled(false); }, test::UiFailure::InputOff},
        {"btn_ok",
         [] {
             GameObject::Find("btn_ok")->transform().SetLocalPosition({5000, 0, 0});
         },
         test::UiFailure::Missed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.expected));
        RestartEngine();
        ASSERT_NE(Load("ui/window"), nullptr);
        Step();
        c.setUp();
        test::UiDriver fresh(engine());
        const test::UiResult r = fresh.Click(c.name);
        EXPECT_EQ(r.failure, c.expected) << r;
        EXPECT_FALSE(r.message.empty());
    }
}

TEST_F(UiEvents, ClickNeedsTheReleaseOverTheObjectWithinTheSlop) {
    const int ok = CountClicks("btn_ok");
    const Vector2 p = ScreenOf("btn_ok");
    struct Case {
        Vector2 move;
        int clicks;
    };
    // 40 pixels is still a click; 41 is not (the button is 300 px wide on this screen).
    const std::vector<Case> cases = {{{0, 0}, 1}, {{40, 0}, 1}, {{41, 0}, 0}, {{0, -30}, 1}, {{0, 200}, 0}};
    int expected = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.move.x + c.move.y);
        Touch(3, TouchPhase::Began, p);
        Step();
        Touch(3, TouchPhase::Moved, p + c.move);
        Step();
        Touch(3, TouchPhase::Ended, p + c.move);
        Step();
        expected += c.clicks;
        EXPECT_EQ(clicks(ok), expected);
    }
}

TEST_F(UiEvents, PressStateFollowsThePointerAndInputSwitch) {
    test::UiDriver ui(engine());
    Button* button = Get<Button>("btn_ok");
    std::vector<bool> presses;
    EventListener::Get(Obj("btn_ok"))->onPress.Add([&](Ref<GameObject>, bool down) {
        presses.push_back(down);
    });
    const int ok = CountClicks("btn_ok");
    const Vector2 p = ScreenOf("btn_ok");

    Touch(1, TouchPhase::Began, p);
    Step();
    EXPECT_TRUE(button->IsPressed());
    EXPECT_EQ(EventSystem::pressedObject(), Obj("btn_ok"));
    Touch(1, TouchPhase::Moved, p + Vector2(0, 300));  // off the button
    Step();
    EXPECT_FALSE(button->IsPressed());
    Touch(1, TouchPhase::Moved, p);  // back on it
    Step();
    EXPECT_TRUE(button->IsPressed());

    // Input switched off while held: released in the next phase 1, no click, and no later click.
    EventSystem::SetInputEnabled(false);
    Step();
    EXPECT_FALSE(button->IsPressed());
    EXPECT_EQ(presses, (std::vector<bool>{true, false}));
    Touch(1, TouchPhase::Ended, p);
    Step();
    EventSystem::SetInputEnabled(true);
    Step();
    EXPECT_EQ(clicks(ok), 0);
    EXPECT_EQ(test::CheckTouchable("btn_ok").failure, test::UiFailure::None);
}

TEST_F(UiEvents, ToggleGroupIsUpdatedBeforeClickHandlersRun) {
    test::UiDriver ui(engine());
    std::vector<std::string> log;
    for (const char* name : {"tgl_a", "tgl_b", "tgl_c"}) {
        Toggle* t = Get<Toggle>(name);
        t->onChange.Add([&log, t] {
            log.push_back(t->gameObject().name() + (t->value() ? " on" : " off"));
            EXPECT_EQ(Toggle::current, t);
        });
        EventListener::Get(t->gameObject())->onClick.Add([&log](Ref<GameObject> obj) {
            Toggle* active = Toggle::GetActiveToggle(7);
            log.push_back("click " + obj->name() + " sees " +
                          (active ? active->gameObject().name() : "none"));
        });
    }
    EXPECT_TRUE(Get<Toggle>("tgl_a")->value());

    ASSERT_TRUE(ui.Click("tgl_b"));
    EXPECT_EQ(log, (std::vector<std::string>{"tgl_a off", "tgl_b on", "click tgl_b sees tgl_b"}));

    // A grouped toggle that is on stays on when clicked; its click handlers still run.
    log.clear();
    ASSERT_TRUE(ui.Click("tgl_b"));
    EXPECT_EQ(log, (std::vector<std::string>{"click tgl_b sees tgl_b"}));

    // Set by code: the group follows, no click handlers.
    log.clear();
    Get<Toggle>("tgl_c")->SetValue(true);
    EXPECT_EQ(log, (std::vector<std::string>{"tgl_b off", "tgl_c on"}));
    // Code may turn the last one off.
    log.clear();
    Get<Toggle>("tgl_c")->SetValue(false);
    EXPECT_EQ(log, (std::vector<std::string>{"tgl_c off"}));
    EXPECT_EQ(Toggle::GetActiveToggle(7), nullptr);

    // With optionCanBeNone a click turns it off again.
    Get<Toggle>("tgl_a")->optionCanBeNone = true;
    ASSERT_TRUE(ui.Click("tgl_a"));
    ASSERT_TRUE(ui.Click("tgl_a"));
    EXPECT_FALSE(Get<Toggle>("tgl_a")->value());
}

TEST_F(UiEvents, ToggleStartAppliesStartsActiveAndNotifiesOnce) {
    GameObject* obj = GameObject::Create("late").get();
    Toggle* t = obj->AddComponent<Toggle>();
    int changes = 0;
    t->onChange.Add([&] { ++changes; });
    t->group = 7;
    t->SetValue(true);  // before Start: only startsActive
    EXPECT_TRUE(t->startsActive);
    EXPECT_EQ(changes, 0);
    Step();
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(t->value());
    EXPECT_FALSE(Get<Toggle>("tgl_a")->value());  // the group's earlier one went off
    EXPECT_EQ(Toggle::GetActiveToggle(7), t);
}

TEST_F(UiEvents, ClickingATextInputSelectsItAndTypedTextGoesThere) {
    test::UiDriver ui(engine());
    TextInput* input = Get<TextInput>("input");
    std::vector<std::string> log;
    input->onChange.Add([&] { log.push_back("change " + input->value()); });
    input->onSubmit.Add([&] { log.push_back("submit " + input->value()); });
    EventListener::Get(Obj("input"))->onSelect.Add([&](Ref<GameObject>, bool on) {
        log.push_back(on ? "select" : "deselect");
    });

    EXPECT_EQ(ui.TypeText("x").failure, test::UiFailure::NoSelectedInput);
    ASSERT_TRUE(ui.Click("input"));
    EXPECT_TRUE(input->isSelected());
    EXPECT_EQ(EventSystem::selectedObject(), Obj("input"));

    ASSERT_TRUE(ui.TypeText("[ff0000]a"));  // over the limit of 8 code points: cut
    EXPECT_EQ(input->value(), "[ff0000]");
    ASSERT_TRUE(ui.TypeText("\b\b가\n"));
    EXPECT_EQ(input->value(), "[ff000가");
    EXPECT_EQ(Get<Label>("input")->text, "[ff000가");
    EXPECT_EQ(Get<Label>("input")->processedText(), "[ff000가");  // markup off for typed text

    // Clicking elsewhere moves the selection away.
    ASSERT_TRUE(ui.Click("btn_ok"));
    EXPECT_FALSE(input->isSelected());
    EXPECT_EQ(log, (std::vector<std::string>{"select", "change [ff0000]", "change [ff000가",
                                             "submit [ff000가", "deselect"}));
    input->SetSelected(true);
    EXPECT_TRUE(input->isSelected());
    input->RemoveFocus();
    EXPECT_EQ(EventSystem::selectedObject(), nullptr);
}

// A focus selects the whole text: the first key types over a preset, the next ones append; Return
// first keeps it, a first backspace clears it.
TEST_F(UiEvents, TheFirstKeyAfterTheFocusReplacesTheWholeText) {
    test::UiDriver ui(engine());
    TextInput* input = Get<TextInput>("input");
    struct Case {
        const char* typed;
        const char* value;
    };
    for (const Case& c :
         {Case{"ab", "ab"}, Case{"\b", ""}, Case{"\bx", "x"}, Case{"\n", "Nick"}, Case{"\nq", "Nickq"}}) {
        SCOPED_TRACE(c.typed);
        input->SetValue("Nick");          // the field holds 8 at most
        ASSERT_TRUE(ui.Click("btn_ok"));  // the focus away, so the next click gains it anew
        ASSERT_TRUE(ui.Click("input"));
        ASSERT_TRUE(ui.TypeText(c.typed));
        EXPECT_EQ(input->value(), c.value);
    }
    ASSERT_TRUE(ui.TypeText("z"));
    EXPECT_EQ(input->value(), "Nickqz") << "only the first key after the focus replaces";
}

TEST_F(UiEvents, SendClickSkipsTheHitTest) {
    const int covered = CountClicks("btn_covered");
    EXPECT_TRUE(test::SendClick(Obj("btn_covered")));
    EXPECT_EQ(clicks(covered), 1);
    EXPECT_EQ(test::SendClick(nullptr).failure, test::UiFailure::NotFound);
}

TEST_F(UiEvents, AThrowingHandlerIsLoggedAndOthersStillRun) {
    test::UiDriver ui(engine());
    int after = 0;
    Get<Button>("btn_ok")->onClick.Add([] { throw std::runtime_error("boom in handler"); });
    Get<Button>("btn_ok")->onClick.Add([&] { ++after; });
    ExpectError("boom in handler");
    ASSERT_TRUE(ui.Click("btn_ok"));
    EXPECT_EQ(after, 1);
}

}  // namespace
}  // namespace engine::ui
