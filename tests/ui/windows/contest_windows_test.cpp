// The ranking and referral windows on the game's templates: the ranking page walk (from 12, 0, 23, 4)
// with its buttons; the ranking rows (frames for 1 to 3, text 298 for a negative promotion, "STAGE"
// points cut to a whole number, names escaped) and the own line ("-" rules, unit points); the referrer block
// by state, the five slot cells, the request list without slotted users, the nickname entry cleaned and the
// untouched preset sending nothing; the weekly reward grade walk, its ranges and grade names, and the
// received reward's grade, score and items.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>

#include "../../model/item_rows.h"
#include "contest_test_support.h"
#include "data/lang/lang_mgr.h"
#include "data/reader/data_manager.h"
#include "data/tables/dungeon_tables.h"
#include "data/tables/item_tables.h"
#include "data/tables/reward_tables.h"
#include "engine/ui/controls.h"
#include "engine/ui/recycle.h"
#include "engine/ui/sprite.h"
#include "guide/required_system.h"
#include "managers/recommend_manager.h"
#include "model/character_info.h"
#include "model/game_info.h"
#include "model/my.h"
#include "net/client/host_transactions.h"
#include "net/client/net.h"
#include "ui/cells/cell_recommend.h"
#include "ui/cells/rank_cell.h"
#include "ui/cells/rank_cell_list.h"
#include "ui/windows/rank_window.h"
#include "ui/windows/recommend_regist_window.h"
#include "ui/windows/recommend_request_window.h"
#include "ui/windows/recommend_window.h"
#include "ui/windows/stage_rank_reward_result_window.h"
#include "ui/windows/stage_rank_reward_window.h"
#include "ui/windows/user_icon.h"
#include "window_test_support.h"

namespace vx_test {
namespace {

// Each test fills the singleton data (VxDataManager tables, VxGameInfo, VxRecommendManager), opens
// a window through gui, and then reads its labels and active flags or clicks its buttons and looks
// at the queued requests. Data goes in before the window is created or updated. When a test
// changes it later, it calls an update method or SetRankType again before reading the labels.
class ContestWindowsTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // The pointer does not own the character: the shared_ptr in VxMy's character list does, so
        // it stays usable only while that entry remains in the list.
        character = SelectNewCharacter(3);
        character->m_nickname = "Me";
    }
    // A child that is not found counts as not shown, so an EXPECT_FALSE on this does not prove
    // that the child exists. Where that matters, the tests fetch the child and assert it first.
    static bool Shown(VxWindow* window, const char* name) {
        engine::GameObject* obj = Child(window, name);
        return obj && obj->activeSelf();
    }
    // Stores the referrer record in the manager and redraws nothing: a test calls UpdateMasterInfo
    // afterwards. User 0 stands for having no referrer, and the state then still decides between
    // the reset and the register button.
    static void Master(std::uint64_t user, std::int32_t state, const char* nick = "Boss") {
        VxRecommendMasterInfo master;
        master.m_firstId = user;
        master.m_value2 = state;
        master.m_text = nick;
        VxRecommendManager::Instance()->SetRecommendMasterInfo(master);
    }

    VxCharacterInfo* character = nullptr;
};

