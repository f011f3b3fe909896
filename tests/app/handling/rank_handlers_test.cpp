// The competition and referral handlers on the game's templates: ranking lists held once per rank and
// read sorted, an own score replaced, the rank answer's page going to the window that asked (and no
// window for LEVEL or ARCADE), the rank changes of the world boss and the stage, the duel, flash and world
// boss season records, the duel history emptied by its request; the stage rank reward push and the
// ranking window's reward button; a duel's end and a flash run's leave opening their results; the
// referral answers: a vanished
// requester removed on accept, the registration reward closing the registration window, the referral
// list opening its window; the season reward claims.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../../ui/windows/contest_test_support.h"
#include "../../ui/windows/window_test_support.h"
#include "app/handling/host_handlers.h"
#include "managers/arena_manager.h"
#include "managers/contents_flash_manager.h"
#include "managers/recommend_manager.h"
#include "managers/world_boss_manager.h"
#include "model/character_info.h"
#include "model/game_info.h"
#include "model/my.h"
#include "net/client/host_transactions.h"
#include "net/client/net.h"
#include "ui/framework/gui.h"
#include "ui/windows/contents_flash_result_window.h"
#include "ui/windows/get_item_window.h"
#include "ui/windows/pvp_result_window.h"
#include "ui/windows/rank_window.h"
#include "ui/windows/recommend_regist_window.h"
#include "ui/windows/recommend_request_window.h"
#include "ui/windows/recommend_window.h"
#include "ui/windows/stage_rank_reward_result_window.h"
#include "ui/windows/world_boss_window.h"
#include "wire/messages/bodies.h"
#include "wire/messages/dungeon_type.h"
#include "wire/messages/rank_type.h"

namespace vx_test {
namespace {

// The tests push server messages through one handler object and then read the managers or windows
// they should reach. Requests made through VxNet are judged by what they clear at once and by the
// transaction they queue, with no answer needed. The managers are singletons, so a count or a zero
// expected in a test relies on their state at its start.
class RankHandlersTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        SelectNewCharacter(3);
    }
    // Sets just the rank and the name, the two fields the list test compares; the rest keeps its
    // defaults.
    static VxRankEntryInfo Entry(std::int32_t rank, const char* name) {
        VxRankEntryInfo entry;
        entry.m_score.m_rank = rank;
        entry.m_profile.m_name = name;
        return entry;
    }
    // One call is one push. The kind becomes the list's key, the same number that GetRankInfoGroup
    // is later asked for.
    void List(std::int32_t kind, std::vector<VxRankEntryInfo> entries) {
        VxRankListInfo list;
        list.m_rankKey = kind;
        list.m_entries = std::move(entries);
        handlers.OnHS2C_RANKING_LIST(VxPkt_HS2C_RANKING_LIST(list));
    }
    // The key identifies the requesting user, and it is what an accept answer names to pick the
    // request to remove.
    static VxRecommendNetInfo Request(std::uint64_t user) {
        VxRecommendNetInfo request;
        request.m_key = user;
        return request;
    }

    VxHostHandlers handlers;
};

TEST_F(RankHandlersTest, RankingListsHoldEachRankOnceFromItsFirstPushAndReadSorted) {
    // The first push arrives out of order and holds ranks 3 and 1. Of the second push only rank 2
    // is new, so "A twice" and "C twice" are dropped and the group reads A, B, C.
    List(0, {Entry(3, "C"), Entry(1, "A")});
    List(0, {Entry(2, "B"), Entry(1, "A twice"), Entry(3, "C twice")});
    List(8, {Entry(1, "boss")});
    VxGameInfo::RankList* stage = VxGameInfo::Instance()->GetRankInfoGroup(0);
    ASSERT_NE(stage, nullptr);
    ASSERT_EQ(stage->size(), 3u);
    EXPECT_EQ((*stage)[0]->m_profile.m_name, "A");
    EXPECT_EQ((*stage)[1]->m_profile.m_name, "B");
    EXPECT_EQ((*stage)[2]->m_profile.m_name, "C");
    ASSERT_NE(VxGameInfo::Instance()->GetRankInfoGroup(8), nullptr);
    EXPECT_EQ(VxGameInfo::Instance()->GetRankInfoGroup(8)->size(), 1u) << "kinds are kept apart";

    // The lists are emptied by the request itself, before an answer comes. The group is looked up
    // again below instead of through the stage pointer, which was taken before the clearing.
    VxNet::Instance()->REQ_SHOW_RANK(VxRankType::STAGE);
    EXPECT_EQ(VxGameInfo::Instance()->GetRankInfoGroup(0), nullptr) << "a rank request empties every list";
}

