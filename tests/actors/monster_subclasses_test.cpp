// The special monsters: the chest's blows, drops and removal, the chicken's walk, the dragon-lair
// monster's counted blows and attack cycle, the world boss's blows, battle log and attacks, and the
// tower and flash figure that take no damage.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "actors/item_actor.h"
#include "actors/monster_subclasses.h"
#include "data/tables/dungeon_tables.h"
#include "data/tables/skill_tables.h"
#include "monster_fixture.h"

namespace {

using monster_test::MonsterFixture;
using monster_test::S;
using monster_test::Vector3;

class SpecialMonstersTest : public MonsterFixture {
protected:
    static constexpr int kChest = 931;
    static constexpr int kChicken = 932;
    static constexpr int kLair = 933;
    static constexpr int kTower = 934;
    static constexpr int kWorldBoss = 935;
    static constexpr int kFlash = 936;

    void SetUp() override {
        MonsterFixture::SetUp();
        MonsterRow(kChest, "", "CHEST", VxMonsterRarity::NORMAL, "monster_mon_chest", "mon_chest",
                   "MS_CHEST_BITE");
        MonsterRow(kChicken, "", "CHICKEN", VxMonsterRarity::NORMAL, "monster_mon_chicken", "mon_chicken",
                   "");
        MonsterRow(kLair, "VxDragonLairMonsterActor", "", VxMonsterRarity::BOSS, "monster_boss_dragon",
                   "boss_dragon", "");
        MonsterRow(kTower, "VxTowerMonsterActor", "", VxMonsterRarity::ELITE, "monster_mon_tower",
                   "mon_tower", "");
        MonsterRow(kWorldBoss, "", "", VxMonsterRarity::BOSS, "monster_boss_abyss", "boss_abyss", "");
        MonsterRow(kFlash, "", "", VxMonsterRarity::NORMAL, "monster_mon_slime", "mon_slime", "");
    }
    // The monster's stat block as a monster block, whose level the attacks raise.
    static VxMonsterStats& BlockOf(VxMonsterActor* monster) {
        return static_cast<VxMonsterStats&>(*monster->Stats());
    }
    // Plays ATTACK once (ENTER, the updates until the action has run out, EXIT into STAND); the
    // action it played.
    std::string RunAttack(VxMonsterActor* monster) {
        monster->SetStateImmediate(S::ATTACK);
        const std::string played = monster->m_lastActionName;
        EXPECT_TRUE(RunUntil(monster, S::STAND, 200));
        return played;
    }
};

TEST_F(SpecialMonstersTest, TheChestTakesMissesSkipsZeroAndLeavesOnlyItsItemsBehind) {
    Hunter({0, 0, 4});
    auto* chest = Monster<VxChestActor>(kChest, {0, 0, 0}, 10);
    ASSERT_NE(chest, nullptr);
    EXPECT_EQ(chest->m_unitType, VxUnitType::CHEST);
    RecordReadouts();
    int damaged = 0;
    chest->DoDamaged = [&damaged] { ++damaged; };
    std::vector<std::uint32_t> reports;
    chest->DoDieRecord = [&reports](std::uint32_t serial) { reports.push_back(serial); };

    chest->SetNextState(S::SPAWN);
    Frame(chest);
    Frame(chest);
    EXPECT_EQ(chest->GetState(), S::STAND);
    for (int i = 0; i < 20; ++i) Frame(chest);
    EXPECT_EQ(chest->GetState(), S::STAND);  // never hunts
    EXPECT_EQ(chest->TargetUnit(), nullptr);

    VxAttackInfo r = Blow(0);
    chest->AddDamage(r);
    EXPECT_EQ(damaged, 0);  // exactly 0 ends the step
    EXPECT_FALSE(Flashing(chest));
    r = Blow(0.4);
    r.m_isMiss = true;  // a miss damages the chest
    chest->AddDamage(r);
    EXPECT_TRUE(Flashing(chest));
    EXPECT_EQ(chest->Stats()->GetHp(), 9);
    EXPECT_EQ(damaged, 1);
    EXPECT_EQ(chest->m_accumHitCount, 0);  // no sums for chests
    EXPECT_EQ(Readouts(), (std::vector<std::string>{"last 1"}));

    VxMonsterNetInfo info;
    info.m_uniqueId = 515;
    info.m_monsterCode = 1000009;
    VxDropItemNetInfo gold;
    gold.m_dropId = 1;
    gold.m_itemCode = 4;
    gold.m_amount = 900;
    VxDropItemNetInfo sword = gold;
    sword.m_dropId = 2;
    sword.m_itemCode = 1001;
    sword.m_amount = 1;
    info.m_drops = {gold, sword};
    chest->SetMonsterNetInfo(info);
    int dies = 0;
    chest->DoDie = [&dies] { ++dies; };
    VxGameInfo::Instance()->ClearDropInfo();
    r = Blow(50);
    chest->AddDamage(r);
    r = Blow(50);
    chest->AddDamage(r);
    EXPECT_EQ(reports, (std::vector<std::uint32_t>{515}));  // the serial, once
    Frame(chest);
    ASSERT_EQ(chest->GetState(), S::DIE);
    EXPECT_EQ(dies, 1);
    ASSERT_NE(VxGameInfo::Instance()->GetDropItemInfo(4), nullptr);
    EXPECT_EQ(VxGameInfo::Instance()->GetDropItemInfo(4)->m_amount, 900);
    EXPECT_EQ(manager->ItemCount(), 1);  // the sword only

    Step(18, kDt);  // its own death routine, then destroyed rather than pooled
    EXPECT_EQ(manager->PooledCount(kChest), 0);
    EXPECT_EQ(manager->UnitCount(), 1);
}

TEST_F(SpecialMonstersTest, TheChickenStandsOneFrameThenWalksAlongZWithinThreeOfHome) {
    auto* chicken = Monster<VxChickenActor>(kChicken, {5, 0, 5});
    ASSERT_NE(chicken, nullptr);
    Hunter({5, 0, 6});  // right beside it: a chicken never looks for a target
    chicken->SetNextState(S::SPAWN);
    Frame(chicken);
    EXPECT_EQ(chicken->m_holdPos, (Vector3{5, 0, 5}));
    chicken->SetNextState(S::STAND);
    Frame(chicken);
    ASSERT_EQ(chicken->GetState(), S::STAND);
    Frame(chicken);
    ASSERT_EQ(chicken->GetState(), S::PATROL);
    for (int walks = 0; walks < 6;) {
        const Vector3 p = chicken->m_patrolPoint;
        EXPECT_EQ(p.x, 5);
        EXPECT_EQ(p.y, 0);
        EXPECT_LE(std::fabs(p.z - 5), 3.0f);
        ASSERT_TRUE(RunUntil(chicken, S::STAND, 400));
        EXPECT_LE(Vector3::Distance(chicken->Position(), p), 0.2f);
        EXPECT_EQ(chicken->TargetUnit(), nullptr);
        ASSERT_TRUE(RunUntil(chicken, S::PATROL, 2));
        ++walks;
    }
    // A point within 0.2 of where it stands: back to STAND on the first patrol frame.
    chicken->m_holdPos = chicken->Position();
    chicken->SetStateImmediate(S::PATROL);
    chicken->m_patrolPoint = chicken->Position() + Vector3{0, 0, 0.1f};
    chicken->AIPath()->Stop();  // no step left of the last walk
    Frame(chicken);
    Frame(chicken);
    EXPECT_EQ(chicken->GetState(), S::STAND);
}

TEST_F(SpecialMonstersTest, TheDragonLairMonsterCountsBlowsWithoutLosingHpAndCyclesFourAttacks) {
    auto* lair = Monster<VxDragonLairMonsterActor>(kLair, {}, 1000);
    ASSERT_NE(lair, nullptr);
    EXPECT_EQ(lair->m_unitType, VxUnitType::ACIENT);
    std::vector<double> counted;
    lair->DoAccumDamage = [&counted](double d) { counted.push_back(d); };
    lair->Stats()->SetElementResist(VxElementType::FIRE, 50);
    lair->Stats()->SetElementResist(VxElementType::WATER, 10);

    VxAttackInfo r = Blow(301, VxElementType::FIRE);  // 150.5 cut to 150
    r.m_elementDamage[VxElementType::WATER] = 55;     // 49.5 cut to 49
    r.m_isMiss = true;                                // not looked at
    lair->AddDamage(r);
    r = Blow(0.5, VxElementType::FIRE);  // 0 after the cut: still 1
    lair->AddDamage(r);
    r = Blow(100);
    r.m_criticalCount = 1;
    r.m_criticalDamage = {150, 0, 0};
    lair->AddDamage(r);
    EXPECT_EQ(counted, (std::vector<double>{199, 1, 150}));
    EXPECT_EQ(lair->Stats()->GetHp(), 1000);

    const std::int64_t start = lair->m_levelKey;
    EXPECT_EQ(start, 1);
    std::vector<std::string> played;
    for (int i = 0; i < 5; ++i) {
        played.push_back(RunAttack(lair));
    }
    EXPECT_EQ(played, (std::vector<std::string>{"attack_1", "attack_2", "attack_3", "attack_4", "attack_1"}));
    EXPECT_EQ(lair->m_lastActionFolder, "monster_boss_dragon");
    EXPECT_EQ(lair->m_levelKey, start + 500);
    EXPECT_EQ(BlockOf(lair).m_level, start + 500);  // the block recomputed itself

    // HP that something else took to 0: DIE once, and death does nothing more.
    lair->Stats()->m_hp = 0;
    r = Blow(10);
    lair->AddDamage(r);
    lair->AddDamage(r);
    EXPECT_EQ(lair->m_nextState, S::DIE);
    Frame(lair);
    for (int i = 0; i < 40; ++i) Frame(lair);
    EXPECT_EQ(manager->UnitCount(), 1);  // it stays in the scene
    EXPECT_EQ(counted.size(), 5u);
}

TEST_F(SpecialMonstersTest, TheWorldBossLogsBlowsUnderTheirKeysAndNeverLosesHp) {
    auto skill = std::make_shared<VxSkillData>();
    skill->m_id = 31;
    skill->m_stringIdx = "HS_FIRE_ARROW";
    VxDataManager::Instance()->SkillTables().m_hunterSkillStringIdxTable.TryAdd(skill->m_stringIdx, skill);
    VxMonsterActor* made = manager->CreateWorldBossMonsterActor(Block(kWorldBoss, 5000));
    auto* boss = dynamic_cast<VxWorldBossMonsterActor*>(made);
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->m_unitType, VxUnitType::WORLD_BOSS);
    boss->SetActionIndex("monster_boss_abyss");  // as the world boss mode does
    VxDungeonWorldBossData row;
    row.intA = 70;
    row.intB = 15;
    boss->SetWorldBossData(&row);
    EXPECT_EQ(boss->m_levelKey, 70);
    RecordReadouts();
    std::vector<double> counted;
    boss->DoAccumDamage = [&counted](double d) { counted.push_back(d); };
    VxGameInfo* game = VxGameInfo::Instance();
    game->ClearBattleDetailLog();

