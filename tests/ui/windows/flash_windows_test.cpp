// The flash contest windows on the game's templates: the start refusals (a held reward, no ticket) and
// the enter once the stage is ready; the previous page claiming a held reward on each show and the two
// pages switching, the page click's rank request and the previous page's new-mark, the tickets; a combo
// below 2 hidden, the grade and the play layout; the help shown until the flash tutorial is done; the
// result's rank colours, score, gained items and its close back to the stage; the rank reward list.
#include <gtest/gtest.h>

#include <memory>

#include "../../model/item_rows.h"
#include "contest_test_support.h"
#include "data/tables/reward_tables.h"
#include "data/tables/tutorial_tables.h"
#include "guide/required_system.h"
#include "guide/tutorial_system.h"
#include "managers/contents_flash_manager.h"
#include "model/character_info.h"
#include "model/game_info.h"
#include "model/my.h"
#include "net/client/host_transactions.h"
#include "ui/windows/contents_flash_result_window.h"
#include "ui/windows/contents_flash_window.h"
#include "ui/windows/flash_rank_reward_info_window.h"
#include "ui/windows/help_flash_window.h"
#include "window_test_support.h"

namespace vx_test {
namespace {

// Fixture that drives the flash contest windows as a player would and checks what they do. A test
// first puts state into the shared singletons (flash manager, game info, data tables), then opens
// a window, clicks or refreshes it, and reads back child objects and labels by name or the
// requests waiting in the transaction queue. No server answers here, so a queued request stays
// queued and the state it asks to change stays as the test set it.
class FlashWindowsTest : public WindowTest {
protected:
    // The base fixture goes first; character is null until this has run, and OwnItem dereferences
    // it.
    void SetUp() override {
        WindowTest::SetUp();
        character = SelectNewCharacter(3);
    }
    // A received value of 0 stands for a reward still to be claimed and 1 for a claimed one. The
    // tests call this a second time with 1 to turn the held reward into a claimed one instead of
    // clearing the manager.
    static void HoldReward(std::int32_t received) {
        VxSeasonRewardInfo reward;
        reward.m_rewardKind = 6;
        reward.m_received = received;
        VxContentsFlashManager::Instance()->AddFlashRewardInfo(6, reward);
    }
    // Returns the gui's own pointer after creation, so a window that failed to open comes back as
    // null; callers assert on it before use.
    VxContentsFlashWindow* Open() {
        gui->CreateContentsFlashWindow();
        return gui->ContentsFlashWindow();
    }

