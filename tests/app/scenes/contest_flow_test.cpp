// The competitions end to end against the test peer on 127.0.0.1: a world boss run fought to its end
// shows its result with the rank change the peer pushed, and the result's close takes the client back
// to the stage; the reward held from the last season is claimed from the lobby's previous page; a
// stage ranking page is read into the ranking window, each rank once and in order; the duels fought
// show in the duel window's record, won and lost, and asking again replaces the record; a duel's end
// pushed by the host shows the duel result; a held weekly stage reward is claimed from the ranking
// window.
#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "../../support/contest_peer.h"
#include "../../support/dungeon_kinds_peer.h"
#include "actors/actor_manager.h"
#include "actors/unit_actor.h"
#include "client_flow_fixture.h"
#include "combat/attack_info.h"
#include "data/kinds/game_mode_type.h"
#include "managers/arena_manager.h"
#include "managers/world_boss_manager.h"
#include "model/game_info.h"
#include "model/my.h"
#include "modes/game_mode.h"
#include "ui/framework/gui.h"
#include "ui/windows/pvp_result_window.h"
#include "ui/windows/pvp_window.h"
#include "ui/windows/rank_window.h"
#include "ui/windows/stage_rank_reward_result_window.h"
#include "ui/windows/world_boss_result_window.h"
#include "ui/windows/world_boss_window.h"
#include "wire/messages/bodies.h"
#include "wire/messages/dungeon_type.h"
#include "wire/messages/msg_ids.h"
#include "wire/messages/rank_type.h"

namespace {

using vxflow::StandbyToMasterTest;

// Runs the client's contest features against a scripted host: a test sets what the peer holds,
// logs in with Hunt(), then drives the client through network requests, button clicks or a host
// push. The peer's answers reach the windows and managers while Pump() waits, so a check on
// something an answer changes first waits for a visible sign of it. What the client sent is read
// back from the two logs, which the peer scripts share with the fixture. The options are filled in
// before Hunt(), since the host script is built from them.
class ContestFlowTest : public StandbyToMasterTest {
protected:
    ContestFlowTest() {
        // The lambda captures the fixture and reads the options when it is called, not here, so
        // values a test sets after construction still reach the scripts.
        m_hostPart = [this](VxTestPeer::Script next) {
            // The scripts are chained: the contest script takes the dungeon-kinds script as its
            // next, and that one takes the script handed in.
            return VxContestScript(m_contest, m_contestLog,
                                   VxDungeonKindsScript(m_kinds, m_kindsLog, std::move(next)));
        };
    }

    // An ASSERT inside returns from this method only, so each caller wraps the call in
    // ASSERT_NO_FATAL_FAILURE; without it a test would carry on after a failed login.
    void Hunt() {
        VxDungeonScriptOptions dungeon;
        dungeon.topStage = 120;
        // The count comes from the kinds options, so the dungeon script and the kinds script agree
        // on the number of monsters.
        dungeon.dungeonMonsterCount = static_cast<int>(m_kinds.listedMonsters);
        dungeon.rewards = {Gold(500)};
        ASSERT_NO_FATAL_FAILURE(LogInToStandby(dungeon));
        ASSERT_TRUE(Pump([] { return BackOnTheStage(); })) << "the hunt did not start";
    }
    static VxGainedItemInfo Gold(std::int64_t amount) {
        VxGainedItemInfo item;
        item.m_itemCode = 1;
        item.m_amount = amount;
        return item;
    }
    // The score falls as the rank number grows (rank 1 scores 999, rank 3 scores 997), so ordering
    // by rank and ordering by score give the same list.
    static VxRankEntryInfo Entry(std::int32_t rank, const char* name) {
        VxRankEntryInfo entry;
        entry.m_score.m_rank = rank;
        entry.m_score.m_score = 1000.0 - rank;
        entry.m_profile.m_name = name;
        return entry;
    }