TEST_F(RankHandlersTest, AnOwnScoreIsReplaced) {
    // Rank 9 comes second and is the worse of the two, so finding it afterwards rules out keeping
    // either the first or the best score. This is the opposite of the ranking lists, where the
    // first entry for a rank stays.
    for (std::int32_t rank : {5, 9}) {
        VxMyRankNetInfo own;
        own.m_rankKey = 2;
        own.m_score.m_rank = rank;
        handlers.OnHS2C_RANKING_MY(VxPkt_HS2C_RANKING_MY(own));
    }
    ASSERT_NE(VxGameInfo::Instance()->GetMyRankInfo(2), nullptr);
    EXPECT_EQ(VxGameInfo::Instance()->GetMyRankInfo(2)->m_rank, 9);
}

TEST_F(RankHandlersTest, TheRankAnswerShowsThePageOfTheWindowThatAsked) {
    struct Case {
        std::int32_t kind;
        bool rankWindow;
    };
    // Kinds 1 and 7 are answered with success as well and still open nothing. For the others the
    // window must also report the kind that was answered, so opening it on a default page would
    // fail.
    const Case cases[] = {{1, false}, {7, false}, {0, true}, {4, true}, {12, true}, {23, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // The first argument is the result, where 0 is success. The 1 sent after the loop is a
        // refusal, for a kind that did open the window on success.
        handlers.OnHS2C_RANK_GET(VxPkt_HS2C_RANK_GET(std::uint16_t{0}, c.kind));
        Step(1);
        EXPECT_EQ(gui->RankWindow() != nullptr, c.rankWindow);
        if (c.rankWindow) {
            EXPECT_EQ(static_cast<std::int32_t>(gui->RankWindow()->RankType()), c.kind);
            // The window has to be gone before the next kind is answered, or a later pass would
            // find the old one and prove nothing about its own answer.
            gui->PopWindow();
            Step(1);
        }
    }
    handlers.OnHS2C_RANK_GET(VxPkt_HS2C_RANK_GET(std::uint16_t{1}, 0));
    Step(1);
    EXPECT_EQ(gui->RankWindow(), nullptr) << "a refused answer opens nothing";

    // Kinds 8 and 9 are tried with the world boss window already open, and the answer switches
    // that window's category. Asking for 9 first and 8 second makes the category move between the
    // two checks. No step is needed in between, because the change is visible as soon as the
    // handler returns.
    gui->CreateWorldBossWindow();
    VxWorldBossWindow* boss = gui->WorldBossWindow();
    ASSERT_NE(boss, nullptr);
    handlers.OnHS2C_RANK_GET(VxPkt_HS2C_RANK_GET(std::uint16_t{0}, 9));
    EXPECT_EQ(boss->Category(), VxRankKind::PREV_RANK);
    handlers.OnHS2C_RANK_GET(VxPkt_HS2C_RANK_GET(std::uint16_t{0}, 8));
    EXPECT_EQ(boss->Category(), VxRankKind::CURR_RANK);
}

TEST_F(RankHandlersTest, AWorldBossRankChangeIsAlwaysAVictoryAndTheFlashKindIsNotPassedOn) {
    VxRankChangeInfo change;
    // This field holds the rank kind and decides which manager gets the change. Kind 8 reaches the
    // world boss manager.
    change.m_value1 = 8;
    change.m_before.m_rank = 3;
    change.m_after.m_rank = 9;
    change.m_after.m_score = 42;
    handlers.OnHS2C_RANKING_CHANGE_INFO(VxPkt_HS2C_RANKING_CHANGE_INFO(change));
    VxWorldBossManager* boss = VxWorldBossManager::Instance();
    EXPECT_EQ(boss->BeforeRank(), 3);
    EXPECT_EQ(boss->AfterRank(), 9);
    EXPECT_DOUBLE_EQ(boss->AccumScore(), 42);
    EXPECT_TRUE(boss->IsVictory()) << "a worse rank still counts as a victory";

    change.m_value1 = 5;  // the flash kind is not passed on
    // The after rank is changed along with the kind so that a wrongly forwarded record would show:
    // the world boss would read 1 instead of 9, and the flash manager 1 instead of 0.
    change.m_after.m_rank = 1;
    handlers.OnHS2C_RANKING_CHANGE_INFO(VxPkt_HS2C_RANKING_CHANGE_INFO(change));
    EXPECT_EQ(boss->AfterRank(), 9);
    EXPECT_EQ(VxContentsFlashManager::Instance()->AfterRank(), 0);
}

TEST_F(RankHandlersTest, SeasonRecordsReachTheirManagers) {
    VxSeasonRewardInfo reward;
    // One record is reused with reward kinds 4, 6 and 8, each sent through its own message. The
    // duel and flash managers are then asked by dungeon type, while the world boss query takes no
    // argument.
    reward.m_rewardKind = 4;
    handlers.OnHS2C_DUNGEON_ARENA_REWARD_INFOS(VxPkt_HS2C_DUNGEON_ARENA_REWARD_INFOS(reward));
    EXPECT_TRUE(VxArenaManager::Instance()->IsHaveArenaReward(VxDungeonType::ARENA));
    reward.m_rewardKind = 6;
    handlers.OnHS2C_DUNGEON_FLASH_REWARD_INFO(VxPkt_HS2C_DUNGEON_FLASH_REWARD_INFO(reward));
    EXPECT_TRUE(VxContentsFlashManager::Instance()->IsHaveFlashReward(VxDungeonType::FLASH));
    reward.m_rewardKind = 8;
    handlers.OnHS2C_DUNGEON_WORLD_BOSS_REWARD_INFOS(VxPkt_HS2C_DUNGEON_WORLD_BOSS_REWARD_INFOS(reward));
    EXPECT_TRUE(VxWorldBossManager::Instance()->IsHaveWorldBossReward());

    VxFlashVictoryInfo victory;
    victory.m_isBestRecord = true;
    victory.m_score = 321;
    handlers.OnHS2C_DUNGEON_FLASH_VICTORY_INFO(VxPkt_HS2C_DUNGEON_FLASH_VICTORY_INFO(victory));
    EXPECT_EQ(VxContentsFlashManager::Instance()->CurrentScore(), 321);

    VxArenaHunterInfo hunter;
    // Matching pushes for the same type add up instead of replacing each other: two hunters and
    // then one make three.
    handlers.OnHS2C_DUNGEON_ARENA_MATCHING_INFOS(
        VxPkt_HS2C_DUNGEON_ARENA_MATCHING_INFOS(1, {hunter, hunter}));
    handlers.OnHS2C_DUNGEON_ARENA_MATCHING_INFOS(VxPkt_HS2C_DUNGEON_ARENA_MATCHING_INFOS(1, {hunter}));
    ASSERT_NE(VxArenaManager::Instance()->GetHunterInfosByType(1), nullptr);
    EXPECT_EQ(VxArenaManager::Instance()->GetHunterInfosByType(1)->size(), 3u);
    handlers.OnHS2C_DUNGEON_ARENA_MY_INFO(VxPkt_HS2C_DUNGEON_ARENA_MY_INFO(0, hunter));
    // An emptied type is reported as a null pointer and not as an empty list, so callers must
    // check before reading the size.
    EXPECT_EQ(VxArenaManager::Instance()->GetHunterInfosByType(1), nullptr)
        << "the own record empties the lists";
}

TEST_F(RankHandlersTest, TheDuelHistoryRequestEmptiesTheHistoryBeforeTheAnswerRefillsIt) {
    VxArenaResultInfo old;
    old.m_firstId = 1;
    // The history is filled through the handler first, so finding it empty after the request means
    // that the request cleared it.
    handlers.OnHS2C_DUNGEON_ARENA_RESULT_INFOS(VxPkt_HS2C_DUNGEON_ARENA_RESULT_INFOS({old}));
    ASSERT_EQ(VxArenaManager::Instance()->ArenaResultInfos().size(), 1u);
    VxNet::Instance()->REQ_SHOW_ARENA_RESULT(VxDungeonType::ARENA);
    EXPECT_TRUE(VxArenaManager::Instance()->ArenaResultInfos().empty());
    // The clearing does not replace the request: exactly one transaction to fetch the history is
    // waiting in the queue.
    EXPECT_EQ(Queued<VxTxnDungeonArenaResultGet>().size(), 1u);
}

TEST_F(RankHandlersTest, TheStageRewardPushIsKeptAndTheOpenRankingWindowsRewardButtonFollowsIt) {
    gui->CreateRankWindow();
    VxRankWindow* window = gui->RankWindow();
    ASSERT_NE(window, nullptr);
    engine::GameObject* button = Child(window, "btn_get_reward");
    ASSERT_NE(button, nullptr);
    // The button passes through three states here: hidden without a record, shown when received is
    // 0 and hidden again when it is 1. Neither a redraw nor a step is called between the pushes,
    // so the handler itself must refresh the open window.
    EXPECT_FALSE(button->activeSelf()) << "no record yet";

    VxStageRankRewardInfo reward;
    reward.m_value3 = 4;
    reward.m_value5 = 1234.5;
    reward.m_received = 0;
    handlers.OnHS2C_DUNGEON_STAGE_REWARD_INFOS(VxPkt_HS2C_DUNGEON_STAGE_REWARD_INFOS(reward));
    const auto& kept = VxGameInfo::Instance()->GetStageRankRewardInfo();
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->m_value3, 4) << "the promotion grade";
    EXPECT_DOUBLE_EQ(kept->m_value5, 1234.5) << "the score";
    EXPECT_TRUE(button->activeSelf()) << "a reward not yet received";

    reward.m_received = 1;
    handlers.OnHS2C_DUNGEON_STAGE_REWARD_INFOS(VxPkt_HS2C_DUNGEON_STAGE_REWARD_INFOS(reward));
    EXPECT_EQ(VxGameInfo::Instance()->GetStageRankRewardInfo()->m_received, 1) << "the record replaced";
    EXPECT_FALSE(button->activeSelf()) << "received";

    // The button belongs to the window popped here, so it is not touched from this point on.
    gui->PopWindow();
    Step(1);
    reward.m_received = 0;
    handlers.OnHS2C_DUNGEON_STAGE_REWARD_INFOS(VxPkt_HS2C_DUNGEON_STAGE_REWARD_INFOS(reward));
    EXPECT_EQ(gui->RankWindow(), nullptr) << "the push opens no window";
    // The record is stored even with no window to refresh: received goes back from 1 to 0.
    EXPECT_EQ(VxGameInfo::Instance()->GetStageRankRewardInfo()->m_received, 0);
}

