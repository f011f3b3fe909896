// The maintenance window: the countdown text, unscaled time, the stop at 0, odd times and a broken
// maintenance text, and the close that quits.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "../framework/gui_fixture.h"
#include "data/lang/lang_mgr.h"
#include "data/reader/data_manager.h"
#include "engine/application.h"
#include "engine/time.h"
#include "engine/ui/label.h"
#include "ui/windows/server_check_window.h"

namespace vx_test {
namespace {

// Checks the maintenance countdown by setting a time in minutes, stepping frames and comparing the
// remaining seconds and the message label. SetUp writes the texts before it creates the window.
// Text 317 wraps the time, and text 400 supplies the form with days.
class ServerCheckWindowTest : public GuiFixture {
public:
    void SetUp() override {
        GuiFixture::SetUp();
        SetText(6, "알림");
        SetText(317, "서버 점검 중입니다. 남은 시간 {0}");
        SetText(400, "{0}일 {1:00}:{2:00}:{3:00}");
        gui->CreateServerCheckWindow();
        window = gui->ServerCheckWindow();
        ASSERT_NE(window, nullptr);
    }
    // Writes into language 0 and then selects it again, so a test can also replace a text while
    // the window is open.
    static void SetText(int key, const std::string& text) {
        VxDataManager::Instance()->m_langTable.GetOrAdd(0).GetOrAdd(key) = text;
        VxLangMgr::Instance()->SetLanguage(0);
    }
    std::string Label(const char* name) {
        auto* label = VxUtil::FindChildComponent<engine::ui::Label>(&window->gameObject(), name);
        return label ? label->text : "<none>";
    }

    VxServerCheckWindow* window = nullptr;
};

TEST_F(ServerCheckWindowTest, CountsDownInUnscaledTimeAndStopsAtZero) {
    window->SetRemainTime(90);
    EXPECT_DOUBLE_EQ(window->RemainTime(), 5400.0);
    Step(1, 0.5f);
    EXPECT_EQ(Label("lab_caption"), "알림");
    EXPECT_EQ(Label("lab_msg"), "[88745F]서버 점검 중입니다. 남은 시간 01:30:00");
    // The game's time scale does not hold the countdown.
    engine::Time::SetTimeScale(0.0f);
    Step(4, 0.5f);
    // All five steps count, the four at time scale 0 included: 5 x 0.5 = 2.5 s.
    EXPECT_NEAR(window->RemainTime(), 5400.0 - 2.5, 1e-3);
    engine::Time::SetTimeScale(1.0f);

    window->SetRemainTime(1.0 / 60.0);  // one second
    // 2.5 s pass against one second left, so the value must stop at 0 and not go negative.
    Step(5, 0.5f);
    EXPECT_DOUBLE_EQ(window->RemainTime(), 0.0);
    EXPECT_EQ(Label("lab_msg"), "[88745F]서버 점검 중입니다. 남은 시간 00:00:00");
    EXPECT_NE(gui->ServerCheckWindow(), nullptr) << "reaching 0 leaves the window open";
}

TEST_F(ServerCheckWindowTest, TimesOfADayOrMoreAndOddTimes) {
    const struct {
        double minutes;
        double seconds;
        const char* shown;
    } cases[] = {
        {2 * 24 * 60, 2 * 24 * 3600, "2일 00:00:00"},
        {-5, 0, "00:00:00"},
        {std::numeric_limits<double>::quiet_NaN(), 0, "00:00:00"},
        {std::numeric_limits<double>::infinity(), 0, "00:00:00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.minutes);
        window->SetRemainTime(c.minutes);
        // Read before any frame runs, so SetRemainTime itself turns negative, NaN and infinite
        // input into 0.
        EXPECT_DOUBLE_EQ(window->RemainTime(), c.seconds);
        // A frame of zero length refreshes the label without using up any time.
        Step(1, 0.0f);
        EXPECT_EQ(Label("lab_msg"), std::string("[88745F]서버 점검 중입니다. 남은 시간 ") + c.shown);
    }
}

TEST_F(ServerCheckWindowTest, ABrokenMaintenanceTextIsShownAsItStands) {
    // The brace is never closed, so the time cannot be filled in; the raw text appears behind the
    // colour tag.
    SetText(317, "점검 {0");
    window->SetRemainTime(10);
    Step(2);
    EXPECT_EQ(Label("lab_msg"), "[88745F]점검 {0");
}

TEST_F(ServerCheckWindowTest, ClosingQuitsTheApplication) {
    window->Close();
    EXPECT_TRUE(engine::Application::isQuitting());
}

}  // namespace
}  // namespace vx_test
