// The tutorial record and its tests: the look-up of the current quest, completion of a type (only
// its first quest counts) and blocking of a type.
#include <gtest/gtest.h>

#include <memory>

#include "data/reader/data_manager.h"
#include "data/tables/tutorial_tables.h"
#include "engine/test/fixture.h"
#include "guide/tutorial_system.h"

namespace {

using Type = VxTutorialQuestType;

class TutorialSystemTest : public engine::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        dm = VxDataManager::Instance();
        tutorial = VxTutorialSystem::Instance();
        ASSERT_NE(dm, nullptr);
        ASSERT_NE(tutorial, nullptr);
    }
    void Row(int id, Type type, int target) {
        auto row = std::make_shared<VxTutorialQuestData>();
        row->id = id;
        row->questType = type;
        row->targetCount = target;
        dm->TutorialTables().m_tutorialQuestTable.TryAdd(id, row);
    }
    VxDataManager* dm = nullptr;
    VxTutorialSystem* tutorial = nullptr;
};

TEST_F(TutorialSystemTest, AFreshSystemHasNoQuest) {
    EXPECT_EQ(tutorial->GetTutorialData(), nullptr);
    EXPECT_EQ(tutorial->State(), Type::MAX);
    EXPECT_TRUE(tutorial->IsCompleteTutorial());
    // A type without rows is complete and blocked at once.
    EXPECT_TRUE(tutorial->IsCompleteTutorialByType(Type::T_BUY_AD_SHOP));
    EXPECT_TRUE(tutorial->IsBlockTutorialByType(Type::T_BUY_AD_SHOP));
}

TEST_F(TutorialSystemTest, TheLookUpCachesTheRowOfTheCurrentQuest) {
    Row(5, Type::T_HUNTER_LEVEL, 3);
    tutorial->SetTutorialInfo(5, 2);
    EXPECT_EQ(tutorial->QuestData(), nullptr);  // storing alone looks nothing up
    const VxTutorialQuestData* row = tutorial->GetTutorialData();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->id, 5);
    EXPECT_EQ(tutorial->State(), Type::T_HUNTER_LEVEL);
    EXPECT_EQ(tutorial->GetCurrentProgressCount(), 2);
    EXPECT_FALSE(tutorial->IsCompleteTutorial());
}

TEST_F(TutorialSystemTest, CompletionOfATypeCountsOnlyItsFirstQuest) {
    Row(5, Type::T_HUNTER_LEVEL, 1);
    Row(7, Type::T_BUY_AD_SHOP, 10);
    Row(9, Type::T_BUY_AD_SHOP, 1);
    struct Case {
        int questId;
        std::int64_t progress;
        bool lookUp;
        bool complete, blocked;
    };
    const Case cases[] = {
        {5, 0, false, true, true},   // before the type's quest, nothing cached: complete
        {5, 0, true, false, true},   // another quest cached
        {7, 9, true, false, false},  // the first quest, short of its target
        {7, 10, true, true, false}, {7, 11, true, true, false},
        {9, 0, true, true, false},  // past the first quest, whatever the progress
    };
    for (const Case& c : cases) {
        tutorial->SetTutorialInfo(c.questId, c.progress);
        if (c.lookUp) tutorial->GetTutorialData();
        EXPECT_EQ(tutorial->IsCompleteTutorialByType(Type::T_BUY_AD_SHOP), c.complete) << c.questId;
        EXPECT_EQ(tutorial->IsBlockTutorialByType(Type::T_BUY_AD_SHOP), c.blocked) << c.questId;
        tutorial->SetTutorialInfo(0, 0);
        tutorial->GetTutorialData();  // clears the cache for the next case
    }
}

TEST_F(TutorialSystemTest, TheRewardIsReadyOnceTheCachedQuestReachesItsTarget) {
    Row(5, Type::T_HUNTER_LEVEL, 3);
    tutorial->SetTutorialInfo(5, 3);
    EXPECT_FALSE(tutorial->CheckRewardReady());  // nothing cached yet
    tutorial->GetTutorialData();
    const struct {
        std::int64_t progress;
        bool ready;
    } cases[] = {{2, false}, {3, true}, {4, true}};
    for (const auto& c : cases) {
        tutorial->SetTutorialInfo(5, c.progress);
        EXPECT_EQ(tutorial->CheckRewardReady(), c.ready) << c.progress;
    }
    tutorial->RequestQuestReward();  // no network: nothing to send, no fault
}

}  // namespace