TEST_F(RankHandlersTest, TheDuelsEndFillsTheDuelManagerAndOpensOrRedrawsTheDuelResult) {
    VxGainedItemInfo gold;
    gold.m_itemCode = 1;
    gold.m_amount = 300;
    // Kind, my damage, the enemy's, rank before, rank after, points, change, items.
    handlers.OnHS2C_DUNGEON_ARENA_VICTORY_INFO(
        VxPkt_HS2C_DUNGEON_ARENA_VICTORY_INFO(4, 50.0, 200.0, 5, 7, 100, -8, {gold}));
    Step(1);
    VxArenaManager* arena = VxArenaManager::Instance();
    // The enemy dealt 200 damage against 50, so the duel is lost and the winner is reported as
    // player 2, the opponent.
    EXPECT_FALSE(arena->IsVictory());
    EXPECT_EQ(arena->GetWinnerPlayer(), 2);
    EXPECT_FLOAT_EQ(arena->GetWinnerDPS(), 75.0f);
    EXPECT_EQ(arena->BeforeRank(), 5);
    EXPECT_EQ(arena->AfterRank(), 7);
    EXPECT_EQ(arena->CurrentPoint(), 100);
    EXPECT_EQ(arena->ChangePoint(), -8);
    ASSERT_TRUE(arena->GetItems().has_value());
    ASSERT_EQ(arena->GetItems()->size(), 1u);
    EXPECT_EQ((*arena->GetItems())[0].m_amount, 300);

    VxPvpResultWindow* result = gui->PvpResultWindow();
    ASSERT_NE(result, nullptr) << "the duel's end shows its result";
    EXPECT_TRUE(Child(result, "spr_lose")->activeSelf());
    EXPECT_FALSE(Child(result, "spr_win")->activeSelf());
    EXPECT_EQ(Label(result, "lab_prev_rank"), "5");
    // A higher rank number is a worse place, so going from 5 to 7 is coloured red. The point
    // change follows the total in brackets with its own colour and sign, which makes 100 with a
    // change of -8 read "100 [ff0000](-8)".
    EXPECT_EQ(Label(result, "lab_curr_rank"), "[ff0000]7");
    EXPECT_EQ(Label(result, "lab_arena_point"), "100 [ff0000](-8)");
    EXPECT_EQ(Children(Child(result, "grid_reward")).size(), 1u);

    // The next duel's end while the result is still open redraws it.
    handlers.OnHS2C_DUNGEON_ARENA_VICTORY_INFO(
        VxPkt_HS2C_DUNGEON_ARENA_VICTORY_INFO(4, 90.0, 90.0, 7, 3, 130, 30, {}));
    Step(1);
    EXPECT_EQ(gui->PvpResultWindow(), result);
    // Both sides dealt 90, and the tie goes to the player. The rank moves from 7 to 3, so the
    // colour turns green, and a gain is written with an explicit plus sign.
    EXPECT_TRUE(Child(result, "spr_win")->activeSelf()) << "equal damage is a victory";
    EXPECT_EQ(Label(result, "lab_curr_rank"), "[00ff00]3");
    EXPECT_EQ(Label(result, "lab_arena_point"), "130 [00ff00](+30)");
    // The second duel brought no items, so the cell from the first must be removed and not left in
    // the grid.
    EXPECT_TRUE(Children(Child(result, "grid_reward")).empty());
}

