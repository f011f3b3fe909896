// The promotion window on the fake frame clock: it readies the effect and stops the music when it
// opens, shows the character's step, starts the effect 1 s after an update and closes itself 6 s
// later; a second update runs a second routine and the first to end closes the window; the music
// stays stopped after it closes.
#include <gtest/gtest.h>

#include <memory>
#include <string_view>

#include "../cells/cell_fixture.h"
#include "presentation/sound_manager.h"
#include "ui/cells/promotion_fx.h"
#include "ui/framework/gui.h"
#include "ui/windows/promotion_fx_window.h"

namespace vx_test {
namespace {

constexpr float kDt = 0.05f;
constexpr std::string_view kMusic = "Battle Loop #1";

class PromotionFxWindowTest : public CellTest {
protected:
    void SetUp() override {
        CellTest::SetUp();
        ASSERT_TRUE(VxSoundManager::Instance()->Init());
        Character().m_promotionLevel = 4;
    }
    void Seconds(float seconds) { SoundSeconds(seconds, kDt); }
    VxPromotionFxWindow* Open() {
        gui->CreatePromotionFxWindow();
        return gui->PromotionFxWindow();
    }
    static bool Shown(engine::Component* c) { return c && c->gameObject().activeSelf(); }
};

TEST_F(PromotionFxWindowTest, ItStopsTheMusicShowsTheStepAndClosesItselfAfterSevenSeconds) {
    VxSoundManager::Instance()->PlayBGM(std::string(kMusic), 0.0f);
    Seconds(0.1f);
    ASSERT_EQ(Playing(kMusic), 1u) << "the music plays before the window";
    VxPromotionFxWindow* window = Open();
    ASSERT_NE(window, nullptr);
    VxPromotionFx* fx = window->Fx();
    ASSERT_NE(fx, nullptr) << "the window finds its effect";
    EXPECT_EQ(Playing(kMusic), 0u) << "the music stops at once";
    EXPECT_EQ(fx->PromotionLevel(), 4);
    EXPECT_EQ(fx->m_prevPromotionIcon->spriteName, "3");
    EXPECT_EQ(fx->m_currPromotionIcon->spriteName, "4");
    EXPECT_FALSE(Shown(fx->m_promotionMsg.get())) << "readied, not started";
    Seconds(0.9f);
    EXPECT_FALSE(Shown(fx->m_promotionMsg.get())) << "the effect waits 1 s";
    Seconds(0.2f);  // 1.1 s
    EXPECT_TRUE(Shown(fx->m_promotionMsg.get()));
    EXPECT_TRUE(Shown(fx->m_prevPromotionIcon.get()));
    Seconds(5.7f);  // 6.8 s
    EXPECT_EQ(gui->PromotionFxWindow(), window) << "still open before 7 s";
    Seconds(0.3f);  // 7.1 s
    EXPECT_EQ(gui->PromotionFxWindow(), nullptr) << "closed itself";
    Seconds(2.0f);
    EXPECT_EQ(Playing(kMusic), 0u) << "nothing starts the music again";
}

TEST_F(PromotionFxWindowTest, EveryUpdateStartsAFurtherRoutineAndTheFirstToEndClosesTheWindow) {
    VxPromotionFxWindow* window = Open();
    ASSERT_NE(window, nullptr);
    VxPromotionFx* fx = window->Fx();
    ASSERT_NE(fx, nullptr);
    Seconds(2.0f);
    window->UpdateWindow();  // a second routine, 2 s behind the first
    // 3.6 s: started once at 1 s, the effect would show the new icon from 3.5 s; the second routine
    // started it again at 3 s.
    Seconds(1.6f);
    EXPECT_TRUE(Shown(fx->m_prevPromotionIcon.get()));
    EXPECT_FALSE(Shown(fx->m_currPromotionIcon.get())) << "the second routine restarted the effect";
    Seconds(3.2f);  // 6.8 s
    EXPECT_EQ(gui->PromotionFxWindow(), window);
    Seconds(0.3f);  // 7.1 s: the first routine's end
    EXPECT_EQ(gui->PromotionFxWindow(), nullptr) << "the first routine to end closes the window";
    Seconds(2.5f);  // past the second routine's end: nothing left to close
    EXPECT_EQ(gui->PromotionFxWindow(), nullptr);
}

}  // namespace
}  // namespace vx_test
