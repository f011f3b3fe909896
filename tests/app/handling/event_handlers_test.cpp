// The achievement, season-pass and event messages through the host connection: the pushes' records in
// the achievement manager, the character and the account; the reward answers' items in the order
// popup, their boxes, and the collect-all chain continued only after a success.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/lang/lang_mgr.h"
#include "data/reader/data_manager.h"
#include "data/tables/achievement_tables.h"
#include "guide/order_popup_system.h"
#include "host_handler_fixture.h"
#include "managers/achievement_manager.h"
#include "model/game_info.h"
#include "model/my.h"
#include "wire/messages/bodies.h"

namespace {

// Messages go through the host connection's handlers, and the tests look at where the contents end
// up: achievement records and bans in the achievement manager, events on the character, daily
// activity on the account. Reward answers are observed through two recorders, the popup link
// replaced in the set-up and the notice boxes of the base fixture. The last test also replaces the
// game info's own links, so the collect-all chain can be driven step by step without sending
// anything.
class EventHandlersTest : public vx_test::HostHandlerTest {
protected:
    void SetUp() override {
        vx_test::HostHandlerTest::SetUp();
        // A fatal failure in the base set-up returns only from that function, so it has to be
        // asked for here before the rest relies on what the base prepared.
        if (HasFatalFailure()) return;
        // The links are shared state reached by reference. A copy is kept because the replacement
        // below captures this fixture and must not stay installed once the fixture is gone.
        savedPopup = VxOrderPopupSystem::Links();
        auto& texts = VxDataManager::Instance()->m_langTable.GetOrAdd(0);
        for (int id : {6, 320, 340}) texts.GetOrAdd(id) = VxTestText(id);
        // Selects the table filled just above, so box texts can be compared with the test texts
        // for the same ids.
        VxLangMgr::Instance()->SetLanguage(0);
        // Records each item as text in call order. The amount arrives as a double and is cast to a
        // whole number first, giving "7 x300" and not "7 x300.000000".
        VxOrderPopupSystem::Links().addItemInfo = [this](std::int32_t code, double amount) {
            popupItems.push_back(std::to_string(code) + " x" +
                                 std::to_string(static_cast<long long>(amount)));
        };
    }
    void TearDown() override {
        // The original links return before the base fixture is torn down, and before the item list
        // that the replacement writes to is destroyed.
        VxOrderPopupSystem::Links() = savedPopup;
        vx_test::HostHandlerTest::TearDown();
    }
    // Builds the reward list in the order given, as pairs of item code and amount; other fields
    // keep their defaults.
    static std::vector<VxGainedItemInfo> Gained(
        std::initializer_list<std::pair<std::int32_t, std::int64_t>> items) {
        std::vector<VxGainedItemInfo> out;
        for (const auto& [code, amount] : items) {
            VxGainedItemInfo g;
            g.m_itemCode = code;
            g.m_amount = amount;
            out.push_back(g);
        }
        return out;
    }
    // Reduces the recorded boxes to their messages, so an empty result means that no box was
    // shown.
    std::vector<std::string> Boxes() {
        std::vector<std::string> texts;
        for (const auto& box : m_notices.boxes) texts.push_back(box.message);
        return texts;
    }
    VxOrderPopupLinks savedPopup;
    std::vector<std::string> popupItems;
};

TEST_F(EventHandlersTest, AKnockMapsTheBannedCategoriesOnlyOnSuccess) {
    VxAchievementManager* achievements = VxAchievementManager::Instance();
    achievements->ClearBanType();
    // Category 9 is a marker that neither knock contains: it has to survive the refused knock and
    // vanish with the accepted one, which shows that success replaces the list and doesn't add to
    // it.
    achievements->AddBanType(9);
    host->OnHS2C_ACHIEVEMENT_KNOCK(VxPkt_HS2C_ACHIEVEMENT_KNOCK(1, std::vector<std::int32_t>{0}));
    EXPECT_TRUE(achievements->IsBanType(9));  // a refused knock leaves the list
    // The refused knock carried 0, which would have turned into 2 had it been applied.
    EXPECT_FALSE(achievements->IsBanType(2));

    host->OnHS2C_ACHIEVEMENT_KNOCK(VxPkt_HS2C_ACHIEVEMENT_KNOCK(0, std::vector<std::int32_t>{0, 3}));
    EXPECT_FALSE(achievements->IsBanType(9));
    EXPECT_TRUE(achievements->IsBanType(2));  // 0 stands for 2 - 0
    EXPECT_TRUE(achievements->IsBanType(3));  // 3 stays
    EXPECT_FALSE(achievements->IsBanType(0));
}

TEST_F(EventHandlersTest, AchievementPushesMergeByKindInOrderAndEventsLastUntilTheirEnd) {
    VxAchievementManager* achievements = VxAchievementManager::Instance();
    VxAchieveNetInfo first;
    first.m_kind = static_cast<std::int32_t>(VxAchievementKind::HUNTER_LEVEL);
    first.m_value4 = 3;
    // A copy, so both records share one kind and compete for the same place in the manager.
    VxAchieveNetInfo second = first;
    second.m_value4 = 9;
    second.m_value5 = 2;
    host->OnHS2C_ACHIEVEMENT_INFOS(
        VxPkt_HS2C_ACHIEVEMENT_INFOS(std::vector<VxAchieveNetInfo>{first, second}));
    const VxAchieveNetInfo* held = achievements->GetAchieveInfo(VxAchievementKind::HUNTER_LEVEL);
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->m_value4, 9) << "the later record of the push is the one kept";
    EXPECT_EQ(held->m_value5, 2);

