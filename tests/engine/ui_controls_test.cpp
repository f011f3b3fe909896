// Button colours and scale, sliders and the joystick, driven through the event system.
#include <string>
#include <vector>

#include "engine/time.h"
#include "ui_fixture.h"

namespace engine::ui {
namespace {

class DoubleTapCounter : public MonoBehaviour {
    ENGINE_COMPONENT(DoubleTapCounter, MonoBehaviour)
    ENGINE_NAMED_OPS(DoubleTapCounter, MonoBehaviour, void(), (OnDoubleTap))

public:
    int taps = 0;
    void OnDoubleTap() { ++taps; }
};

class UiControls : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        ASSERT_NE(Load("ui/window"), nullptr);
        window = Obj("window");
        Step();
    }

    // A touchable object under the window on the UI layer, with a widget of the given size.
    template <class W = Sprite>
    GameObject* Touchable(const std::string& name, Vector3 position, int w, int h,
                          Transform* parent = nullptr) {
        GameObject* obj = GameObject::Create(name).get();
        obj->SetLayer(5);
        obj->transform().SetParent(parent ? parent : &window->transform(), Attach::Reset);
        obj->transform().SetLocalPosition(position);
        W* widget = obj->AddComponent<W>();
        widget->width = w;
        widget->height = h;
        widget->depth = 10;
        widget->autoResizeCollider = true;
        obj->AddComponent<BoxCollider>();
        return obj;
    }
    // The screen point of a point in an object's space.
    static Vector2 Screen(GameObject* obj, Vector3 local) {
        const Camera* cam = GameObject::Find("gui_camera")->GetComponent<Camera>();
        const Vector3 s = cam->WorldToScreenPoint(obj->transform().TransformPoint(local));
        return {s.x, s.y};
    }

    GameObject* window = nullptr;
};

TEST_F(UiControls, ButtonColoursFollowItsState) {
    test::UiDriver ui(engine());
    Button* b = Get<Button>("btn_ok");
    Sprite* s = Get<Sprite>("btn_ok");
    const Color normal = s->color;
    EXPECT_EQ(b->defaultColor(), normal);
    b->hover = Color(0, 1, 0, 1);
    b->pressed = Color(0, 0, 1, 1);

    ASSERT_TRUE(ui.Press("btn_ok", true));
    EXPECT_EQ(b->state(), ButtonState::Pressed);
    EXPECT_EQ(s->color, b->pressed);
    ASSERT_TRUE(ui.Press("btn_ok", false));
    EXPECT_EQ(s->color, normal);

    // The mouse hovering (no touches since the last mouse press).
    Mouse(0, true, ScreenOf("btn_ok"));
    Step();
    Mouse(0, false, ScreenOf("btn_ok"));
    Step();
    EXPECT_EQ(s->color, b->hover);
    MouseMove(Vector2(5, 5));
    Step();
    EXPECT_EQ(s->color, normal);

    b->SetIsEnabled(false);
    EXPECT_EQ(s->color, b->disabledColor);
    EXPECT_TRUE(Obj("btn_ok")->GetComponent<BoxCollider>()->enabled());
    b->SetIsEnabled(true);
    EXPECT_EQ(s->color, normal);
    // A new default colour applies at once while the button rests.
    b->SetDefaultColor(Color(1, 0.8f, 0.6f, 0.5f));
    EXPECT_EQ(s->color, Color(1, 0.8f, 0.6f, 0.5f));
}

TEST_F(UiControls, ButtonScaleGrowsWhilePressed) {
    test::UiDriver ui(engine());
    ButtonScale* scale = Obj("btn_ok")->AddComponent<ButtonScale>();
    scale->duration = 0;
    ASSERT_TRUE(ui.Press("btn_ok", true));
    EXPECT_EQ(Obj("btn_ok")->transform().localScale(), Vector3(1.05f, 1.05f, 1.05f));
    ASSERT_TRUE(ui.Press("btn_ok", false));
    EXPECT_EQ(Obj("btn_ok")->transform().localScale(), Vector3(1, 1, 1));

    // With a duration it eases there by a scale tween.
    scale->duration = 0.2f;
    ASSERT_TRUE(ui.Press("btn_ok", true));
    TweenScale* tween = Obj("btn_ok")->GetComponent<TweenScale>();
    ASSERT_NE(tween, nullptr);
    RunUntil([&] { return !tween->enabled(); }, 60);
    EXPECT_EQ(Obj("btn_ok")->transform().localScale(), Vector3(1.05f, 1.05f, 1.05f));
    ASSERT_TRUE(ui.Press("btn_ok", false));
}