TEST_F(RankHandlersTest, AFlashRunsLeaveShowsItsResultWithTheScoreAndTheItemsGained) {
    // The placeholder is filled with the score, so 45000 gives "Score 45000". The text is set
    // before the window is drawn.
    SetText(99, "Score {0}");
    VxFlashVictoryInfo victory;
    victory.m_isBestRecord = true;
    victory.m_score = 45000;
    // The result is put together from two messages: this one carries the score and the best-record
    // mark, and the leave that follows carries the items and opens the window. The score has to be
    // stored first for the window to show it.
    handlers.OnHS2C_DUNGEON_FLASH_VICTORY_INFO(VxPkt_HS2C_DUNGEON_FLASH_VICTORY_INFO(victory));
    VxGainedItemInfo gold;
    gold.m_itemCode = 1;
    gold.m_amount = 50;
    VxPkt_HS2C_DUNGEON_LEAVE leave;
    leave.m_resultInfo.m_dungeonType = static_cast<std::uint16_t>(VxDungeonType::FLASH);
    leave.m_getItems = {gold, gold};
    handlers.OnHS2C_DUNGEON_LEAVE(leave);
    Step(1);
    // The two gold entries are identical and stay separate, in the manager and as two cells in the
    // grid.
    EXPECT_EQ(VxContentsFlashManager::Instance()->GetItems().size(), 2u);
    VxContentsFlashResultWindow* result = gui->ContentsFlashResultWindow();
    ASSERT_NE(result, nullptr) << "the flash leave shows its result";
    EXPECT_EQ(Label(result, "lab_arena_point"), "Score 45000");
    EXPECT_TRUE(Child(result, "lab_best_recored")->activeSelf());
    EXPECT_EQ(Children(Child(result, "grid_reward")).size(), 2u);

    // Another leave while it is open redraws the same window.
    leave.m_getItems = {gold};
    // No new victory record is sent this time. The new item list replaces the old one, and the
    // grid drops from 2 cells to 1.
    handlers.OnHS2C_DUNGEON_LEAVE(leave);
    Step(1);
    EXPECT_EQ(gui->ContentsFlashResultWindow(), result);
    EXPECT_EQ(Children(Child(result, "grid_reward")).size(), 1u);
}

