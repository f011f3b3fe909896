// The duel windows on the game's templates: the record rows (win and lose texts, point signs, the own
// side found on either side), the result's rank colours and point signs, the comment unchanged or with
// a blocked word (104) sending nothing, the page switch asking once and the previous season claiming a
// held reward, the ranking tabs' requests and the previous tab's new-mark, the opponent page's tickets,
// comment and rival lines, and the opponent's fight refusals; the duel reward list; the duel presentation
// of both duellists and their speech.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../model/item_rows.h"
#include "contest_test_support.h"
#include "core/base/resource_manager.h"
#include "data/tables/reward_tables.h"
#include "data/tables/tutorial_tables.h"
#include "engine/ui/controls.h"
#include "guide/required_system.h"
#include "managers/arena_manager.h"
#include "model/character_info.h"
#include "model/my.h"
#include "net/client/host_transactions.h"
#include "ui/cells/arena_result_cell.h"
#include "ui/cells/cell_arena_hunter_info.h"
#include "ui/framework/row_widgets.h"
#include "ui/windows/arena_rank_reward_info_window.h"
#include "ui/windows/pvp_ment_window.h"
#include "ui/windows/pvp_result_window.h"
#include "ui/windows/pvp_window.h"
#include "window_test_support.h"

namespace vx_test {
namespace {

// Runs the duel windows for a character with the id 5, using opponents, records and rewards placed
// in the arena manager beforehand. A click on a tab only queues a request, and the tests play the
// server's answer by calling SetArenaCategory themselves, which is what changes the page. Rewards
// are held under one fixed kind, and the same entry drives the claim, the tab's mark and the fight
// refusal. Static text helpers are checked directly, and other results are read from the
// templates' labels, sprites and visible objects.
class PvpWindowsTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        character = SelectNewCharacter(5);
    }
    // Builds a duel between two ids with a point change for each side. The winner is given as an
    // id, so it has to equal one of the two sides. The names A and B tell which side a row took as
    // the opponent.
    static VxArenaResultInfo Record(std::uint64_t sideA, std::uint64_t sideB, std::uint64_t winner,
                                    int changeA, int changeB) {
        VxArenaResultInfo info;
        info.m_winnerId = winner;
        info.m_side1.m_hunterId = sideA;
        info.m_side1.m_name = "A";
        info.m_side1.m_scoreChange = changeA;
        info.m_side2.m_hunterId = sideB;
        info.m_side2.m_name = "B";
        info.m_side2.m_scoreChange = changeB;
        info.m_text = "3m";
        return info;
    }
    // Stores a reward of the arena's kind. With 0 it still waits to be claimed, and with 1 it has
    // been received. A later call with 1 is how a test marks the same reward as taken.
    static void HoldReward(std::int32_t received) {
        VxSeasonRewardInfo reward;
        reward.m_rewardKind = 4;
        reward.m_received = received;
        VxArenaManager::Instance()->AddArenaRewardInfo(4, reward);
    }

    VxCharacterInfo* character = nullptr;
};

TEST_F(PvpWindowsTest, RecordRowsNameTheOpponentAndSignThePointsByTheOutcome) {
    struct Case {
        VxArenaResultInfo info;
        const char* result;
        const char* name;
        const char* points;
    };
    // The own id is 5. In the second row it is on side B, so the opponent is A and the points are
    // 15, not 7. The last row loses with a change of 0: the colour follows the outcome, so the
    // text is a red 0 without a plus.
    const Case cases[] = {
        {Record(5, 9, 5, 12, -12), "WIN", "B", "[00ff00]+12"},
        {Record(9, 5, 5, 7, 15), "WIN", "A", "[00ff00]+15"},  // the own side is side B
        {Record(5, 9, 9, -6, 6), "LOSE", "B", "[ff0000]-6"},
        {Record(9, 5, 9, 4, 0), "LOSE", "A", "[ff0000]0"},
    };
    // One clone serves all four cases, so each update has to switch both covers and can't rely on
    // a fresh template.
    engine::GameObject* line = VxResourceManager::Instance()->GetClone(VxArenaResultCell::TEMPLATE);
    ASSERT_NE(line, nullptr);
    auto* cell = line->GetComponent<VxArenaResultCell>();
    ASSERT_NE(cell, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.points);
        // The last argument is the viewer's own id, which decides the side that counts as the
        // opponent.
        const VxArenaResultCellData row = VxArenaResultCellData::From(0, c.info, 5);
        EXPECT_EQ(row.resultText, c.result);
        EXPECT_EQ(row.name, c.name);
        EXPECT_EQ(row.pointText, c.points);
        EXPECT_EQ(row.timeText, "3m");
        // The record row on its template: the cover of the outcome and the four texts.
        cell->UpdateData(row);
        const bool win = std::string(c.result) == "WIN";
        EXPECT_EQ(Child(line, "spr_win_cover")->activeSelf(), win);
        EXPECT_EQ(Child(line, "spr_lose_cover")->activeSelf(), !win);
        EXPECT_EQ(Label(line, "lab_time"), "3m");
        EXPECT_EQ(Label(line, "lab_result"), c.result);
        EXPECT_EQ(Label(line, "lab_nickname"), c.name);
        EXPECT_EQ(Label(line, "lab_point"), c.points);
    }
}

