// The element mode at a fixed frame time: the floor's row gives the ready request, the limit and the
// records (ordinary monsters, the boss last); the boss bar is full at READY and falls with a hit on any
// element monster; creation comes back on while monsters are still to come; the clear wins over the
// time out in one frame; the won and lost floors leave after their waits with the floor's index.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "combat/unit_stats.h"
#include "data/tables/dungeon_tables.h"
#include "dungeon_mode_fixture.h"
#include "engine/transform.h"
#include "modes/element_mode.h"

namespace {

using namespace dungeon_test;
using Lines = std::vector<std::string>;

constexpr std::uint32_t FLOOR = 1001;

class ElementModeTest : public DungeonModeFixture {
protected:
    void SetUp() override {
        DungeonModeFixture::SetUp();
        VxConfig::CustomData()->m_elementMonsterMultiHp = 2.0f;
        MonsterRow(11, "A");
        MonsterRow(90, "X", VxMonsterRarity::BOSS);
        auto row = std::make_shared<VxDungeonElementData>();
        row->uniqueIndex = FLOOR;
        row->element = VxElementType::FIRE;
        row->numberA = 7;   // monster level
        row->numberB = 9;   // boss level
        row->numberC = 2;   // ordinary monsters
        row->numberD = 20;  // seconds
        row->waveName = "ELEMENT_WAVE";
        row->bossMonsterName = "X";
        row->monsterNames = {"A"};
        dm().DungeonTables().m_dungeonElementTable.TryAdd(FLOOR, row);
        character->m_dungeonInfo.m_elementStage = FLOOR;
    }
    VxElementMode* Play() {
        auto* mode = dynamic_cast<VxElementMode*>(EnterAndReady(VxGameModeType::ELEMENT));
        if (!mode) return nullptr;
        Spot()->m_spotTime = 0.5f;
        mode->StartBattle();
        Hunter()->transform().SetPosition({0, 0, 1});
        Frame();
        return mode;
    }
};

TEST_F(ElementModeTest, ReadyTakesTheFloorsRowAndShowsTheWholeFloorsHpFull) {
    auto* mode = dynamic_cast<VxElementMode*>(EnterAndReady(VxGameModeType::ELEMENT));
    ASSERT_NE(mode, nullptr);
    EXPECT_EQ(requests.sent, (Lines{"ReadyDungeon ELEMENT 1001"}));
    ASSERT_NE(mode->ElementData(), nullptr);
    EXPECT_FLOAT_EQ(mode->LimitTime(), 20);
    EXPECT_FLOAT_EQ(mode->MaxLimitTime(), 20);
    EXPECT_EQ(mode->MonsterCount(), 3) << "two ordinary monsters and the boss";
    EXPECT_EQ(modes->MonsterInfos().back().m_monsterCode, 90);
    // 2 x 120 x 2 for the ordinary monsters, 2500 for the boss.
    EXPECT_DOUBLE_EQ(modes->TotalMonsterHp(), 2980);
    EXPECT_EQ(bossBar, (std::vector<float>{1.0f}));
    EXPECT_EQ(Hunter()->transform().position(), engine::Vector3(0, 0, -10));
}

TEST_F(ElementModeTest, TheBossBarFallsWithAHitOnAnyElementMonster) {
    VxElementMode* mode = Play();
    ASSERT_NE(mode, nullptr);
    Frame(3);
    const auto enemies = Enemies();
    ASSERT_EQ(enemies.size(), 2u);
    for (VxMonsterActor* hit : {enemies[1], enemies[0]}) {
        SCOPED_TRACE(hit == enemies[0] ? "first" : "second");
        ASSERT_TRUE(hit->DoDamaged);
        hit->Stats()->m_hp -= 100;
        hit->DoDamaged();
    }
    // 240 each at the start, 100 off each.
    EXPECT_FLOAT_EQ(bossBar.back(), static_cast<float>(280.0 / 2980.0));
}

TEST_F(ElementModeTest, AllDeadWhileTheBossIsStillToComeGoesOn) {
    VxElementMode* mode = Play();
    ASSERT_NE(mode, nullptr);
    Frame(3);
    ASSERT_EQ(Enemies().size(), 2u);
    KillAll();
    Spot()->m_isCreateDungeonMonster = false;
    Frame();
    EXPECT_TRUE(Spot()->m_isCreateDungeonMonster);
    EXPECT_EQ(mode->NextState(), State::PLAY);
    Frame(2);
    ASSERT_EQ(Enemies().size(), 1u);
    EXPECT_EQ(Enemies()[0]->Stats()->m_monsterIndex, 90);
}

TEST_F(ElementModeTest, TheEndsLeaveAfterTheirWaitsWithTheFloorsIndex) {
    struct Case {
        const char* what;
        bool win;
        int frames;
        const char* leave;
    };
    for (const Case& c : {Case{"won", true, 6, "DungeonLeave ELEMENT VICTORY 1001 0"},
                          Case{"lost", false, 12, "DungeonLeave ELEMENT DEFEAT 1001 0"}}) {
        SCOPED_TRACE(c.what);
        requests.sent.clear();
        VxElementMode* mode = Play();
        ASSERT_NE(mode, nullptr);
        if (c.win) {
            Spot()->m_monsterCount = 0;
            modes->ClearMonsterInfo();
            modes->UpdateAllMonsterInfo();
        } else {
            Hunter()->SetStateImmediate(VxUnitState::DIE);
        }
        Frame(2);  // the request, then the ENTER
        EXPECT_EQ(Current(), c.win ? State::CLEAR : State::FAIL);
        Frame(c.frames - 1);
        EXPECT_FALSE(Sent(c.leave));
        Frame();
        EXPECT_EQ(requests.sent.back(), c.leave);
        modes->StopGameMode();
    }
}

}  // namespace