TEST_F(RankHandlersTest, AnAcceptOfAVanishedRequesterRemovesTheRequest) {
    VxRecommendManager* referrals = VxRecommendManager::Instance();
    handlers.OnHS2C_RECOMMAND_INFOS(VxPkt_HS2C_RECOMMAND_INFOS({Request(21), Request(22)}));
    ASSERT_EQ(referrals->RecommendInfos().size(), 2u);
    // Result 1 reports that the requester no longer exists, and 21 names whose request to drop.
    // The request of user 22 has to survive.
    handlers.OnHS2C_RECOMMAND_MASTER_ACCEPT(VxPkt_HS2C_RECOMMAND_MASTER_ACCEPT(std::uint16_t{1}, 1, 21));
    Step(1);
    ASSERT_EQ(referrals->RecommendInfos().size(), 1u);
    EXPECT_EQ(referrals->RecommendInfos()[0].m_key, 22u);
    // The message is searched for the sentence and not compared whole, so other text around it
    // does not matter.
    EXPECT_EQ(TopBoxMessage().find("추천인을 등록한 유저를 찾을 수 없습니다.") != std::string::npos, true);
    gui->PopWindow();

    // Result 2 names user 22, whose request is still held, so a handler that removed the request
    // on every refusal would leave the list empty here.
    handlers.OnHS2C_RECOMMAND_MASTER_ACCEPT(VxPkt_HS2C_RECOMMAND_MASTER_ACCEPT(std::uint16_t{2}, 1, 22));
    EXPECT_EQ(referrals->RecommendInfos().size(), 1u) << "other refusals change no record";
    handlers.OnHS2C_RECOMMAND_INFOS(VxPkt_HS2C_RECOMMAND_INFOS({Request(30)}));
    // One request is already held, so a push that appended would give 2 here.
    ASSERT_EQ(referrals->RecommendInfos().size(), 1u) << "the push replaces the whole list";
    EXPECT_EQ(referrals->RecommendInfos()[0].m_key, 30u);
}

