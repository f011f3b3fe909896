// Boss monsters: the damage intake (resist percent, criticals, the 1-point floor, the rage miss, one
// death), the kill time, and the HP phases of the phase monster.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "../combat/hit_fixture.h"
#include "actors/boss_monster_actor.h"
#include "app/start/game_components.h"
#include "combat/buff_container.h"
#include "data/reader/data_manager.h"
#include "data/tables/monster_tables.h"
#include "data/tables/skill_data.h"
#include "data/tables/skill_tables.h"
#include "model/game_info.h"
#include "presentation/damage_font_manager.h"

namespace {

using S = VxUnitState;

// Tests make a boss or monster through Monster, hand blows straight to AddDamage and read HP, hit
// count, states and callbacks. Most of them run no frames, so a state that matters is set by hand.
// The fixture owns the data rows and skills the units point to.
class BossTest : public hits_test::HitFixture {
protected:
    // The authored action scripts, which the boss's states play.
    void Configure(engine::EngineConfig& config) override {
        config.resourceRoot = std::string(VX_SOURCE_DIR) + "/content";
    }
    // The damage numbers' templates name the game's components.
    void RegisterComponents(engine::Registry& registry) override { VxRegisterGameComponents(registry); }
    void TearDown() override {
        // LimitTime hands out a reference to a value shared by all bosses. The kill time test
        // shortens it, so it is put back here, or bosses built later in the same run would start
        // with 0.05 s.
        VxBossMonsterActor::LimitTime() = 60.0f;
        HitFixture::TearDown();
    }
    // Builds a unit of the given class, with the HP phase thresholds in its row's intListA. Data,
    // action folder and skills are set before Init, and the unit joins the actor manager last,
    // when it is complete.
    template <class T>
    T* Monster(double maxHp, std::vector<std::int32_t> thresholds = {}) {
        T* unit = MakeUnit<T>(VxUnitType::MONSTER, maxHp);
        auto row = std::make_shared<VxMonsterData>();
        row->intListA = std::move(thresholds);
        // The unit is given a raw pointer to the row, so the fixture keeps the owning pointer for
        // as long as the test runs.
        m_rows.push_back(row);
        unit->SetMonsterData(row.get());
        unit->SetActionIndex("monster_boss_orc");
        // Addresses of the fixture's own elements are passed, so m_skills must not grow after
        // this: a reallocation would leave a kept address dangling.
        for (const VxSkillData& skill : m_skills) unit->AddSkill(&skill);
        EXPECT_TRUE(unit->Init());
        // Set directly instead of asked for, so the unit can take blows at once without a frame
        // being run.
        unit->m_currentState = S::STAND;
        EXPECT_TRUE(m_actors->AddUnit(unit));
        return unit;
    }
    static VxAttackInfo Hit(double damage, VxElementType element = VxElementType::PHYSICAL) {
        VxAttackInfo r;
        r.m_damage = damage;
        r.m_element = element;
        r.m_attackerLevel = 10;
        return r;
    }
    std::vector<std::shared_ptr<VxMonsterData>> m_rows;
    std::vector<VxSkillData> m_skills = std::vector<VxSkillData>(3);
};

TEST_F(BossTest, TheIntakeTakesTheResistPercentCriticalsAndAFloorOfOne) {
    struct Case {
        const char* name;
        double damage;
        float fireResist;
        int criticalCount;
        // Each percent multiplies the damage in turn, as in 100 x 1.5 x 2 = 300. They count only
        // as far as m_criticalCount allows, which is why a count of 0 leaves 100 as it is.
        std::array<double, 3> percents;
        double hpLeft;
        int hits;
    };
    const Case cases[] = {
        {"fire resist 30 takes 30 %", 1000, 30, 0, {0, 0, 0}, 10000 - 700, 1},
        {"criticals 150 and 200 triple", 100, 0, 2, {150, 200, 0}, 10000 - 300, 1},
        {"count 0 ignores the percents", 100, 0, 0, {150, 200, 0}, 10000 - 100, 1},
        {"0.4 is dealt as 1", 0.4, 0, 0, {0, 0, 0}, 10000 - 1, 1},
        {"exactly 0 is dealt as 0 and no hit", 0, 0, 0, {0, 0, 0}, 10000, 0},
        {"endless damage takes what is left", std::numeric_limits<double>::infinity(), 0, 0, {0, 0, 0}, 0, 1},
        {"NaN damage takes nothing", std::numeric_limits<double>::quiet_NaN(), 0, 0, {0, 0, 0}, 10000, 0},
    };
    for (const Case& c : cases) {
        // A new boss per case starts with full HP and a hit count of 0, so cases cannot influence
        // one another.
        auto* boss = Monster<VxBossMonsterActor>(10000);
        boss->Stats()->m_elementResists[VxElementType::FIRE] = c.fireResist;
        VxAttackInfo r = Hit(c.damage, VxElementType::FIRE);
        r.m_criticalCount = c.criticalCount;
        r.m_criticalDamage = c.percents;
        boss->AddDamage(r);
        EXPECT_DOUBLE_EQ(boss->Stats()->GetHp(), c.hpLeft) << c.name;
        // The hit counter goes up with damage really dealt: a blow of 0.4 raised to 1 counts,
        // while exact 0 and NaN do not.
        EXPECT_EQ(boss->m_accumHitCount, c.hits) << c.name;
    }
}

TEST_F(BossTest, AnEnragedBossOrAMissTakesNothing) {
    VxDamageFontManager* fonts = VxDamageFontManager::Instance();
    ASSERT_NE(fonts, nullptr);
    // Collects the text of the damage numbers now in use. Inactive children are searched too, so
    // the IsUsed test is what leaves out idle ones.
    auto texts = [fonts] {
        std::vector<std::string> out;
        for (VxDamageFont* font : fonts->GetComponentsInChildren<VxDamageFont>(true))
            if (font->IsUsed && font->m_labText) out.push_back(font->m_labText->text);
        return out;
    };
    auto* boss = Monster<VxBossMonsterActor>(1000);
    VxAttackInfo miss = Hit(100);
    miss.m_isMiss = true;
    boss->AddDamage(miss);
    EXPECT_EQ(boss->Stats()->GetHp(), 1000);
    EXPECT_EQ(texts(), std::vector<std::string>{"Miss"});
    boss->AgentBuff()->AddEffect(VxBuffEffectType::RAGE, boss, -1, nullptr);
    ASSERT_NE(boss->AgentBuff()->FindEffect(VxBuffEffectType::RAGE), nullptr);
    VxAttackInfo rage = Hit(100);
    rage.m_isAttackerRage = true;
    boss->AddDamage(rage);
    EXPECT_EQ(boss->Stats()->GetHp(), 1000);
    // No frame runs between the two blows, so the first text is still in use and the second joins
    // it.
    EXPECT_EQ(texts(), (std::vector<std::string>{"Miss", "Miss"})) << "an enraged boss shows a miss";
    EXPECT_EQ(boss->m_accumHitCount, 0);
}

// The battle report a won boss run carries is the game state's log of the blows the boss took: an
// ordinary blow under the number of critical tiers that struck, a skill blow under its skill's id.
TEST_F(BossTest, EveryBlowThatTakesHpIsLoggedForTheBattleReport) {
    auto skill = std::make_shared<VxSkillData>();
    skill->m_id = 31;
    skill->m_stringIdx = "HS_FIRE_ARROW";
    // The log key of a skill blow comes from this row: the blow names the string index, and the
    // row found under it gives id 31.
    VxDataManager::Instance()->SkillTables().m_hunterSkillStringIdxTable.TryAdd(skill->m_stringIdx, skill);
    VxGameInfo* game = VxGameInfo::Instance();
    ASSERT_NE(game, nullptr);
    // The log lives in the shared game state, so it is emptied before the blows whose entries are
    // counted.
    game->ClearBattleDetailLog();
    auto* boss = Monster<VxBossMonsterActor>(10000);

    VxAttackInfo plainBlow = Hit(100);
    boss->AddDamage(plainBlow);  // 100 under key 0
    VxAttackInfo critical = Hit(100);
    critical.m_criticalCount = 2;
    critical.m_criticalDamage = {150, 200, 0};
    boss->AddDamage(critical);  // 300 under key 2
    VxAttackInfo fireArrow = Hit(40);
    fireArrow.m_isSkill = true;
    fireArrow.m_skillIndex = "HS_FIRE_ARROW";
    boss->AddDamage(fireArrow);  // 40 under the skill's id
    fireArrow.m_skillIndex = "HS_NONE";
    boss->AddDamage(fireArrow);  // no row: taken, not logged
    VxAttackInfo none = Hit(0);
    boss->AddDamage(none);  // nothing taken, nothing logged
    VxAttackInfo miss = Hit(500);
    miss.m_isMiss = true;
    boss->AddDamage(miss);

    // Both blows of 40 are missing from the HP, although the one without a skill row has no log
    // entry: damage and logging are separate.
    EXPECT_DOUBLE_EQ(boss->Stats()->GetHp(), 10000 - 100 - 300 - 40 - 40);
    ASSERT_EQ(game->BattleDetailLogs().size(), 3u);
    struct Entry {
        std::int32_t key;
        int executes;
        int hits;
        double damage;
    };
    // An ordinary blow counts as one execution and one hit. The skill blow adds a hit but no
    // execution, so its execute count stays 0.
    for (const Entry& e : {Entry{0, 1, 1, 100}, Entry{2, 1, 1, 300}, Entry{31, 0, 1, 40}}) {
        SCOPED_TRACE(e.key);
        const VxBattleDetailLog* log = game->GetBattleDetailLog(e.key);
        ASSERT_NE(log, nullptr);
        EXPECT_EQ(log->m_executeCount, e.executes);
        EXPECT_EQ(log->m_damageCount, e.hits);
        EXPECT_DOUBLE_EQ(log->m_totalDamage, e.damage);
    }

    // An ordinary monster's blows are not logged.
    game->ClearBattleDetailLog();
    auto* plain = Monster<VxMonsterActor>(1000);
    VxAttackInfo blow = Hit(100);
    plain->AddDamage(blow);
    EXPECT_DOUBLE_EQ(plain->Stats()->GetHp(), 900);
    EXPECT_TRUE(game->BattleDetailLogs().empty());
}

TEST_F(BossTest, AKillIsReportedOnce) {
    auto* boss = Monster<VxBossMonsterActor>(100);
    boss->Stats()->m_uniqueId = 77;
    std::vector<std::uint32_t> records;
    // The callback receives the unit's m_uniqueId. It writes into a local vector, which is
    // declared after the boss and must exist for every blow below.
    boss->DoDieRecord = [&records](std::uint32_t serial) { records.push_back(serial); };
    VxAttackInfo r = Hit(100);
    // The blow takes exactly the HP left, 100 - 100 = 0, which is already a death. DIE is merely
    // asked for through m_nextState until a frame takes it up.
    boss->AddDamage(r);
    EXPECT_EQ(boss->Stats()->GetHp(), 0);
    EXPECT_EQ(boss->m_nextState, S::DIE);
    // With no frame running, the change to DIE is made by hand, so the second blow meets a boss
    // that is already dead. It must add neither a record nor a hit.
    boss->m_currentState = S::DIE;
    boss->AddDamage(r);  // a late blow, a poison tick
    EXPECT_EQ(records, (std::vector<std::uint32_t>{77}));
    EXPECT_EQ(boss->m_accumHitCount, 1);
}

TEST_F(BossTest, TheKillTimeEnragesOnceAndReportsZero) {
    // The limit has to be set before the boss is made, since the boss takes its m_killTime from it
    // at creation.
    VxBossMonsterActor::LimitTime() = 0.05f;
    auto* boss = Monster<VxBossMonsterActor>(1000);
    EXPECT_FLOAT_EQ(boss->m_killTime, 0.05f);
    std::vector<float> reports;
    boss->DoKillTime = [&reports](float left) { reports.push_back(left); };
    boss->SetActiveKillTime(false);  // monsters start with it on; the spawn switches it
    // The frame of 0.1 s is longer than the whole kill time, so a single Tick with the switch on
    // uses it up.
    Step(1, 0.1f);
    boss->Tick();
    EXPECT_TRUE(reports.empty());  // the switch is off
    boss->SetActiveKillTime(true);
    boss->Tick();
    // 0.05 - 0.1 would be negative; the time stops at 0, and the callback is given that 0 as well.
    EXPECT_EQ(boss->m_killTime, 0);
    EXPECT_EQ(boss->m_nextState, S::RAGE);
    EXPECT_EQ(reports, (std::vector<float>{0}));
    boss->Tick();
    Step(1, 0.1f);
    boss->Tick();
    EXPECT_EQ(reports.size(), 1u);  // used up: no more notices
}

TEST_F(BossTest, ThePhaseFollowsTheHpThresholdsFromTheLast) {
    struct Case {
        const char* name;
        std::vector<std::int32_t> thresholds;
        std::vector<double> hpAfterHits;  // of 100
        std::vector<int> phases;
    };
    // Thresholds are tested from the last one back, and HP equal to a threshold counts as reached.
    // The last stands for phase 3, the one before for 2, and so on: with 100/80/60/30, HP 70 is
    // above 60 but within 80, giving phase 1, and 90 gives phase 0. Phase 3 is final.
    const Case cases[] = {
        {"100/60/30 at full stays 1, 59 gives 2, 30 gives 3", {100, 60, 30}, {100, 59, 30}, {1, 2, 3}},
        {"a hit to 10 goes straight to 3, then it never changes", {100, 60, 30}, {10, 90}, {3, 3}},
        {"above every threshold: the phase stays", {50, 40, 30}, {95}, {1}},
        {"four thresholds: the first stands for phase 0", {100, 80, 60, 30}, {70, 90}, {1, 0}},
    };
    for (const Case& c : cases) {
        auto* monster = Monster<VxMonsterAiPhase3_A>(100, c.thresholds);
        EXPECT_EQ(monster->m_phase, 1) << c.name;
        for (std::size_t i = 0; i < c.hpAfterHits.size(); ++i) {
            // HP is set one above the wanted value, and the blow of 1 brings it there: 60 becomes
            // 59. The phase is thus chosen inside AddDamage, from the HP after the blow.
            monster->Stats()->m_hp = c.hpAfterHits[i] + 1;  // the blow takes 1
            VxAttackInfo r = Hit(1);
            monster->AddDamage(r);
            EXPECT_EQ(monster->m_phase, c.phases[i]) << c.name << " hit " << i;
            const int p = c.phases[i];
            // Skills count from 0, so phase 2 must activate skill 1 and phase 3 skill 2. Phase 0
            // has no matching index, and phase 1, where the monster starts, is left unchecked.
            if (p >= 1 && p <= 3 && p != 1) {
                EXPECT_EQ(monster->m_activeSkill, monster->GetSkill(p - 1)) << c.name;
            }
        }
    }
}

}  // namespace
