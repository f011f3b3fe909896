// The world boss mode at a fixed frame time: the entry makes the standing hunter and the boss facing
// each other; READY sends the season id; every hit the boss reports adds its exact damage to the score;
// the fight lasts 120 s of scaled time, the time test coming before the death test; the remaining time
// never shows below 0; both ends leave 2 s later with the damage sum and the world boss id; the result
// window opens 2 s after the leave answer; the shipped world boss's body reaches the hunter's attack
// line, so the hunter's own blows score.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "actors/hunter_subclasses.h"
#include "actors/monster_subclasses.h"
#include "combat/judge.h"
#include "combat/judge_manager.h"
#include "combat/unit_stats.h"
#include "data/reader/content_build.h"
#include "data/tables/dungeon_tables.h"
#include "dungeon_mode_fixture.h"
#include "engine/file.h"
#include "engine/transform.h"
#include "modes/world_boss_mode.h"

namespace {

using namespace dungeon_test;
using Lines = std::vector<std::string>;
using engine::Vector3;
using Row = std::map<std::string, std::string>;

// The row of a shipped table of content/tables whose column has that value, column name to cell.
Row ShippedRow(const std::string& table, const std::string& column, const std::string& value) {
    // Failures are recorded with ADD_FAILURE and give an empty row, so the caller has to check for
    // that before using at(), which throws on a missing column.
    const auto text = engine::File::ReadAll(std::string(VX_SOURCE_DIR) + "/content/tables/" + table + ".tsv");
    VxAuthoredTable parsed;
    std::string error;
    if (!text || !VxParseAuthoredTable(*text, parsed, error)) {
        ADD_FAILURE() << table << ": " << error;
        return {};
    }
    for (const auto& cells : parsed.rows) {
        Row row;
        // The loop ends at the shorter of header and cells, so a short line yields a row without
        // its last columns.
        for (std::size_t i = 0; i < parsed.header.size() && i < cells.size(); ++i)
            row[parsed.header[i]] = cells[i];
        if (row[column] == value) return row;
    }
    ADD_FAILURE() << table << " has no row with " << column << " " << value;
    return {};
}

class WorldBossModeTest : public DungeonModeFixture {
protected:
    void SetUp() override {
        DungeonModeFixture::SetUp();
        bossBody = &MonsterRow(207, "abyss lord", VxMonsterRarity::BOSS);
        // The radius is half of this value: 22 gives 11, exactly the distance from the boss at z
        // 14 to the line at z 3.
        bossBody->valueC = 22;  // a body that reaches from z 14 to the attack line at 3
        // The mode finds the boss in two steps: the season's boss index selects this row, and the
        // row's text names the monster. The entry test sees the result as monster 207 at level 5,
        // the level coming from intA.
        auto row = std::make_shared<VxDungeonWorldBossData>();
        row->id = 2;
        row->textA = "abyss lord";
        row->intA = 5;
        dm().DungeonTables().m_dungeonWorldBossTable.TryAdd(2, row);
        // A plain pointer to the row the table now shares. Tests that want another boss change it
        // before they enter the mode.
        bossRow = row.get();
        // The three numbers differ in use: 77 goes out with the ready request, 2 picks the boss
        // row, and the stage 55 set below goes out with the leave request.
        auto season = std::make_shared<VxWorldBossSeasonInfo>();
        season->m_baseValue1 = 77;   // season id
        season->m_baseValue2 = 2;    // boss index
        season->m_seasonValue1 = 2;  // the background's boss row
        character->m_dungeonInfo.m_worldBossSeason = season;
        character->m_dungeonInfo.m_worldBossStage = 55;
        // The links are replaced by recorders, so the tests can compare every value the mode sends
        // to its window, in order. The boss's stats are kept by address, which lets the entry test
        // check that they are the boss's own object.
        VxModeWindowLinks& links = VxModeWindowLinks::Installed();
        links.setBossHp = [this](const VxUnitStats& stats) { bossHp.push_back(&stats); };
        links.setWorldBossScore = [this](double score) { scores.push_back(score); };
        links.setWorldBossLimitTime = [this](float seconds) { times.push_back(seconds); };
        links.showWorldBossResult = [this] { Window("showWorldBossResult"); };
        links.updateNavi = [this] { Window("updateNavi"); };
    }
    // The cast gives null when the entered mode is of another type, so callers assert the result
    // before using it.
    VxWorldBossMode* Enter() {
        return dynamic_cast<VxWorldBossMode*>(EnterAndReady(VxGameModeType::WOLRD_BOSS));
    }
    // The one frame run here already counts against the 120 s. Tests that count frames must
    // include it: Frame(478) after Play means 479 frames of 0.25 s.
    VxWorldBossMode* Play() {
        VxWorldBossMode* mode = Enter();
        if (!mode) return nullptr;
        mode->StartBattle();
        Frame();
        return mode;
    }
    static float Distance(Vector3 a, Vector3 b) { return Vector3::Distance(a, b); }

