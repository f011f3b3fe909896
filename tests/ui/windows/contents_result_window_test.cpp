// The result window's closing: the count-down's seconds shown 5, 4, 3, 2, 1 and the action run at
// 5 s without a stage request of its own; the close button and the back key dropping the action and
// returning to the stage; a count-down of 0 closing at its first step; a quick clear's close
// requesting nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/label.h"
#include "net/client/host_transactions.h"
#include "ui/windows/contents_result_window.h"
#include "window_test_support.h"

namespace vx_test {
namespace {

// 0.25 s is exact in binary: four frames make a second of game time.
constexpr float kDt = 0.25f;

class ContentsResultWindowTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        VxDataManager::Instance()->m_langTable.GetOrAdd(0).GetOrAdd(VxContentsResultWindow::TEXT_AUTO_CLOSE) =
            "closes in {0}";
        VxLangMgr::Instance()->SetLanguage(0);
    }
    VxContentsResultWindow* Open() {
        gui->CreateContentsResultWindow();
        return gui->ContentsResultWindow();
    }
    bool IsOpen() { return gui->ContentsResultWindow() != nullptr; }
    static std::size_t StageRequests() { return Queued<VxTxnDungeonEnter>().size(); }
};

TEST_F(ContentsResultWindowTest, TheCountDownShowsEachSecondAndRunsTheActionAtFiveSecondsInsteadOfTheStage) {
    VxContentsResultWindow* window = Open();
    ASSERT_NE(window, nullptr);
    engine::ui::Label* label = window->AutoCloseLabel();
    ASSERT_NE(label, nullptr);
    EXPECT_FALSE(label->gameObject().activeSelf()) << "hidden until a count-down starts";

    int actions = 0;
    window->SetAutoCloseTime(VxContentsResultWindow::AUTO_CHALLENGE_TIME, [&] { ++actions; });
    EXPECT_TRUE(label->gameObject().activeSelf());
    std::vector<std::string> shown;
    // Frames of a quarter second: the label read at the start of each second, nothing run before the
    // 20th frame (4.75 s).
    for (int frame = 0; frame < 19; ++frame) {
        if (frame % 4 == 0) shown.push_back(label->text);
        Step(1, kDt);
        ASSERT_EQ(actions, 0) << "not before 5 s (frame " << frame << ")";
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"closes in 5", "closes in 4", "closes in 3", "closes in 2",
                                               "closes in 1"}));
    Step(1, kDt);
    EXPECT_EQ(actions, 1) << "at 5 s";
    Step(1, kDt);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(StageRequests(), 0u) << "the action's close requests no stage";
    Step(8, kDt);
    EXPECT_EQ(actions, 1) << "once";
}

TEST_F(ContentsResultWindowTest, TheCloseButtonAndTheBackKeyDropTheActionAndReturnToTheStage) {
    for (const bool backKey : {false, true}) {
        SCOPED_TRACE(backKey ? "back key" : "close button");
        VxTransactionQueue::Instance().ResetState();
        VxContentsResultWindow* window = Open();
        ASSERT_NE(window, nullptr);
        int actions = 0;
        window->SetAutoCloseTime(5.0f, [&] { ++actions; });
        Step(8, kDt);
        if (backKey) {
            Key(engine::KeyCode::Escape);
        } else {
            engine::GameObject* close = Child(window, "btn_close");
            ASSERT_NE(close, nullptr);
            SendClick(close);
        }
        Step(2, kDt);
        EXPECT_FALSE(IsOpen());
        EXPECT_EQ(StageRequests(), 1u) << "back to the hunt, not left in the finished run";
        Step(20, kDt);
        EXPECT_EQ(actions, 0) << "the re-challenge is cancelled";
    }
}

TEST_F(ContentsResultWindowTest, ClosingRequestsTheStageUnlessAnActionOrAQuickClearTakesIt) {
    struct Case {
        const char* name;
        bool quickClear;
        float countDown;  // below 0: none
        std::size_t stageRequests;
        int actions;
    };
    const Case cases[] = {
        {"run result, closed", false, -1.0f, 1u, 0},
        {"quick clear, closed", true, -1.0f, 0u, 0},
        {"count-down of 0", false, 0.0f, 0u, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VxTransactionQueue::Instance().ResetState();
        VxContentsResultWindow* window = Open();
        ASSERT_NE(window, nullptr);
        window->SetIsQuickClear(c.quickClear);
        int actions = 0;
        if (c.countDown >= 0)
            window->SetAutoCloseTime(c.countDown, [&] { ++actions; });
        else
            window->Close();
        Step(2, kDt);
        EXPECT_FALSE(IsOpen());
        EXPECT_EQ(StageRequests(), c.stageRequests);
        EXPECT_EQ(actions, c.actions);
    }
}

}  // namespace
}  // namespace vx_test