TEST_F(PvpWindowsTest, TheResultColoursTheRankAndSignsThePoints) {
    // The arguments are the old rank and the new one. A smaller number is the better rank, so 5 to
    // 3 is green, 5 to 5 white and 5 to 7 red.
    EXPECT_EQ(VxPvpResultWindow::CurrRankText(5, 3), "[00ff00]3");
    EXPECT_EQ(VxPvpResultWindow::CurrRankText(5, 5), "[ffffff]5");
    EXPECT_EQ(VxPvpResultWindow::CurrRankText(5, 7), "[ff0000]7");
    // The first number is the total and the second its change. The sign of a loss comes from the
    // number itself, while a plus is added for zero and above.
    EXPECT_EQ(VxPvpResultWindow::PointText(120, 0), "120 [00ff00](+0)") << "no change shows a plus";
    EXPECT_EQ(VxPvpResultWindow::PointText(120, 8), "120 [00ff00](+8)");
    EXPECT_EQ(VxPvpResultWindow::PointText(100, -8), "100 [ff0000](-8)");

    // The result has to be stored before the window is created, as it is not refreshed afterwards.
    // The rank goes from 5 to 7, which is why the label below is a red 7.
    VxArenaManager::Instance()->SetArenaResult(50, 200, 5, 7, 100, -8);
    gui->CreatePvpResultWindow();
    VxPvpResultWindow* window = gui->PvpResultWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(Child(window, "spr_win")->activeSelf());
    EXPECT_TRUE(Child(window, "spr_lose")->activeSelf());
    EXPECT_EQ(Label(window, "lab_curr_rank"), "[ff0000]7");
    EXPECT_TRUE(Children(Child(window, "grid_reward")).empty()) << "no items set";
}

TEST_F(PvpWindowsTest, AnUnchangedCommentOrOneWithABlockedWordSendsNothing) {
    SetText(104, "blocked");
    VxDataManager::Instance()->TutorialTables().m_slangTable.clear();
    // The table holds the word in capitals and the comment below has it in small letters inside a
    // sentence, so the search must ignore case and look within the text.
    VxDataManager::Instance()->TutorialTables().m_slangTable.push_back("BADWORD");
    gui->CreatePvpMentWindow();
    VxPvpMentWindow* window = gui->PvpMentWindow();
    ASSERT_NE(window, nullptr);
    auto* input = VxUtil::FindChildComponent<engine::ui::TextInput>(&window->gameObject(), "input");
    ASSERT_NE(input, nullptr);
    // Nothing has been typed yet, so the input still holds what the window put there.
    window->OnClickOk();
    EXPECT_TRUE(Queued<VxTxnHunterSkillNameUpdate>().empty()) << "unchanged";
    input->SetValue("a badword here");
    window->OnClickOk();
    Step(1);
    EXPECT_NE(TopBoxMessage().find("blocked"), std::string::npos);
    EXPECT_TRUE(Queued<VxTxnHunterSkillNameUpdate>().empty());
    // Takes away the message box. The comment window below it stays open and is used for the third
    // try.
    gui->PopWindow();
    input->SetValue("good luck");
    window->OnClickOk();
    // One request in all: the two earlier clicks added nothing and the good comment was sent.
    ASSERT_EQ(Queued<VxTxnHunterSkillNameUpdate>().size(), 1u);
}