    // A change to this body has to come before Enter, since the reach towards the attack line is
    // checked on entry.
    VxMonsterData* bossBody = nullptr;
    VxDungeonWorldBossData* bossRow = nullptr;
    std::vector<const VxUnitStats*> bossHp;
    std::vector<double> scores;
    std::vector<float> times;
};

TEST_F(WorldBossModeTest, EntryPutsTheStandingHunterAndTheBossFaceToFace) {
    VxWorldBossMode* mode = Enter();
    ASSERT_NE(mode, nullptr);
    VxWorldBossHunterActor* hunter = mode->HunterOfRun();
    VxWorldBossMonsterActor* boss = mode->Boss();
    ASSERT_NE(hunter, nullptr);
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(actors->MyActor(), hunter);
    EXPECT_EQ(hunter->transform().position(), Vector3(0, 0, -2.5f));
    // Directions are compared with a small tolerance because they come out of a rotation; the
    // positions are compared exactly.
    EXPECT_LT(Distance(hunter->transform().forward(), {0, 0, 1}), 1e-5f);
    EXPECT_FALSE(hunter->IsUseMove());
    EXPECT_FALSE(hunter->m_isTreasureHunter);
    EXPECT_EQ(hunter->Stats()->m_unitId, 0);
    EXPECT_EQ(hunter->Stats()->m_dungeonType, VxDungeonType::WORLD_BOSS);
    EXPECT_EQ(boss->transform().position(), Vector3(0, 0, 14));
    EXPECT_LT(Distance(boss->transform().forward(), {0, 0, -1}), 1e-5f);
    EXPECT_EQ(boss->Stats()->m_uniqueId, 1u);
    EXPECT_EQ(boss->Stats()->m_teamIndex, 2);
    EXPECT_EQ(boss->Stats()->m_monsterIndex, 207);
    EXPECT_EQ(boss->Stats()->m_level, 5);
    EXPECT_EQ(boss->m_worldBossData, dm().GetDungeonWorldBossData(2));
    EXPECT_EQ(boss->m_nextState, VxUnitState::STAND);
    EXPECT_EQ(boss->TargetUnit(), hunter);
    EXPECT_EQ(hunter->TargetUnit(), boss);
    // The boss's health display is set exactly once during the entry.
    EXPECT_EQ(bossHp, (std::vector<const VxUnitStats*>{boss->Stats()}));
    EXPECT_EQ(requests.sent, (Lines{"ReadyDungeon WORLD_BOSS 77"}));
    EXPECT_TRUE(Following());
    // The full time is still there, because the entry alone uses up none of it.
    EXPECT_FLOAT_EQ(mode->LimitTime(), 120);
    EXPECT_DOUBLE_EQ(mode->AccumDamage(), 0);

    // Only the second entry carries a value, so the check also shows that the order is kept.
    std::vector<VxWorldBossAttackInfo> infos(2);
    infos[1].m_value1 = 9;
    mode->SetAttackInfos(infos);
    ASSERT_EQ(mode->AttackInfos().size(), 2u);
    EXPECT_EQ(mode->AttackInfos()[1].m_value1, 9);
}

TEST_F(WorldBossModeTest, ABossWhoseBodyStopsShortOfTheAttackLineIsReported) {
    // The body now ends at z 14 - 10.75 = 3.25, just in front of the line at 3. The mode reports
    // this but is still entered, as the non-null result below shows.
    bossBody->valueC = 21.5f;  // radius 10.75: a quarter short
    ExpectError("does not reach the hunter's attack line");
    ASSERT_NE(Enter(), nullptr);
    const Lines errors = LoggedErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("monster 207"), std::string::npos) << errors[0];
}