TEST_F(ContestWindowsTest, TheRankingPagesWalkTwelveToTwentyThreeThenTheOverallRankingAndStop) {
    struct Case {
        VxRankType from, left, right;
    };
    // The walk starts at 12 (STAGE_IRON), which is its own left neighbour, and goes up to 23, then
    // to 0 (STAGE). NextKind leads from STAGE back to STAGE_IRON, so the stop at that end comes
    // from the hidden right button checked below, not from this function. A kind outside the walk,
    // such as CHALLENGE_TOWER, goes to STAGE_IRON either way.
    const Case cases[] = {
        {VxRankType::STAGE_IRON, VxRankType::STAGE_IRON, VxRankType::STAGE_BRONZE},
        {VxRankType::STAGE, VxRankType::STAGE_GRAND_MASTER_S4, VxRankType::STAGE_IRON},
        {VxRankType::STAGE_GRAND_MASTER_S4, VxRankType::STAGE_GRAND_MASTER_S3, VxRankType::STAGE},
        {VxRankType::CHALLENGE_TOWER, VxRankType::STAGE_IRON, VxRankType::STAGE_IRON},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.from));
        EXPECT_EQ(VxRankWindow::PrevKind(c.from), c.left);
        EXPECT_EQ(VxRankWindow::NextKind(c.from), c.right);
    }

    // The text has to be in place before SetRankType writes it into the label.
    SetText(272, "Overall");
    gui->CreateRankWindow();
    VxRankWindow* window = gui->RankWindow();
    ASSERT_NE(window, nullptr);
    window->SetRankType(VxRankType::STAGE);
    EXPECT_EQ(Label(window, "lab_promotion_name"), "Overall");
    EXPECT_FALSE(Shown(window, "btn_right")) << "nothing after the overall ranking";
    EXPECT_TRUE(Shown(window, "btn_left"));
    window->SetRankType(VxRankType::STAGE_IRON);
    EXPECT_FALSE(Shown(window, "btn_left")) << "nothing before the lowest grade";
    SendClick(Child(window, "btn_right"));
    // Exactly one request is expected, so neither opening the window nor the two SetRankType calls
    // may leave one of their own in the queue.
    const auto asks = Queued<VxTxnRankGet>();
    ASSERT_EQ(asks.size(), 1u);
    // STAGE_IRON is 12, so one page to the right asks for 13, STAGE_BRONZE.
    EXPECT_EQ(asks[0]->RequestFor(1).m_rankType, 13);
}

TEST_F(ContestWindowsTest, TheOwnRankingLineShowsTheIconOfTheCurrentEquipmentPreset) {
    VxDataManager& dm = *VxDataManager::Instance();
    // The preset holds only item codes. The sprite names come from IconName of the item rows, so
    // both rows must exist before the line is drawn.
    AddItemRow(dm, 831, "jade ring")->IconName = "ring_jade";
    AddItemRow(dm, 832, "owl face")->IconName = "face_owl";
    // The preset takes the index in the character's m_selectedEquipPreset, which makes it the
    // current one. Its six entries put the ring at position 4 and the face at position 5.
    WearIconPreset(*character, 831, 832);
    gui->CreateRankWindow();
    VxRankWindow* window = gui->RankWindow();
    ASSERT_NE(window, nullptr);
    window->SetRankType(VxRankType::STAGE);
    engine::GameObject* mine = Child(window, "my_rank");
    ASSERT_NE(mine, nullptr);
    // This test stores no ranking record for the player: the icon and the nickname come from the
    // character alone.
    EXPECT_EQ(IconLooks(mine), "ring_jade face_owl");
    EXPECT_EQ(Label(mine, "lab_nickname"), "Me");
}