    VxAttackInfo r = Blow(100);
    r.m_criticalCount = 2;
    r.m_criticalDamage = {150, 200, 0};
    r.m_isMiss = true;   // not looked at
    boss->AddDamage(r);  // 300 under key 2 (two multipliers)
    r = Blow(40);
    r.m_isSkill = true;
    r.m_skillIndex = "HS_FIRE_ARROW";
    boss->AddDamage(r);  // under the skill's id
    r.m_skillIndex = "HS_NONE";
    boss->AddDamage(r);  // no row: not logged, still counted
    r = Blow(0);
    boss->AddDamage(r);  // not logged, counted as 1
    EXPECT_EQ(counted, (std::vector<double>{300, 40, 40, 1}));
    const auto shown = Numbers();
    ASSERT_EQ(shown.size(), 3u);  // not for the blow counted as 1
    for (const auto& [text, at] : shown) EXPECT_FLOAT_EQ(at.z, boss->Position().z - 3) << text;
    EXPECT_EQ(Readouts(), (std::vector<std::string>{"last 300", "last 40", "last 40", "last 1"}));
    ASSERT_NE(game->GetBattleDetailLog(2), nullptr);
    EXPECT_EQ(game->GetBattleDetailLog(2)->m_executeCount, 1);
    EXPECT_EQ(game->GetBattleDetailLog(2)->m_damageCount, 1);
    EXPECT_EQ(game->GetBattleDetailLog(2)->m_totalDamage, 300);
    ASSERT_NE(game->GetBattleDetailLog(31), nullptr);
    EXPECT_EQ(game->GetBattleDetailLog(31)->m_executeCount, 0);
    EXPECT_EQ(game->GetBattleDetailLog(31)->m_totalDamage, 40);
    EXPECT_EQ(game->BattleDetailLogs().size(), 2u);
    EXPECT_EQ(boss->Stats()->GetHp(), 5000);