TEST_F(WorldBossModeTest, TheScoreIsTheExactSumOfEveryHitTheBossReports) {
    VxWorldBossMode* mode = Play();
    ASSERT_NE(mode, nullptr);
    ASSERT_TRUE(mode->Boss()->DoAccumDamage);
    EXPECT_TRUE(mode->HunterOfRun()->Stats()->m_tickEnabled);
    // These values and their sums are exact in binary, so the recorded scores can be compared with
    // ==. The window gets the running total after each hit, not the single hit: 12.25, then 13.25,
    // then 1013.75.
    for (double hit : {12.25, 1.0, 1000.5}) mode->Boss()->DoAccumDamage(hit);
    EXPECT_DOUBLE_EQ(mode->AccumDamage(), 1013.75);
    EXPECT_EQ(scores, (std::vector<double>{12.25, 13.25, 1013.75}));
}

// The boss stands 11 in front of the hunter's attack line, and a hit lands only on its body: the
// shipped boss of the season the local peer gives (boss index 1) must be that large.
TEST_F(WorldBossModeTest, TheHuntersOwnBlowsReachTheShippedBossAndScore) {
    const Row season = ShippedRow("DUNGEON_WORLD_BOSS", "id", "1");
    // The count test keeps at() from throwing when the season lookup failed and returned an empty
    // row; the assertion below then ends the test.
    const Row shipped = ShippedRow("UNIT_MONSTER", "name", season.count("text_a") ? season.at("text_a") : "");
    ASSERT_FALSE(shipped.empty());
    // The shipped id, size and action go into the fixture's monster table, so the mode builds its
    // boss from the shipped values.
    VxMonsterData& body = MonsterRow(std::stoi(shipped.at("id")), shipped.at("name"), VxMonsterRarity::BOSS);
    body.valueC = std::stof(shipped.at("value_c"));
    body.actionName = shipped.at("action_name");
    // The boss row refers to its monster by name, so this swaps monster 207 for the shipped one
    // without touching the season.
    bossRow->textA = shipped.at("name");

    VxWorldBossMode* mode = Play();
    ASSERT_NE(mode, nullptr);
    ASSERT_NE(mode->Boss(), nullptr);
    EXPECT_EQ(mode->Boss()->Stats()->m_monsterIndex, std::stoi(shipped.at("id")));
    // The gap is 14 - 3 = 11. A smaller radius would also log the error that the next line rules
    // out.
    EXPECT_GE(mode->Boss()->Stats()->GetRadius(), 14 - VxWorldBossHunterActor::ATTACK_LINE_Z);
    EXPECT_EQ(LoggedErrors(), Lines{});
    // A short blow of the hunter's team from the attack line, straight at the boss.
    VxJudgeManager* judges = VxJudgeManager::Instance();
    ASSERT_NE(judges, nullptr);
    // The blow is built by hand so that the test does not depend on the hunter's own attack
    // timing. It belongs to team 1 while the boss is on team 2, and it starts on the attack line
    // facing +z, towards the boss. Its fields are set before Init.
    VxJudgeBox* blow = judges->CreateJudgeBox();
    ASSERT_NE(blow, nullptr);
    blow->m_teamIdx = 1;
    blow->m_masterID = mode->HunterOfRun()->Stats()->m_unitId;
    blow->m_damage = 40;
    blow->m_isSkill = false;
    blow->m_isAwaysHit = true;
    blow->m_lifeTime = 0.1f;
    blow->m_frontDist = 1;
    blow->m_range = 1;
    blow->transform().SetPositionAndRotation({0, 0, VxWorldBossHunterActor::ATTACK_LINE_Z},
                                             engine::Quaternion::LookRotation({0, 0, 1}));
    ASSERT_TRUE(blow->Init());
    Step(1, kDt);
    // The judge manager is ticked directly, after the clock has moved one frame. The checks ask
    // only that the score rises and that the window got the same sum, not for a fixed amount.
    judges->Tick();
    EXPECT_GT(mode->AccumDamage(), 0);
    ASSERT_FALSE(scores.empty());
    EXPECT_DOUBLE_EQ(scores.back(), mode->AccumDamage());
}