TEST_F(ContestWindowsTest, TheRankingRowsAndTheOwnLineFollowTheirCellRules) {
    VxDataManager& dm = *VxDataManager::Instance();
    // The outer key is the language and the inner one the text id. SetLanguage(0) below selects
    // the language filled here.
    dm.m_langPromotionTable.GetOrAdd(0).GetOrAdd(298) = "Unranked";
    dm.m_langPromotionTable.GetOrAdd(0).GetOrAdd(3) = "Gold";
    VxLangMgr::Instance()->SetLanguage(0);
    auto gateway = std::make_shared<VxDungeonGatewayData>();
    gateway->id = 3;
    dm.DungeonTables().m_dungeonGatewayTable.TryAdd(3, gateway);
    // The icon name "3" comes back as the face half of "ring_jade 3" in each row's icon.
    AddItemRow(dm, 851, "gold title")->IconName = "3";
    AddItemRow(dm, 852, "jade ring")->IconName = "ring_jade";

    const auto entry = [](std::int32_t rank, double score, std::int32_t promotion, const char* name) {
        auto e = std::make_shared<VxRankEntryInfo>();
        e->m_score.m_rank = rank;
        e->m_score.m_score = score;
        e->m_profile.m_promotionLevel = promotion;
        e->m_profile.m_name = name;
        // Positions 4 and 5 carry the ring and the face, the same places that WearIconPreset uses
        // for the player's own preset.
        e->m_values = {0, 0, 0, 0, 852, 851};
        return e;
    };
    VxGameInfo* game = VxGameInfo::Instance();
    // Group 0 belongs to STAGE. The ranks skip 3 on purpose: the third entry has index 2 but rank
    // 4, so a cell that derived its rank or frame from the index would show "3" and fail.
    game->SetRankInfoGroup(
        0, {entry(1, 90000, 3, "First"), entry(2, 1234.9, -1, "[ff0000]Red"), entry(4, 12, 3, "Fourth")});
    VxRankScore own;
    own.m_rank = 3;
    own.m_score = 9999;
    // The game state gets a copy of own, so the later changes to own have no effect until
    // SetMyRankInfo is called again.
    game->SetMyRankInfo(0, std::make_shared<VxRankScore>(own));

    gui->CreateRankWindow();
    VxRankWindow* window = gui->RankWindow();
    ASSERT_NE(window, nullptr);
    window->SetRankType(VxRankType::STAGE);
    Step(1);
    auto* list = VxUtil::FindChildComponent<engine::ui::RecycleList>(&window->gameObject(), "grid_rank");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 3);
    // The list may also hold row objects that are inactive or have a negative index. Those are
    // skipped, and keying by index makes the checks independent of the order in which the list
    // keeps its objects.
    std::map<int, engine::GameObject*> rows;
    for (const auto& r : list->rows())
        if (r.object && r.object->activeSelf() && r.index >= 0) rows[r.index] = r.object.get();
    ASSERT_EQ(rows.size(), 3u);
    struct Case {
        int index;
        const char* rank;
        const char* frame;  // nullptr: no frame
        const char* nickname;
        const char* points;
    };
    // 1234.9 must become "1,234", where rounding would give "1,235". In the second name the
    // opening bracket turns into "[[]", so "[ff0000]" appears as plain text instead of colouring
    // the name, while the brackets around the promotion title are the cell's own.
    const Case cases[] = {
        {0, "1", "frame_rank_1", "[Gold] First", "STAGE 90,000"},
        {1, "2", "frame_rank_2", "[Unranked] [[]ff0000]Red", "STAGE 1,234"},
        {2, "4", nullptr, "[Gold] Fourth", "STAGE 12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        engine::GameObject* row = rows[c.index];
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(Label(row, "lab_rank"), c.rank);
        engine::GameObject* frame = Child(row, "spr_rank");
        // The frame object must exist in every row, even for rank 4: only its active flag depends
        // on the rank.
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->activeSelf(), c.frame != nullptr);
        if (c.frame) {
            EXPECT_EQ(frame->GetComponent<engine::ui::Sprite>()->spriteName, c.frame);
        }
        EXPECT_EQ(Label(row, "lab_nickname"), c.nickname);
        EXPECT_EQ(Label(row, "lab_point"), c.points);
        // Entry 5 names both the promotion title and the face.
        EXPECT_EQ(IconLooks(row), "ring_jade 3") << "the entry's costume list";
    }
    VxRankEntryInfo huge;
    // Converting a double beyond the range of a 64-bit integer is undefined in C++, so the score
    // has to be limited first. 1e300 ends at the largest signed value, 9,223,372,036,854,775,807,
    // and NaN, which no comparison would catch as too large or too small, gives 0.
    huge.m_score.m_score = 1e300;  // beyond the 64-bit range
    EXPECT_EQ(VxRankCellData::From(0, huge).pointText, "STAGE 9,223,372,036,854,775,807");
    huge.m_score.m_score = std::nan("");
    EXPECT_EQ(VxRankCellData::From(0, huge).pointText, "STAGE 0");

    // The next page's request empties every ranking of the game state; the rows shown keep their
    // entries until the answer redraws them.
    VxNet::Instance()->REQ_SHOW_RANK(VxRankType::STAGE_IRON);
    // Confirms that the ranking is really gone from the game state, so the Refresh below can only
    // draw from entries that the list holds itself.
    ASSERT_EQ(game->GetRankInfoGroup(0), nullptr);
    window->gameObject().GetComponentInChildren<VxRankCellList>(true)->Refresh();
    EXPECT_EQ(Label(rows[1], "lab_nickname"), "[Unranked] [[]ff0000]Red");

    engine::GameObject* mine = Child(window, "my_rank");
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(Label(mine, "lab_rank"), "3");
    // The own score is grouped by thousands like those of the rows. Rank 3, which no row has, is
    // the last one with a frame.
    EXPECT_EQ(Label(mine, "lab_point"), "STAGE 9,999");
    engine::GameObject* myFrame = Child(mine, "spr_rank");
    ASSERT_NE(myFrame, nullptr);
    EXPECT_TRUE(myFrame->activeSelf());
    EXPECT_EQ(myFrame->GetComponent<engine::ui::Sprite>()->spriteName, "frame_rank_3");

    // Rank 0 means unranked, and 0.5 has a whole part of 0. Both must show as "-" rather than "0"
    // or "STAGE 0".
    own.m_rank = 0;
    own.m_score = 0.5;
    game->SetMyRankInfo(0, std::make_shared<VxRankScore>(own));
    game->SetRankInfoGroup(0, {});
    // Setting the same kind again makes the window read both new records. The mine, myFrame and
    // list pointers from before are still used, so the redraw has to reuse these objects.
    window->SetRankType(VxRankType::STAGE);
    EXPECT_EQ(Label(mine, "lab_rank"), "-");
    EXPECT_EQ(Label(mine, "lab_point"), "-") << "a score below 1";
    EXPECT_FALSE(myFrame->activeSelf());
    EXPECT_EQ(list->count(), 0) << "an empty ranking clears the rows";
}