    VxCharacterInfo* character = nullptr;
};

// The refusals have an order. At the first click the character has no ticket either, yet the box
// speaks of the reward, so the reward check has to come before the ticket check.
TEST_F(FlashWindowsTest, StartIsRefusedWithAHeldRewardOrNoTicketAndEntersOnceTheStageIsReady) {
    SetText(44, "reward first");
    VxContentsFlashWindow* window = Open();
    ASSERT_NE(window, nullptr);
    HoldReward(0);
    window->OnClickStart();
    Step(1);
    EXPECT_NE(TopBoxMessage().find("reward first"), std::string::npos);
    // The box is popped so that the next TopBoxMessage reads the new refusal and not this one.
    gui->PopWindow();
    HoldReward(1);
    window->OnClickStart();
    Step(1);
    EXPECT_NE(TopBoxMessage().find(VxContentsFlashWindow::NO_TICKET), std::string::npos);
    gui->PopWindow();

    const VxItemData* ticket =
        VxDataManager::Instance()->GetItemDataByString(VxContentsFlashWindow::TICKET_ITEM);
    // The loaded tables may have no row for the ticket, and owning an item needs one.
    if (!ticket) ticket = AddItemRow(*VxDataManager::Instance(), 17, VxContentsFlashWindow::TICKET_ITEM);
    OwnItem(*character, ticket, 2);
    // The reward is claimed and two tickets are owned by now, so this flag is the one thing left
    // that can hold back the request.
    VxGameInfo::Instance()->m_canEnterDungeon = false;
    window->OnClickStart();
    EXPECT_TRUE(Queued<VxTxnDungeonEnter>().empty()) << "the stage is not ready";
    VxGameInfo::Instance()->m_canEnterDungeon = true;
    window->OnClickStart();
    const auto enters = Queued<VxTxnDungeonEnter>();
    // One request in all also proves that the three refused clicks queued nothing.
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
    // Choosing the page that is already shown must claim again: the reward still reads as not
    // received, so the count goes from 1 to 2.
    window->SetFlashCategory(VxRankKind::PREV_RANK);
    EXPECT_EQ(Queued<VxTxnDungeonReward>().size(), 2u) << "until the reward is claimed";
    window->SetFlashCategory(VxRankKind::CURR_RANK);
    EXPECT_TRUE(Child(window, "pos_rank")->activeSelf());
    // Still 2, so turning to the current ranking sends no claim.
    EXPECT_EQ(Queued<VxTxnDungeonReward>().size(), 2u);

    window->SetComboCount(1);
    EXPECT_FALSE(Child(window, "lab_combo")->activeSelf());
    window->SetComboCount(2);
    EXPECT_TRUE(Child(window, "lab_combo")->activeSelf());
    EXPECT_EQ(Label(window, "lab_combo"), "2 COMBO");
    window->SetScore(std::int64_t{12345});
    EXPECT_EQ(Label(window, "lab_score"), "12,345");
    window->SetGradeText("PERFECT");
    EXPECT_TRUE(Child(window, "lab_grade")->activeSelf());
    EXPECT_EQ(Label(window, "lab_grade"), "PERFECT");
    // Combo and grade were just seen active, so finding them inactive below is the work of this
    // call.
    window->InvisibleTexts();
    for (const char* label : {"lab_combo", "lab_grade", "lab_score"})
        EXPECT_FALSE(Child(window, label)->activeSelf()) << label;
    // The room and play panels exclude each other; PlayGame and EndGame each have to switch both.
    window->PlayGame();
    EXPECT_FALSE(Child(window, "pos_room")->activeSelf());
    EXPECT_TRUE(Child(window, "pos_play")->activeSelf());
    window->EndGame();
    EXPECT_TRUE(Child(window, "pos_room")->activeSelf());
    EXPECT_FALSE(Child(window, "pos_play")->activeSelf());
}

TEST_F(FlashWindowsTest, ThePageClickAsksForTheOtherRankingAndTheHeldRewardMarksThePreviousPage) {
    const VxItemData* ticket =
        VxDataManager::Instance()->GetItemDataByString(VxContentsFlashWindow::TICKET_ITEM);
    if (!ticket) ticket = AddItemRow(*VxDataManager::Instance(), 17, VxContentsFlashWindow::TICKET_ITEM);
    // Five digits, so that the ticket label has to show its thousands separator.
    OwnItem(*character, ticket, 12345);
    // Held before the window opens, because the mark is expected without any refresh.
    HoldReward(0);
    VxContentsFlashWindow* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Label(window, "lab_arena_ticket"), "12,345");
    engine::GameObject* prev = Child(window, "PREV_RANK");
    engine::GameObject* curr = Child(window, "CURR_RANK");
    ASSERT_NE(prev, nullptr) << "the toggles take their page names";
    ASSERT_NE(curr, nullptr);
    // Looks the mark up at each call, since it changes during the test.
    const auto marked = [prev] { return NewMarkShown(prev); };
    EXPECT_TRUE(marked()) << "a held reward marks the previous page";

    // A fatal assertion inside a helper returns from that helper alone; this wrapper makes the
    // test stop too.
    ASSERT_NO_FATAL_FAILURE(ExpectRankPageAsks(curr, prev, 6));  // the previous season's ranking
    EXPECT_EQ(window->Category(), VxRankKind::CURR_RANK) << "the page changes with the answer";