    VxAchieveEventNetInfo event;
    event.m_eventId = 5;
    // The push gives minutes and the manager holds seconds: 2 becomes 120 and 1 becomes 60 in the
    // checks below.
    event.m_remainMinutes = 2;
    VxAchieveEventNetInfo other = event;
    other.m_eventId = 6;
    other.m_remainMinutes = 1;
    host->OnHS2C_ACHIEVEMENT_EVENT_INFOS(
        VxPkt_HS2C_ACHIEVEMENT_EVENT_INFOS(std::vector<VxAchieveEventNetInfo>{event, other}));
    ASSERT_NE(achievements->GetFirstAchievementEvent(), nullptr);
    // The value 120 identifies event 5 as the first, so the events keep the order of the push.
    EXPECT_DOUBLE_EQ(achievements->GetFirstAchievementEvent()->m_remainTime, 120.0);
    ASSERT_NE(achievements->GetAchievementEventInfo(6), nullptr);
    EXPECT_DOUBLE_EQ(achievements->GetAchievementEventInfo(6)->m_remainTime, 60.0);
    host->OnHS2C_ACHIEVEMENT_EVENT_END(VxPkt_HS2C_ACHIEVEMENT_EVENT_END(std::uint64_t{7}));  // not held
    // Ending the unknown id 7 must leave both events in place.
    EXPECT_EQ(achievements->AchievementEvents().size(), 2u);
    host->OnHS2C_ACHIEVEMENT_EVENT_END(VxPkt_HS2C_ACHIEVEMENT_EVENT_END(std::uint64_t{5}));
    EXPECT_EQ(achievements->GetAchievementEventInfo(5), nullptr);
    // With event 5 gone, the first event has to move on to 6; comparing pointers shows that both
    // lookups reach the same held record.
    EXPECT_EQ(achievements->GetFirstAchievementEvent(), achievements->GetAchievementEventInfo(6));
}

TEST_F(EventHandlersTest, EventPushesReplaceAndEndsRemoveOnlyTheirId) {
    VxEventNetInfo event;
    event.m_eventId = 40;
    event.m_remainMinutes = 2;
    host->OnHS2C_EVENT_INFOS(VxPkt_HS2C_EVENT_INFOS(std::vector<VxEventNetInfo>{event}));
    event.m_remainMinutes = 5;
    host->OnHS2C_EVENT_INFOS(VxPkt_HS2C_EVENT_INFOS(std::vector<VxEventNetInfo>{event}));
    ASSERT_NE(character->GetEventInfo(40), nullptr);
    // Five minutes from the second push make 300 seconds. Adding the two pushes would give 420,
    // and keeping the first would give 120.
    EXPECT_EQ(character->GetEventInfo(40)->m_remainTime, 300);
    host->OnHS2C_EVENT_END(VxPkt_HS2C_EVENT_END(41));  // not held: nothing changes
    EXPECT_NE(character->GetEventInfo(40), nullptr);
    host->OnHS2C_EVENT_END(VxPkt_HS2C_EVENT_END(40));
    EXPECT_EQ(character->GetEventInfo(40), nullptr);

    VxDailyActiveInfo daily;
    daily.m_rewardKind = static_cast<std::int32_t>(VxEventRewardKind::PRESENT_DAY7);
    daily.m_activeValue2 = 4;
    host->OnHS2C_EVENT_DAILY_ACTIVE_INFOS(
        VxPkt_HS2C_EVENT_DAILY_ACTIVE_INFOS(std::vector<VxDailyActiveInfo>{daily}));
    const VxDailyActiveInfo* held =
        VxMy::Instance()->m_myInfo.GetDailyActiveInfo(VxEventRewardKind::PRESENT_DAY7);
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->m_activeValue2, 4);
}