TEST_F(ContestWindowsTest, TheWeeklyRewardButtonShowsOnlyWhileARewardWaits) {
    gui->CreateRankWindow();
    VxRankWindow* window = gui->RankWindow();
    ASSERT_NE(window, nullptr);
    window->UpdateRankReward();
    EXPECT_FALSE(Shown(window, "btn_get_reward")) << "no record";
    // The test leaves m_received alone, and a fresh record counts as a waiting reward.
    auto reward = std::make_shared<VxStageRankRewardInfo>();
    VxGameInfo::Instance()->SetStageRankRewardInfo(reward);
    window->UpdateRankReward();
    EXPECT_TRUE(Shown(window, "btn_get_reward"));
    // The button and its mark are looked up at each call, so the lambda reports the state after
    // the latest update.
    const auto marked = [window] { return NewMarkShown(Child(window, "btn_get_reward")); };
    EXPECT_TRUE(marked()) << "a waiting reward carries the new-mark";
    SendClick(Child(window, "btn_get_reward"));
    const auto claims = Queued<VxTxnDungeonReward>();
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0]->RequestFor(1).m_dungeonType, 0) << "STAGE";
    // The game state shares this record, so changing it through the test's pointer is enough. Only
    // the window has to be told, by UpdateRankReward.
    reward->m_received = 1;
    window->UpdateRankReward();
    EXPECT_FALSE(Shown(window, "btn_get_reward")) << "received";
    EXPECT_FALSE(marked());

    SendClick(Child(window, "btn_week_reward"));
    Step(1);
    EXPECT_NE(gui->StageRankRewardWindow(), nullptr) << "the weekly rewards of the grades";
}