    VxContestOptions m_contest;
    // Shared ownership: the script writes to the same log object that the test reads.
    std::shared_ptr<VxContestLog> m_contestLog = std::make_shared<VxContestLog>();
    VxDungeonKindsOptions m_kinds;
    std::shared_ptr<VxDungeonKindsLog> m_kindsLog = std::make_shared<VxDungeonKindsLog>();
};

TEST_F(ContestFlowTest, AWorldBossRunShowsItsResultAndTheResultsCloseTakesTheClientBackToTheStage) {
    // This must equal the run id passed to REQ_ENTER_DUNGEON below.
    m_kinds.worldBossRun = 7;
    VxRankChangeInfo change;
    // From 12 to 7 is an improvement because a smaller rank number is better; the result label's
    // colour tag depends on that direction.
    change.m_before.m_rank = 12;
    change.m_after.m_rank = 7;
    change.m_after.m_score = 2400;
    m_contest.worldBossChange = change;
    ASSERT_NO_FATAL_FAILURE(Hunt());

    // The knock opens the lobby, and the test waits for that window before it sends the enter.
    VxNet::Instance()->REQ_KNOCK_DUNGEON(VxDungeonType::WORLD_BOSS);
    ASSERT_TRUE(Pump([] { return VxGui::Instance()->WorldBossWindow() != nullptr; }))
        << "the knock opened no lobby";
    VxNet::Instance()->REQ_ENTER_DUNGEON(VxDungeonType::WORLD_BOSS, 7);
    ASSERT_TRUE(Pump([] { return ModeIn(VxGameModeType::WOLRD_BOSS, VxGameModeState::PLAY); }))
        << "the run did not start";
    // The boss takes a bounded blow each half-second frame until the fight's time is up.
    for (int i = 0; i < 2 * 130 && ModeIn(VxGameModeType::WOLRD_BOSS, VxGameModeState::PLAY); ++i) {
        // The manager is fetched anew each frame and may be null, in which case the frame strikes
        // nothing and time still advances.
        if (VxActorManager* actors = VxActorManager::IfExists())
            for (VxUnitActor* enemy : actors->GetUnitsByTeamIdx(2))
                if (!enemy->IsDie()) Hit(enemy, 10.0);
        // At half a second a frame, the 260 frames allow at most 130 seconds of fight; the loop
        // ends sooner once the mode leaves PLAY.
        Step(1, 0.5f);
    }
    ASSERT_TRUE(Pump([this] { return !m_kindsLog->Leaves().empty(); })) << "no leave came";
    EXPECT_TRUE(m_kindsLog->Problems().empty());

    ASSERT_TRUE(Pump([] { return VxGui::Instance()->WorldBossResultWindow() != nullptr; }))
        << "the leave answer showed no result";
    VxWorldBossResultWindow* result = VxGui::Instance()->WorldBossResultWindow();
    auto* curr = VxUtil::FindChildComponent<engine::ui::Label>(&result->gameObject(), "lab_curr_rank");
    ASSERT_NE(curr, nullptr);
    // The whole text is compared, colour tag included, so a wrong colour fails as surely as a
    // wrong rank.
    EXPECT_EQ(curr->text, "[B92A2A]7") << "the peer's rank change, an improvement";
    EXPECT_FALSE(VxWorldBossManager::Instance()->GetItems().empty()) << "the leave's rewards are listed";

    ASSERT_TRUE(ClickWhenTouchable("btn_close"));
    ASSERT_TRUE(Pump([] { return BackOnTheStage(); })) << "the client did not return to the stage";
    // The run's scene knocks once more on its way out: the lobby is open over the stage, and its back
    // button closes it.
    ASSERT_TRUE(Pump([] { return VxGui::Instance()->WorldBossWindow() != nullptr; }));
    // The lobby's close button has the same name as the result's, which is why the lobby is
    // awaited before this click.
    ASSERT_TRUE(ClickWhenTouchable("btn_close"));
    ASSERT_TRUE(Pump([] { return VxGui::Instance()->WorldBossWindow() == nullptr; }))
        << "the lobby did not close";
    EXPECT_TRUE(BackOnTheStage());
}

TEST_F(ContestFlowTest, TheLastSeasonsRewardIsClaimedOnceFromTheLobbysPreviousPage) {
    m_contest.worldBossRewardHeld = true;
    m_contest.worldBossRewardItems = {Gold(300)};
    ASSERT_NO_FATAL_FAILURE(Hunt());
    VxNet::Instance()->REQ_KNOCK_DUNGEON(VxDungeonType::WORLD_BOSS);
    ASSERT_TRUE(Pump([] { return VxGui::Instance()->WorldBossWindow() != nullptr; }));
    // The window being open does not show that the reward flag has arrived, so the flag is awaited
    // separately before the page is touched.
    ASSERT_TRUE(Pump([] { return VxWorldBossManager::Instance()->IsHaveWorldBossReward(); }));

    // This one click leads to both the ranking request and the claim; no separate claim button is
    // pressed.
    ASSERT_TRUE(ClickWhenTouchable("PREV_RANK"));
    ASSERT_TRUE(Pump([this] { return !m_contestLog->RewardClaims().empty(); }))
        << "the reward was not claimed";
    EXPECT_EQ(m_contestLog->RankRequests(), (std::vector<std::int32_t>{9})) << "WORLD_BOSS_PREV";
    ASSERT_TRUE(Pump([] { return VxGui::Instance()->GetItemWindow() != nullptr; }))
        << "the reward is not shown";
    EXPECT_FALSE(VxWorldBossManager::Instance()->IsHaveWorldBossReward()) << "taken";
    EXPECT_EQ(VxGui::Instance()->WorldBossWindow()->Category(), VxRankKind::PREV_RANK);
    // The wait above only needed a first claim. Comparing the whole list here, after the reward is
    // shown, also catches a second one.
    EXPECT_EQ(m_contestLog->RewardClaims(), (std::vector<std::uint16_t>{8})) << "one claim";
}

TEST_F(ContestFlowTest, AStageRankingPageIsReadIntoTheRankingWindowEachRankOnceInOrder) {
    // The entries arrive out of order with rank 1 twice. The list should become A, B, C: sorted by
    // rank, with "A again" dropped because an entry for rank 1 was already taken.
    m_contest.rankLists[0] = {Entry(3, "C"), Entry(1, "A"), Entry(2, "B"), Entry(1, "A again")};
    VxRankScore own;
    own.m_rank = 2;
    // The hunter's own 5000 differs from the 998 of entry B at the same rank 2; the own rank is
    // kept apart from the list.
    own.m_score = 5000;
    m_contest.myRanks[0] = own;
    ASSERT_NO_FATAL_FAILURE(Hunt());

    VxNet::Instance()->REQ_SHOW_RANK(VxRankType::STAGE);
    ASSERT_TRUE(Pump([] { return VxGui::Instance()->RankWindow() != nullptr; }))
        << "the answer opened no window";
    VxGameInfo* game = VxGameInfo::Instance();
    VxGameInfo::RankList* list = game->GetRankInfoGroup(0);
    ASSERT_NE(list, nullptr);
    // Fatal on purpose, since the next lines index three elements.
    ASSERT_EQ(list->size(), 3u) << "rank 1 once, from the first entry";
    EXPECT_EQ((*list)[0]->m_profile.m_name, "A");
    EXPECT_EQ((*list)[1]->m_profile.m_name, "B");
    EXPECT_EQ((*list)[2]->m_profile.m_name, "C");
    ASSERT_NE(game->GetMyRankInfo(0), nullptr);
    EXPECT_EQ(game->GetMyRankInfo(0)->m_rank, 2);
    VxRankWindow* window = VxGui::Instance()->RankWindow();
    EXPECT_EQ(window->RankType(), VxRankType::STAGE);
    // The label is looked up beneath "my_rank", so a "lab_rank" elsewhere in the window cannot be
    // taken for it.
    auto* rank = VxUtil::FindChildComponent<engine::ui::Label>(
        VxUtil::FindChild(&window->gameObject(), "my_rank", true), "lab_rank");
    ASSERT_NE(rank, nullptr);
    EXPECT_EQ(rank->text, "2");

    ASSERT_TRUE(ClickWhenTouchable("btn_left"));
    // The first request came from REQ_SHOW_RANK, the second from the button.
    ASSERT_TRUE(Pump([this] { return m_contestLog->RankRequests().size() == 2; }));
    EXPECT_EQ(m_contestLog->RankRequests().back(), 23) << "left of the overall ranking is the highest grade";
    // The peer logs the request before its answer reaches the client, so the window's type has to
    // be awaited too.
    ASSERT_TRUE(Pump([window] { return window->RankType() == VxRankType::STAGE_GRAND_MASTER_S4; }));
}

TEST_F(ContestFlowTest, TheWeeklyStageRewardHeldShowsOnTheRankingWindowAndItsButtonClaimsItOnce) {
    m_contest.stageRewardHeld = true;
    m_contest.stageRewardItems = {Gold(700)};
    ASSERT_NO_FATAL_FAILURE(Hunt());

    VxNet::Instance()->REQ_SHOW_RANK(VxRankType::STAGE);
    ASSERT_TRUE(Pump([] { return VxGui::Instance()->RankWindow() != nullptr; }))
        << "the answer opened no window";
    VxRankWindow* window = VxGui::Instance()->RankWindow();
    engine::GameObject* button = VxUtil::FindChild(&window->gameObject(), "btn_get_reward", true);
    ASSERT_NE(button, nullptr);
    // The button object exists whether or not a reward is held; its active state carries the
    // meaning, and it may change only after the window has opened.
    ASSERT_TRUE(Pump([button] { return button->activeSelf(); })) << "the held reward shows no button";

    ASSERT_TRUE(ClickWhenTouchable("btn_get_reward"));
    ASSERT_TRUE(Pump([] { return VxGui::Instance()->StageRankRewardResultWindow() != nullptr; }))
        << "the claim's answer showed no result";
    EXPECT_EQ(m_contestLog->RewardClaims(), (std::vector<std::uint16_t>{0})) << "one STAGE claim";
    ASSERT_NE(VxGameInfo::Instance()->GetStageRankRewardInfo(), nullptr);
    EXPECT_EQ(VxGameInfo::Instance()->GetStageRankRewardInfo()->m_received, 1);
    // The pointer taken before the claim is used again, so this check relies on the ranking window
    // staying alive while the result is shown.
    EXPECT_FALSE(button->activeSelf()) << "received: the button hides";
}

TEST_F(ContestFlowTest, ADuelsEndPushedByTheHostShowsTheDuelResultWithItsFiguresAndItems) {
    ASSERT_NO_FATAL_FAILURE(Hunt());
    // Kind, my damage, the enemy's, rank before, rank after, points, change, items.
    m_host->Push(
        static_cast<std::uint16_t>(VxHostMsgId::HS2C_DUNGEON_ARENA_VICTORY_INFO),
        VxBodyBytes(VxPkt_HS2C_DUNGEON_ARENA_VICTORY_INFO(4, 120.0, 80.0, 9, 4, 1500, 25, {Gold(200)})));
    // No duel was started and nothing was requested: the pushed message alone has to open the
    // window.
    ASSERT_TRUE(Pump([] { return VxGui::Instance()->PvpResultWindow() != nullptr; }))
        << "no duel result shown";
    VxPvpResultWindow* result = VxGui::Instance()->PvpResultWindow();
    auto text = [result](const char* name) {
        auto* label = VxUtil::FindChildComponent<engine::ui::Label>(&result->gameObject(), name);
        return label ? label->text : std::string("<none>");
    };
    engine::GameObject* win = VxUtil::FindChild(&result->gameObject(), "spr_win", true);
    ASSERT_NE(win, nullptr);
    EXPECT_TRUE(win->activeSelf()) << "120 against 80 is a victory";
    EXPECT_EQ(text("lab_prev_rank"), "9");
    // Rank 9 to rank 4 is a gain, hence the green tag; the point change of 25 gets the same colour
    // and a plus sign.
    EXPECT_EQ(text("lab_curr_rank"), "[00ff00]4") << "a better rank";
    EXPECT_EQ(text("lab_arena_point"), "1500 [00ff00](+25)");
    engine::GameObject* grid = VxUtil::FindChild(&result->gameObject(), "grid_reward", true);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->transform().childCount(), 1u) << "the gold gained";
}

