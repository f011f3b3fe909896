// The game mode manager's current mode type: NONE after Init, the type of the entered mode even
// without a mode class, unchanged by an exit and by a type outside the table.
#include <gtest/gtest.h>

#include "engine/test/fixture.h"
#include "modes/game_mode_manager.h"

namespace {

class GameModeManagerTest : public engine::test::EngineFixture {};

TEST_F(GameModeManagerTest, EnteringRecordsTheTypeAndExitKeepsIt) {
    VxGameModeManager* modes = VxGameModeManager::Instance();
    ASSERT_NE(modes, nullptr);
    ASSERT_TRUE(modes->Init());
    EXPECT_EQ(modes->GetCurrentModeType(), VxGameModeType::NONE);
    modes->StartRoutine(modes->OnEnter(VxGameModeType::STAGE));
    EXPECT_EQ(modes->GetCurrentModeType(), VxGameModeType::STAGE);
    modes->StartRoutine(modes->OnExit());
    EXPECT_EQ(modes->GetCurrentModeType(), VxGameModeType::STAGE);
    modes->StartRoutine(modes->OnEnter(VxGameModeType::TEST));
    EXPECT_EQ(modes->GetCurrentModeType(), VxGameModeType::TEST);
    modes->StartRoutine(modes->OnEnter(VxGameModeType::MAX));
    EXPECT_EQ(modes->GetCurrentModeType(), VxGameModeType::TEST);
    modes->Init();
    EXPECT_EQ(modes->GetCurrentModeType(), VxGameModeType::NONE);
}

VxMonsterNetInfo Record(std::uint32_t serial, std::int32_t monsterCode) {
    VxMonsterNetInfo info;
    info.m_uniqueId = serial;
    info.m_monsterCode = monsterCode;
    return info;
}

// Incoming dungeon records wait until they are taken over; both queues pop front first and an empty
// pop changes nothing; taking over an empty incoming list empties the active queue and the boss.
TEST_F(GameModeManagerTest, MonsterQueuesTakeOverAndPopInOrder) {
    VxGameModeManager* modes = VxGameModeManager::Instance();
    ASSERT_NE(modes, nullptr);
    modes->AddMonsterInfo(Record(1, 100));
    modes->AddMonsterInfo(Record(2, 200));
    EXPECT_EQ(modes->GetCountMonsterInfo(), 0);
    EXPECT_FALSE(modes->PopMonsterInfo().has_value());
    modes->SetBossMonsterInfo(Record(9, 900));
    modes->UpdateAllMonsterInfo();
    EXPECT_FALSE(modes->GetBossMonsterInfo().has_value());
    ASSERT_EQ(modes->GetCountMonsterInfo(), 2);
    auto first = modes->PopMonsterInfo();
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->m_uniqueId, 1u);
    EXPECT_EQ(first->m_monsterCode, 100);
    EXPECT_EQ(modes->GetCountMonsterInfo(), 1);

    // A cleared incoming list taken over leaves nothing active, and the next take-over starts afresh.
    modes->AddMonsterInfo(Record(3, 300));
    modes->ClearMonsterInfo();
    modes->SetBossMonsterInfo(Record(9, 900));
    modes->UpdateAllMonsterInfo();
    EXPECT_EQ(modes->GetCountMonsterInfo(), 0);
    EXPECT_FALSE(modes->GetBossMonsterInfo().has_value());
    EXPECT_FALSE(modes->PopMonsterInfo().has_value());
    modes->AddMonsterInfo(Record(4, 400));
    modes->UpdateAllMonsterInfo();
    modes->UpdateAllMonsterInfo();
    EXPECT_EQ(modes->GetCountMonsterInfo(), 0);

    modes->AddStageMonsterInfo(Record(5, 500));
    modes->AddStageMonsterInfo(Record(6, 600));
    modes->SetStageBossMonsterInfo(Record(7, 700));
    ASSERT_EQ(modes->GetCountStageMonsterInfo(), 2);
    ASSERT_TRUE(modes->GetStageBossMonsterInfo().has_value());
    EXPECT_EQ(modes->GetStageBossMonsterInfo()->m_uniqueId, 7u);
    auto stage = modes->PopStageMonsterInfo();
    ASSERT_TRUE(stage.has_value());
    EXPECT_EQ(stage->m_uniqueId, 5u);
    modes->ClearStageMonsterInfo();
    EXPECT_EQ(modes->GetCountStageMonsterInfo(), 0);
    EXPECT_FALSE(modes->PopStageMonsterInfo().has_value());
    EXPECT_TRUE(modes->GetStageBossMonsterInfo().has_value());
}

}  // namespace
