// The treasure mode at a fixed frame time: the entry turns the hunter into a fast treasure hunter and
// every record into a chest; READY sends the signed index widened; the boss bar starts full at PLAY
// and falls by one chest's share per broken chest; a cleared run reports VICTORY at once, a lost or
// timed-out one 2 s after FAIL, the hunter reserved to go home; a run without records clears in its
// first frame; the last chest breaking as the time runs out clears.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/unit_stats.h"
#include "dungeon_mode_fixture.h"
#include "engine/transform.h"
#include "modes/treasure_mode.h"

namespace {

using namespace dungeon_test;
using Lines = std::vector<std::string>;

class TreasureModeTest : public DungeonModeFixture {
protected:
    void SetUp() override {
        DungeonModeFixture::SetUp();
        MonsterRow(VxGameModeManager::TREASURE_MONSTER_ID, "chest");
        character->m_dungeonInfo.TreasureId() = 7;
    }
    VxTreasureMode* Enter(int records) {
        ServerRecords(records);
        return dynamic_cast<VxTreasureMode*>(EnterAndReady(VxGameModeType::TREASURE));
    }
    VxTreasureMode* Play(int records) {
        VxTreasureMode* mode = Enter(records);
        if (!mode) return nullptr;
        Spot()->m_spotTime = 0.5f;
        bossBar.clear();
        mode->StartBattle();
        Hunter()->transform().SetPosition({0, 0, 1});
        Frame();
        return mode;
    }
};

TEST_F(TreasureModeTest, EntryMakesAFastTreasureHunterAndChestsAndReadySendsTheIndexWidened) {
    struct Case {
        std::int32_t index;
        const char* ready;
    };
    for (const Case c :
         {Case{7, "ReadyDungeon TREASURE 7"}, Case{-2, "ReadyDungeon TREASURE 18446744073709551614"}}) {
        SCOPED_TRACE(c.index);
        requests.sent.clear();
        hunts.clear();
        character->m_dungeonInfo.TreasureId() = c.index;
        // The own hunter kept from the last run comes back hurt.
        VxHunterActor* kept = Hunter();
        if (c.index == -2) {
            ASSERT_NE(kept, nullptr) << "the second run keeps the hunter";
        }
        if (kept) {
            kept->Stats()->m_hp = -7;  // below its (recomputed) maximum
        }
        VxTreasureMode* mode = Enter(3);
        ASSERT_NE(mode, nullptr);
        ASSERT_NE(Hunter(), nullptr);
        if (kept) {
            EXPECT_EQ(Hunter(), kept);
            EXPECT_DOUBLE_EQ(Hunter()->Stats()->GetHp(), Hunter()->Stats()->GetMaxHp())
                << "the entry refills it";
        }
        EXPECT_TRUE(Hunter()->m_isTreasureHunter);
        EXPECT_FLOAT_EQ(Hunter()->Stats()->m_extraMoveSpeed, 16);
        EXPECT_EQ(Hunter()->transform().position(), engine::Vector3(0, 0, -10));
        ASSERT_EQ(modes->GetCountMonsterInfo(), 3);
        for (const VxMonsterNetInfo& info : modes->MonsterInfos()) EXPECT_EQ(info.m_monsterCode, 1000009);
        EXPECT_EQ(hunts, (std::vector<std::int32_t>{0})) << "the broken count starts at 0";
        EXPECT_EQ(mode->MonsterCount(), 3);
        EXPECT_EQ(Spot()->m_monsterCount, 3);
        EXPECT_EQ(requests.sent, (Lines{c.ready}));
        EXPECT_FLOAT_EQ(mode->LimitTime(), 60);
        EXPECT_FLOAT_EQ(mode->MaxLimitTime(), 60);
        modes->StopGameMode();
    }
}

TEST_F(TreasureModeTest, TheBossBarStartsFullAtPlayAndFallsOneChestAtATime) {
    VxTreasureMode* mode = Play(3);
    ASSERT_NE(mode, nullptr);
    ASSERT_FALSE(bossBar.empty());
    EXPECT_FLOAT_EQ(bossBar.front(), 1.0f);
    Frame();
    const auto chests = Enemies();
    ASSERT_EQ(chests.size(), 1u);
    ASSERT_TRUE(chests[0]->DoDie);
    chests[0]->DoDie();
    EXPECT_FLOAT_EQ(bossBar.back(), 2.0f / 3.0f);
    EXPECT_EQ(hunts.back(), 1);
}

TEST_F(TreasureModeTest, AClearedRunReportsAtOnceAndALostOneTwoSecondsAfterFail) {
    struct Case {
        const char* what;
        int end;  // 0 cleared, 1 hunter dead, 2 timed out
        int frames;
    };
    for (const Case& c : {Case{"cleared", 0, 0}, Case{"hunter dead", 1, 8}, Case{"timed out", 2, 8}}) {
        SCOPED_TRACE(c.what);
        requests.sent.clear();
        VxTreasureMode* mode = Play(2);
        ASSERT_NE(mode, nullptr);
        if (c.end == 0) {
            Frame(3);
            ASSERT_EQ(Enemies().size(), 2u);
            KillAll();
        } else if (c.end == 1) {
            Hunter()->SetStateImmediate(VxUnitState::DIE);
        } else {
            Frame(238);
            EXPECT_EQ(mode->NextState(), State::PLAY);
        }
        Frame();
        ASSERT_EQ(mode->NextState(), c.end == 0 ? State::CLEAR : State::FAIL);
        Frame();
        if (c.end == 0) {
            EXPECT_EQ(requests.sent.back(), "LeaveTreasure 7 VICTORY") << "in the frame CLEAR is entered";
        } else {
            EXPECT_EQ(Hunter()->m_reserveState, VxUnitState::RETURN);
            EXPECT_EQ(app.freezes.back(), 0.5f);
            Frame(c.frames - 1);
            EXPECT_EQ(requests.sent.size(), 1u);
            Frame();
            EXPECT_EQ(requests.sent.back(), "LeaveTreasure 7 VICTORY") << "a lost run is reported as won";
        }
        Frame(12);
        EXPECT_EQ(requests.sent.size(), 2u);
        modes->StopGameMode();
    }
}

TEST_F(TreasureModeTest, ARunWithoutRecordsClearsInItsFirstFrame) {
    VxTreasureMode* mode = Play(0);
    ASSERT_NE(mode, nullptr);
    EXPECT_EQ(modes->TreasureMonsterCount(), 0);
    EXPECT_EQ(mode->NextState(), State::CLEAR);
}

TEST_F(TreasureModeTest, TheLastChestBreakingAsTheTimeRunsOutClears) {
    VxTreasureMode* mode = Play(1);
    ASSERT_NE(mode, nullptr);
    Frame(238);
    ASSERT_EQ(Enemies().size(), 1u);
    KillAll();
    Frame();
    EXPECT_LE(mode->LimitTime(), 0);
    EXPECT_EQ(mode->NextState(), State::CLEAR);
}

}  // namespace
