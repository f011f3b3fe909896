// The flash contest windows on the game's templates: the start refusals (a held reward, no ticket) and
// the enter once the stage is ready; the previous page claiming a held reward on each show and the two
// pages switching; a combo below 2 hidden; the result's rank colours and its close back to the stage.
#include <gtest/gtest.h>

#include <memory>

#include "../../model/item_rows.h"
#include "contest_test_support.h"
#include "managers/contents_flash_manager.h"
#include "model/character_info.h"
#include "model/game_info.h"
#include "model/my.h"
#include "net/client/host_transactions.h"
#include "ui/windows/contents_flash_result_window.h"
#include "ui/windows/contents_flash_window.h"
#include "window_test_support.h"

namespace vx_test {
namespace {

class FlashWindowsTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        character = SelectNewCharacter(3);
    }
    static void HoldReward(std::int32_t received) {
        VxSeasonRewardInfo reward;
        reward.m_rewardKind = 6;
        reward.m_received = received;
        VxContentsFlashManager::Instance()->AddFlashRewardInfo(6, reward);
    }
    VxContentsFlashWindow* Open() {
        gui->CreateContentsFlashWindow();
        return gui->ContentsFlashWindow();
    }

    VxCharacterInfo* character = nullptr;
};

TEST_F(FlashWindowsTest, StartIsRefusedWithAHeldRewardOrNoTicketAndEntersOnceTheStageIsReady) {
    SetText(44, "reward first");
    VxContentsFlashWindow* window = Open();
    ASSERT_NE(window, nullptr);
    HoldReward(0);
    window->OnClickStart();
    Step(1);
    EXPECT_NE(TopBoxMessage().find("reward first"), std::string::npos);
    gui->PopWindow();
    HoldReward(1);
    window->OnClickStart();
    Step(1);
    EXPECT_NE(TopBoxMessage().find(VxContentsFlashWindow::NO_TICKET), std::string::npos);
    gui->PopWindow();

    const VxItemData* ticket =
        VxDataManager::Instance()->GetItemDataByString(VxContentsFlashWindow::TICKET_ITEM);
    if (!ticket) ticket = AddItemRow(*VxDataManager::Instance(), 17, VxContentsFlashWindow::TICKET_ITEM);
    OwnItem(*character, ticket, 2);
    VxGameInfo::Instance()->m_canEnterDungeon = false;
    window->OnClickStart();
    EXPECT_TRUE(Queued<VxTxnDungeonEnter>().empty()) << "the stage is not ready";
    VxGameInfo::Instance()->m_canEnterDungeon = true;
    window->OnClickStart();
    const auto enters = Queued<VxTxnDungeonEnter>();
    ASSERT_EQ(enters.size(), 1u);
    EXPECT_EQ(enters[0]->RequestFor(1).m_dungeonType, 6);
    EXPECT_EQ(enters[0]->RequestFor(1).m_dungeonId, 1u);
}

TEST_F(FlashWindowsTest, ThePagesSwitchAndThePreviousOneClaimsAHeldRewardEachTime) {
    VxContentsFlashWindow* window = Open();
    ASSERT_NE(window, nullptr);
    HoldReward(0);
    window->SetFlashCategory(VxRankKind::PREV_RANK);
    EXPECT_TRUE(Child(window, "pos_prev_rank")->activeSelf());
    EXPECT_FALSE(Child(window, "pos_rank")->activeSelf());
    window->SetFlashCategory(VxRankKind::PREV_RANK);
    EXPECT_EQ(Queued<VxTxnDungeonReward>().size(), 2u) << "until the reward is claimed";
    window->SetFlashCategory(VxRankKind::CURR_RANK);
    EXPECT_TRUE(Child(window, "pos_rank")->activeSelf());
    EXPECT_EQ(Queued<VxTxnDungeonReward>().size(), 2u);

    window->SetComboCount(1);
    EXPECT_FALSE(Child(window, "lab_combo")->activeSelf());
    window->SetComboCount(2);
    EXPECT_TRUE(Child(window, "lab_combo")->activeSelf());
    EXPECT_EQ(Label(window, "lab_combo"), "2 COMBO");
    window->SetScore(std::int64_t{12345});
    EXPECT_EQ(Label(window, "lab_score"), "12,345");
}

TEST_F(FlashWindowsTest, TheResultColoursTheNewRankAndItsCloseEntersTheStage) {
    struct Case {
        int before, after;
        const char* prev;
        const char* curr;
    };
    const Case cases[] = {{-1, 12, "-", "[00ff00]12"}, {7, 7, "7", "[ffffff]7"}, {9, 4, "9", "[ff0000]4"}};
    for (const Case& c : cases) {
        EXPECT_EQ(VxContentsFlashResultWindow::PrevRankText(c.before), c.prev);
        EXPECT_EQ(VxContentsFlashResultWindow::CurrRankText(c.before, c.after), c.curr);
    }
    VxContentsFlashManager::Instance()->SetFlashCurrentScore(500, true);
    gui->CreateContentsFlashResultWindow();
    VxContentsFlashResultWindow* window = gui->ContentsFlashResultWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(Child(window, "lab_best_recored")->activeSelf());
    SendClick(Child(window, "btn_close"));
    Step(1);
    EXPECT_EQ(gui->ContentsFlashResultWindow(), nullptr);
    EXPECT_EQ(Queued<VxTxnDungeonEnter>().size(), 1u);
}

}  // namespace
}  // namespace vx_test
