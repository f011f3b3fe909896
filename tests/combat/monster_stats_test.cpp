/*
 * Checks how a monster's stat block is filled from its table row and from the attack and HP values
 * of its level band. The fixture puts two bands and three rows of different rarity into the shared
 * data manager. Each test then calls SetUp on a new block with a row id, a further value and a
 * level, and reads the getters. Later steps change the level or put test values in, to show what
 * is replaced and what stays.
 */
#include "combat/monster_stats.h"

#include <gtest/gtest.h>

#include <memory>

#include "data/reader/data_manager.h"
#include "data/tables/monster_tables.h"
#include "data/tables/skill_data.h"
#include "data/tables/stage_tables.h"
#include "engine/test/fixture.h"

namespace {

class MonsterStats : public engine::test::EngineFixture {
protected:
    void SetUp() override {
        engine::test::EngineFixture::SetUp();
        VxDataManager& dm = *VxDataManager::Instance();
        // A level takes the last band that starts at or below it: level 3 uses the first band,
        // levels 20 and 25 the second. Ordinary and boss values differ in both, so a wrong column
        // or band shows in the result.
        Band(dm, 1, 10, 100, 50, 1000);
        Band(dm, 20, 20, 200, 80, 3000);
        Monster(dm, 5, VxMonsterRarity::NORMAL);
        Monster(dm, 6, VxMonsterRarity::BOSS);
        Monster(dm, 7, VxMonsterRarity::ELITE);
    }
    static void Band(VxDataManager& dm, std::uint64_t start, double atk, double hp, double bossAtk,
                     double bossHp) {
        auto row = std::make_shared<VxStageData>();
        row->startLevel = start;
        row->monsterAttack = atk;
        row->monsterHp = hp;
        row->bossAttack = bossAtk;
        row->bossHp = bossHp;
        dm.StageTables().m_stageDataList.push_back(row);
    }
    static void Monster(VxDataManager& dm, int id, VxMonsterRarity rarity) {
        auto row = std::make_shared<VxMonsterData>();
        row->id = id;
        row->rarity = rarity;
        row->valueC = 1.5f;  // size
        row->valueD = 9.0f;  // sight range
        row->moveSpeed = 3.0f;
        row->attackSpeed = 1.1f;
        // Six different resists, so that two swapped elements would fail the test.
        row->resistPhysical = 1;
        row->resistFire = 2;
        row->resistWater = 3;
        row->resistThunder = 4;
        row->resistHoly = 5;
        row->resistDark = 6;
        dm.MonsterTables().m_monsterDataTable.TryAdd(id, row);
    }
};

TEST_F(MonsterStats, SetUpFillsFromTheRowAndTheLevelFormulas) {
    VxMonsterStats s;
    s.SetUp(5, 33, 25);
    EXPECT_EQ(s.m_monsterIndex, 5);
    EXPECT_EQ(s.m_setUpValue, 33);
    EXPECT_EQ(s.m_level, 25);
    EXPECT_EQ(s.GetSize(), 1.5f);
    // The radius is half the size: 1.5 gives 0.75. The far range below is no column of the row,
    // and a block without a row has it too.
    EXPECT_EQ(s.GetRadius(), 0.75f);
    EXPECT_EQ(s.GetFarRange(), 10000.0f);
    EXPECT_EQ(s.GetSightRange(), 9.0f);
    EXPECT_EQ(s.m_baseSightRange, 9.0f);
    EXPECT_EQ(s.m_moveSpeed, 3.0f);
    EXPECT_EQ(s.m_baseMoveSpeed, 3.0f);
    EXPECT_EQ(s.m_attackSpeed, 1.1f);
    EXPECT_EQ(s.GetBaseAttack(), 20.0);
    EXPECT_EQ(s.GetMaxHp(), 200.0);
    EXPECT_EQ(s.GetHp(), 200.0);
    EXPECT_EQ(s.m_attackRate, 1.0);
    EXPECT_EQ(s.m_hpRate, 1.0);
    EXPECT_EQ(s.m_hitChance, 100.0);
    EXPECT_EQ(s.GetDodgeChance(), 0.0f);
    EXPECT_EQ(s.GetAttackRange(), 0.0f) << "no range column: the target's size is the reach";
    const std::pair<VxElementType, float> resists[] = {
        {VxElementType::PHYSICAL, 1}, {VxElementType::FIRE, 2}, {VxElementType::WATER, 3},
        {VxElementType::THUNDER, 4},  {VxElementType::HOLY, 5}, {VxElementType::DARK, 6}};
    for (const auto& [e, r] : resists) EXPECT_EQ(s.GetElementResist(e), r) << ToString(e);
}

TEST_F(MonsterStats, OnlyBossRowsTakeTheBossFormulas) {
    // Level 20 is the very start of the second band and already uses it. The elite row takes the
    // ordinary 20 and 200; only the boss row gets 80 and 3000.
    const std::tuple<int, double, double> cases[] = {{5, 20, 200}, {6, 80, 3000}, {7, 20, 200}};
    for (const auto& [id, atk, hp] : cases) {
        VxMonsterStats s;
        s.SetUp(id, 1, 20);
        EXPECT_EQ(s.GetBaseAttack(), atk) << id;
        EXPECT_EQ(s.GetMaxHp(), hp) << id;
    }
}

TEST_F(MonsterStats, ChangeLevelResetsValuesAndKeepsTheBody) {
    VxMonsterStats s;
    s.SetUp(6, 1, 20);
    VxSkillData row;
    row.m_name = "claw";
    s.SetSkillSlot(0, &row, nullptr, false);
    s.AddStatModifier(VxStatKind::DAMAGE, 50, -1, 0);
    // Leaves 2000 of the boss's 3000 HP. ChangeLevel(3) then moves to the first band and fills HP
    // to its new maximum of 1000, so the earlier loss does not carry over.
    s.ReduceHp(1000);
    s.ChangeLevel(3);
    EXPECT_EQ(s.m_level, 3);
    EXPECT_EQ(s.GetBaseAttack(), 50.0);
    EXPECT_EQ(s.GetHp(), 1000.0);
    EXPECT_EQ(s.GetMaxHp(), 1000.0);
    EXPECT_EQ(s.GetModifiers(VxStatKind::DAMAGE), nullptr);
    EXPECT_EQ(s.GetSize(), 1.5f);
    EXPECT_EQ(s.GetSightRange(), 9.0f);
    EXPECT_EQ(s.m_moveSpeed, 3.0f);
    EXPECT_EQ(s.m_monsterIndex, 6);
    // The skill slot outlives the level change, while the damage modifier added beside it is gone.
    EXPECT_NE(s.GetFirstSkill(), nullptr);
    EXPECT_EQ(s.GetElementResist(VxElementType::HOLY), 5.0f);
}

TEST_F(MonsterStats, SkillHitsUseThePlainAttackValue) {
    VxMonsterStats s;
    s.SetUp(5, 1, 25);
    // A fire bonus and a percent would both count in the base block: 20 at 450 percent with 50
    // fire would be 135. A monster's skill attack stays at 20 for each percent, even 0.
    s.AddElementDamage(VxElementType::FIRE, 50);
    for (double percent : {0.0, 100.0, 450.0}) {
        s.SetSkillDamage(percent, VxElementType::FIRE);
        EXPECT_EQ(s.GetSkillAttack(), s.GetFinalDamage()) << percent;
    }
    EXPECT_EQ(s.GetSkillAttack(), 20.0);
}

TEST_F(MonsterStats, TestValuesAndAMissingRow) {
    VxMonsterStats s;
    s.SetUp(404, 1, 25);  // no such row: the ordinary formulas, nothing from a row
    EXPECT_EQ(s.m_monsterData, nullptr);
    EXPECT_EQ(s.GetBaseAttack(), 20.0);
    EXPECT_EQ(s.GetElementResist(VxElementType::FIRE), 0.0f);
    EXPECT_EQ(s.GetFarRange(), 10000.0f);
    s.m_attackBonus = 30;
    // The first argument becomes the maximum HP and the second the current HP. The attack drops to
    // 2 and the bonus of 30 set just before is cleared.
    s.SetTestValues(500, 120);
    EXPECT_EQ(s.GetBaseAttack(), 2.0);
    EXPECT_EQ(s.m_attackBonus, 0.0);
    EXPECT_EQ(s.GetMaxHp(), 500.0);
    EXPECT_EQ(s.GetHp(), 120.0);
}

}  // namespace
