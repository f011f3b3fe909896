// The facade's host requests: their preparations, the transactions they queue and what those accept;
// the send packets' encrypt flags and the frame bound.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "../../support/net_fixture.h"
#include "../../support/test_peer.h"
#include "actors/actor_manager.h"
#include "actors/hunter_actor.h"
#include "combat/critical_table.h"
#include "combat/hunter_stats.h"
#include "core/base/setting_manager.h"
#include "data/tables/item_tables.h"
#include "data/tables/shop_tables.h"
#include "managers/recommend_manager.h"
#include "model/game_info.h"
#include "net/client/host_net.h"
#include "net/client/host_send_packets.h"
#include "net/client/host_transactions.h"
#include "net/client/net.h"
#include "net/client/transaction_queue.h"
#include "ui/framework/gui.h"
#include "ui/main/master_window.h"

namespace {

using M = VxHostMsgId;

// The tests call the facade's requests and then inspect the queued transaction, building its body
// through RequestFor instead of reading bytes from a socket. The queue and the game info are
// shared instances, so loops that expect an exact count reset the queue in each pass.
class HostRequestsTest : public VxNetFixture {
protected:
    void SetUp() override {
        // The base fixture is set up before Net() and the game info are fetched.
        VxNetFixture::SetUp();
        net = &Net();
        game = VxGameInfo::Instance();
        // A fatal failure in SetUp keeps the test body from running, so the tests use the pointer
        // unchecked.
        ASSERT_TRUE(game);
    }
    VxTransactionQueue& Queue() { return VxTransactionQueue::Instance(); }
    // The newest transaction, or null when the queue is empty, since back() on an empty container
    // is undefined. Callers keep a raw pointer from the returned temporary; it stays valid because
    // the queue still holds the transaction, and it must not be used after ResetState.
    std::shared_ptr<VxTransaction> Last() {
        return Queue().Transactions().empty() ? nullptr : Queue().Transactions().back();
    }
    VxNet* net = nullptr;
    VxGameInfo* game = nullptr;
};

TEST_F(HostRequestsTest, KnockWithAKindAndShowRankClearTheRanksFirst) {
    for (int which = 0; which < 3; ++which) {
        SCOPED_TRACE(which);
        // Stores an empty group, which reads back as non-null. A null afterwards therefore means
        // that the group was cleared, not that it had no entries.
        game->SetRankInfoGroup(0, {});
        ASSERT_NE(game->GetRankInfoGroup(0), nullptr);
        if (which == 0) net->REQ_KNOCK_DUNGEON(VxDungeonType::ARENA);
        if (which == 1) net->REQ_SHOW_RANK(VxRankType::ARENA_PREV);
        if (which == 2) net->REQ_KNOCK_DUNGEON();  // the plain knock keeps them
        // The group must be gone for passes 0 and 1 and still there for pass 2, so the two sides
        // of the comparison differ when the plain knock clears it too.
        EXPECT_EQ(game->GetRankInfoGroup(0) == nullptr, which != 2);
    }
    // The queue is not reset between the passes, so the three requests stand in call order.
    ASSERT_EQ(Queue().Count(), 3);
    EXPECT_EQ(Queue().Transactions()[0]->Name(), "VxTxnDungeonKnock");
    EXPECT_EQ(Queue().Transactions()[1]->Name(), "VxTxnRankGet");
}

TEST_F(HostRequestsTest, AKillReportTakesAtMostTwoHundredIdsAndLeavesTheRestQueued) {
    struct Case {
        int queued;
        int sent;
    };
    // The cases lie above the limit, on it, below it and at zero: 250 queued sends 200 and leaves
    // 50. With nothing queued a transaction is still made, with an empty list.
    for (const Case c : {Case{250, 200}, Case{200, 200}, Case{3, 3}, Case{0, 0}}) {
        SCOPED_TRACE(c.queued);
        Queue().ResetState();
        // Ids left over from the case before, such as the 50 of the first, would be added to this
        // one's count.
        game->ClearHuntingMonsterId();
        for (int i = 1; i <= c.queued; ++i) game->AddHuntingMonsterId(static_cast<std::uint32_t>(i));
        net->REQ_DUNGEON_NEXT_MONSTER_INFO(VxDungeonType::STAGE);
        auto* txn = dynamic_cast<VxTxnDungeonMonsterKillUpdate*>(Last().get());
        ASSERT_NE(txn, nullptr);
        // The cap shows both in the body and in what the game info still holds; the two must add
        // up to the number queued, so no kill is lost or sent twice.
        const VxPkt_C2HS_DUNGEON_MONSTER_KILL_UPDATE body = txn->RequestFor(txn->Id());
        EXPECT_EQ(static_cast<int>(body.m_killInfos.size()), c.sent);
        EXPECT_EQ(game->GetHuntingMonsterCount(), c.queued - c.sent);
        for (int i = 0; i < c.sent; ++i) EXPECT_EQ(body.m_killInfos[static_cast<std::size_t>(i)].m_count, 0);
    }
}

TEST_F(HostRequestsTest, TreasureAndChickenLeavesReportEveryKillAndEmptyTheQueue) {
    // Uses 250 ids, more than the 200 a kill report takes, to show that this leave has no such
    // cap.
    for (int i = 1; i <= 250; ++i) game->AddHuntingMonsterId(static_cast<std::uint32_t>(i));
    net->REQ_DUNGEON_LEAVE_TREASURE(9, VxBattleResult::CLEAR);
    auto* txn = dynamic_cast<VxTxnDungeonLeaveTreasure*>(Last().get());
    ASSERT_NE(txn, nullptr);
    const auto body = txn->RequestFor(1);
    ASSERT_EQ(body.m_killInfos.size(), 250u);
    // The ids were added from 1 upwards, so a first entry of 1 means that the queue's order is
    // kept.
    EXPECT_EQ(body.m_killInfos.front().m_monsterId, 1u);
    // The request names no dungeon kind in its arguments; the facade fills in 12, the number also
    // expected for TREASURE elsewhere. The 9 becomes the dungeon id and CLEAR becomes 2.
    EXPECT_EQ(body.m_resultInfo.m_dungeonType, 12);
    EXPECT_EQ(body.m_resultInfo.m_key.m_dungeonId, 9u);
    EXPECT_EQ(body.m_resultInfo.m_key.m_battleResult, 2);
    EXPECT_EQ(game->GetHuntingMonsterCount(), 0);
}

TEST_F(HostRequestsTest, ShopKindZeroSendsNothing) {
    net->REQ_ENTER_SHOP(VxShopCategory::UNKNWON);
    EXPECT_EQ(Queue().Count(), 0);
    // A real category queues one request, which shows that the zero count before it came from the
    // category and not from a queue that takes nothing.
    net->REQ_ENTER_SHOP(VxShopCategory::GEM);
    EXPECT_EQ(Queue().Count(), 1);
}

// The accept goes into the referral manager's first free slot, which the request looks up itself.
TEST_F(HostRequestsTest, AReferralAcceptTakesTheFreeSlotOrSaysTheListIsFull) {
    // The top bit is set, so an id cut to 32 bits on the way to the body would arrive as 0x77 and
    // fail the comparison.
    constexpr std::uint64_t kUser = 0x8000'0000'0000'0077ULL;
    VxRecommendManager* referrals = VxRecommendManager::Instance();
    ASSERT_TRUE(referrals);
    // Builds a slot record from its 1-based index and the user who holds it. A user of 0 stands
    // for a slot that is free.
    auto Slot = [](std::int32_t index, std::uint64_t user) {
        VxRecommendSlotInfo slot;
        slot.m_value2 = index;
        slot.m_firstId = user;
        return slot;
    };
    // Returns the slot index in the newest accept, or -1 with a recorded failure. ADD_FAILURE is
    // used because the fatal ASSERT macros return void and cannot appear in a lambda that returns
    // a value.
    auto SentSlot = [&]() -> std::int32_t {
        auto* txn = dynamic_cast<VxTxnRecommandMasterAccept*>(Last().get());
        if (!txn) {
            ADD_FAILURE() << "no accept queued";
            return -1;
        }
        const VxPkt_C2HS_RECOMMAND_MASTER_ACCEPT body = txn->RequestFor(txn->Id());
        EXPECT_EQ(body.m_userId, kUser);
        return body.m_slotIndex;
    };

    net->REQ_RECOMMEND_ACCEPT(kUser);  // no slot held: the first one
    ASSERT_EQ(Queue().Count(), 1);
    EXPECT_EQ(SentSlot(), 1);

    for (std::int32_t i = 1; i <= 3; ++i) referrals->AddRecommendSlotInfo(Slot(i, 100 + i));
    net->REQ_RECOMMEND_ACCEPT(kUser);  // three held, all taken: the fourth
    ASSERT_EQ(Queue().Count(), 2);
    EXPECT_EQ(SentSlot(), 4);

    // Adding a record with an index already held replaces that record. The free slot 2 now comes
    // before the unused slot 4, so the lowest free index wins.
    referrals->AddRecommendSlotInfo(Slot(2, 0));  // slot 2 emptied
    net->REQ_RECOMMEND_ACCEPT(kUser);
    ASSERT_EQ(Queue().Count(), 3);
    EXPECT_EQ(SentSlot(), 2);
    EXPECT_TRUE(m_notices.boxes.empty());

    // Slots 1 to 3 are overwritten and 4 and 5 are new, so all five are taken. The queue count
    // stays at the 3 of the earlier accepts, and a box takes the place of the request.
    for (std::int32_t i = 1; i <= 5; ++i) referrals->AddRecommendSlotInfo(Slot(i, 200 + i));
    net->REQ_RECOMMEND_ACCEPT(kUser);  // five taken: nothing sent
    EXPECT_EQ(Queue().Count(), 3);
    ASSERT_EQ(m_notices.boxes.size(), 1u);
    EXPECT_EQ(m_notices.Box().message, "추천인이 가득 찼습니다.\n더 이상 추천인을 받을 수 없습니다.");
}

TEST_F(HostRequestsTest, QuickClearPreparesTheRecordAndSendsKindIdAndCount) {
    // A stale sum from an earlier run, put there so that the zero below proves that the request
    // resets the record.
    game->QuickClearInfo().m_expSum = 99;
    net->REQ_DUNGEON_QUICK_CLEAR(VxDungeonType::TREASURE, 4);
    EXPECT_EQ(game->QuickClearInfo().m_rewardIndex, 4);
    EXPECT_EQ(game->QuickClearInfo().m_expSum, 0);
    auto* txn = dynamic_cast<VxQuickClearTransaction*>(Last().get());
    ASSERT_NE(txn, nullptr);
    // The body reads transaction id, dungeon kind, dungeon id and count. This call gives no count,
    // so 1 is sent.
    EXPECT_EQ(txn->RequestFor(7), VxPkt_C2HS_DUNGEON_QUICK_CLEAR(7, 12, 4, 1));
    // The stage variant sends kind 0 and takes the count from its caller: dungeon 3, cleared 8
    // times.
    net->REQ_DUNGEON_QUICK_CLEAR_STAGE(3, 8);
    txn = dynamic_cast<VxQuickClearTransaction*>(Last().get());
    ASSERT_NE(txn, nullptr);
    EXPECT_EQ(txn->RequestFor(7), VxPkt_C2HS_DUNGEON_QUICK_CLEAR(7, 0, 3, 8));
}

TEST_F(HostRequestsTest, TransactionsAcceptTheKickTheResultErrorAndTheirOwnAnswerOnly) {
    struct Case {
        const char* what;
        std::function<void()> request;
        M answer;
    };
    // Each row pairs a request with the one message id that belongs to it. Different requests can
    // share an answer, as both leaves and both coupon calls do.
    const std::vector<Case> cases{
        {"leave", [&] { net->REQ_DUNGEON_LEAVE_SUPPLY_DEPOT(true); }, M::HS2C_DUNGEON_LEAVE},
        {"world boss leave", [&] { net->REQ_LEAVE_WORLD_BOSS(1.5, VxBattleResult::VICTORY, 2); },
         M::HS2C_DUNGEON_LEAVE},
        {"coupon", [&] { net->REQ_COUPON("A"); }, M::HS2C_CUPON_REWARD},
        {"coupon tolva", [&] { net->REQ_COUPON_TOLVA("A"); }, M::HS2C_CUPON_REWARD},
        {"enchant", [&] { net->REQ_ITEM_ENCHANT(1, 1); }, M::HS2C_ITEM_ENCHANT},
        {"review", [&] { net->REQ_REVIEW(); }, M::HS2C_HUNTER_REVIEW_FLAG_UPDATE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Leaves the request of this row alone in the queue, so the count of 1 and Last() both
        // refer to it.
        Queue().ResetState();
        c.request();
        ASSERT_EQ(Queue().Count(), 1);
        VxTransaction& txn = *Last();
        EXPECT_EQ(txn.TimeoutSeconds(), 25u);
        // Zeroed bytes are enough here, as the test looks at the verdict on the message id and not
        // at the parsed values.
        std::vector<std::uint8_t> empty(64, 0);
        // Foreign ids must give ER_Progress and leave the reader at position 0. Consuming bytes of
        // a message that is not its own would spoil it for whoever reads it next.
        for (std::uint16_t id :
             {static_cast<std::uint16_t>(M::HS2C_ITEM_USE), std::uint16_t{2}, std::uint16_t{4}}) {
            VxPacketReader r(empty.data(), empty.size(), 0, 64);
            EXPECT_EQ(txn.OnResponse(id, r), VxTransactionResult::ER_Progress);
            EXPECT_EQ(r.Position(), 0);
        }
        for (std::uint16_t id : {static_cast<std::uint16_t>(c.answer), std::uint16_t{6}, std::uint16_t{5}}) {
            // A new reader for each id, since an accepted message may move the position. The same
            // transaction gets all three ids in turn, so one acceptance does not change its
            // verdict on the next.
            VxPacketReader r(empty.data(), empty.size(), 0, 64);
            EXPECT_EQ(txn.OnResponse(id, r), VxTransactionResult::ER_Done) << id;
        }
    }
}

// Each request's arguments reach its body in order, with the conversions and fixed values the
// facade adds: the transaction id first, then the values as the server reads them.
TEST_F(HostRequestsTest, RequestsSendTheirArgumentsInOrder) {
    // Expected reward key in the order kind, event id, value. Several reward requests share one
    // message and differ only in these three numbers.
    auto EventKey = [](std::int32_t kind, std::uint64_t id, std::int32_t n) {
        VxEventRewardKey key;
        key.m_rewardKind = kind;
        key.m_eventId = id;
        key.m_value = n;
        return key;
    };
    struct Case {
        const char* what;
        std::function<void()> request;
        std::function<void(VxTransaction&)> check;
    };
    // Checks the transaction's type first and then compares its whole body, built with id 7. Txn
    // appears in no parameter and cannot be deduced, so callers must name it through operator().
    // The ASSERT leaves this lambda alone, not the test.
    auto Expect = []<class Txn, class Body>(VxTransaction& txn, const Body& expected) {
        auto* typed = dynamic_cast<Txn*>(&txn);
        ASSERT_NE(typed, nullptr) << txn.Name();
        EXPECT_EQ(typed->RequestFor(7), expected);
    };
// Wraps the explicit operator() call that Expect needs. The body is variadic so that commas in it
// do not split it into further macro arguments. The lambda captures Expect by reference, so the
// table must not outlive it.
#define VX_EXPECT_SENT(Txn, ...) \
    [&](VxTransaction& txn) { Expect.template operator()<Txn>(txn, __VA_ARGS__); }
    // Distinct argument values make swapped fields show up. The rows also pin what the facade adds
    // or drops: crafting sends a fixed count of 1, and the week and day 7 rewards send the same
    // key, EventKey(2, 0, 4), although one passes true and the other false.
    const std::vector<Case> cases{
        // b and d are not sent.
        {"create", [&] { net->REQ_CREATE_CHARACTER(1, 2, 3, 4, "Neo"); },
         VX_EXPECT_SENT(VxTxnHunterCreate, VxPkt_C2HS_HUNTER_CREATE(7, 1, 3, "Neo"))},
        {"grow", [&] { net->REQ_HUNTER_GROW(5, 9); },
         VX_EXPECT_SENT(VxTxnHunterPassiveLevelUpdate, VxPkt_C2HS_HUNTER_PASSIVE_LEVEL_UPDATE(7, 5, 9))},
        {"equip skill", [&] { net->REQ_EQUIP_SKILL(11, 2, 6); },
         VX_EXPECT_SENT(VxTxnItemMountSkill, VxPkt_C2HS_ITEM_MOUNT_SKILL(7, 11, 2, 6))},
        {"unequip skill", [&] { net->REQ_UNEQUIP_SKILL(11, 3); },
         VX_EXPECT_SENT(VxTxnItemUnmount, VxPkt_C2HS_ITEM_UNMOUNT(7, 11, 3))},
        {"lock", [&] { net->REQ_ITEM_LOCK(1, 42); },
         VX_EXPECT_SENT(VxTxnItemLock, VxPkt_C2HS_ITEM_LOCK(7, 1, {42}))},
        {"option lock", [&] { net->REQ_ITEM_OPTION_LOCK(42, 3, true); },
         VX_EXPECT_SENT(VxTxnItemOptionLock, VxPkt_C2HS_ITEM_OPTION_LOCK(7, 42, 3, 1))},
        {"craft", [&] { net->REQ_CRAFT_ITEM(900); },
         VX_EXPECT_SENT(VxTxnItemCombination, VxPkt_C2HS_ITEM_COMBINATION(7, 900, 1))},
        {"exchange", [&] { net->REQ_ITEM_EXCHANGE(42, 5); },
         VX_EXPECT_SENT(VxTxnItemExchange, VxPkt_C2HS_ITEM_EXCHANGE(7, 42, 5))},
        {"holy transcend", [&] { net->REQ_TRANCEND_ITEM_HOLY(VxItemSubKind::HOLY_LV_2); },
         VX_EXPECT_SENT(VxTxnItemTranscendHoly, VxPkt_C2HS_ITEM_TRANSCEND_HOLY(7, 17))},
        {"pass reward", [&] { net->REQ_BATTLE_PASS_REWARD(1, 2, 3); },
         [&](VxTransaction& txn) {
             // The request's arguments 1, 2, 3 are kind, pass and track, while the key names the
             // pass separately. Setting the fields by name keeps the expected mapping clear: pass
             // 2, kind 1, track 3.
             VxBattlePassRewardKey key;
             key.m_passId = 2;
             key.m_kind = 1;
             key.m_track = 3;
             Expect.template operator()<VxTxnBattlePassReward>(txn, VxPkt_C2HS_BATTLE_PASS_REWARD(7, key));
         }},
        {"event", [&] { net->REQ_EVENT_REWARD(8, 2); },
         VX_EXPECT_SENT(VxTxnEventReward, VxPkt_C2HS_EVENT_REWARD(7, EventKey(1, 8, 2)))},
        {"week", [&] { net->REQ_EVENT_WEEK_REWARD(4, true); },
         VX_EXPECT_SENT(VxTxnEventReward, VxPkt_C2HS_EVENT_REWARD(7, EventKey(2, 0, 4)))},
        {"day 7", [&] { net->REQ_DAY7_PRESENT(4, false); },
         VX_EXPECT_SENT(VxTxnEventReward, VxPkt_C2HS_EVENT_REWARD(7, EventKey(2, 0, 4)))},
        {"starter", [&] { net->REQ_EVENT_STARTER(6); },
         VX_EXPECT_SENT(VxTxnEventReward, VxPkt_C2HS_EVENT_REWARD(7, EventKey(3, 0, 6)))},
        {"starter reward", [&] { net->REQ_EVENT_STARTER_REWARD(6); },
         VX_EXPECT_SENT(VxTxnEventReward, VxPkt_C2HS_EVENT_REWARD(7, EventKey(3, 0, 6)))},
        {"season", [&] { net->REQ_SEASON_REWARD(); },
         VX_EXPECT_SENT(VxTxnEventReward, VxPkt_C2HS_EVENT_REWARD(7, EventKey(3, 0, 0)))},
        {"new member", [&] { net->REQ_EVENT_NEWMEMBER_REWARD(2); },
         VX_EXPECT_SENT(VxTxnEventReward, VxPkt_C2HS_EVENT_REWARD(7, EventKey(5, 0, 2)))},
        {"day of the week", [&] { net->REQ_EVENT_DAY_OF_THE_WEEK_REWARD(9, 1); },
         VX_EXPECT_SENT(VxTxnEventReward, VxPkt_C2HS_EVENT_REWARD(7, EventKey(7, 9, 1)))},
        {"achievement", [&] { net->REQ_ACHIEVE_REWARD(static_cast<VxAchievementKind>(9)); },
         VX_EXPECT_SENT(VxTxnAchievementReward, VxPkt_C2HS_ACHIEVEMENT_REWARD(7, 0, 9))},
        {"channel", [&] { net->REQ_SELECT_CHANNEL(77, VxLanguageType::KOREAN); },
         [&](VxTransaction& txn) {
             // The channel number 77 goes into the third value, behind 0 and 1.
             VxChannelInfo channel;
             channel.m_value1 = 0;
             channel.m_value2 = 1;
             channel.m_value3 = 77;
             Expect.template operator()<VxTxnCommunitySelect>(txn, VxPkt_C2HS_COMMUNITY_SELECT(7, channel));
         }},
        {"advertisement", [&] { net->REQ_AD(VxShopCategory::GEM, 5); },
         VX_EXPECT_SENT(VxTxnShopRequestAd, VxPkt_C2HS_SHOP_REQUEST_AD(7, 2, 5))},
        {"buy", [&] { net->REQ_BUY_ITEM(2, 3, 4); },
         VX_EXPECT_SENT(VxTxnShopBuy, VxPkt_C2HS_SHOP_BUY(7, 2, 3, 4))},
        {"preset", [&] { net->REQ_PRESET_SELECT(VxPresetKind::SKILL, 2); },
         VX_EXPECT_SENT(VxTxnPresetSelect, VxPkt_C2HS_PRESET_SELECT(7, 1, 2))},
        {"pause", [&] { net->REQ_PAUSE_PLAY(VxDungeonType::TREASURE, true); },
         VX_EXPECT_SENT(VxTxnDungeonPausePlay, VxPkt_C2HS_DUNGEON_PAUSE_PLAY(7, 12, true))},
        {"automatic hunting",
         [&] {
             // Adds one reward and checks that it is there, so that the empty list after the
             // request shows a clearing and not a list that was empty all along.
             game->AddAutoHuntingRewardItem(VxAutoHuntItemInfo{});
             ASSERT_FALSE(game->AutoHuntingRewardItems().empty());
             net->REQ_AUTO_HUNTING();
             EXPECT_TRUE(game->AutoHuntingRewardItems().empty());  // cleared before the knock
         },
         VX_EXPECT_SENT(VxTxnDungeonKnock, VxPkt_C2HS_DUNGEON_KNOCK(7, 3))},
        {"challenge tower", [&] { net->REQ_ENTER_CHALLAGE_TOWER(40); },
         VX_EXPECT_SENT(VxTxnDungeonEnter, VxPkt_C2HS_DUNGEON_ENTER(7, 5, 40))},
        {"open", [&] { net->REQ_OPEN_DUNGEON(VxDungeonType::TREASURE); },
         VX_EXPECT_SENT(VxTxnDungeonOpen, VxPkt_C2HS_DUNGEON_OPEN(7, 12))},
        {"arena results", [&] { net->REQ_SHOW_ARENA_RESULT(VxDungeonType::TREASURE); },
         VX_EXPECT_SENT(VxTxnDungeonArenaResultGet, VxPkt_C2HS_DUNGEON_ARENA_RESULT_GET(7, 12))},
        {"stage leave",
         [&] {
             // The same seeding as for automatic hunting, here for the adventure rewards that a
             // stage leave clears.
             game->AddAdventureRewardItem(VxGainedItemInfo{});
             ASSERT_FALSE(game->AdventureRewardItems().empty());
             net->REQ_DUNGEON_LEAVE_STAGE(VxBattleResult::DEFEAT, 6, 2);
             EXPECT_TRUE(game->AdventureRewardItems().empty());  // the run's rewards start again
         },
         [&](VxTransaction& txn) {
             auto* leave = dynamic_cast<VxTxnDungeonLeave*>(&txn);
             ASSERT_NE(leave, nullptr);
             // Only the result record is compared field by field, since the leave body also
             // carries a battle log that this row does not set up. The stage is kind 0 and DEFEAT
             // is 1.
             const VxDungeonResultInfo info = leave->RequestFor(7).m_resultInfo;
             EXPECT_EQ(info.m_dungeonType, 0);
             EXPECT_EQ(info.m_key.m_dungeonId, 6u);
             EXPECT_EQ(info.m_key.m_battleResult, 1);
             EXPECT_EQ(info.m_extraValue, 2);
         }},
        {"guardian bridge leave", [&] { net->REQ_DUNGEON_LEAVE_GUARDIAN_BRIDGE(VxBattleResult::DEFEAT, -2); },
         [&](VxTransaction& txn) {
             auto* leave = dynamic_cast<VxTxnDungeonLeave*>(&txn);
             ASSERT_NE(leave, nullptr);
             // The -2 is widened to the unsigned 64-bit id. Going through an unsigned 32-bit value
             // would give 0xFFFFFFFE instead, which the server would read as another id.
             const VxDungeonResultInfo info = leave->RequestFor(7).m_resultInfo;
             EXPECT_EQ(info.m_key.m_dungeonId, 0xFFFF'FFFF'FFFF'FFFEull);  // sign-extended
             EXPECT_EQ(info.m_key.m_battleResult, 1);
             EXPECT_EQ(info.m_extraValue, 0);
         }},
        {"supply depot leave", [&] { net->REQ_DUNGEON_LEAVE_SUPPLY_DEPOT(true); },
         [&](VxTransaction& txn) {
             auto* leave = dynamic_cast<VxTxnDungeonLeave*>(&txn);
             ASSERT_NE(leave, nullptr);
             // The flag travels as the extra value, true as 1; the dungeon id and the battle
             // result stay 0.
             const VxDungeonResultInfo info = leave->RequestFor(7).m_resultInfo;
             EXPECT_EQ(info.m_dungeonType, 3);
             EXPECT_EQ(info.m_key.m_dungeonId, 0u);
             EXPECT_EQ(info.m_key.m_battleResult, 0);
             EXPECT_EQ(info.m_extraValue, 1);
         }},
    };
#undef VX_EXPECT_SENT
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without the reset the count would grow with each row and the check of exactly one
        // request per call would fail.
        Queue().ResetState();
        c.request();
        ASSERT_EQ(Queue().Count(), 1);
        c.check(*Last());
    }
    // The mark outlasts the rows that run after the buy, so none of those requests clears it.
    EXPECT_TRUE(net->m_isBuying);  // set by the buy request

    // The hunter selection sends the stored language index plus 1 (0 when none is stored).
    VxSettingManager* settings = VxSettingManager::Instance();
    ASSERT_TRUE(settings);
    // A stored 2 is sent as 3 and a stored -1 as 0, so the server can tell "none stored" from
    // index 0, which goes out as 1.
    for (const int stored : {2, -1}) {
        SCOPED_TRACE(stored);
        Queue().ResetState();
        settings->SetSelectedLanguageIdx(stored);
        net->REQ_SELECT_CHARACTER(99);
        auto* select = dynamic_cast<VxTxnHunterSelect*>(Last().get());
        ASSERT_NE(select, nullptr);
        EXPECT_EQ(select->RequestFor(7), VxPkt_C2HS_HUNTER_SELECT(7, 99, stored + 1));
    }
}

TEST_F(HostRequestsTest, AMailReadCarriesAtMost509IdsSoItsFrameFits) {
    // The sizes are none, the limit, one past it and far past it. An empty list still queues a
    // request.
    for (std::size_t n : {std::size_t{0}, std::size_t{509}, std::size_t{510}, std::size_t{2000}}) {
        SCOPED_TRACE(n);
        Queue().ResetState();
        std::vector<std::uint64_t> ids(n);
        // Ids run from 1, so the front id shows that a cut list keeps its beginning.
        for (std::size_t i = 0; i < n; ++i) ids[i] = i + 1;
        net->REQ_READ_MAIL(ids);
        auto* txn = dynamic_cast<VxTxnMailRead*>(Last().get());
        ASSERT_NE(txn, nullptr);
        const auto body = txn->RequestFor(1);
        ASSERT_EQ(body.m_mailIds.size(), std::min<std::size_t>(n, 509));
        // front() on an empty vector is undefined, so the empty case skips this check.
        if (n > 0) {
            EXPECT_EQ(body.m_mailIds.front(), 1u);
        }
        // Frame: header 4, sequence 4, zero and id 4, transaction id 4, count 2, 8 per id.
        EXPECT_LE(18 + 8 * body.m_mailIds.size(), 4096u);
    }
}

TEST(HostSendPackets, NineRequestsGoPlainAndEveryOtherOneEnciphered) {
    // The exceptions, listed by id. A new request that goes out plain has to be added here and to
    // the count of 9 below, or the test fails.
    const std::set<M> plain{M::C2HS_KEEP_ALIVE,    M::C2HS_CHECK_VERSION,      M::C2HS_EXCUTE_COMMAND,
                            M::C2HS_CUPON_REWARD,  M::C2HS_CUPON_REWARD_TOLVA, M::C2HS_GAMBLE_ITEM,
                            M::C2HS_GAMBLE_REWARD, M::C2HS_SHOP_REQUEST_AD,    M::C2HS_SHOP_BUY_AD_ALL};
    int count = 0;
    int plainCount = 0;
    // Calls the lambda once for each send type, with the type as its template argument. Each
    // packet is default-constructed, as the flag, id and size are looked at without any body
    // values.
    VxForEachHostSendType([&]<class Send>() {
        const Send packet;
        const M id = static_cast<M>(Send::kId);
        SCOPED_TRACE(std::string(VxHostMsgIds::Name(id)));
        EXPECT_EQ(VxHostMsgIds::Direction(id), VxHostMsgDirection::REQUEST);
        EXPECT_EQ(packet.EncryptFlag(), plain.contains(id) ? 0 : 1);
        EXPECT_EQ(packet.MaxSize(), 4096);
        ++count;
        plainCount += packet.EncryptFlag() == 0 ? 1 : 0;
    });
    // The count catches a listed id that has no send type, which the comparison inside the loop
    // would not reach.
    EXPECT_EQ(plainCount, 9);
    int requests = 0;
    for (M id : VxHostMsgIds::Messages())
        requests += VxHostMsgIds::Direction(id) == VxHostMsgDirection::REQUEST;
    // Compares the number of send types with the requests in the id table, so a request that is
    // added to the table without a send type is noticed.
    EXPECT_EQ(count, requests);
}

TEST(HostSendPackets, WriteIsZeroTheIdThenTheBody) {
    VxPacketWriter w;
    // The transaction id has four different bytes and the item id eight, so a wrong byte order or
    // width shows at once. The negative last value checks the sign.
    VxSend_C2HS_ITEM_ENCHANT(VxPkt_C2HS_ITEM_ENCHANT(0x01020304, 0x1122334455667788ull, -2)).Write(w);
    const auto s = w.Written();
    // All values are little-endian: two zero bytes, the message id 0x1593 as 93 15, the
    // transaction id as 04 03 02 01, eight bytes of item id, and -2 as FE FF FF FF.
    const std::vector<std::uint8_t> expected{0,    0,    0x93, 0x15, 4,    3,    2,    1,    0x88, 0x77,
                                             0x66, 0x55, 0x44, 0x33, 0x22, 0x11, 0xFE, 0xFF, 0xFF, 0xFF};
    EXPECT_EQ(std::vector<std::uint8_t>(s.begin(), s.end()), expected);
}

// A plain frame of exactly n bytes: the header, the sequence, u16 0, u16 id, the rest of the coupon code.
class FramesOfSize : public VxNetFixture {};

TEST_F(FramesOfSize, AFrameOf4096BytesIsSentAndOneByteMoreIsNot) {
    VxTestPeer peer;
    VxNet& net = Net();
    net.m_selectedHostInfo.m_address = peer.Host();
    net.m_selectedHostInfo.m_port = peer.Port();
    net.m_hostNet->Connect(peer.Host(), peer.Port());
    // Send needs a connected socket, so the frames wait until the client reports one.
    ASSERT_TRUE(Pump([&] { return net.m_hostNet->Client()->State() == VxSocketState::CS_Connected; }));
    // A packet whose frame length the test chooses. It is plain, so the bytes written here decide
    // the length.
    struct Raw : VxSendPacket {
        explicit Raw(int n) : size(n) {}
        std::uint8_t EncryptFlag() const override { return 0; }
        void Write(VxPacketWriter& w) const override {
            w.WriteUInt16(0);
            w.WriteUInt16(19);
            // The 12 bytes taken off are the header (4), the sequence (4) and the two 16-bit
            // fields above (4). For 4096 that leaves 4084 filler bytes. The size must be at least
            // 12, or the cast would turn a negative number into a huge one.
            std::vector<std::uint8_t> rest(static_cast<std::size_t>(size - 12), 7);
            w.WriteBytes(rest);
        }
        int size;
    };
    EXPECT_EQ(net.m_hostNet->Send(Raw(4096)), VxSendResult::Sent);
    EXPECT_EQ(net.m_hostNet->Send(Raw(4097)), VxSendResult::FrameFailed);
    // One frame may be the version check and not the raw one, so this wait alone does not prove
    // that the raw frame has arrived.
    ASSERT_TRUE(peer.WaitForFrames(1));
    // The predicate is never true, so the pump runs to its limit of 50 and gives late frames time
    // to arrive. Its result says nothing and is not checked.
    Pump([] { return false; }, 50);
    // The connect also sent the version check; of the two raw frames only the first arrived.
    int raw = 0;
    for (const VxPeerFrame& f : peer.Frames()) {
        // Skips frames with other ids, among them the version check, so the count covers the raw
        // packets alone.
        if (f.id != 19) continue;
        ++raw;
        EXPECT_EQ(f.length, 4096);
    }
    EXPECT_EQ(raw, 1);
}

// A main window without its template (these tests run without the game's content).
class BareMasterWindow : public VxMasterWindow {
    ENGINE_COMPONENT(BareMasterWindow, VxMasterWindow)

public:
    // Reports success without loading anything, so the window can be added and its automatic boss
    // flag used without content.
    bool Init() override { return true; }
};

TEST_F(HostRequestsTest, EnteringADungeonOtherThanTheStageTurnsTheAutomaticBossOff) {
    VxGui* gui = VxGui::Instance();
    // The reference keeps the window's object alive for the whole test, as the master pointer is
    // used until the last line.
    engine::Ref<engine::GameObject> go = engine::GameObject::Create("master");
    VxMasterWindow* master = gui->AddWindow<BareMasterWindow>(go.get());
    gui->SetMasterWindow(master);
    EXPECT_FALSE(master->IsAutoBoss());  // off at start
    struct Case {
        VxDungeonType kind;
        bool stays;
    };
    for (const Case c : {Case{VxDungeonType::STAGE, true}, Case{VxDungeonType::ARENA, false},
                         Case{VxDungeonType::WORLD_BOSS, false}}) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        // Switched on again in each pass, because the pass before may have turned it off.
        // Otherwise a false result would prove nothing.
        master->SetIsAutoBoss(true);
        net->REQ_ENTER_DUNGEON(c.kind, 4);
        EXPECT_EQ(master->IsAutoBoss(), c.stays);
        // The request must still be queued in each case; the change of the flag comes in addition
        // to it.
        ASSERT_NE(dynamic_cast<VxTxnDungeonEnter*>(Last().get()), nullptr);
    }
    // The stage's own request leaves it alone.
    master->SetIsAutoBoss(true);
    net->REQ_ENTER_STAGE();
    EXPECT_TRUE(master->IsAutoBoss());
}

TEST_F(HostRequestsTest, TheBattleReportCarriesTheHuntersFiguresAndTheLogsBySource) {
    VxActorManager* actors = VxActorManager::Instance();
    actors->Init();
    engine::Ref<engine::GameObject> go = engine::GameObject::Create("hunter");
    VxHunterActor* hunter = go->AddComponent<VxHunterActor>();
    auto stats = std::make_unique<VxHunterStats>();
    stats->SetBaseStats(200, 500, 1);
    // Critical damage is stored in percent per tier: 150 gives a factor of 1.5 and 300 a factor of
    // 3.0.
    stats->m_criticalTable->SetDamage(0, 150);
    stats->m_criticalTable->SetDamage(1, 300);
    // Hands the stats over to the hunter; the local pointer is null from here on, so later reads
    // go through hunter->Stats().
    hunter->SetStats(std::move(stats));
    actors->AddUnit(hunter);
    actors->SetMyActor(hunter);
    // Read back from the hunter instead of assuming the base figure, so the expectations hold
    // whatever the stats add to it. A zero attack would make all three report figures equal and
    // hide a wrong factor, hence the check.
    const double attack = hunter->Stats()->GetAttack();
    ASSERT_GT(attack, 0);

    game->ClearBattleDetailLog();
    // The sources go in as 30, -2, 7, so the expected order -2, 7, 30 shows that the report sorts
    // them by source id and does not keep the order of arrival.
    game->AddBattleLogDamage(30, 5);
    game->AddBattleLogSkillExcution(-2);
    // Two hits from one source merge into one entry, with a hit count of 2 and a total of 1.5 +
    // 2.5 = 4.0.
    game->AddBattleLogDamage(7, 1.5);
    game->AddBattleLogDamage(7, 2.5);

    struct Case {
        const char* what;
        std::function<void()> leave;
        bool report;
    };
    // Both the dungeon kind and the result decide: the stage and the gateway report after a
    // victory, while a stage defeat and an arena victory leave the log empty.
    const std::vector<Case> cases{
        {"stage victory", [&] { net->REQ_DUNGEON_LEAVE_STAGE(VxBattleResult::VICTORY, 3, 0); }, true},
        {"stage defeat", [&] { net->REQ_DUNGEON_LEAVE_STAGE(VxBattleResult::DEFEAT, 3, 0); }, false},
        {"gateway victory",
         [&] { net->REQ_DUNGEON_LEAVE(VxDungeonType::GATEWAY, VxBattleResult::VICTORY, 1, 0); }, true},
        {"arena victory",
         [&] { net->REQ_DUNGEON_LEAVE(VxDungeonType::ARENA, VxBattleResult::VICTORY, 1, 0); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The queue is not reset here, so Last() picks the newest leave. The gateway row finds the
        // same three sources as the stage row, so sending a report does not use up the logs.
        c.leave();
        auto* txn = dynamic_cast<VxTxnDungeonLeave*>(Last().get());
        ASSERT_NE(txn, nullptr);
        const VxBattleLog log = txn->RequestFor(1).m_resultInfo.m_battleLog;
        if (!c.report) {
            EXPECT_TRUE(log.m_attacks.empty());
            EXPECT_TRUE(log.m_details.empty());
            continue;
        }
        ASSERT_EQ(log.m_attacks.size(), 3u);
        // The figures build on each other: plain attack, attack with the first tier's factor, then
        // that product times the second tier's factor, or 4.5 times the attack in all.
        EXPECT_DOUBLE_EQ(log.m_attacks[0], attack);
        EXPECT_DOUBLE_EQ(log.m_attacks[1], attack * 1.5);
        EXPECT_DOUBLE_EQ(log.m_attacks[2], attack * 1.5 * 3.0);
        ASSERT_EQ(log.m_details.size(), 3u);
        EXPECT_EQ(log.m_details[0].m_sourceId, -2);
        // A skill execution raises its own counter, separate from the damage hits, so a source can
        // appear in the report without having dealt damage.
        EXPECT_EQ(log.m_details[0].m_executeCount, 1);
        EXPECT_EQ(log.m_details[1].m_sourceId, 7);
        EXPECT_EQ(log.m_details[1].m_damageCount, 2);
        EXPECT_DOUBLE_EQ(log.m_details[1].m_totalDamage, 4.0);
        EXPECT_EQ(log.m_details[2].m_sourceId, 30);
    }
    // The world boss report goes out whatever the result; without a hunter it has no attack figures.
    actors->SetMyActor(nullptr);
    net->REQ_LEAVE_WORLD_BOSS(9.0, VxBattleResult::DEFEAT, 2);
    auto* boss = dynamic_cast<VxTxnDungeonLeaveWorldBoss*>(Last().get());
    ASSERT_NE(boss, nullptr);
    const VxWorldBossResultInfo info = boss->RequestFor(1).m_resultInfo;
    EXPECT_TRUE(info.m_battleLog.m_attacks.empty());
    EXPECT_EQ(info.m_battleLog.m_details.size(), 3u);
    EXPECT_DOUBLE_EQ(info.m_totalDamage, 9.0);
}

}  // namespace