TEST_F(PvpWindowsTest, APageAsksOnceAndThePreviousSeasonClaimsAHeldReward) {
    // The reward must be waiting before the previous season's page is entered, because entering
    // that page is what claims it.
    HoldReward(0);
    gui->CreatePvpWindow();
    VxPvpWindow* window = gui->PvpWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Category(), VxDuelCategory::DUEL_ENEMY);
    Step(1);
    SendClick(Child(window, "DUEL_RECORD"));
    Step(1);
    ASSERT_EQ(Queued<VxTxnDungeonArenaResultGet>().size(), 1u);
    EXPECT_EQ(window->Category(), VxDuelCategory::DUEL_ENEMY) << "the page changes with the answer";
    // Plays the answer to the request, and only now is the record page the current one.
    window->SetArenaCategory(VxDuelCategory::DUEL_RECORD);  // the answer
    // The tab of the page already shown is clicked, so the count must stay at one.
    SendClick(Child(window, "DUEL_RECORD"));
    Step(1);
    EXPECT_EQ(Queued<VxTxnDungeonArenaResultGet>().size(), 1u) << "the page shown already";
    // Entering this page sends the claim without a click on a button.
    window->SetArenaCategory(VxDuelCategory::DUEL_PREV_RANK);
    ASSERT_EQ(Queued<VxTxnDungeonReward>().size(), 1u);
    EXPECT_EQ(Queued<VxTxnDungeonReward>()[0]->RequestFor(1).m_dungeonType, 4) << "ARENA";
    EXPECT_TRUE(Child(window, "pos_rank")->activeSelf());
    EXPECT_FALSE(Child(window, "pos_enemy")->activeSelf());
    EXPECT_FALSE(Child(window, "btn_reward")->activeSelf());
    // The reward now counts as received. Entering the page again must leave the number of claims
    // at one.
    HoldReward(1);
    window->SetArenaCategory(VxDuelCategory::DUEL_PREV_RANK);
    EXPECT_EQ(Queued<VxTxnDungeonReward>().size(), 1u);
}

TEST_F(PvpWindowsTest, TheOpponentsComeFromTheMatchingListAndAFightNeedsATicketAndNoHeldReward) {
    SetText(44, "reward first");
    VxArenaHunterInfo rival;
    rival.m_score = 17;
    rival.m_profile.m_name = "Rival";
    // The window fills its opponent page from the list stored under this type, so the entry is
    // added before the window opens.
    VxArenaManager::Instance()->AddArenaHunterInfo(VxPvpWindow::OPPONENT_LIST_TYPE, rival);
    gui->CreatePvpWindow();
    VxPvpWindow* window = gui->PvpWindow();
    ASSERT_NE(window, nullptr);
    const auto cells = Children(Child(window, "grid_enemy"));
    ASSERT_EQ(cells.size(), 1u);
    // The cell's rank label shows the opponent's score, here 17.
    EXPECT_EQ(Label(cells[0], "lab_rank"), "17");
    auto* cell = cells[0]->GetComponent<VxCellArenaHunterInfo>();
    ASSERT_NE(cell, nullptr);
    // No reward is held yet, so the missing ticket is the only reason to refuse.
    cell->OnClickFight();
    Step(1);
    EXPECT_NE(TopBoxMessage().find("결투장 입장 티켓"), std::string::npos) << "no ticket";
    gui->PopWindow();
    const VxItemData* ticket = VxDataManager::Instance()->GetItemDataByString(VxPvpWindow::TICKET_ITEM);
    // The row is added only if the tables don't have it already, so the name never belongs to two
    // rows.
    if (!ticket) ticket = AddItemRow(*VxDataManager::Instance(), 15, VxPvpWindow::TICKET_ITEM);
    OwnItem(*character, ticket, 1);
    // Set after the ticket is owned, so the second refusal can't be about the ticket any more.
    HoldReward(0);
    cell->OnClickFight();
    Step(1);
    EXPECT_NE(TopBoxMessage().find("reward first"), std::string::npos);
}