TEST_F(UiControls, SliderTakesThePointerAndNotifiesOnChange) {
    GameObject* obj = Touchable("sld", {0, -100, 0}, 400, 40);
    Slider* slider = obj->AddComponent<Slider>();
    GameObject* fill = GameObject::Create("fill").get();
    fill->transform().SetParent(&obj->transform(), Attach::Reset);
    Sprite* fg = fill->AddComponent<Sprite>();
    fg->type = SpriteType::Filled;
    slider->foregroundWidget = Ref<Widget>(fg);
    GameObject* thumb = Touchable("thumb", {0, 0, 0}, 40, 60, &obj->transform());
    thumb->GetComponent<Widget>()->depth = 20;
    slider->thumb = Ref<Transform>(&thumb->transform());
    // Wake the slider again so it hooks the thumb (the thumb was added after it).
    slider->Awake();
    std::vector<float> values;
    slider->onChange.Add([&] { values.push_back(slider->value()); });
    slider->SetValue(0.5f);  // before Start: no notification yet
    EXPECT_TRUE(values.empty());
    Step();
    EXPECT_EQ(values, (std::vector<float>{0.5f}));

    // A press at a quarter of the track, then a drag to its end (and past it: clamped).
    const Vector2 quarter = Screen(obj, {-100, 0, 0});
    Touch(0, TouchPhase::Began, quarter);
    Step();
    EXPECT_NEAR(slider->value(), 0.25f, 1e-4);
    EXPECT_NEAR(fg->fillAmount(), 0.25f, 1e-4);
    EXPECT_NEAR(thumb->transform().localPosition().x, -100, 1e-2);
    Touch(0, TouchPhase::Moved, Screen(obj, {300, 0, 0}));
    Step();
    EXPECT_FLOAT_EQ(slider->value(), 1);
    Touch(0, TouchPhase::Ended, Screen(obj, {300, 0, 0}));
    Step();

    // Dragging the thumb works too; the same value again does not notify.
    const std::size_t before = values.size();
    Touch(1, TouchPhase::Began, Screen(thumb, {0, 0, 0}));
    Step();
    EXPECT_EQ(values.size(), before);
    Touch(1, TouchPhase::Moved, Screen(obj, {0, 0, 0}));
    Step();
    EXPECT_NEAR(slider->value(), 0.5f, 1e-4);
    Touch(1, TouchPhase::Ended, Screen(obj, {0, 0, 0}));
    Step();

    slider->numberOfSteps = 5;
    slider->SetValue(0.6f);
    EXPECT_FLOAT_EQ(slider->value(), 0.5f);
    slider->SetValue(0.7f);
    EXPECT_FLOAT_EQ(slider->value(), 0.75f);
    slider->SetValue(-3);
    EXPECT_FLOAT_EQ(slider->value(), 0);
}

TEST_F(UiControls, JoystickReportsOffsetWithinItsRadius) {
    GameObject* pad = Touchable<Widget>("pad", {0, -300, 0}, 400, 400);
    Joystick* stick = pad->AddComponent<Joystick>();
    stick->radius = 100;
    stick->deadZone = 10;
    GameObject* thumb = GameObject::Create("thumb").get();
    thumb->transform().SetParent(&pad->transform(), Attach::Reset);
    stick->target = Ref<Transform>(&thumb->transform());
    std::vector<std::string> events;
    stick->onDown.Add([&] { events.push_back("down"); });
    stick->onUp.Add([&] { events.push_back("up"); });
    stick->onTwoFingerDown.Add([&] { events.push_back("two"); });

    Touch(0, TouchPhase::Began, Screen(pad, {50, 0, 0}));
    Step();
    EXPECT_NEAR(stick->position().x, 0.5f, 1e-3);
    EXPECT_NEAR(stick->position().y, 0, 1e-3);
    Touch(0, TouchPhase::Moved, Screen(pad, {0, 180, 0}));
    Step();
    EXPECT_NEAR(stick->position().y, 1, 1e-3);
    EXPECT_NEAR(thumb->transform().localPosition().y, 100, 1e-2);
    // A second finger does not take the stick.
    Touch(1, TouchPhase::Began, Screen(pad, {-150, 0, 0}));
    Step();
    EXPECT_NEAR(stick->position().y, 1, 1e-3);
    Touch(1, TouchPhase::Ended, Screen(pad, {-150, 0, 0}));
    Touch(0, TouchPhase::Ended, Screen(pad, {0, 180, 0}));
    Step();
    EXPECT_EQ(stick->position(), Vector2(0, 0));
    EXPECT_EQ(thumb->transform().localPosition(), Vector3(0, 0, 0));
    EXPECT_EQ(events, (std::vector<std::string>{"down", "two", "up"}));

    // Inside the dead zone: zero; normalised: unit length.
    Touch(0, TouchPhase::Began, Screen(pad, {5, 5, 0}));
    Step();
    EXPECT_EQ(stick->position(), Vector2(0, 0));
    stick->normalize = true;
    Touch(0, TouchPhase::Moved, Screen(pad, {30, 40, 0}));
    Step();
    EXPECT_NEAR(stick->position().magnitude(), 1, 1e-3);
    Touch(0, TouchPhase::Ended, Screen(pad, {30, 40, 0}));
    Step();
}

TEST_F(UiControls, JoystickDoubleTapSendsItsMessage) {
    GameObject* pad = Touchable<Widget>("pad", {0, -300, 0}, 400, 400);
    Joystick* stick = pad->AddComponent<Joystick>();
    DoubleTapCounter* counter = pad->AddComponent<DoubleTapCounter>();
    stick->doubleTapMessage = "OnDoubleTap";
    stick->doubleTapTime = 0.3f;
    const Vector2 p = Screen(pad, {0, 0, 0});
    auto tap = [&] {
        Touch(0, TouchPhase::Began, p);
        Step(1, 0.05f);
        Touch(0, TouchPhase::Ended, p);
        Step(1, 0.05f);
    };
    tap();
    tap();  // 0.1 s after the first
    EXPECT_EQ(counter->taps, 1);
    tap();  // a third tap starts counting again
    EXPECT_EQ(counter->taps, 1);
    Step(10, 0.05f);
    tap();  // too late after the third
    EXPECT_EQ(counter->taps, 1);
    tap();
    EXPECT_EQ(counter->taps, 2);
}

}  // namespace
}  // namespace engine::ui
