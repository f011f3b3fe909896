// The guarded-bridge lobby and stage choice on the game's templates: the start refusals (2 skills gives
// 156, 0 tickets gives 98) and the stage choice opened; the previous page claiming a held reward on each
// show, the page click's rank request and the previous tab's new-mark, the tickets, the season clock
// and the rank reward list; the stage range (recommended 8 of 20: 1 to 13; 3 of 3: no next), the
// difficulty words, the stage's points and reward cells; the challenge sending the shown stage.
#include <gtest/gtest.h>

#include <memory>

#include "../../model/item_rows.h"
#include "contest_test_support.h"
#include "data/tables/dungeon_tables.h"
#include "data/tables/item_tables.h"
#include "data/tables/reward_tables.h"
#include "guide/required_system.h"
#include "managers/guardian_bridge_manager.h"
#include "model/character_info.h"
#include "model/my.h"
#include "net/client/host_transactions.h"
#include "ui/windows/guardian_bridge_info_window.h"
#include "ui/windows/guardian_bridge_rank_reward_info_window.h"
#include "ui/windows/guardian_bridge_window.h"
#include "window_test_support.h"

namespace vx_test {
namespace {

// Prepares a character, its items and the stage tables for the bridge windows. Tests fill these in
// before creating a window when they check what it shows on opening. The stage rewards name their
// items by text, so the coin and gem rows are added for every test.
class GuardianBridgeWindowsTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        character = SelectNewCharacter(3);
        AddItemRow(*VxDataManager::Instance(), 61, "bridge coin");
        AddItemRow(*VxDataManager::Instance(), 62, "bridge gem");
    }
    // Gives the character n more skill items. The counter runs on between calls: 2 and then 3
    // skills use the codes 7000 to 7004, so no row is entered twice.
    void Skills(int n) {
        for (int i = 0; i < n; ++i, ++m_nextSkill) {
            VxItemData* row = AddItemRow(*VxDataManager::Instance(), 7000 + m_nextSkill,
                                         "skill " + std::to_string(m_nextSkill));
            row->Kind = VxItemKind::SKILL;
            OwnItem(*character, row, 1, 100 + m_nextSkill);
        }
    }
    void Tickets(double n) {
        // The ticket row is looked up first and added only if absent, so repeated calls share one
        // row. With n = 0 the row exists but the character owns no ticket.
        const VxItemData* ticket =
            VxDataManager::Instance()->GetItemDataByString(VxGuardianBridgeWindow::TICKET_ITEM);
        if (!ticket) ticket = AddItemRow(*VxDataManager::Instance(), 16, VxGuardianBridgeWindow::TICKET_ITEM);
        if (n > 0) OwnItem(*character, ticket, n);
    }
    // Stages 1 to n; stage s asks for the record value 10 x (s - 1).
    static void Stages(int n) {
        // Replaces whatever stages were loaded. The keyed table and the list are both emptied and
        // refilled, as they must describe the same stages.
        VxDungeonTables& tables = VxDataManager::Instance()->DungeonTables();
        tables.m_dungeonGuardianBridgeTable = decltype(tables.m_dungeonGuardianBridgeTable){};
        tables.m_dungeonGuardianBridgeListTable.clear();
        for (int s = 1; s <= n; ++s) {
            auto row = std::make_shared<VxDungeonGuardianBridgeData>();
            row->id = static_cast<std::uint32_t>(s);
            // Despite its name the field holds the record value the stage asks for, not its
            // number: 0 for stage 1, 70 for stage 8.
            row->stage = static_cast<std::uint32_t>(10 * (s - 1));
            // The values grow with the stage so a wrong stage shows up in the labels. Stage 8
            // gives 108 points for a victory, 18 for a defeat, 80 coins and 3 gems, or 8 coins.
            row->intA = 100 + s;
            row->intB = 10 + s;
            row->rewardsA = {{"bridge coin", 10 * s}, {"bridge gem", 3}};
            row->rewardsB = {{"bridge coin", s}};
            // Table and list share the same row object.
            tables.m_dungeonGuardianBridgeTable.GetOrAdd(row->id) = row;
            tables.m_dungeonGuardianBridgeListTable.push_back(row);
        }
    }

    VxCharacterInfo* character = nullptr;
    int m_nextSkill = 0;  // each skill row a code of its own
};

TEST_F(GuardianBridgeWindowsTest, StartNeedsThreeSkillsAndATicketThenOpensTheStageChoice) {
    SetText(156, "three skills");
    SetText(98, "ticket");
    Stages(3);
    gui->CreateGuardianBridgeWindow();
    VxGuardianBridgeWindow* window = gui->GuardianBridgeWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(Child(window, "btn_help")->activeSelf());

    Skills(2);
    // Plenty of tickets, so the missing third skill is the only reason left to refuse.
    Tickets(5);
    window->OnClickStart();
    Step(1);
    EXPECT_NE(TopBoxMessage().find("three skills"), std::string::npos);
    // Closes the message, so the next refusal is read from its own box.
    gui->PopWindow();

    // Takes away the tickets together with the two skills. The three skills added next meet the
    // first condition, and only the ticket is missing.
    character->m_items.clear();
    Skills(3);
    window->OnClickStart();
    Step(1);
    EXPECT_NE(TopBoxMessage().find("ticket"), std::string::npos);
    gui->PopWindow();

    // One ticket is enough, and the three skills are still there; the same click now opens the
    // stage choice.
    Tickets(1);
    window->OnClickStart();
    Step(1);
    EXPECT_NE(gui->GuardianBridgeInfoWindow(), nullptr);
}

