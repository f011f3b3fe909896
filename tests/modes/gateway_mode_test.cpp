// The gateway mode at a fixed frame time: the entry set-up, the ready request with the step's limit,
// PLAY's switches, the limit bar and the time out, the clear winning over the time out in one frame,
// creation switched on again while monsters are still to come, the camera following once the hunter
// crosses the start line, the two leave requests and their delays, and a step without a row.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/tables/dungeon_tables.h"
#include "dungeon_mode_fixture.h"
#include "engine/transform.h"
#include "modes/gateway_mode.h"

namespace {

using namespace dungeon_test;
using Lines = std::vector<std::string>;

constexpr int KEEPER = 5;

class GatewayModeTest : public DungeonModeFixture {
protected:
    void SetUp() override {
        DungeonModeFixture::SetUp();
        MonsterRow(KEEPER, "gate keeper");
        character->m_dungeonInfo.m_gatewayStage = 3;
        Row(3, 2, 30);
    }
    static void Row(std::uint32_t step, std::int32_t count, std::int32_t limit) {
        auto row = std::make_shared<VxDungeonGatewayData>();
        row->id = step;
        row->numberA = 10;  // level
        row->numberC = count;
        row->numberD = limit;
        row->textB = "gate keeper";
        dm().DungeonTables().m_dungeonGatewayTable.TryAdd(step, row);
    }
    VxGatewayMode* Enter() {
        auto* mode = dynamic_cast<VxGatewayMode*>(EnterAndReady(VxGameModeType::GATEWAY));
        EXPECT_NE(mode, nullptr);
        return mode;
    }
    // READY, then the ready answer; the hunter stands past the start line unless told otherwise.
    VxGatewayMode* Play(bool crossed = true) {
        VxGatewayMode* mode = Enter();
        if (!mode) return nullptr;
        mode->StartBattle();
        if (crossed && Hunter()) Hunter()->transform().SetPosition({0, 0, 1});
        Step(1, kDt);
        modes->Tick();
        return mode;
    }
};

TEST_F(GatewayModeTest, EntryPlacesTheHunterAndReadyAsksTheServerWithTheStepsLimit) {
    VxGatewayMode* mode = Enter();
    ASSERT_NE(mode, nullptr);
    ASSERT_NE(Hunter(), nullptr);
    EXPECT_EQ(Hunter()->transform().position(), engine::Vector3(0, 0, -10));
    EXPECT_EQ(mode->MonsterCount(), 2);
    EXPECT_EQ(Spot()->m_monsterCount, 2);
    EXPECT_EQ(Spot()->m_dungeonType, VxDungeonType::DUNGEON_MAX);
    EXPECT_FALSE(Following());
    EXPECT_EQ(requests.sent, (Lines{"ReadyDungeon GATEWAY 3"}));
    EXPECT_FLOAT_EQ(mode->LimitTime(), 30);
    EXPECT_FLOAT_EQ(mode->MaxLimitTime(), 30);
    ASSERT_NE(mode->GatewayData(), nullptr);

    Frame(8);
    EXPECT_EQ(Current(), State::READY) << "it waits for the ready answer";
    EXPECT_EQ(requests.sent.size(), 1u);
    EXPECT_FLOAT_EQ(mode->LimitTime(), 30) << "no count-down before PLAY";
}

TEST_F(GatewayModeTest, PlaySwitchesTheRunOnAndItsExitSwitchesItOff) {
    VxGatewayMode* mode = Play();
    ASSERT_NE(mode, nullptr);
    EXPECT_EQ(Current(), State::PLAY);
    EXPECT_EQ(window, (Lines{"setPlaying true", "setVisibleBossHp true"}));
    EXPECT_TRUE(VxInputSystem::Instance()->IsActive()) << "the touch input is on";
    EXPECT_TRUE(Hunter()->Stats()->m_tickEnabled);
    EXPECT_TRUE(Spot()->m_isCreateDungeonMonster);
    EXPECT_EQ(Hunter()->m_nextState, VxUnitState::SPAWN);
    EXPECT_EQ(skillTicks, 1);
    window.clear();
    modes->SetNextState(State::FAIL);
    modes->Tick();
    EXPECT_EQ(window, (Lines{"setPlaying false"}));
    EXPECT_FALSE(VxInputSystem::Instance()->IsActive()) << "the touch input is off";
    EXPECT_FALSE(Hunter()->Stats()->m_tickEnabled);
}

TEST_F(GatewayModeTest, TheLimitBarShowsRemainingOverFullAndTheTimeOutFailsInThatFrame) {
    VxGatewayMode* mode = Play();
    ASSERT_NE(mode, nullptr);
    ASSERT_EQ(limitBar.size(), 1u);
    EXPECT_FLOAT_EQ(limitBar[0], 29.75f / 30);
    // 120 frames of 0.25 s use up the 30 s; the first PLAY tick was one of them.
    Frame(118);
    EXPECT_EQ(Current(), State::PLAY);
    EXPECT_GT(mode->LimitTime(), 0);
    Frame(1);
    EXPECT_LE(mode->LimitTime(), 0);
    EXPECT_EQ(mode->NextState(), State::FAIL) << "requested in the frame the time ran out";
    EXPECT_NEAR(limitBar.back(), 0, 1e-5);
    const std::size_t shown = limitBar.size();
    Frame(3);
    EXPECT_EQ(Current(), State::FAIL);
    EXPECT_EQ(limitBar.size(), shown) << "the bar stops at its last value";
}

TEST_F(GatewayModeTest, TheLastMonsterDyingAsTheTimeRunsOutClears) {
    Row(4, 0, 1);
    character->m_dungeonInfo.m_gatewayStage = 4;
    VxGatewayMode* mode = Enter();
    ASSERT_NE(mode, nullptr);
    // The spots still owe one monster for three frames; the fourth frame uses up the last second and
    // finds nothing alive and nothing to come.
    Spot()->m_monsterCount = 1;
    mode->StartBattle();
    Frame(3);
    EXPECT_EQ(mode->NextState(), State::PLAY);
    Spot()->m_monsterCount = 0;
    Frame();
    EXPECT_LE(mode->LimitTime(), 0);
    EXPECT_EQ(mode->NextState(), State::CLEAR);
}

TEST_F(GatewayModeTest, AllDeadWithMonstersStillToComeSwitchesCreationOnAgain) {
    VxGatewayMode* mode = Play();
    ASSERT_NE(mode, nullptr);
    Spot()->m_isCreateDungeonMonster = false;
    Frame();
    EXPECT_TRUE(Spot()->m_isCreateDungeonMonster);
    EXPECT_EQ(mode->NextState(), State::PLAY);
    EXPECT_EQ(Spot()->m_monsterCount, 2);
}

TEST_F(GatewayModeTest, ACrossedStartLineStartsTheCameraFollowing) {
    ASSERT_NE(Play(false), nullptr);
    EXPECT_FALSE(Following());
    Hunter()->transform().SetPosition({0, 0, -0.5f});
    Frame(2);
    EXPECT_FALSE(Following()) << "still behind the line";
    Hunter()->transform().SetPosition({0, 0, 0});
    Frame();
    EXPECT_TRUE(Following());
}

TEST_F(GatewayModeTest, AWonRunLeavesAfterTheClearWaitAndALostOneThreeSecondsAfterFail) {
    struct Case {
        const char* what;
        bool win;
        int frames;  // whole frames of 0.25 s until the leave request
        const char* leave;
    };
    for (const Case& c : {Case{"won", true, 6, "DungeonLeave GATEWAY VICTORY 3 0"},
                          Case{"lost", false, 12, "DungeonLeave GATEWAY DEFEAT 3 0"}}) {
        SCOPED_TRACE(c.what);
        requests.sent.clear();
        VxGatewayMode* mode = Play();
        ASSERT_NE(mode, nullptr);
        if (c.win) {
            // Both monsters placed (one per 0.5 s), then killed: nothing is left to come.
            Frame(4);
            EXPECT_EQ(Enemies().size(), 2u);
            EXPECT_EQ(Spot()->m_monsterCount, 0);
            KillAll();
        } else {
            Hunter()->SetStateImmediate(VxUnitState::DIE);
        }
        Frame();
        EXPECT_EQ(mode->NextState(), c.win ? State::CLEAR : State::FAIL);
        Frame();  // the ENTER runs and starts the wait
        EXPECT_EQ(Current(), c.win ? State::CLEAR : State::FAIL);
        if (!c.win) {
            EXPECT_FALSE(Hunter()->IsAuto()) << "automatic control off while lost";
            EXPECT_EQ(app.freezes, (std::vector<float>{0.5f}));
        } else {
            EXPECT_TRUE(app.freezes.empty());
        }
        Frame(c.frames - 1);
        EXPECT_FALSE(Sent(c.leave));
        Frame();
        EXPECT_EQ(requests.sent.back(), c.leave);
        Frame(20);
        EXPECT_EQ(requests.sent.size(), 2u) << "one leave request, no further state";
        EXPECT_EQ(Current(), c.win ? State::CLEAR : State::FAIL);
        modes->StopGameMode();
        if (!c.win) {
            EXPECT_TRUE(Hunter()->IsAuto()) << "FAIL's exit gives control back";
        }
    }
}

TEST_F(GatewayModeTest, AStepWithoutARowIsNotStarted) {
    character->m_dungeonInfo.m_gatewayStage = 99;
    ExpectError("no gateway row");
    VxGatewayMode* mode = Enter();
    ASSERT_NE(mode, nullptr);
    EXPECT_TRUE(requests.sent.empty());
    EXPECT_EQ(mode->GatewayData(), nullptr);
    EXPECT_EQ(Current(), State::READY);
}

}  // namespace