TEST_F(PvpWindowsTest, TheOpponentPageShowsTicketsCommentAndRivalsAndTheRankingTabsAskTheirSeason) {
    VxDataManager& dm = *VxDataManager::Instance();
    const VxItemData* bought = dm.GetItemDataByString(VxPvpWindow::TICKET_ITEM);
    if (!bought) bought = AddItemRow(dm, 15, VxPvpWindow::TICKET_ITEM);
    const VxItemData* refilled = dm.GetItemDataByString(VxPvpWindow::TICKET_ITEM_FREE);
    if (!refilled) refilled = AddItemRow(dm, 18, VxPvpWindow::TICKET_ITEM_FREE);
    // The two kinds of ticket are counted apart: 1234 of one reads "1,234" with a separator, and 5
    // of the other reads "5".
    OwnItem(*character, bought, 1234);
    OwnItem(*character, refilled, 5);
    // The text starts with a colour code. It must appear literally, so the label has to have its
    // markup turned off.
    character->m_profileText = "[ff0000]come at me";
    VxArenaHunterInfo rival;
    rival.m_score = 3;
    rival.m_profile.m_name = "Rival";
    rival.m_profile.m_level = 42;
    VxArenaManager::Instance()->AddArenaHunterInfo(VxPvpWindow::OPPONENT_LIST_TYPE, rival);
    HoldReward(0);
    gui->CreatePvpWindow();
    VxPvpWindow* window = gui->PvpWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Label(window, "lab_arena_ticket"), "1,234");
    EXPECT_EQ(Label(window, "lab_arena_ticket_free"), "5");
    EXPECT_EQ(Label(window, "lab_pvp_ment"), "[ff0000]come at me");
    auto* comment = VxUtil::FindChildComponent<engine::ui::Label>(&window->gameObject(), "lab_pvp_ment");
    ASSERT_NE(comment, nullptr);
    EXPECT_FALSE(comment->supportEncoding) << "the player's comment is shown as typed";
    const auto cells = Children(Child(window, "grid_enemy"));
    ASSERT_EQ(cells.size(), 1u);
    EXPECT_EQ(Label(cells[0], "lab_level"), "Lv.42");
    EXPECT_EQ(Label(cells[0], "lab_nick"), "Rival");

    engine::GameObject* prev = Child(window, "DUEL_PREV_RANK");
    ASSERT_NE(prev, nullptr);
    // Reads the mark afresh on each call, as it is checked once with the reward waiting and once
    // after it was received.
    const auto marked = [prev] { return NewMarkShown(prev); };
    EXPECT_TRUE(marked()) << "a held reward marks the previous season's tab";
    // Collects the rank types asked for and then empties the queue, so each check sees only the
    // requests made since the last one.
    const auto asked = [] {
        std::vector<int> out;
        for (VxTxnRankGet* t : Queued<VxTxnRankGet>()) out.push_back(t->RequestFor(1).m_rankType);
        VxTransactionQueue::Instance().ResetState();
        return out;
    };
    Step(1);
    SendClick(Child(window, "DUEL_RANK"));
    Step(1);
    EXPECT_EQ(asked(), (std::vector<int>{2})) << "the current season";
    // Without this answer the window would still be on the opponent page when the next tab is
    // clicked.
    window->SetArenaCategory(VxDuelCategory::DUEL_RANK);  // the answer
    SendClick(prev);
    Step(1);
    EXPECT_EQ(asked(), (std::vector<int>{3})) << "the previous season";
    HoldReward(1);
    // The mark is looked at again after a refresh, by which time the reward has been received.
    window->UpdateWindow();
    EXPECT_FALSE(marked());

    window->SetArenaCategory(VxDuelCategory::DUEL_ENEMY);  // the comment button sits on the opponent page
    SendClick(Child(window, "btn_chang_ment"));
    Step(1);
    EXPECT_NE(gui->PvpMentWindow(), nullptr) << "the comment button opens the comment window";
}

TEST_F(PvpWindowsTest, TheDuelRewardListHasItsCaptionAndOneRangeCellPerRow) {
    // Each pair is the first and last rank of a band. {1, 1} is a single rank and reads "1", while
    // the 0 in {2, 0} leaves the band open at the top, so it reads "2+".
    SetRankBands(VxDataManager::Instance()->RewardTables().m_arenaRankRewardTable, {{1, 1}, {2, 0}});
    gui->CreatePvpWindow();
    VxPvpWindow* window = gui->PvpWindow();
    ASSERT_NE(window, nullptr);
    SendClick(Child(window, "btn_reward_list"));
    Step(1);
    VxArenaRankRewardInfoWindow* list = gui->ArenaRankRewardInfoWindow();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(Label(list, "lab_caption"), "결투장 보상");
    const auto cells = Children(Child(list, "grid_rewards"));
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(Label(cells[0], "lab_rank"), "1");
    EXPECT_EQ(Label(cells[1], "lab_rank"), "2+");
}

