// The promotion effect on the fake frame clock: the template binds every part, the icons are named
// after the previous and the new step, the presentation's timeline (appear, sound and shake; effects and
// a second shake at 2.3 s; the new icon 0.2 s later) and a restart from its first step.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "cell_fixture.h"
#include "engine/object.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/tween.h"
#include "presentation/scene_behaviours.h"
#include "presentation/sound_manager.h"
#include "ui/cells/promotion_fx.h"

namespace vx_test {
namespace {

// 2.3 s is 115 steps of this size. The checkpoint at 2.2 s therefore falls five frames before the
// second step and the one at 2.32 s a frame after it, so a coarser step would blur the two.
constexpr float kDt = 0.02f;

class PromotionFxTest : public CellTest {
protected:
    void SetUp() override {
        CellTest::SetUp();
        // A failed ASSERT in SetUp keeps the test body from running, so the tests use fx, its
        // bound parts and msgTween without checking them again.
        ASSERT_TRUE(VxSoundManager::Instance()->Init());
        engine::GameObject* root = VxResourceManager::Instance()->GetClone(VxPromotionFx::TEMPLATE);
        ASSERT_NE(root, nullptr);
        fx = VxUtil::FindChildComponent<VxPromotionFx>(root, "cell_tier_fx");
        ASSERT_NE(fx, nullptr);
        ASSERT_NE(fx->m_promotionMsg.get(), nullptr);
        ASSERT_NE(fx->m_prevPromotionIcon.get(), nullptr);
        ASSERT_NE(fx->m_currPromotionIcon.get(), nullptr);
        ASSERT_NE(fx->m_appearFx.get(), nullptr);
        ASSERT_NE(fx->m_shake.get(), nullptr);
        ASSERT_EQ(fx->m_promotionFxs.size(), 2u);
        // Held as the base Tween, since the restart test reads nothing but its factor.
        msgTween = fx->m_promotionMsg->gameObject().GetComponent<engine::ui::TweenAlpha>();
        ASSERT_NE(msgTween, nullptr);
    }
    void Seconds(float seconds) { SoundSeconds(seconds, kDt); }
    // A null counts as hidden, so EXPECT_FALSE(Shown(...)) alone can't tell a missing part from a
    // hidden one. The asserts in SetUp rule that out for the single parts.
    static bool Shown(engine::Component* c) { return c && c->gameObject().activeSelf(); }
    static bool Shown(engine::GameObject* o) { return o && o->activeSelf(); }
    // True when all effects are in the asked state. With one of the two shown, both
    // EffectsShown(true) and EffectsShown(false) return false, so neither is the negation of the
    // other.
    bool EffectsShown(bool shown) const {
        for (const auto& e : fx->m_promotionFxs)
            if (Shown(e.get()) != shown) return false;
        return true;
    }
    bool Shaking() const { return fx->m_shake->IsShaking(); }

