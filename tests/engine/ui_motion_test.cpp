// Tweens, springs, the typewriter and the text list, under scaled and unscaled time.
#include <string>
#include <vector>

#include "engine/time.h"
#include "ui_fixture.h"

namespace engine::ui {
namespace {

// The tests build objects with Make, move time on with Step(frames, seconds per frame) and read
// results back from the components. The time scale is static state, so a test that changes it sets
// it back to 1 before it ends.
class UiMotion : public UiFixture {
protected:
    GameObject* Make(const char* name) { return GameObject::Create(name).get(); }
};

TEST_F(UiMotion, TweensFollowTheirClockIncludingTimeScaleZero) {
    struct Case {
        const char* name;
        bool ignoreTimeScale;
        float timeScale;
        float expectedX;  // after 2 frames of 0.25 s, duration 1, 0 -> 100
    };
    const std::vector<Case> cases = {
        {"unscaled by default, paused game", true, 0, 50},
        {"unscaled, slow game", true, 0.5f, 50},
        {"scaled, normal", false, 1, 50},
        {"scaled, half speed", false, 0.5f, 25},
        {"scaled, paused", false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Time::SetTimeScale(c.timeScale);
        Step(1, 0.25f);  // the scale applies from the next frame
        // Added after the settling frame, so the tween runs for exactly the two frames below: 0.5
        // s unscaled gives 50, and at half speed 0.25 s gives 25.
        TweenPosition* t = Make("mover")->AddComponent<TweenPosition>();
        t->ignoreTimeScale = c.ignoreTimeScale;
        t->from = Vector3(0, 0, 0);
        t->to = Vector3(100, 0, 0);
        t->duration = 1;
        Step(2, 0.25f);
        EXPECT_FLOAT_EQ(t->transform().localPosition().x, c.expectedX);
        EXPECT_TRUE(t->enabled());
        Destroy(t->gameObject());
    }
    Time::SetTimeScale(1);
}

// One frame of 0.125 s is a quarter of the duration, so the fourth frame is the one that ends the
// tween. These fractions are exact in binary, so no rounding remainder delays the end.
TEST_F(UiMotion, OnceTweenFinishesOnceAndDisablesItself) {
    TweenScale* t = Make("s")->AddComponent<TweenScale>();
    t->from = Vector3(1, 1, 1);
    t->to = Vector3(0, 0, 0);
    t->duration = 0.5f;
    int finished = 0;
    t->onFinished.Add([&] {
        ++finished;
        EXPECT_EQ(Tween::current, t);
    });
    Step(1, 0.125f);
    EXPECT_FLOAT_EQ(t->transform().localScale().x, 0.75f);
    Step(2, 0.125f);
    EXPECT_TRUE(t->enabled());
    Step(1, 0.125f);
    EXPECT_EQ(t->transform().localScale(), Vector3(0, 0, 0));
    EXPECT_FALSE(t->enabled());
    EXPECT_EQ(finished, 1);
    Step(3, 0.125f);
    EXPECT_EQ(finished, 1);

    // Reverse from the end, then back to the beginning.
    t->PlayReverse();
    // PlayReverse enables the finished tween again and runs it back to from. Arriving there counts
    // as finishing too, hence the second callback.
    Step(4, 0.125f);
    EXPECT_EQ(t->transform().localScale(), Vector3(1, 1, 1));
    EXPECT_EQ(finished, 2);
    t->PlayForward();
    t->ResetToBeginning();
    EXPECT_EQ(t->transform().localScale(), Vector3(1, 1, 1));
    t->Finish();
    EXPECT_EQ(t->transform().localScale(), Vector3(0, 0, 0));
    EXPECT_EQ(finished, 3);
    EXPECT_FALSE(t->enabled());
}

TEST_F(UiMotion, DelayDurationZeroLoopAndPingPong) {
    // Delay 0.3 at 0.25 per frame: nothing, then 0.2 s of movement in the second frame.
    TweenPosition* delayed = Make("d")->AddComponent<TweenPosition>();
    delayed->to = Vector3(100, 0, 0);
    delayed->duration = 1;
    delayed->delay = 0.3f;
    // Duration 0 lands in the first Update.
    TweenAlpha* instant = Make("a")->AddComponent<TweenAlpha>();
    instant->gameObject().AddComponent<Widget>();
    instant->from = 1;
    instant->to = 0.25f;
    instant->duration = 0;
    TweenPosition* loop = Make("l")->AddComponent<TweenPosition>();
    loop->to = Vector3(100, 0, 0);
    loop->duration = 1;
    loop->style = TweenStyle::Loop;
    TweenPosition* pingpong = Make("p")->AddComponent<TweenPosition>();
    pingpong->to = Vector3(100, 0, 0);
    pingpong->duration = 1;
    pingpong->style = TweenStyle::PingPong;

    Step(1, 0.25f);
    EXPECT_FLOAT_EQ(delayed->transform().localPosition().x, 0);
    EXPECT_FLOAT_EQ(instant->value(), 0.25f);
    EXPECT_FALSE(instant->enabled());
    Step(1, 0.25f);
    EXPECT_NEAR(delayed->transform().localPosition().x, 20, 1e-4);

    struct Expect {
        // Compared with Time::frameCount(), so the two steps taken above are included and the
        // counter must stand at 0 when the test starts.
        int frames;  // total frames of 0.25 s so far
        // At 7 frames the time is 1.75: the loop shows 0.75 and the ping-pong is on its way back
        // at 2 - 1.75 = 0.25. At 9 frames it is 2.25 and both show 0.25. The rows keep clear of
        // whole seconds, where the styles wrap or turn.
        float loopX, pingX;
    };
    // After 2 frames: 0.5; 5 frames: 1.25 -> loop 0.25, ping-pong back at 0.75.
    for (const Expect& e : std::vector<Expect>{{3, 75, 75}, {5, 25, 75}, {7, 75, 25}, {9, 25, 25}}) {
        while (Time::frameCount() < e.frames) Step(1, 0.25f);
        SCOPED_TRACE(e.frames);
        EXPECT_NEAR(loop->transform().localPosition().x, e.loopX, 1e-3);
        EXPECT_NEAR(pingpong->transform().localPosition().x, e.pingX, 1e-3);
    }
    EXPECT_TRUE(loop->enabled());
    EXPECT_TRUE(pingpong->enabled());
}

TEST_F(UiMotion, BeginStartsFromTheCurrentValue) {
    GameObject* obj = Make("w");
    Widget* w = obj->AddComponent<Widget>();
    w->color = Color(1, 0, 0, 1);
    obj->transform().SetLocalPosition({10, 0, 0});

    // Begin copies the object's present value into from, so it has to come after the colour and
    // position are set above.
    TweenColor* c = TweenColor::Begin(*obj, 1, Color(0, 0, 1, 1));
    TweenPosition* p = TweenPosition::Begin(*obj, 0.5f, Vector3(20, 0, 0));
    TweenRotation* r = TweenRotation::Begin(*obj, 1, Vector3(0, 0, 90));
    EXPECT_EQ(r->to, Vector3(0, 0, 90));
    EXPECT_EQ(c->from, Color(1, 0, 0, 1));
    EXPECT_EQ(p->from, Vector3(10, 0, 0));
    Step(1, 0.25f);
    // One frame is a quarter of the colour and rotation tweens (90 * 0.25 = 22.5) but half of the
    // 0.5 s position tween, which takes x from 10 to 15.
    EXPECT_EQ(w->color, Color(0.75f, 0, 0.25f, 1));
    EXPECT_NEAR(obj->transform().localPosition().x, 15, 1e-4);
    EXPECT_NEAR(obj->transform().localEulerAngles().z, 22.5f, 1e-3);

    // Begin again on a running tween restarts it from where it is.
    TweenPosition* again = TweenPosition::Begin(*obj, 1, Vector3(0, 0, 0));
    // The same component is reused; a second position tween would write to the same transform and
    // fight the first. It starts from the 15 reached so far, with its factor back at 0.
    EXPECT_EQ(again, p);
    EXPECT_NEAR(again->from.x, 15, 1e-4);
    EXPECT_FLOAT_EQ(again->tweenFactor(), 0);

    // Alpha drives a panel as well as a widget.
    GameObject* panelObj = Make("panel");
    Panel* panel = panelObj->AddComponent<Panel>();
    TweenAlpha::Begin(*panelObj, 0.5f, 0);
    Step(1, 0.25f);
    EXPECT_FLOAT_EQ(panel->alpha(), 0.5f);
    EXPECT_EQ(ToString(EaseMethod::EaseInOut), "EaseInOut");

    // The generic form, as a shrink-and-hide uses it: (1, 1, 1) to zero over 0.5 s, landing exactly.
    GameObject* shrink = Make("shrink");
    TweenScale* s = Tween::Begin<TweenScale>(*shrink, 0.5f, Vector3::zero);
    EXPECT_EQ(s->from, Vector3(1, 1, 1));
    Step(2, 0.25f);
    EXPECT_EQ(shrink->transform().localScale(), Vector3(0, 0, 0));
    EXPECT_FALSE(s->enabled());
}

TEST_F(UiMotion, SpringClosesInAndSnapsWithinATenth) {
    GameObject* obj = Make("cell");
    Spring* s = Spring::Begin(*obj, Vector3(100, 0, 0), 10);
    int finished = 0;
    s->onFinished.Add([&] { ++finished; });
    Step(1, 0.1f);
    // The step is 1 - exp(-strength * dt) of the distance. Strength 10 over 0.1 s gives 1 -
    // exp(-1), about 0.632, so x is near 63.2 after one frame.
    EXPECT_NEAR(obj->transform().localPosition().x, 100 * (1 - std::exp(-1.0f)), 1e-3);
    const int frames = RunUntil([&] { return !s->enabled(); }, 100, 0.1f);
    EXPECT_GT(frames, 0);
    // Exponential decay alone would leave a small remainder, so exact equality shows that the
    // spring writes the target itself before it stops.
    EXPECT_EQ(obj->transform().localPosition(), Vector3(100, 0, 0));
    EXPECT_EQ(finished, 1);

    // Under time scale 0 it still moves unless told to follow the game clock.
    Time::SetTimeScale(0);
    Step(1, 0.1f);
    Spring::Begin(*obj, Vector3(0, 0, 0), 10);
    Step(1, 0.1f);
    EXPECT_LT(obj->transform().localPosition().x, 100);
    // s is still the moving spring, because the second Begin took up the same component; otherwise
    // setting the flag here would not stop the motion.
    s->ignoreTimeScale = false;
    const float x = obj->transform().localPosition().x;
    Step(3, 0.1f);
    EXPECT_FLOAT_EQ(obj->transform().localPosition().x, x);
    Time::SetTimeScale(1);
}

TEST_F(UiMotion, TypewriterRevealsVisibleCharactersWithTagsAtOnce) {
    GameObject* obj = Make("lab");
    Label* label = obj->AddComponent<Label>();
    label->text = "[ff0000]ab[-]cd";
    Typewriter* tw = obj->AddComponent<Typewriter>();  // starts on enable
    tw->charsPerSecond = 10;
    int finished = 0;
    tw->onFinished.Add([&] { ++finished; });
    // Taking over the label cuts its text at once to zero visible characters. The leading colour
    // tag stays, since it takes no time of its own.
    EXPECT_EQ(label->text, "[ff0000]");
    EXPECT_TRUE(tw->isActive());

    // At 10 characters per second a 0.1 s frame reveals one visible character. The pop tag arrives
    // together with b, before c is due, so no frame shows half a tag.
    const std::vector<std::string> expected = {"[ff0000]a", "[ff0000]ab[-]", "[ff0000]ab[-]c",
                                               "[ff0000]ab[-]cd"};
    for (const std::string& text : expected) {
        Step(1, 0.1f);
        EXPECT_EQ(label->text, text);
    }
    EXPECT_FALSE(tw->isActive());
    EXPECT_EQ(finished, 1);
    Step(3, 0.1f);
    EXPECT_EQ(finished, 1);

    // Time scale 0: the default unscaled clock goes on; the scaled one stops.
    Time::SetTimeScale(0);
    Step(1, 0.1f);
    label->text = "xyz";
    // The reset takes the label's present text as the full text, so the new text has to be written
    // before this call.
    tw->ResetToBeginning();
    Step(1, 0.1f);
    EXPECT_EQ(label->text, "x");
    tw->ignoreTimeScale = false;
    Step(5, 0.1f);
    EXPECT_EQ(label->text, "x");
    tw->Finish();
    EXPECT_EQ(label->text, "xyz");
    EXPECT_EQ(finished, 2);
    Time::SetTimeScale(1);

    // Text set by other code while revealing starts over with that text.
    tw->ignoreTimeScale = true;
    label->text = "long text";
    tw->ResetToBeginning();
    Step(1, 0.1f);
    label->text = "new";
    // Within this one frame the typewriter finds that the label no longer holds what it wrote,
    // restarts with the new text and reveals its first character.
    Step(1, 0.1f);
    EXPECT_EQ(label->text, "n");
}

TEST_F(UiMotion, TextListKeepsTheLastParagraphs) {
    GameObject* obj = Make("log");
    Label* label = obj->AddComponent<Label>();
    TextList* list = obj->AddComponent<TextList>();
    for (int i = 0; i < 105; ++i) list->Add("line " + std::to_string(i));
    // 105 paragraphs against a history of 100 lose the first five. This is an ASSERT because
    // front() on an empty list is undefined.
    ASSERT_EQ(list->paragraphs().size(), 100u);
    EXPECT_EQ(list->paragraphs().front(), "line 5");
    EXPECT_EQ(label->text.substr(0, 7), "line 5\n");
    list->paragraphHistory = 2;
    // Adding applies the lowered limit: paragraphs go from the front until two are left, joined by
    // a line break.
    list->Add("last");
    EXPECT_EQ(label->text, "line 104\nlast");
    list->Clear();
    EXPECT_EQ(label->text, "");
}

}  // namespace
}  // namespace engine::ui