TEST_F(GuardianBridgeWindowsTest, ThePreviousPageClaimsAHeldRewardOnEachShow) {
    gui->CreateGuardianBridgeWindow();
    VxGuardianBridgeWindow* window = gui->GuardianBridgeWindow();
    ASSERT_NE(window, nullptr);
    // The control case: showing the previous page without a reward must queue nothing.
    window->SetGuardianBridgeCategory(VxRankKind::PREV_RANK);
    EXPECT_TRUE(Queued<VxTxnDungeonReward>().empty()) << "no reward held";
    // A default reward info counts as held and not yet received.
    VxSeasonRewardInfo reward;
    VxGuardianBridgeManager::Instance()->SetGuardianBridgeRewardInfo(reward);
    window->SetGuardianBridgeCategory(VxRankKind::PREV_RANK);
    // Shown a second time on purpose. No answer has come, so the reward is still held and a second
    // claim is queued.
    window->SetGuardianBridgeCategory(VxRankKind::PREV_RANK);
    const auto claims = Queued<VxTxnDungeonReward>();
    ASSERT_EQ(claims.size(), 2u);
    // The same dungeon type that the challenge sends when it enters a stage.
    EXPECT_EQ(claims[0]->RequestFor(1).m_dungeonType, 14);
    window->SetGuardianBridgeCategory(VxRankKind::CURR_RANK);
    EXPECT_EQ(Queued<VxTxnDungeonReward>().size(), 2u) << "the current page claims nothing";
    EXPECT_EQ(Label(Child(window, "cell_rank_pvp_my"), "lab_rank"), "-") << "no own record";
}

TEST_F(GuardianBridgeWindowsTest, ThePageClickAsksForTheOtherSeasonAndAHeldRewardMarksThePreviousTab) {
    // Owned before the window is created, so the label has the number as soon as it opens; 12345
    // is shown with a thousands separator.
    Tickets(12345);
    VxGuardianBridgeManager::Instance()->SetGuardianBridgeRewardInfo(VxSeasonRewardInfo{});  // held
    gui->CreateGuardianBridgeWindow();
    VxGuardianBridgeWindow* window = gui->GuardianBridgeWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Label(window, "lab_arena_ticket"), "12,345");
    EXPECT_EQ(Label(window, "lab_limit_time"), "02:00") << "two minutes before a fight";
    engine::GameObject* prev = Child(window, "PREV_RANK");
    engine::GameObject* curr = Child(window, "CURR_RANK");
    ASSERT_NE(prev, nullptr) << "the toggles take their page names";
    ASSERT_NE(curr, nullptr);
    // Looks at the mark anew on each call, as it has to be shown first and gone later.
    const auto marked = [prev] { return NewMarkShown(prev); };
    EXPECT_TRUE(marked());

    ASSERT_NO_FATAL_FAILURE(ExpectRankPageAsks(curr, prev, 11));  // the previous season's ranking
    EXPECT_EQ(window->Category(), VxRankKind::CURR_RANK) << "the page changes with the answer";

    VxSeasonRewardInfo received;
    received.m_received = 1;
    VxGuardianBridgeManager::Instance()->SetGuardianBridgeRewardInfo(received);
    // The manager's new reward info is read again here, and the received flag removes the mark.
    window->UpdateWindow();
    EXPECT_FALSE(marked()) << "a received reward takes the mark away";
}

TEST_F(GuardianBridgeWindowsTest, TheSeasonClockShowsDaysHoursAndMinutesAndTheRewardListItsRanges) {
    SetText(402, "ends in {0}");
    // This text is built first and then put into the {0} of text 402, which gives the full line
    // checked below.
    SetText(403, "{0}d {1}h {2}m");
    VxGuardianBridgeSeasonInfo season;
    season.m_remainMinutes = 3 * 1440 + 2 * 60 + 6;  // a frame's count-down later: 3 d 2 h 5 m 59.9 s
    // Stored before the window opens. 3 x 1440 + 2 x 60 + 6 = 4446 minutes, and the clock cuts off
    // the unfinished minute, so a single frame turns the 6 into a 5.
    VxGuardianBridgeManager::Instance()->SetSeasonInfo(season);
    gui->CreateGuardianBridgeWindow();
    VxGuardianBridgeWindow* window = gui->GuardianBridgeWindow();
    ASSERT_NE(window, nullptr);
    Step(1);
    EXPECT_EQ(Label(window, "lab_season_end_time"), "ends in 3d 2h 5m");

    SetText(153, "Bridge rewards");
    // An upper rank of 0 means no upper end: the band from 4 is shown as 4+, the closed one as
    // 1-3.
    SetRankBands(VxDataManager::Instance()->RewardTables().m_guardianBridgeRankRewardTable, {{1, 3}, {4, 0}});
    SendClick(Child(window, "btn_reward_list"));
    Step(1);
    VxGuardianBridgeRankRewardInfoWindow* list = gui->GuardianBridgeRankRewardInfoWindow();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(Label(list, "lab_caption"), "Bridge rewards");
    const auto cells = Children(Child(list, "grid_rewards"));
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(Label(cells[0], "lab_rank"), "1-3");
    EXPECT_EQ(Label(cells[1], "lab_rank"), "4+");
}