    HoldReward(1);
    window->UpdateWindow();
    EXPECT_FALSE(marked()) << "a claimed reward takes the mark away";
}

TEST_F(FlashWindowsTest, TheLobbyOpensItsHelpUntilTheFlashTutorialIsDone) {
    auto row = std::make_shared<VxTutorialQuestData>();
    row->id = 44;
    row->questType = VxTutorialQuestType::T_FLASH_ENTER;
    row->targetCount = 1;
    // The quest row has to be in the table before the tutorial system is given progress for id 44.
    VxDataManager::Instance()->TutorialTables().m_tutorialQuestTable.TryAdd(row->id, row);
    VxTutorialSystem* tutorial = VxTutorialSystem::Instance();
    tutorial->SetTutorialInfo(44, 0);
    // Called for its effect, after each change of progress and before the window looks at the
    // tutorial.
    tutorial->GetTutorialData();
    VxContentsFlashWindow* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_NE(gui->HelpFlashWindow(), nullptr) << "the tutorial's contest is not entered yet";
    // Popping by type takes away the help and leaves the lobby window open for the refresh below.
    gui->PopWindow(typeid(VxHelpFlashWindow));
    Step(1);
    ASSERT_EQ(gui->HelpFlashWindow(), nullptr);
    // Progress 1 reaches the row's targetCount of 1, so the refresh must not bring the help back.
    tutorial->SetTutorialInfo(44, 1);
    tutorial->GetTutorialData();
    window->UpdateWindow();
    EXPECT_EQ(gui->HelpFlashWindow(), nullptr);
}

TEST_F(FlashWindowsTest, TheResultColoursTheNewRankAndItsCloseEntersTheStage) {
    struct Case {
        int before, after;
        const char* prev;
        const char* curr;
    };
    // A rank of -1 before the contest prints as a dash, and 12 after it is green. An unchanged 7
    // is white, and going from 9 to 4 is red.
    const Case cases[] = {{-1, 12, "-", "[00ff00]12"}, {7, 7, "7", "[ffffff]7"}, {9, 4, "9", "[ff0000]4"}};
    for (const Case& c : cases) {
        EXPECT_EQ(VxContentsFlashResultWindow::PrevRankText(c.before), c.prev);
        EXPECT_EQ(VxContentsFlashResultWindow::CurrRankText(c.before, c.after), c.curr);
    }
    SetText(99, "{0} pts");
    AddItemRow(*VxDataManager::Instance(), 31, "shard");
    VxGainedItemInfo shard;
    shard.m_itemCode = 31;
    shard.m_amount = 7;
    // Items and score go into the manager before the window is created; nothing is handed to the
    // window itself.
    VxContentsFlashManager::Instance()->SetFlashGetItems({shard});
    VxContentsFlashManager::Instance()->SetFlashCurrentScore(500, true);
    gui->CreateContentsFlashResultWindow();
    VxContentsFlashResultWindow* window = gui->ContentsFlashResultWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(Child(window, "lab_best_recored")->activeSelf());
    EXPECT_EQ(Label(window, "lab_arena_point"), "500 pts");
    const auto gained = Children(Child(window, "grid_reward"));
    ASSERT_EQ(gained.size(), 1u);
    EXPECT_EQ(Label(gained[0], "lab_count"), "7");
    SendClick(Child(window, "btn_close"));
    Step(1);
    EXPECT_EQ(gui->ContentsFlashResultWindow(), nullptr);
    // The close has two effects, the window gone and one enter request queued, and both are
    // checked.
    EXPECT_EQ(Queued<VxTxnDungeonEnter>().size(), 1u);
}

TEST_F(FlashWindowsTest, TheRankRewardListHasItsCaptionAndOneRangeCellPerRow) {
    // A band with equal ends prints one number, so {1, 1} gives "1", while {2, 5} gives "2-5".
    SetRankBands(VxDataManager::Instance()->RewardTables().m_flashRankRewardTable, {{1, 1}, {2, 5}});
    gui->CreateFlashRankRewardInfoWindow();
    VxFlashRankRewardInfoWindow* window = gui->FlashRankRewardInfoWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Label(window, "lab_caption"), "벽력일섬 보상");
    const auto cells = Children(Child(window, "grid_rewards"));
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(Label(cells[0], "lab_rank"), "1");
    EXPECT_EQ(Label(cells[1], "lab_rank"), "2-5");
}

}  // namespace
}  // namespace vx_test
