// The referral state: requests replaced and removed by user, the free-slot rule, a request waiting
// for the player, and a slot's next quest step reached by its user's counter.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "data/reader/data_manager.h"
#include "data/tables/slot_tables.h"
#include "engine/test/fixture.h"
#include "managers/recommend_manager.h"

namespace {

// Slots, requests, quest counters and quest rows are fed in through small builders, and the
// manager is then asked for a free slot, a waiting request or a reward that is ready. The records
// meet through the user id: a request stops waiting once its user has a slot, and a slot's
// progress is read from the quest record of the same user. Both table-driven tests restart the
// engine for each case, since leftover slots or rows would change the answers.
class RecommendManagerTest : public engine::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        manager = VxRecommendManager::Instance();
        ASSERT_NE(manager, nullptr);
        data = VxDataManager::Instance();
        ASSERT_NE(data, nullptr);
    }
    // A user of 0 marks the slot as empty. The index travels in m_value2 and the last reward step
    // taken in m_value3.
    static VxRecommendSlotInfo Slot(std::int32_t index, std::uint64_t user, std::int32_t rewardStep = 0) {
        VxRecommendSlotInfo slot;
        slot.m_firstId = user;
        slot.m_value2 = index;
        slot.m_value3 = rewardStep;
        return slot;
    }
    // All requests share m_firstId 1, so only m_key can tell them apart.
    static VxRecommendNetInfo Request(std::uint64_t user, const char* text = "") {
        VxRecommendNetInfo request;
        request.m_firstId = 1;
        request.m_key = user;
        request.m_text = text;
        return request;
    }
    static VxRecommendQuestInfo Quest(std::uint64_t user, std::vector<std::int32_t> counters) {
        VxRecommendQuestInfo quest;
        quest.m_firstId = user;
        quest.m_values = std::move(counters);
        return quest;
    }
    // A fresh engine, so a case starts without slots, requests or rows.
    void Fresh() {
        RestartEngine();
        // Both pointers were taken before the restart, so they are fetched again from the new
        // engine.
        manager = VxRecommendManager::Instance();
        data = VxDataManager::Instance();
        ASSERT_NE(manager, nullptr);
        ASSERT_NE(data, nullptr);
    }
    void QuestRow(std::int32_t id, VxRecommendQuestKind kind, std::int32_t target) {
        auto row = std::make_shared<VxRecommendQuestData>();
        row->Code = id;
        row->Kind = kind;
        row->TargetCount = target;
        ASSERT_TRUE(data->SlotTables().m_recommendQuestTable.TryAdd(id, row));
    }

    VxRecommendManager* manager = nullptr;
    VxDataManager* data = nullptr;
};