TEST_F(WorldBossModeTest, TheFightLastsOneHundredTwentySecondsAndTheTimeComesBeforeTheDeath) {
    VxWorldBossMode* mode = Play();
    ASSERT_NE(mode, nullptr);
    // With the frame from Play this makes 479 frames, or 119.75 s, so 0.25 s remains and the mode
    // is still in PLAY.
    Frame(478);
    EXPECT_EQ(mode->NextState(), State::PLAY);
    EXPECT_FLOAT_EQ(mode->LimitTime(), 0.25f);
    // The hunter dies just before the frame in which the time runs out, so both end conditions
    // hold at once. CLEAR instead of FAIL proves that the time is tested first.
    Hunter()->SetStateImmediate(VxUnitState::DIE);
    Frame();
    EXPECT_EQ(mode->LimitTime(), 0.0f);
    EXPECT_EQ(mode->NextState(), State::CLEAR);
    // One value arrives for each PLAY frame: 1 from Play, 478 and the last one.
    ASSERT_EQ(times.size(), 480u);
    for (float t : times) EXPECT_GE(t, 0.0f);
    EXPECT_EQ(times.back(), 0.0f);
    EXPECT_EQ(skillTicks, 480) << "every PLAY frame ticks the skill cells";
}

TEST_F(WorldBossModeTest, TheRemainingTimeIsClampedAtZero) {
    VxWorldBossMode* mode = Play();
    ASSERT_NE(mode, nullptr);
    Frame(470);
    // After 471 frames 2.25 s are left, so a frame of 10 s would take the time to -7.75 without
    // the clamp. Frame uses the fixed step, so the clock and the mode are driven by hand here.
    Step(1, 10.0f);  // one long frame
    modes->Tick();
    EXPECT_EQ(mode->LimitTime(), 0.0f);
    EXPECT_EQ(times.back(), 0.0f);
}

TEST_F(WorldBossModeTest, BothEndsLeaveTwoSecondsLaterWithTheDamageSum) {
    struct Case {
        const char* what;
        bool timeOut;
        double damage;
        const char* leave;
    };
    // Running out of time counts as a victory and the hunter's death as a defeat; both requests
    // carry the stage 55 and the damage sum, even when that is 0.
    for (const Case& c : {Case{"time out", true, 0, "LeaveWorldBoss VICTORY 55"},
                          Case{"hunter dead", false, 321.5, "LeaveWorldBoss DEFEAT 55"}}) {
        SCOPED_TRACE(c.what);
        requests.sent.clear();
        requests.damages.clear();
        VxWorldBossMode* mode = Play();
        ASSERT_NE(mode, nullptr);
        if (c.damage > 0) mode->Boss()->DoAccumDamage(c.damage);
        if (c.timeOut) {
            // Together with the frame in Play this is 480 frames, exactly 120 s.
            Frame(479);
        } else {
            Hunter()->SetStateImmediate(VxUnitState::DIE);
            Frame();
        }
        // The end is only requested in the frame before; this one makes the state current and runs
        // its entry.
        Frame();  // the ENTER
        ASSERT_EQ(Current(), c.timeOut ? State::CLEAR : State::FAIL);
        if (c.timeOut) {
            EXPECT_FALSE(mode->HunterOfRun()->IsAuto());
            EXPECT_EQ(mode->HunterOfRun()->m_reserveState, VxUnitState::RETURN);
            EXPECT_FALSE(mode->Boss()->IsAuto());
        }
        // Seven frames are 1.75 s, so only the ready request has been sent. The eighth reaches 2 s
        // and sends the leave request.
        Frame(7);
        EXPECT_EQ(requests.sent.size(), 1u);
        Frame();
        ASSERT_EQ(requests.sent.size(), 2u);
        EXPECT_EQ(requests.sent.back(), c.leave);
        EXPECT_EQ(requests.damages, (std::vector<double>{c.damage}));
        // The mode is stopped so that the next case enters a fresh one, with its time and damage
        // sum starting over.
        modes->StopGameMode();
    }
}

TEST_F(WorldBossModeTest, TheResultWindowOpensTwoSecondsAfterTheLeaveAnswer) {
    VxWorldBossMode* mode = Play();
    ASSERT_NE(mode, nullptr);
    // The entry may already have recorded window calls, so the list is emptied before the delay is
    // measured.
    window.clear();
    // Called directly in place of a leave answer. The delay again takes eight frames of 0.25 s,
    // and the navigation is refreshed after the result window, not before.
    mode->ShowWorldBossResult();
    Frame(7);
    EXPECT_TRUE(window.empty());
    Frame();
    EXPECT_EQ(window, (Lines{"showWorldBossResult", "updateNavi"}));
}

}  // namespace
