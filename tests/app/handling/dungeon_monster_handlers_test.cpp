// The host's monster pushes feed the mode manager's queues: dungeon records gather in the incoming
// list (taken over only when a run begins), stage records in the stage queue, both in list order; each
// clear push also empties the drop list.
#include <gtest/gtest.h>

#include <vector>

#include "../../support/net_fixture.h"
#include "data/tables/item_tables.h"
#include "model/game_info.h"
#include "modes/game_mode_manager.h"
#include "net/client/host_net.h"
#include "net/client/net.h"

namespace {

// The tests call the host connection's handlers directly with packets built by hand, then read the
// effect back through the mode manager and the game info, two shared instances that the handlers
// write to. Each test first seeds records and a drop entry, so that a clear has something to
// remove, then pushes new records and pops them to check content and order.
class DungeonMonsterHandlersTest : public VxNetFixture {
protected:
    void SetUp() override {
        VxNetFixture::SetUp();
        // Borrowed pointer: the net object keeps ownership. A failed assertion here ends the
        // set-up, and gtest then skips the test body, so the tests use the three pointers without
        // checking them again.
        host = Net().m_hostNet.get();
        ASSERT_NE(host, nullptr);
        modes = VxGameModeManager::Instance();
        ASSERT_NE(modes, nullptr);
        game = VxGameInfo::Instance();
        ASSERT_NE(game, nullptr);
        dropRow.Code = 500;
    }

    // Set-up value and level are the same in each record, so the tests tell records apart by
    // serial and monster code alone.
    static VxMonsterNetInfo Record(std::uint32_t serial, std::int32_t monsterCode) {
        VxMonsterNetInfo info;
        info.m_uniqueId = serial;
        info.m_monsterCode = monsterCode;
        info.m_setUpValue = 3;
        info.m_level = 4;
        return info;
    }

    VxHostNet* host = nullptr;
    VxGameModeManager* modes = nullptr;
    VxGameInfo* game = nullptr;
    VxItemData dropRow;
};

TEST_F(DungeonMonsterHandlersTest, DungeonRecordsWaitInTheIncomingListUntilARunTakesThemOver) {
    // Record 99 goes into the same incoming list that the pushes fill. If the clear left it there,
    // the take-over would yield four records and the count check would fail.
    modes->AddMonsterInfo(Record(99, 9));
    game->AddDropInfo(&dropRow, 1);
    host->OnHS2C_DUNGEON_MONSTER_INFOS_CLEAR(VxPkt_HS2C_DUNGEON_MONSTER_INFOS_CLEAR(0));
    EXPECT_EQ(game->DropInfoCount(), 0);
    host->OnHS2C_DUNGEON_MONSTER_INFOS(VxPkt_HS2C_DUNGEON_MONSTER_INFOS({Record(1, 10), Record(2, 20)}));
    // A second push must append to the first: replacing the list would leave only serial 3.
    host->OnHS2C_DUNGEON_MONSTER_INFOS(VxPkt_HS2C_DUNGEON_MONSTER_INFOS({Record(3, 30)}));
    EXPECT_EQ(modes->GetCountMonsterInfo(), 0) << "not active before the take-over";

    modes->UpdateAllMonsterInfo();
    ASSERT_EQ(modes->GetCountMonsterInfo(), 3);
    const std::uint32_t serials[] = {1, 2, 3};
    for (std::uint32_t serial : serials) {
        auto info = modes->PopMonsterInfo();
        ASSERT_TRUE(info.has_value());
        EXPECT_EQ(info->m_uniqueId, serial) << "the stale record 99 went with the clear";
        // The codes were chosen as ten times the serial, for example 2 and 20, so one loop value
        // checks that both fields belong to the same record.
        EXPECT_EQ(info->m_monsterCode, static_cast<std::int32_t>(serial * 10));
        EXPECT_EQ(info->m_setUpValue, 3);
        EXPECT_EQ(info->m_level, 4);
    }
    EXPECT_EQ(modes->GetCountStageMonsterInfo(), 0) << "the stage queue is not touched";
}

TEST_F(DungeonMonsterHandlersTest, StageRecordsGoStraightToTheStageQueue) {
    modes->AddStageMonsterInfo(Record(99, 9));
    // Seeded on the dungeon side before the stage clear; the end of the test looks for it again.
    modes->AddMonsterInfo(Record(50, 5));
    game->AddDropInfo(&dropRow, 1);
    host->OnHS2C_DUNGEON_MONSTER_STAGE_INFOS_CLEAR(VxPkt_HS2C_DUNGEON_MONSTER_STAGE_INFOS_CLEAR(7));
    EXPECT_EQ(game->DropInfoCount(), 0);
    EXPECT_EQ(modes->GetCountStageMonsterInfo(), 0);
    host->OnHS2C_DUNGEON_MONSTER_STAGE_INFOS(
        VxPkt_HS2C_DUNGEON_MONSTER_STAGE_INFOS({Record(1, 10), Record(2, 20)}));
    // A push without records adds nothing and also must not act as a clear: the two records before
    // it still count.
    host->OnHS2C_DUNGEON_MONSTER_STAGE_INFOS(
        VxPkt_HS2C_DUNGEON_MONSTER_STAGE_INFOS(std::vector<VxMonsterNetInfo>{}));
    ASSERT_EQ(modes->GetCountStageMonsterInfo(), 2);
    auto first = modes->PopStageMonsterInfo();
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->m_uniqueId, 1u);
    auto second = modes->PopStageMonsterInfo();
    ASSERT_TRUE(second.has_value());
    EXPECT_EQ(second->m_monsterCode, 20);

    // The dungeon's incoming record is untouched by the stage clear.
    modes->UpdateAllMonsterInfo();
    // Exactly one record also shows that the stage push put nothing into the incoming list. The
    // assertion guards the next line, which reads the popped value without testing that there is
    // one.
    ASSERT_EQ(modes->GetCountMonsterInfo(), 1);
    EXPECT_EQ(modes->PopMonsterInfo()->m_uniqueId, 50u);
}

}  // namespace