TEST_F(RankHandlersTest, TheRegistrationRewardClosesTheRegistrationWindowAndShowsTheItems) {
    gui->CreateRecommendRegistWindow();
    Step(1);
    ASSERT_NE(gui->RecommendRegistWindow(), nullptr);
    // The result is a nonzero code and the item list is empty, yet the registration window closes
    // and the gained-items window opens all the same.
    handlers.OnHS2C_RECOMMAND_SLAVE_REWARD(VxPkt_HS2C_RECOMMAND_SLAVE_REWARD(std::uint16_t{3}, {}));
    Step(1);
    EXPECT_EQ(gui->RecommendRegistWindow(), nullptr) << "closed whatever the result";
    EXPECT_NE(gui->GetItemWindow(), nullptr) << "an empty gained-items window";
}

TEST_F(RankHandlersTest, TheReferralListOpensTheReferralWindowOrRefreshesTheOpenOne) {
    EXPECT_EQ(gui->RecommendWindow(), nullptr);
    handlers.OnHS2C_RECOMMAND_MASTER_SLAVE_LIST(VxPkt_HS2C_RECOMMAND_MASTER_SLAVE_LIST(std::uint16_t{0}));
    Step(1);
    VxRecommendWindow* window = gui->RecommendWindow();
    ASSERT_NE(window, nullptr);
    handlers.OnHS2C_RECOMMAND_MASTER_SLAVE_LIST(VxPkt_HS2C_RECOMMAND_MASTER_SLAVE_LIST(std::uint16_t{0}));
    Step(1);
    EXPECT_EQ(gui->RecommendWindow(), window);
    // The pointer check shows that the window was kept, and the count shows that no second one was
    // pushed over it.
    EXPECT_EQ(gui->PushWindows().size(), 1u);
}