    // STAND waits 5 s, then the numbered attacks go round three, each raising the level by the step.
    VxHunterActor* hunter = Hunter({0, 0, 3});
    boss->SetTargetUnit(hunter);
    boss->SetStateImmediate(S::STAND);
    for (int i = 0; i < 19; ++i) Frame(boss);
    EXPECT_EQ(boss->GetState(), S::STAND);
    Frame(boss);
    Frame(boss);
    EXPECT_EQ(boss->GetState(), S::ATTACK);
    EXPECT_EQ(boss->m_lastActionName, "attack_1");
    std::vector<std::string> played{boss->m_lastActionName};
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(RunUntil(boss, S::STAND, 200));
        boss->SetStateImmediate(S::ATTACK);
        played.push_back(boss->m_lastActionName);
    }
    EXPECT_EQ(played, (std::vector<std::string>{"attack_1", "attack_2", "attack_3", "attack_1"}));
    EXPECT_EQ(boss->m_levelKey, 70 + 3 * 15);
}

TEST_F(SpecialMonstersTest, TheTowerAndTheFlashFigureTakeNoDamage) {
    auto* tower = Monster<VxTowerMonsterActor>(kTower, {}, 800);
    ASSERT_NE(tower, nullptr);
    VxMonsterActor* made = manager->CreateFlashMonsterActor(Block(kFlash, 800));
    auto* flash = dynamic_cast<VxFlashMonsterActor*>(made);
    ASSERT_NE(flash, nullptr);
    flash->SetActionIndex("monster_mon_slime");
    for (VxMonsterActor* figure : std::vector<VxMonsterActor*>{tower, flash}) {
        int damaged = 0;
        figure->DoDamaged = [&damaged] { ++damaged; };
        VxAttackInfo r = Blow(std::numeric_limits<double>::infinity());
        figure->AddDamage(r);
        EXPECT_TRUE(Flashing(figure));  // the one thing a blow does
        r = Blow(900);
        figure->AddDamage(r);
        EXPECT_EQ(figure->Stats()->GetHp(), 800);
        EXPECT_EQ(figure->m_nextState, S::MAX);
        EXPECT_EQ(damaged, 0);
    }

    // The tower attacks when told, stands again, and loses for good.
    tower->SetStateImmediate(S::ATTACK);
    EXPECT_EQ(tower->m_lastActionName, "tower_skill_1");
    ASSERT_TRUE(RunUntil(tower, S::STAND, 200));
    // Victory stills it where it stands: the stun stars and the recovery go, nothing walks off.
    tower->SetActiveHpRecovery(true);
    engine::Ref<engine::GameObject> stars = engine::GameObject::Create("stun stars");
    tower->m_stunEffect = stars;
    const Vector3 at = tower->Position();
    tower->SetNextState(S::VICTORY);
    Frame(tower);
    EXPECT_EQ(tower->GetState(), S::VICTORY);
    EXPECT_EQ(tower->m_lastActionName, "stand");
    EXPECT_FALSE(tower->IsHpRecoveryActive());
    for (int i = 0; i < 8; ++i) Frame(tower);
    EXPECT_FALSE(stars);
    EXPECT_EQ(tower->Position(), at);
    EXPECT_EQ(tower->GetState(), S::VICTORY);
    tower->SetActiveHpRecovery(true);
    tower->SetNextState(S::LOSE);
    Frame(tower);
    EXPECT_EQ(tower->m_lastActionName, "tower_die");
    EXPECT_EQ(tower->Stats()->GetHp(), 0);
    EXPECT_FALSE(tower->IsHpRecoveryActive());

    // The flash figure dies when told and goes back to the pool.
    int dies = 0;
    flash->DoDie = [&dies] { ++dies; };
    flash->SetNextState(S::DIE);
    Frame(flash);
    EXPECT_EQ(flash->m_lastActionName, "die");
    EXPECT_EQ(dies, 1);
    Step(18, kDt);
    EXPECT_EQ(manager->PooledCount(kFlash), 1);
}

}  // namespace
