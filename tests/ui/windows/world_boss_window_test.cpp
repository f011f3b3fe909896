// The world-boss window's fight part: the play and lobby layouts, the remaining time turning red at
// exactly 10 s, and the score in unit text with its pop played again.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/label.h"
#include "engine/ui/tween.h"
#include "ui/windows/world_boss_window.h"
#include "window_test_support.h"

namespace vx_test {
namespace {

class WorldBossWindowTest : public WindowTest {
protected:
    VxWorldBossWindow* Open() {
        gui->CreateWorldBossWindow();
        return gui->WorldBossWindow();
    }
};

TEST_F(WorldBossWindowTest, PlayAndLobbyLayoutsSwitchTheRoomAndThePlayPart) {
    VxWorldBossWindow* window = Open();
    ASSERT_NE(window, nullptr);
    engine::GameObject* room = Child(window, "pos_room");
    engine::GameObject* play = Child(window, "pos_play");
    ASSERT_NE(room, nullptr);
    ASSERT_NE(play, nullptr);
    EXPECT_TRUE(room->activeSelf());
    EXPECT_FALSE(play->activeSelf());
    EXPECT_FALSE(Child(window, "lab_score")->activeSelf()) << "no score before a fight";

    window->SetLimitTime(3.0f);
    window->PlayGame();
    EXPECT_FALSE(room->activeSelf());
    EXPECT_TRUE(play->activeSelf());
    EXPECT_EQ(Label(window, "lab_limit_time"), "02:00") << "a fight starts with its two minutes";
    window->EndGame();
    EXPECT_TRUE(room->activeSelf());
    EXPECT_FALSE(play->activeSelf());
}

TEST_F(WorldBossWindowTest, TheTimeTurnsRedAtExactlyTenSeconds) {
    VxWorldBossWindow* window = Open();
    ASSERT_NE(window, nullptr);
    struct Case {
        float seconds;
        const char* text;
    };
    const Case cases[] = {
        {120.0f, "02:00"}, {65.5f, "01:05"}, {10.5f, "00:10"}, {10.0f, "[ff0000]00:10"},
        {9.2f, "[ff0000]00:09"}, {0.0f, "[ff0000]00:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        window->SetLimitTime(c.seconds);
        EXPECT_EQ(Label(window, "lab_limit_time"), c.text);
    }
}

TEST_F(WorldBossWindowTest, TheScoreShowsInUnitTextAndPlaysItsPopAgain) {
    VxWorldBossWindow* window = Open();
    ASSERT_NE(window, nullptr);
    engine::GameObject* score = Child(window, "lab_score");
    ASSERT_NE(score, nullptr);
    auto* pop = score->GetComponent<engine::ui::TweenScale>();
    ASSERT_NE(pop, nullptr);

    window->PlayGame();  // the score shows in the play part
    window->SetScore(1500);
    EXPECT_TRUE(score->activeSelf());
    EXPECT_EQ(Label(window, "lab_score"), "1,500");
    Step(30);
    EXPECT_FLOAT_EQ(pop->tweenFactor(), 1.0f) << "the pop has played out";
    window->SetScore(2500);
    EXPECT_FLOAT_EQ(pop->tweenFactor(), 0.0f) << "each new score plays it from the beginning";
    EXPECT_TRUE(pop->enabled());
    window->InvisibleTexts();
    EXPECT_FALSE(score->activeSelf());
}

}  // namespace
}  // namespace vx_test