// A season reward claim: nothing for a duplicate, the calculating box (its text through the formatter),
// the stage reward in its own result window, and a content's reward in the gained-items window.
TEST_F(RankHandlersTest, ASeasonRewardAnswerShowsItsRewardsOrItsRefusal) {
    using R = VxPkt_HS2C_DUNGEON_REWARD::Result;
    // Doubled braces are how a format string writes a literal brace. The box must show single
    // ones, while a text displayed without formatting would keep both pairs.
    SetText(338, "still {{counting}}");
    // Every answer carries the same single gain, refusals included, so a window that stays closed
    // does so because of the result and not for lack of items.
    auto Reward = [&](R r, VxDungeonType kind) {
        VxGainedItemInfo gain;
        gain.m_itemCode = 4;
        gain.m_amount = 30;
        handlers.OnHS2C_DUNGEON_REWARD(VxPkt_HS2C_DUNGEON_REWARD(static_cast<std::uint16_t>(r),
                                                                 static_cast<std::uint16_t>(kind), 0,
                                                                 std::vector<VxGainedItemInfo>{gain}));
        Step(1);
    };
    // The count is compared with its value before the answer, so the check does not depend on how
    // many windows are already open.
    const std::size_t before = gui->PushWindows().size();
    Reward(R::DUPULICATE_PROCESS, VxDungeonType::STAGE);
    EXPECT_EQ(gui->PushWindows().size(), before) << "a duplicate shows nothing";
    Reward(R::ERROR_CALCULATING, VxDungeonType::STAGE);
    EXPECT_EQ(TopBoxText(), "still {counting}");
    EXPECT_EQ(gui->StageRankRewardResultWindow(), nullptr);
    EXPECT_EQ(gui->GetItemWindow(), nullptr);

    Reward(R::SUCCESS, VxDungeonType::STAGE);
    EXPECT_NE(gui->StageRankRewardResultWindow(), nullptr);
    // This check has to come before the world boss answer, which opens the gained-items window.
    // Nothing is popped between the answers, so the order of the calls keeps the cases apart.
    EXPECT_EQ(gui->GetItemWindow(), nullptr);
    Reward(R::SUCCESS, VxDungeonType::WORLD_BOSS);
    EXPECT_NE(gui->GetItemWindow(), nullptr) << "a content's reward in the gained-items window";
}

}  // namespace
}  // namespace vx_test