TEST_F(PvpWindowsTest, TheDuelPresentationShowsBothDuellistsAndTheirSpeech) {
    VxDataManager& dm = *VxDataManager::Instance();
    AddItemRow(dm, 841, "gold ring")->IconName = "ring_gold";
    gui->CreatePvpWindow();
    VxPvpWindow* window = gui->PvpWindow();
    ASSERT_NE(window, nullptr);
    engine::GameObject* pages = Child(window, "pos_arena");
    engine::GameObject* duel = Child(window, "pos_duel_info");
    ASSERT_NE(pages, nullptr);
    ASSERT_NE(duel, nullptr);
    EXPECT_TRUE(pages->activeSelf());
    EXPECT_FALSE(duel->activeSelf()) << "hidden until a duel is presented";
    // The ranking pages and the duel view take turns: showing one hides the other, and the last
    // lines of this test switch back.
    window->SetVisibleDuelInfo(true);
    EXPECT_FALSE(pages->activeSelf());
    EXPECT_TRUE(duel->activeSelf());

    VxArenaHunterInfo mine;
    mine.m_profile.m_name = "[ff0000]Me";
    mine.m_profile.m_level = 42;
    // Entry 4, counted from 0, is the avatar ring. It holds the id of the row added above, so the
    // sprite becomes that row's icon.
    mine.m_appearanceCodes = {0, 0, 0, 0, 841, 0};
    VxArenaHunterInfo rival;
    rival.m_profile.m_name = "Rival";
    rival.m_profile.m_level = 7;
    // The same id stands at entry 2 here, which must not be taken for the ring. With only three
    // entries there is no entry 4 to read, so the list's length has to be checked first.
    rival.m_appearanceCodes = {0, 0, 841};  // no entry 4: the ring stays as it was
    window->SetArenaDuelInfo(mine, rival);
    engine::GameObject* first = Child(window, "pos_1p");
    engine::GameObject* second = Child(window, "pos_2p");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(Label(first, "lab_nick"), "[ff0000]Me");
    // The name holds a colour code as well, and a player's name must not be able to colour the
    // label.
    EXPECT_FALSE(VxRowWidgets::Label(first, "lab_nick")->supportEncoding) << "a name shows as typed";
    EXPECT_EQ(Label(first, "lab_level"), "Lv. 42");
    // Both halves use the same child names, so each lookup starts from its own half.
    EXPECT_EQ(VxRowWidgets::Sprite(first, "spr_avatar_ring")->spriteName, "ring_gold");
    EXPECT_EQ(Label(second, "lab_nick"), "Rival");
    EXPECT_EQ(Label(second, "lab_level"), "Lv. 7");
    EXPECT_EQ(VxRowWidgets::Sprite(second, "spr_avatar_ring")->spriteName, "empty");

    engine::GameObject* bubble1 = Child(window, "speech_bubble_1p");
    engine::GameObject* bubble2 = Child(window, "speech_bubble_2p");
    ASSERT_NE(bubble1, nullptr);
    ASSERT_NE(bubble2, nullptr);
    // Shows both bubbles whatever their text. The next call then decides for each bubble by its
    // own text.
    window->SetVisibleSpeech(true);
    EXPECT_TRUE(bubble1->activeSelf());
    EXPECT_TRUE(bubble2->activeSelf());
    window->SetSpeech("Ready", "");
    EXPECT_TRUE(bubble1->activeSelf());
    EXPECT_EQ(Label(bubble1, "lab_msg"), "[E3D3B4]Ready");
    EXPECT_FALSE(bubble2->activeSelf()) << "an empty text hides its bubble";
    // The roles are swapped: the second bubble was hidden by its empty text and must come back now
    // that it has one.
    window->SetSpeech("", "[b]hi");
    EXPECT_FALSE(bubble1->activeSelf());
    EXPECT_TRUE(bubble2->activeSelf());
    // Only the window's own colour code in front may act as markup. The player's opening bracket
    // is turned into "[[]", so "[b]hi" becomes "[[]b]hi" and is shown as typed.
    EXPECT_EQ(Label(bubble2, "lab_msg"), "[E3D3B4][[]b]hi") << "another player's markup is escaped";
    // Hides both bubbles, including the second one, which still has a text.
    window->SetVisibleSpeech(false);
    EXPECT_FALSE(bubble1->activeSelf());
    EXPECT_FALSE(bubble2->activeSelf());

    window->SetVisibleDuelInfo(false);
    EXPECT_TRUE(pages->activeSelf());
    EXPECT_FALSE(duel->activeSelf());
}

}  // namespace
}  // namespace vx_test