    VxPromotionFx* fx = nullptr;
    engine::ui::Tween* msgTween = nullptr;
};

TEST_F(PromotionFxTest, TheIconsAreNamedAfterThePreviousAndTheNewStep) {
    struct Case {
        int level;
        const char* prev;
        const char* curr;
    };
    for (const Case& c : {Case{1, "0", "1"}, Case{2, "1", "2"}, Case{7, "6", "7"}}) {
        SCOPED_TRACE(c.level);
        // The same effect takes all three levels in turn, so each call has to replace both names
        // left by the one before.
        fx->SetPromotionLevel(c.level);
        EXPECT_EQ(fx->PromotionLevel(), c.level);
        EXPECT_EQ(fx->m_prevPromotionIcon->spriteName, c.prev);
        EXPECT_EQ(fx->m_currPromotionIcon->spriteName, c.curr);
    }
}

TEST_F(PromotionFxTest, ReadyHidesEverythingAndThePresentationRunsItsThreeSteps) {
    // Show everything first so that ReadyFx has something to hide.
    for (engine::Component* c : std::initializer_list<engine::Component*>{
             fx->m_promotionMsg.get(), fx->m_prevPromotionIcon.get(), fx->m_currPromotionIcon.get()})
        c->gameObject().SetActive(true);
    fx->m_appearFx->SetActive(true);
    for (const auto& e : fx->m_promotionFxs) e->SetActive(true);
    fx->ReadyFx();
    EXPECT_FALSE(Shown(fx->m_promotionMsg.get()));
    EXPECT_FALSE(Shown(fx->m_prevPromotionIcon.get()));
    EXPECT_FALSE(Shown(fx->m_currPromotionIcon.get()));
    EXPECT_FALSE(Shown(fx->m_appearFx.get()));
    EXPECT_TRUE(EffectsShown(false));

    fx->SetPromotionLevel(3);
    fx->StartFx();
    EXPECT_TRUE(Shown(fx->m_promotionMsg.get()));
    EXPECT_TRUE(Shown(fx->m_prevPromotionIcon.get()));
    EXPECT_FALSE(Shown(fx->m_currPromotionIcon.get()));
    EXPECT_TRUE(Shown(fx->m_appearFx.get())) << "step 1 runs inside StartFx";
    EXPECT_TRUE(Shaking());
    // The sound is counted a few frames after StartFx. A count of exactly one also catches a step
    // that plays it twice.
    Seconds(0.1f);
    EXPECT_EQ(Playing("nsfx_Hell_Sword_Strike_FULL"), 1u);
    // Late enough for the first shake to have ended, yet 0.1 s before the effects are due, so the
    // shaking seen at 2.32 s must be a new one.
    Seconds(2.1f);  // 2.2 s
    EXPECT_FALSE(Shaking()) << "the first shake is over";
    EXPECT_TRUE(EffectsShown(false));
    Seconds(0.12f);  // 2.32 s
    EXPECT_TRUE(EffectsShown(true));
    EXPECT_TRUE(Shaking()) << "the effects come with a second shake";
    // Showing the effects leaves the icons alone. The swap belongs to the third step.
    EXPECT_TRUE(Shown(fx->m_prevPromotionIcon.get()));
    EXPECT_FALSE(Shown(fx->m_currPromotionIcon.get()));
    // 0.24 s is twelve frames, two more than the 0.2 s wait needs, which leaves room for rounding
    // in the summed frame times.
    Seconds(0.24f);  // 2.56 s: 0.2 s after the frame that showed the effects
    EXPECT_FALSE(Shown(fx->m_prevPromotionIcon.get()));
    EXPECT_TRUE(Shown(fx->m_currPromotionIcon.get()));
    EXPECT_TRUE(Shown(fx->m_promotionMsg.get())) << "the message stays";
}

TEST_F(PromotionFxTest, StartingAgainRestartsFromTheFirstStepWithTheTweensReset) {
    fx->SetPromotionLevel(1);
    fx->ReadyFx();
    fx->StartFx();
    // Stops short of 2.3 s, so the first presentation is still waiting for its second step when
    // StartFx is called again.
    Seconds(2.0f);
    EXPECT_FLOAT_EQ(msgTween->tweenFactor(), 1.0f) << "the message faded in";
    // No ReadyFx comes in between: StartFx has to stop the running presentation and rewind the
    // tweens itself.
    fx->StartFx();
    EXPECT_FLOAT_EQ(msgTween->tweenFactor(), 0.0f) << "the tweens start again";
    // The first run would have shown its effects 0.2 s ago, so hidden effects here prove that it
    // no longer runs.
    Seconds(0.5f);  // 2.5 s after the first start, 0.5 s after the second
    EXPECT_TRUE(EffectsShown(false)) << "the first presentation was stopped";
    EXPECT_TRUE(Shown(fx->m_prevPromotionIcon.get()));
    EXPECT_FALSE(Shown(fx->m_currPromotionIcon.get()));
    Seconds(1.9f);  // 2.4 s after the second start
    EXPECT_TRUE(EffectsShown(true));
    // 2.6 s after the second start, 0.1 s beyond the icon swap due at about 2.5 s.
    Seconds(0.2f);
    EXPECT_TRUE(Shown(fx->m_currPromotionIcon.get()));
}

}  // namespace
}  // namespace vx_test
