// The tutorial's host messages: the quest push stores the quest unless it names no quest of the
// tables (a negative id, or a gap inside the chain), and the reward answer hands each item to the
// order popup whatever quest it names.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "../../support/net_fixture.h"
#include "data/reader/data_manager.h"
#include "data/tables/tutorial_tables.h"
#include "guide/order_popup_system.h"
#include "guide/tutorial_system.h"
#include "net/client/host_net.h"
#include "net/client/net.h"

namespace {

using Type = VxTutorialQuestType;

class TutorialHandlersTest : public VxNetFixture {
protected:
    void SetUp() override {
        VxNetFixture::SetUp();
        host = Net().m_hostNet.get();
        tutorial = VxTutorialSystem::Instance();
        ASSERT_NE(host, nullptr);
        ASSERT_NE(tutorial, nullptr);
        VxDataManager* dm = VxDataManager::Instance();
        ASSERT_NE(dm, nullptr);
        for (int id : {1, 2, 5}) {
            auto row = std::make_shared<VxTutorialQuestData>();
            row->id = id;
            row->questType = Type::T_HUNTER_LEVEL;
            row->targetCount = 3;
            dm->TutorialTables().m_tutorialQuestTable.TryAdd(id, row);
        }
        saved = VxOrderPopupSystem::Links();
        VxOrderPopupSystem::Links().addItemInfo = [this](std::int32_t code, double amount) {
            popups.emplace_back(code, amount);
        };
    }
    void TearDown() override {
        VxOrderPopupSystem::Links() = saved;
        VxNetFixture::TearDown();
    }
    void Push(std::int32_t questId, std::int64_t progress) {
        VxTutorialNetInfo info;
        info.m_questId = questId;
        info.m_progress = progress;
        host->OnHS2C_HUNTER_TUTORIAL_INFO(VxPkt_HS2C_HUNTER_TUTORIAL_INFO(info));
    }
    VxHostNet* host = nullptr;
    VxTutorialSystem* tutorial = nullptr;
    VxOrderPopupLinks saved;
    std::vector<std::pair<std::int32_t, double>> popups;
};

TEST_F(TutorialHandlersTest, TheQuestPushStoresKnownQuestsAndTheChainsEnds) {
    const struct Case {
        std::int32_t questId;
        std::int64_t progress;
    } cases[] = {{2, 1}, {5, 3}, {0, 0}, {6, 0} /* past the last quest: the chain is done */};
    for (const Case& c : cases) {
        Push(c.questId, c.progress);
        EXPECT_EQ(tutorial->Info().m_questId, c.questId);
        EXPECT_EQ(tutorial->GetCurrentProgressCount(), c.progress);
    }
}

TEST_F(TutorialHandlersTest, AQuestPushNamingNoQuestOfTheTablesChangesNothingAndIsLogged) {
    Push(2, 1);
    ExpectError("is not in the TUTORIAL table");
    for (std::int32_t bad : {3, 4, -1}) {
        Push(bad, 9);
        EXPECT_EQ(tutorial->Info().m_questId, 2) << bad;
        EXPECT_EQ(tutorial->GetCurrentProgressCount(), 1) << bad;
    }
}

TEST_F(TutorialHandlersTest, TheRewardGoesToTheOrderPopupItemByItem) {
    Push(2, 3);
    std::vector<VxGainedItemInfo> items(2);
    items[0].m_itemCode = 1001;
    items[0].m_amount = 5'000'000'000LL;
    items[1].m_itemCode = 1002;
    items[1].m_amount = 7;
    host->OnHS2C_HUNTER_TUTORIAL_REWARD(VxPkt_HS2C_HUNTER_TUTORIAL_REWARD(0, 2, items));
    ASSERT_EQ(popups.size(), 2u);
    EXPECT_EQ(popups[0], std::make_pair(1001, 5'000'000'000.0));
    EXPECT_EQ(popups[1], std::make_pair(1002, 7.0));
    // A refusal shows nothing; a stale answer still shows what the server granted; the record stays.
    host->OnHS2C_HUNTER_TUTORIAL_REWARD(VxPkt_HS2C_HUNTER_TUTORIAL_REWARD(1, 2, items));
    EXPECT_EQ(popups.size(), 2u);
    host->OnHS2C_HUNTER_TUTORIAL_REWARD(VxPkt_HS2C_HUNTER_TUTORIAL_REWARD(0, 1, items));
    EXPECT_EQ(popups.size(), 4u);
    EXPECT_EQ(tutorial->Info().m_questId, 2);
    EXPECT_EQ(tutorial->GetCurrentProgressCount(), 3);
}

}  // namespace