TEST_F(GuardianBridgeWindowsTest, TheStageChoiceStaysBetweenOneAndFiveAboveTheRecommendedStage) {
    SetText(143, "fair");
    SetText(144, "easy");
    SetText(145, "very hard");
    SetText(146, "hard");
    SetText(147, "{0} pt");
    Stages(20);
    // Stage 8 asks for 70 and stage 9 for 80, so a record of 75 makes 8 the highest stage met and
    // therefore the recommended one.
    character->m_dungeonInfo.m_guardianBridgeValue = 75;  // meets stages 1 to 8
    gui->CreateGuardianBridgeInfoWindow();
    VxGuardianBridgeInfoWindow* window = gui->GuardianBridgeInfoWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->RecommendStage(), 8);
    // The window opens on the recommended stage, and the labels below are all for stage 8.
    EXPECT_EQ(window->Stage(), 8);
    EXPECT_EQ(Label(window, "lab_difficulty"), "fair");
    EXPECT_EQ(Label(window, "lab_stage"), "8");
    EXPECT_EQ(Label(window, "lab_victory_point"), "108 pt");
    EXPECT_EQ(Label(window, "lab_defeat_point"), "18 pt");
    const auto victory = Children(Child(window, "grid_victory_reward"));
    const auto defeat = Children(Child(window, "grid_defeat_reward"));
    ASSERT_EQ(victory.size(), 2u) << "one cell per victory reward";
    ASSERT_EQ(defeat.size(), 1u);
    EXPECT_EQ(Label(victory[0], "lab_count"), "80");
    EXPECT_EQ(Label(victory[1], "lab_count"), "3");
    EXPECT_EQ(Label(defeat[0], "lab_count"), "8");
    // Ten clicks would lead to 18. The choice stops at 8 + 5 = 13 although 20 stages exist, so the
    // limit comes from the recommended stage.
    for (int i = 0; i < 10; ++i) window->OnClickNext();
    EXPECT_EQ(window->Stage(), 13);
    EXPECT_FALSE(Child(window, "btn_next")->activeSelf());
    // Twelve clicks lead from 13 to 1; the other eight must do nothing.
    for (int i = 0; i < 20; ++i) window->OnClickPrev();
    EXPECT_EQ(window->Stage(), 1);
    EXPECT_FALSE(Child(window, "btn_prev")->activeSelf());

    struct Case {
        int stage;
        int text;
    };
    // The words go by the distance from the recommended 8: equal is fair, one below easy, one or
    // two above hard, three above very hard.
    const Case cases[] = {{8, 143}, {7, 144}, {9, 146}, {10, 146}, {11, 145}};
    for (const Case& c : cases)
        EXPECT_EQ(VxGuardianBridgeInfoWindow::DifficultyText(c.stage, 8), c.text) << c.stage;

    // From stage 1 to 2, so the id 2 in the request proves that the shown stage is sent and not
    // the recommended 8.
    window->OnClickNext();
    window->OnClickChallenge();
    const auto enters = Queued<VxTxnDungeonEnter>();
    // Exactly one request for the one click.
    ASSERT_EQ(enters.size(), 1u);
    EXPECT_EQ(enters[0]->RequestFor(1).m_dungeonType, 14);
    EXPECT_EQ(enters[0]->RequestFor(1).m_dungeonId, 2u);
}

TEST_F(GuardianBridgeWindowsTest, WithThreeStagesAndTheLastRecommendedThereIsNoNext) {
    Stages(3);
    // Far above the 20 that stage 3 asks for; the recommended stage still cannot go past the last
    // row.
    character->m_dungeonInfo.m_guardianBridgeValue = 1000;
    gui->CreateGuardianBridgeInfoWindow();
    VxGuardianBridgeInfoWindow* window = gui->GuardianBridgeInfoWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Stage(), 3);
    // Five above the recommended would be 8, but the table ends at 3, so the smaller limit counts.
    EXPECT_EQ(window->MaxChoice(), 3);
    // The button is hidden as soon as the window opens, without a click to update it.
    EXPECT_FALSE(Child(window, "btn_next")->activeSelf());
}

}  // namespace
}  // namespace vx_test