TEST_F(ContestWindowsTest, TheSeasonClockAndTheGradesNameFollowTheRankKind) {
    // The two texts nest: 403 turns the remaining time into "1d 3h 7m", and the result fills the
    // {0} of 402.
    SetText(402, "ends in {0}");
    SetText(403, "{0}d {1}h {2}m");
    VxDataManager& dm = *VxDataManager::Instance();
    dm.m_langPromotionTable.GetOrAdd(0).GetOrAdd(2) = "Silver";
    VxLangMgr::Instance()->SetLanguage(0);
    // Grades 0 to 2 get a gateway row, but only grade 2 also gets a name.
    for (std::uint32_t grade : {0u, 1u, 2u}) {
        auto gateway = std::make_shared<VxDungeonGatewayData>();
        gateway->id = grade;
        dm.DungeonTables().m_dungeonGatewayTable.TryAdd(grade, gateway);
    }
    auto season = std::make_shared<VxStageSeasonInfo>();
    // 1440 + 180 + 8 is 1628 minutes. The step after the window opens takes a little off, and as
    // minutes are cut and not rounded, the label says 7 and not 8.
    season->m_remainMinutes = 1440 + 3 * 60 + 8;  // a frame's count-down later: 1 d 3 h 7 m 59.9 s
    VxGameInfo::Instance()->SetStageSeasonInfo(season);
    gui->CreateRankWindow();
    VxRankWindow* window = gui->RankWindow();
    ASSERT_NE(window, nullptr);
    Step(1);
    EXPECT_EQ(Label(window, "lab_season_time"), "ends in 1d 3h 7m");
    window->SetRankType(VxRankType::STAGE_SILVER);  // grade 14 - 12 = 2
    EXPECT_EQ(Label(window, "lab_promotion_name"), "Silver");
    // The grade is the kind less 12, here 23 - 12 = 11, which has neither a gateway row nor a
    // text.
    window->SetRankType(VxRankType::STAGE_GRAND_MASTER_S4);
    EXPECT_EQ(Label(window, "lab_promotion_name"), "") << "no such grade: an empty name";
}