TEST_F(ContestFlowTest, TheDuelsFoughtShowInTheDuelRecordWonAndLost) {
    const std::uint64_t me = vxflow::kHeldHunter;
    VxArenaResultInfo won;
    won.m_firstId = 1;
    won.m_winnerId = me;
    won.m_side1.m_hunterId = me;
    won.m_side1.m_scoreChange = 12;
    won.m_side2.m_hunterId = 900;
    won.m_side2.m_name = "Rival";
    won.m_text = "1h";
    // The second record is a copy with the sides swapped, so the hunter stands on side 2. The
    // window must find the hunter by id, not by position, to name "Rival" as the opponent in both
    // rows.
    VxArenaResultInfo lost = won;
    lost.m_firstId = 2;
    lost.m_winnerId = 900;
    lost.m_side1 = won.m_side2;
    lost.m_side2 = won.m_side1;
    // Set after the swap, which brought the +12 of the won duel along with the hunter's side.
    lost.m_side2.m_scoreChange = -8;
    m_contest.duelRecords = {won, lost};
    ASSERT_NO_FATAL_FAILURE(Hunt());
    // Win or loss is judged against this id, so the row checks mean nothing unless the logged-in
    // character has it.
    ASSERT_EQ(VxMy::Instance()->CharacterInfo()->m_characterId, me);

    VxGui::Instance()->CreatePvpWindow();
    ASSERT_TRUE(Pump([] { return VxGui::Instance()->PvpWindow() != nullptr; }));
    VxPvpWindow* window = VxGui::Instance()->PvpWindow();
    // Round 1 opens the record; round 2 leaves for the enemy page and asks again. Without leaving,
    // the category wait below would already be met by round 1's page.
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        if (round == 2) {
            window->SetArenaCategory(VxDuelCategory::DUEL_ENEMY);
            ASSERT_TRUE(ClickWhenTouchable("DUEL_ENEMY"));
        }
        ASSERT_TRUE(ClickWhenTouchable("DUEL_RECORD"));
        ASSERT_TRUE(Pump([window] { return window->Category() == VxDuelCategory::DUEL_RECORD; }))
            << "the record answer showed no record page";
        EXPECT_EQ(m_contestLog->RecordRequests().size(), static_cast<std::size_t>(round));
        // Had the second answer been appended, round 2 would hold four records.
        EXPECT_EQ(VxArenaManager::Instance()->ArenaResultInfos().size(), 2u)
            << "the record replaced, not added to";
        engine::GameObject* grid = VxUtil::FindChild(&window->gameObject(), "grid_record", true);
        ASSERT_NE(grid, nullptr);
        // Fatal, because GetChild(0) and GetChild(1) follow.
        ASSERT_EQ(grid->transform().childCount(), 2u);
        engine::GameObject* first = &grid->transform().GetChild(0)->gameObject();
        engine::GameObject* second = &grid->transform().GetChild(1)->gameObject();
        auto text = [](engine::GameObject* row, const char* name) {
            auto* label = VxUtil::FindChildComponent<engine::ui::Label>(row, name);
            return label ? label->text : std::string("<none>");
        };
        // Rows are expected in the order the peer listed the duels: the won one first, then the
        // lost one.
        EXPECT_EQ(text(first, "lab_result"), "WIN");
        EXPECT_EQ(text(first, "lab_point"), "[00ff00]+12");
        EXPECT_EQ(text(first, "lab_nickname"), "Rival");
        EXPECT_EQ(text(second, "lab_result"), "LOSE");
        EXPECT_EQ(text(second, "lab_point"), "[ff0000]-8");
        EXPECT_EQ(text(second, "lab_nickname"), "Rival");
    }
}

}  // namespace