TEST_F(EventHandlersTest, RewardAnswersShowTheirItemsInOrderOrTheirBox) {
    struct Case {
        const char* name;
        std::function<void(VxHostNet&)> answer;
        std::vector<std::string> items;
        std::vector<std::string> boxes;
    };
    // Code 7 comes before 4, so a popup that sorted the items by code would fail the comparison.
    // The refused answers carry the same list, which makes their empty popup a result of the code
    // and not of missing items.
    const auto items = Gained({{7, 300}, {4, 25}});
    const Case cases[] = {
        {"achievement success",
         [&](VxHostNet& h) { h.OnHS2C_ACHIEVEMENT_REWARD(VxPkt_HS2C_ACHIEVEMENT_REWARD(0, 0, items)); },
         {"7 x300", "4 x25"},
         {}},
        {"achievement count",
         [&](VxHostNet& h) { h.OnHS2C_ACHIEVEMENT_REWARD(VxPkt_HS2C_ACHIEVEMENT_REWARD(2, 0, items)); },
         {},
         {}},
        {"pass success",
         [&](VxHostNet& h) { h.OnHS2C_BATTLE_PASS_REWARD(VxPkt_HS2C_BATTLE_PASS_REWARD(0, 1, items)); },
         {"7 x300", "4 x25"},
         {}},
        {"pass first default",
         [&](VxHostNet& h) { h.OnHS2C_BATTLE_PASS_REWARD(VxPkt_HS2C_BATTLE_PASS_REWARD(1, 1, items)); },
         {},
         {VxTestText(320)}},
        {"event success",
         [&](VxHostNet& h) { h.OnHS2C_EVENT_REWARD(VxPkt_HS2C_EVENT_REWARD(0, VxEventRewardKey{}, items)); },
         {"7 x300", "4 x25"},
         {}},
        {"event ended",
         [&](VxHostNet& h) { h.OnHS2C_EVENT_REWARD(VxPkt_HS2C_EVENT_REWARD(1, VxEventRewardKey{}, items)); },
         {},
         {VxTestText(340)}},
        {"event already today",
         [&](VxHostNet& h) { h.OnHS2C_EVENT_REWARD(VxPkt_HS2C_EVENT_REWARD(2, VxEventRewardKey{}, items)); },
         {},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both recorders are emptied for each case, because the comparisons cover their whole
        // content.
        popupItems.clear();
        m_notices.boxes.clear();
        c.answer(*host);
        EXPECT_EQ(popupItems, c.items);
        EXPECT_EQ(Boxes(), c.boxes);
    }
}

TEST_F(EventHandlersTest, OnlyASuccessfulRewardContinuesTheCollectAllChain) {
    VxGameInfo* game = VxGameInfo::Instance();
    // Backs the progress link below. The link hands out pointers to entries, which stay valid as
    // the map grows because its elements don't move.
    std::map<int, VxAchieveNetInfo> progress;
    std::vector<int> requests;
    game->Links().achieveProgress = [&](VxAchievementKind kind) -> const VxAchieveNetInfo* {
        const auto it = progress.find(static_cast<int>(kind));
        return it == progress.end() ? nullptr : &it->second;
    };
    // Only notes the kind, so the test decides when an answer comes and what it says.
    game->Links().requestAchieveReward = [&](VxAchievementKind kind) {
        requests.push_back(static_cast<int>(kind));
    };
    // Two daily rows are added in the order 1, 2. Each has a target of 5 and a progress of 5, with
    // the claim value still at 0, so both rewards are ready to collect.
    for (int kind : {1, 2}) {
        auto row = std::make_shared<VxAchievementData>();
        row->m_kind = static_cast<VxAchievementKind>(kind);
        row->m_category = VxAchievementCategory::AC_DAILY;
        row->m_targetCount = 5;
        row->m_rewards.resize(1);
        row->m_rewards[0].amount = 1;
        VxDataManager::Instance()
            ->AchievementTables()
            .m_achievementCategoryTable.GetOrAdd(row->m_category)
            .push_back(row);
        progress[kind].m_kind = kind;
        progress[kind].m_value4 = 5;
    }
    game->ActionAchieveRewardGetAll(VxAchievementCategory::AC_DAILY);
    // Only the first request goes out at the start; the second has to wait for an answer.
    ASSERT_EQ(requests, std::vector<int>{1});
    // The progress must show the claim before the success arrives, since the chain looks for the
    // next unclaimed reward and would otherwise find kind 1 again.
    progress[1].m_value5 = 1;                                                  // claimed
    host->OnHS2C_ACHIEVEMENT_REWARD(VxPkt_HS2C_ACHIEVEMENT_REWARD(1, 0, {}));  // a duplicate: no next request
    EXPECT_EQ(requests, std::vector<int>{1});
    // The chain is still active after the refused answer, so this success picks up where it
    // stopped and asks for kind 2.
    host->OnHS2C_ACHIEVEMENT_REWARD(VxPkt_HS2C_ACHIEVEMENT_REWARD(0, 0, {}));
    EXPECT_EQ(requests, (std::vector<int>{1, 2}));
    progress[2].m_value5 = 1;
    host->OnHS2C_ACHIEVEMENT_REWARD(VxPkt_HS2C_ACHIEVEMENT_REWARD(0, 0, {}));
    // With both rewards claimed, the last success finds nothing left to request, and the chain
    // switches itself off.
    EXPECT_EQ(requests.size(), 2u);
    EXPECT_FALSE(game->IsAchieveGetAll());
}

}  // namespace