TEST_F(ContestWindowsTest, TheReferrerBlockFollowsTheReferrerAndItsState) {
    struct Case {
        std::uint64_t user;
        std::int32_t state;
        bool info, regist, reset, cancel, reward;
        const char* nick;
    };
    // All rows run on the same window, so their order is part of the test: the row with state 3
    // expects the buttons that the row with state 1 left behind. Without a referrer, state 2 keeps
    // the block visible with the reset button, and state 0 hides it and offers the register
    // button.
    const Case cases[] = {
        {9, 0, true, false, false, true, false, "내가 추천한 사람 : [[]b]Boss"},
        {9, 1, true, false, false, false, true, "내가 추천한 사람 : [[]b]Boss"},
        // An unknown state of a referrer leaves the cancel and reward buttons as they were.
        {9, 3, true, false, false, false, true, "내가 추천한 사람 : [[]b]Boss"},
        {9, 2, true, false, false, false, false, "내가 추천한 사람 : [[]b]Boss"},
        {0, 2, true, false, true, false, false, "내가 추천한 사람 : 없음"},
        {0, 0, false, true, false, false, false, nullptr},
    };
    gui->CreateRecommendWindow();
    VxRecommendWindow* window = gui->RecommendWindow();
    ASSERT_NE(window, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.user << " state " << c.state);
        Master(c.user, c.state, "[b]Boss");
        window->UpdateMasterInfo();
        EXPECT_EQ(Shown(window, "spr_master_info"), c.info);
        EXPECT_EQ(Shown(window, "btn_recommend"), c.regist);
        EXPECT_EQ(Shown(window, "btn_recommend_reset"), c.reset);
        EXPECT_EQ(Shown(window, "btn_recommend_cancel"), c.cancel);
        EXPECT_EQ(Shown(window, "btn_recommend_reward"), c.reward);
        // The last row has no nickname to compare because its whole block is hidden.
        if (c.nick) {
            EXPECT_EQ(Label(window, "lab_master_nick"), c.nick) << "the nickname's markup is escaped";
        }
    }
    // Slots are numbered from 1, not from 0.
    for (std::int32_t slot = 1; slot <= 5; ++slot) EXPECT_NE(window->SlotCell(slot), nullptr) << slot;
    EXPECT_EQ(Children(Child(window, "grid_slave")).size(), 5u) << "five slots even when none is filled";

    // Each button is shown only for its own referrer state, so the record is set and the block
    // redrawn before each click.
    Master(0, 2);
    window->UpdateMasterInfo();
    SendClick(Child(window, "btn_recommend_reset"));
    Step(1);
    // The click may only open a confirmation box. The request is queued once the box is answered
    // with OK.
    EXPECT_TRUE(Queued<VxTxnRecommandSlaveReset>().empty()) << "the reset asks first";
    ClickBoxOk();
    Step(1);
    EXPECT_EQ(Queued<VxTxnRecommandSlaveReset>().size(), 1u);

    Master(9, 0);
    window->UpdateMasterInfo();
    SendClick(Child(window, "btn_recommend_cancel"));
    Step(1);
    // Cancelling, like claiming the reward below, is sent straight from the click, without a box
    // in between.
    EXPECT_EQ(Queued<VxTxnRecommandSlaveCancel>().size(), 1u);
    Master(9, 1);
    window->UpdateMasterInfo();
    SendClick(Child(window, "btn_recommend_reward"));
    Step(1);
    EXPECT_EQ(Queued<VxTxnRecommandSlaveReward>().size(), 1u);
}

TEST_F(ContestWindowsTest, TheRequestButtonIsMarkedWhileARequestOutsideTheSlotsWaits) {
    gui->CreateRecommendWindow();
    VxRecommendWindow* window = gui->RecommendWindow();
    ASSERT_NE(window, nullptr);
    engine::GameObject* manager = Child(window, "btn_manager");
    ASSERT_NE(manager, nullptr);
    const auto marked = [manager] { return NewMarkShown(manager); };
    // The mark is worked out again at each UpdateWindow. Adding a request or a slot to the manager
    // does not change it on its own in this test, hence the call after every change.
    window->UpdateWindow();
    EXPECT_FALSE(marked());
    VxRecommendManager* referrals = VxRecommendManager::Instance();
    VxRecommendNetInfo request;
    request.m_key = 31;
    referrals->AddRecommendInfo(request);
    window->UpdateWindow();
    EXPECT_TRUE(marked()) << "a waiting request";
    VxRecommendSlotInfo slot;
    // The slot's m_firstId is the same user id as the request's m_key. This match is what takes
    // the request out of the waiting ones, although it is still in the manager.
    slot.m_firstId = 31;
    slot.m_value2 = 1;
    referrals->AddRecommendSlotInfo(slot);
    window->UpdateWindow();
    EXPECT_FALSE(marked()) << "its user now holds a slot";
}

TEST_F(ContestWindowsTest, TheRequestListLeavesOutUsersAlreadyInASlot) {
    VxRecommendManager* referrals = VxRecommendManager::Instance();
    // Requests and slot are stored before the window is created, because the test calls no update
    // and relies on the window filling its grid as it opens.
    for (std::uint64_t user : {21u, 22u, 23u}) {
        VxRecommendNetInfo request;
        request.m_key = user;
        request.m_profile.m_name = "user " + std::to_string(user);
        referrals->AddRecommendInfo(request);
    }
    VxRecommendSlotInfo slot;
    slot.m_firstId = 22;
    slot.m_value2 = 1;
    referrals->AddRecommendSlotInfo(slot);
    gui->CreateRecommendRequestWindow();
    VxRecommendRequestWindow* window = gui->RecommendRequestWindow();
    ASSERT_NE(window, nullptr);
    const auto rows = Children(Child(window, "grid_quest"));
    // Three requests less the slotted user 22 leave two rows, with no gap between them and in the
    // order in which they were added.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(Label(rows[0], "lab_nick"), "user 21");
    EXPECT_EQ(Label(rows[1], "lab_nick"), "user 23");
}