TEST_F(RecommendManagerTest, TheFreeSlotIsTheFirstEmptyOneElseTheNextWithinFive) {
    struct Case {
        const char* what;
        std::vector<VxRecommendSlotInfo> slots;
        std::int32_t free;
    };
    // An empty slot wins over the count, and the one that arrived first is chosen even if its
    // index is higher: 4 before 2. Without one, the answer is the number held plus 1, so three
    // give 4. With five taken it is 0, which means no slot, as indexes begin at 1.
    const std::vector<Case> cases{
        {"none held", {}, 1},
        {"three held, all taken", {Slot(1, 11), Slot(2, 12), Slot(3, 13)}, 4},
        {"four held, all taken", {Slot(1, 11), Slot(2, 12), Slot(3, 13), Slot(4, 14)}, 5},
        {"five taken", {Slot(1, 11), Slot(2, 12), Slot(3, 13), Slot(4, 14), Slot(5, 15)}, 0},
        {"slot 2 empty whatever the count", {Slot(1, 11), Slot(2, 0), Slot(3, 13)}, 2},
        {"the first empty in arrival order", {Slot(4, 0), Slot(1, 11), Slot(2, 0)}, 4},
        {"an emptied slot of five",
         {Slot(1, 11), Slot(2, 12), Slot(3, 13), Slot(4, 14), Slot(5, 15), Slot(3, 0)},
         3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        for (const VxRecommendSlotInfo& slot : c.slots) manager->AddRecommendSlotInfo(slot);
        EXPECT_EQ(manager->GetEmptyRecommendSlotIndex(), c.free);
    }
}

TEST_F(RecommendManagerTest, RequestsAreKeptPerUserAndWaitOnlyWhileTheUserHasNoSlot) {
    // These ids lie above the signed 64-bit range and differ only in their lowest bits. Passed
    // through a double, both would become the same number, so they must stay unsigned 64-bit
    // throughout.
    manager->AddRecommendInfo(Request(0x8000'0000'0000'0001ULL, "first"));
    manager->AddRecommendInfo(Request(0x8000'0000'0000'0002ULL));
    manager->AddRecommendInfo(Request(0x8000'0000'0000'0001ULL, "again"));
    ASSERT_EQ(manager->RecommendInfos().size(), 2u);
    const VxRecommendNetInfo* first = manager->GetRecommendInfo(0x8000'0000'0000'0001ULL);
    ASSERT_NE(first, nullptr);
    // The second request of the same user replaces the first, while the number of requests stays
    // at 2.
    EXPECT_EQ(first->m_text, "again");
    EXPECT_TRUE(manager->IsConfirmRequest());
    EXPECT_TRUE(manager->IsConfirm());

    // Both requesting users sit in slots: nothing waits.
    manager->AddRecommendSlotInfo(Slot(1, 0x8000'0000'0000'0001ULL));
    manager->AddRecommendSlotInfo(Slot(2, 0x8000'0000'0000'0002ULL));
    EXPECT_TRUE(manager->IsSlotRecommend(0x8000'0000'0000'0002ULL));
    // Both requests are still held at this point; they stop counting only because their users now
    // have slots.
    EXPECT_FALSE(manager->IsConfirmRequest());
    EXPECT_FALSE(manager->IsConfirm());

    manager->RemoveRecommendInfo(0x8000'0000'0000'0002ULL);
    manager->RemoveRecommendInfo(99);  // absent: nothing
    EXPECT_EQ(manager->GetRecommendInfo(0x8000'0000'0000'0002ULL), nullptr);
    EXPECT_EQ(manager->RecommendInfos().size(), 1u);
    manager->ClearRecommendInfo();
    EXPECT_TRUE(manager->RecommendInfos().empty());
    EXPECT_NE(manager->GetRecommendSlotInfo(1), nullptr) << "slots are not requests";
}

TEST_F(RecommendManagerTest, ARewardIsReadyWhenTheNextStepsCounterReachesItsTarget) {
    struct Case {
        const char* what;
        std::int32_t rewardStep;
        std::vector<std::int32_t> counters;  // empty: no quest record
        bool ready;
    };
    // The next step is rewardStep + 1, and the kind of its quest row picks the counter: the first
    // for connected days, the second for cleared stages. With {2, 99} at step 1, 2 is below 3 and
    // the 99 is ignored. Reaching the target exactly is enough.
    const Case cases[] = {
        {"step 1, days reached", 0, {3, 0}, true},
        {"step 1, days short", 0, {2, 99}, false},
        {"step 2 counts stages", 1, {0, 50}, true},
        {"step 2, stages short", 1, {99, 49}, false},
        {"no quest record counts 0", 0, {}, false},
        {"a counter list too short counts 0", 1, {99}, false},
        {"no next row", 2, {99, 99}, false},
        {"a step at the top of the range has no next row",
         std::numeric_limits<std::int32_t>::max(),
         {99, 99},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        QuestRow(1, VxRecommendQuestKind::RQ_CONNECTED_DAY, 3);
        QuestRow(2, VxRecommendQuestKind::RQ_CLEAR_STAGE, 50);
        // The slot and the quest record share user 77; that id is what leads from the slot to its
        // counters.
        manager->AddRecommendSlotInfo(Slot(1, 77, c.rewardStep));
        if (!c.counters.empty()) manager->AddRecommendQuestInfo(Quest(77, c.counters));
        EXPECT_EQ(manager->IsConfirmReward(), c.ready);
        // No request is held in this test, so IsConfirm can be true only because of the reward.
        EXPECT_EQ(manager->IsConfirm(), c.ready);
    }
}

}  // namespace