TEST_F(ContestWindowsTest, TheNicknameIsSentWithLettersAndDigitsOnlyAndNeverAsThePresetText) {
    gui->CreateRecommendRegistWindow();
    VxRecommendRegistWindow* window = gui->RecommendRegistWindow();
    ASSERT_NE(window, nullptr);
    // The description names the player, whose nickname SetUp made "Me".
    EXPECT_NE(Label(window, "lab_desc").find("Me"), std::string::npos);
    auto* input = VxUtil::FindChildComponent<engine::ui::TextInput>(&window->gameObject(), "input");
    ASSERT_NE(input, nullptr);
    // The input still holds its preset text here. That text must not be taken for a nickname, so
    // the click queues nothing.
    SendClick(Child(window, "btn_register"));
    EXPECT_TRUE(Queued<VxTxnRecommandSlaveInsert>().empty()) << "the untouched preset text";
    // The space, the exclamation mark and the underscore are dropped, while the case of the
    // letters is kept: "Kim Hero!_7" becomes "KimHero7".
    input->SetValue("Kim Hero!_7");
    SendClick(Child(window, "btn_register"));
    const auto sent = Queued<VxTxnRecommandSlaveInsert>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->RequestFor(1).m_nickName, "KimHero7");
    EXPECT_NE(gui->RecommendRegistWindow(), nullptr) << "the answer closes it, not the click";
}

TEST_F(ContestWindowsTest, TheWeeklyRewardGradesWalkBetweenZeroAndTheHighestGrade) {
    gui->CreateStageRankRewardWindow();
    VxStageRankRewardWindow* window = gui->StageRankRewardWindow();
    ASSERT_NE(window, nullptr);
    // The window opens at the character's grade, and this test leaves the promotion level of the
    // new character untouched.
    EXPECT_EQ(window->Grade(), 0);
    EXPECT_FALSE(Shown(window, "btn_left"));
    window->OnClickLeft();
    EXPECT_EQ(window->Grade(), 0) << "not below 0";
    // The limit is never taken below 0, so the test also holds when the data manager reports a
    // negative highest level.
    const int top = std::max(0, VxDataManager::Instance()->GetPromotionMaxLevel());
    // Starting at 0, top clicks would reach the highest grade. The two extra ones must change
    // nothing, even when top is 0.
    for (int i = 0; i < top + 2; ++i) window->OnClickRight();
    EXPECT_EQ(window->Grade(), top) << "not above the highest grade";
    EXPECT_FALSE(Shown(window, "btn_right"));
}

TEST_F(ContestWindowsTest, TheWeeklyRewardsShowTheGradesRangesAndNameAndTheResultWhatWasReceived) {
    VxDataManager& dm = *VxDataManager::Instance();
    SetText(286, "Weekly rewards");
    SetText(285, "score {0}");
    // Text 81 is for a single rank, 83 for a range and 82 for a range with no upper end.
    SetText(81, "{0}");
    SetText(83, "{0}-{1}");
    SetText(82, "{0}+");
    dm.m_langPromotionTable.GetOrAdd(0).GetOrAdd(0) = "Bronze";
    dm.m_langPromotionTable.GetOrAdd(0).GetOrAdd(1) = "Silver";
    dm.m_langPromotionTable.GetOrAdd(0).GetOrAdd(2) = "Gold";
    VxLangMgr::Instance()->SetLanguage(0);
    VxDungeonTables& dungeons = dm.DungeonTables();
    // An empty table replaces whatever was there, so that 2 is the highest grade and grade 1 has a
    // neighbour on both sides.
    dungeons.m_dungeonGatewayTable = decltype(dungeons.m_dungeonGatewayTable){};
    for (std::uint32_t grade = 0; grade <= 2; ++grade) {
        auto gateway = std::make_shared<VxDungeonGatewayData>();
        gateway->id = grade;
        dungeons.m_dungeonGatewayTable.TryAdd(grade, gateway);
    }
    auto& rewards = dm.RewardTables().m_stageRankRewardTable;
    // Equal ends print one number, so {1, 1} gives "1", and {2, 10} gives "2-10". An upper end of
    // 0 means that the range is open, so {11, 0} gives "11+".
    for (const auto& [from, to] : {std::pair{1, 1}, std::pair{2, 10}, std::pair{11, 0}}) {
        auto row = std::make_shared<VxRankRewardData>();
        row->rankFrom = from;
        row->rankTo = to;
        // Only grade 1 gets reward rows, which leaves grade 2 for the empty grid below.
        rewards.GetOrAdd(1).push_back(row);
    }
    character->m_promotionLevel = 1;  // the window starts at the character's grade

    gui->CreateStageRankRewardWindow();
    VxStageRankRewardWindow* window = gui->StageRankRewardWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Label(window, "lab_caption"), "Weekly rewards");
    EXPECT_EQ(window->Grade(), 1);
    EXPECT_EQ(Label(window, "lab_promotion_name"), "Silver");
    std::vector<std::string> ranges;
    for (engine::GameObject* cell : Children(Child(window, "grid_rewards")))
        ranges.push_back(Label(cell, "lab_rank"));
    // The cells must keep the order of the table rows.
    EXPECT_EQ(ranges, (std::vector<std::string>{"1", "2-10", "11+"}));
    EXPECT_TRUE(Shown(window, "btn_left"));
    EXPECT_TRUE(Shown(window, "btn_right"));
    window->OnClickRight();
    EXPECT_EQ(Label(window, "lab_promotion_name"), "Gold") << "a grade without rows still names itself";
    EXPECT_TRUE(Children(Child(window, "grid_rewards")).empty()) << "and shows an empty grid";

    auto received = std::make_shared<VxStageRankRewardInfo>();
    // In this record m_value3 is the grade, which gives both the sprite "2" and the name "Gold",
    // and m_value5 is the score.
    received->m_value3 = 2;
    received->m_value5 = 4321;
    VxGameInfo::Instance()->SetStageRankRewardInfo(received);
    AddItemRow(dm, 861, "weekly chest");
    gui->CreateStageRankRewardResultWindow();
    VxStageRankRewardResultWindow* result = gui->StageRankRewardResultWindow();
    ASSERT_NE(result, nullptr);
    // The grade and the score come from the record in the game state, but the items do not: they
    // are handed over separately by SetGetItems.
    result->UpdateWindow();
    VxGainedItemInfo chest;
    chest.m_itemCode = 861;
    chest.m_amount = 3;
    result->SetGetItems({chest});
    auto* promotion = VxUtil::FindChildComponent<engine::ui::Sprite>(&result->gameObject(), "spr_promotion");
    ASSERT_NE(promotion, nullptr);
    EXPECT_EQ(promotion->spriteName, "2") << "the sprite named by the grade";
    EXPECT_EQ(Label(result, "lab_promotion"), "Gold");
    // Unlike the points in the ranking rows, this score has no thousands separator.
    EXPECT_EQ(Label(result, "lab_score"), "score 4321");
    const auto items = Children(Child(result, "grid_reward"));
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(Label(items[0], "lab_count"), "3");
}

}  // namespace
}  // namespace vx_test
