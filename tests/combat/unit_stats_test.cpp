/*
 * Checks the stat block that combat reads: how base values, rates, bonuses and modifiers combine
 * into damage, HP and speed, and what a reset clears or keeps. Modifiers sit in one list per stat
 * kind and are folded as percents, as flat sums or as rate factors, depending on the getter.
 * Skills are held in a list ordered by slot index and in a lookup by that index, and the two have
 * to agree. Time reaches modifiers and cool times through Tick, so those tests run on the engine
 * fixture and step a frame first.
 */
#include "combat/unit_stats.h"

#include <gtest/gtest.h>

#include <climits>
#include <type_traits>
#include <vector>

#include "actors/skill_slot.h"
#include "data/tables/skill_data.h"
#include "engine/test/fixture.h"

namespace {

using S = VxStatKind;

// A block after its first reset, as every set-up leaves it.
struct ResetBlock : VxUnitStats {
    // Without this reset the hit chance would be 0 instead of 100, as the first test shows for a
    // bare block.
    ResetBlock() { ResetStats(); }
};

TEST(UnitStats, NewBlockReadsZeroUntilSetUp) {
    VxUnitStats s;
    EXPECT_EQ(s.GetBaseAttack(), 0.0);
    EXPECT_EQ(s.GetAttack(), 0.0);
    EXPECT_EQ(s.GetDamage(), 0.0);
    EXPECT_EQ(s.GetFinalDamage(), 0.0);
    EXPECT_EQ(s.GetSkillAttack(), 0.0);
    EXPECT_EQ(s.GetMaxHp(), 0.0);
    EXPECT_EQ(s.GetHpRate(), 0.0f);  // no division by a zero maximum
    EXPECT_EQ(s.m_size, 1.0f);
    EXPECT_EQ(s.m_skillDamage, 100.0);
    EXPECT_EQ(s.m_hitChance, 0.0);  // 100 only from the first reset
    // The critical table exists from construction, so it can be read at once, but it holds no
    // tiers yet.
    EXPECT_EQ(s.m_criticalTable->TierCount(), 0);
    EXPECT_EQ(s.GetAttackRange(), 0.0f);
}

TEST(UnitStats, ValueChainOfAHit) {
    ResetBlock s;
    s.m_baseAttack = 1000;
    s.m_attackBonus = 20;
    s.AddStatModifier(S::DAMAGE, 10, -1, 0);
    s.m_contentsDamageBonus = 5;
    s.AddElementDamage(VxElementType::FIRE, 30);
    s.SetSkillDamage(250, VxElementType::FIRE);
    EXPECT_DOUBLE_EQ(s.GetAttack(), 1000);
    // The bonus and the modifier multiply instead of adding up: 1000 x 1.2 x 1.1 = 1320, where a
    // plain sum of 30 percent would give 1300.
    EXPECT_DOUBLE_EQ(s.GetDamage(), 1320);
    // The contents bonus is a further factor: 1320 x 1.05 = 1386. The skill value then takes the
    // skill percent and its element's bonus: 1386 x 2.5 x 1.3 = 4504.5.
    EXPECT_DOUBLE_EQ(s.GetFinalDamage(), 1386);
    EXPECT_DOUBLE_EQ(s.GetAttackDamage(), 1386);
    EXPECT_DOUBLE_EQ(s.GetSkillAttack(), 4504.5);

    // The dungeon kind's own entry joins the contents bonus.
    s.m_dungeonType = VxDungeonType::WORLD_BOSS;
    s.AddContentsDamageRate(VxDungeonType::WORLD_BOSS, 10);
    s.AddContentsDamageRate(VxDungeonType::WORLD_BOSS, 5);
    EXPECT_DOUBLE_EQ(s.GetContentsDamageRate(VxDungeonType::WORLD_BOSS), 15);
    // Repeated entries for one dungeon kind add up to 15, and that sum is added to the contents
    // bonus of 5 before multiplying, hence 1.2.
    EXPECT_DOUBLE_EQ(s.GetFinalDamage(), 1320 * 1.2);

    s.ClearSkillDamage();
    // Clearing sets the percent to 0, not back to the starting 100, so a skill attack reads 0
    // until the next SetSkillDamage.
    EXPECT_EQ(s.GetSkillAttack(), 0.0);
    EXPECT_EQ(s.m_skillElement, VxElementType::PHYSICAL);
}

TEST(UnitStats, MaxHpChainAndHpCaps) {
    ResetBlock s;
    s.SetMaxHp(1000);
    s.m_hpRate = 1.5;
    s.m_maxHpBonus = 20;
    s.AddStatModifier(S::MAX_HP, 10, -1, 0);
    EXPECT_DOUBLE_EQ(s.GetScaledMaxHp(), 1500);
    // The scaled maximum is 1000 x 1.5 = 1500; bonus and modifier follow as separate factors, 1500
    // x 1.2 x 1.1 = 1980. Raising the maximum leaves the current HP at 1000, which the next step
    // relies on.
    EXPECT_DOUBLE_EQ(s.GetMaxHp(), 1980);
    EXPECT_DOUBLE_EQ(s.GetShield(), 1980);  // no SHIELD modifier

    s.ReduceHp(400);
    EXPECT_DOUBLE_EQ(s.GetHp(), 600);
    // HP stops at 0 however large the loss, and the gain after it stops at the full maximum of
    // 1980, not at the base of 1000.
    s.ReduceHp(1e9);
    EXPECT_EQ(s.GetHp(), 0.0);
    s.AddHp(5000);
    EXPECT_EQ(s.GetHp(), s.GetMaxHp());
    EXPECT_FLOAT_EQ(s.GetHpRate(), 1.0f);

    // A later drop of the maximum leaves the current HP alone.
    s.ClearModifiers();
    EXPECT_DOUBLE_EQ(s.GetMaxHp(), 1800);
    EXPECT_DOUBLE_EQ(s.GetHp(), 1980);

    s.m_hp = 100;
    s.m_hpRecovery = 50;
    s.AddStatModifier(S::HP_RECOVERY, 100, -1, 0);
    // The modifier is a percent of the base recovery: 50 plus 100 percent is 100 per call.
    EXPECT_DOUBLE_EQ(s.GetHpRecovery(), 100);
    s.RecoverHp();
    EXPECT_DOUBLE_EQ(s.GetHp(), 200);
    s.m_hp = 1790;
    // 1790 + 100 would pass the maximum, so the result is cut to 1800.
    s.RecoverHp();
    EXPECT_DOUBLE_EQ(s.GetHp(), 1800);

    // Doubles the base and sets the current HP to that new base of 2000, which is below the full
    // maximum of 2000 x 1.5 x 1.2 = 3600. FillHp closes the gap.
    s.MultiplyMaxHp(2);
    EXPECT_DOUBLE_EQ(s.m_baseMaxHp, 2000);
    EXPECT_DOUBLE_EQ(s.GetHp(), 2000);
    s.FillHp();
    EXPECT_DOUBLE_EQ(s.GetHp(), s.GetMaxHp());
}

// One row of the rate table. A factor of 1.3 means 30 percent faster and 0.8 means 20 percent
// slower; a cap of 0 means no cap.
struct RateCase {
    const char* name;
    double base;
    std::vector<double> factors;
    double cap;
    double expected;
};

class RateFold : public ::testing::TestWithParam<RateCase> {};

// The gains above 1 are summed, the losses below 1 are summed, and the two totals multiply. For
// 1.3, 1.2 and 0.8 on a base of 1.5: (1 + 0.5) x (1 - 0.2) x 1.5 = 1.8. A further 2.0 raises the
// first total to 2.5 and the result to 3.0, which the cap cuts to 2.5.
TEST_P(RateFold, FactorsAboveAndBelowOneAddSeparatelyAndMultiply) {
    const RateCase& c = GetParam();
    ResetBlock s;
    for (double f : c.factors) s.AddStatModifier(S::ATTACK_SPEED, f, -1, 0);
    EXPECT_NEAR(s.ApplyRate(S::ATTACK_SPEED, c.base, c.cap), c.expected, 1e-12);
}

// The case names become part of the test names, so they must be unique and free of spaces. The
// last case shows that the cap also holds with no factor at all.
INSTANTIATE_TEST_SUITE_P(Table, RateFold,
                         ::testing::Values(RateCase{"worked", 1.5, {1.3, 1.2, 0.8}, 2.5, 1.8},
                                           RateCase{
                                               "workedPlusOneAndAHalf", 1.5, {1.3, 1.2, 0.8, 1.5}, 2.5, 2.4},
                                           RateCase{"workedCapped", 1.5, {1.3, 1.2, 0.8, 2.0}, 2.5, 2.5},
                                           RateCase{"none", 1.5, {}, 2.5, 1.5},
                                           RateCase{"onlySlowing", 2.0, {0.7, 0.9}, 2.5, 2.0 * 0.6},
                                           RateCase{"exactlyOneIsNeutral", 2.0, {1.0}, 2.5, 2.0},
                                           RateCase{"capZeroUnbounded", 2.0, {3.0, 2.0}, 0, 2.0 * 4.0},
                                           RateCase{"baseAboveCapCapped", 3.0, {}, 2.5, 2.5}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(UnitStats, PercentAndFlatFolds) {
    ResetBlock s;
    EXPECT_EQ(s.ApplyPercent(S::DAMAGE, 200), 200.0);
    s.AddStatModifier(S::DAMAGE, 10, -1, 0);
    s.AddStatModifier(S::DAMAGE, -25, -1, 0);
    // Percents of either sign are summed first, 10 - 25 = -15, and applied once: 200 becomes 170.
    EXPECT_DOUBLE_EQ(s.ApplyPercent(S::DAMAGE, 200), 200 + 20 - 50);
    s.AddStatModifier(S::FIRE_RESIST, 5, -1, 0);
    s.AddStatModifier(S::FIRE_RESIST, 7.5, -1, 0);
    // Resist modifiers are plain sums with no base: 5 + 7.5 = 12.5, and an element without
    // modifiers reads 0.
    EXPECT_FLOAT_EQ(s.GetFireResist(), 12.5f);
    EXPECT_EQ(s.GetWaterResist(), 0.0f);
    s.AddStatModifier(S::HIT_CHANCE, -50, -1, 0);
    EXPECT_FLOAT_EQ(s.GetHitChance(), 50.0f);
    // The base block ignores its resist and dodge fields.
    s.m_physicalResist = 10;
    s.m_magicResist = 10;
    s.m_dodgeChance = 10;
    EXPECT_EQ(s.GetPhysicalResist(), 0.0f);
    EXPECT_EQ(s.GetMagicResist(), 0.0f);
    EXPECT_EQ(s.GetDodgeChance(), 0.0f);
    EXPECT_FLOAT_EQ(s.GetHolyResist(), 0.0f);
}

TEST(UnitStats, SpeedGettersFoldInDoubleAndNarrowToFloat) {
    ResetBlock s;
    s.m_attackSpeed = 1.1f;
    s.AddStatModifier(S::ATTACK_SPEED, 1.3, -1, 0);
    static_assert(std::is_same_v<decltype(s.GetAttackSpeed()), float>);
    // An exact comparison, so the expected value repeats the same steps: the arithmetic runs in
    // double and is narrowed to float once at the end. Folding in float could differ in the last
    // bit.
    EXPECT_EQ(s.GetAttackSpeed(), static_cast<float>((1.3 - 1 + 1) * static_cast<double>(1.1f)));
    EXPECT_EQ(s.GetAttackSpeedRate(), static_cast<float>(1.3 - 1 + 1));
    // With these the gains sum to 5.3, far over the limit, so both the speed and its rate stop at
    // 2.5.
    for (int i = 0; i < 5; ++i) s.AddStatModifier(S::ATTACK_SPEED, 2.0, -1, 0);
    EXPECT_EQ(s.GetAttackSpeed(), 2.5f);
    EXPECT_EQ(s.GetAttackSpeedRate(), 2.5f);

    // The two arguments add up to a speed of 5, and the rate compares that with the first one: 5 /
    // 4 = 1.25. Three factors of 2.0 then give 1 + 3 = 4 times as much.
    s.SetMoveSpeed(4.0f, 1.0f);
    for (int i = 0; i < 3; ++i) s.AddStatModifier(S::MOVEMENT_SPEED, 2.0, -1, 0);
    EXPECT_FLOAT_EQ(s.GetMoveSpeed(), 5.0f * 4.0f);  // no cap
    EXPECT_FLOAT_EQ(s.GetMoveSpeedRate(), 1.25f * 4.0f);
    s.ClearModifiers();
    EXPECT_FLOAT_EQ(s.GetMoveSpeedRate(), 1.25f);
    s.SetMoveSpeed(0.0f, 0.0f);
    EXPECT_EQ(s.GetMoveSpeedRate(), 1.0f);  // a unit that cannot move gives no NaN
}

TEST(StatModifiers, IdsUpdatesAndRemoval) {
    ResetBlock s;
    const int a = s.AddStatModifier(S::DODGE, 5, -1, 0);
    const int b = s.AddStatModifier(S::DODGE, 6, -1, 0);
    EXPECT_NE(a, b);
    EXPECT_GT(a, 0);
    ASSERT_EQ(s.GetModifiers(S::DODGE)->size(), 2u);

    // Passing an id that this kind's list holds rewrites that modifier in place: value 9, 3
    // seconds, same id, no new entry. The sum becomes 9 + 6 = 15.
    EXPECT_EQ(s.AddStatModifier(S::DODGE, 9, a, 3.0f), a);
    ASSERT_EQ(s.GetModifiers(S::DODGE)->size(), 2u);
    const VxStatModifier& m = s.GetModifiers(S::DODGE)->front();
    EXPECT_EQ(m.m_value, 9.0);
    EXPECT_EQ(m.m_time, 3.0f);
    EXPECT_FALSE(m.m_isPermanent);
    EXPECT_DOUBLE_EQ(s.SumModifiers(S::DODGE), 15);

    // An id the list does not hold makes a new modifier with a fresh serial.
    const int c = s.AddStatModifier(S::DODGE, 1, 0, 0);
    EXPECT_NE(c, 0);
    EXPECT_NE(c, a);
    EXPECT_NE(c, b);
    // Ids are looked up within one kind's list, so an id taken from DODGE counts as unknown here
    // and a new serial is given out.
    const int d = s.AddStatModifier(S::CRITICAL, 1, a, 0);  // a belongs to another kind's list
    EXPECT_NE(d, a);

    // Only this call removes something: 9 + 6 + 1 becomes 10. An unknown id, or a kind with no
    // list, is passed over, and the failed removal creates no empty list for SHIELD.
    s.RemoveStatModifier(S::DODGE, b);
    s.RemoveStatModifier(S::DODGE, 123456);
    s.RemoveStatModifier(S::SHIELD, a);
    EXPECT_DOUBLE_EQ(s.SumModifiers(S::DODGE), 10);
    EXPECT_EQ(s.GetModifiers(S::SHIELD), nullptr);
    EXPECT_EQ(s.SumModifiers(S::SHIELD), 0.0);

    s.ClearModifiers();
    EXPECT_EQ(s.GetModifiers(S::DODGE), nullptr);
}

TEST(StatModifiers, SerialWrapsToOneWithoutOverflow) {
    // The counter is static and shared by all blocks, so the test puts it back at the end;
    // otherwise later tests would start from the edge value.
    const int saved = VxUnitStats::s_nextModifierId;
    VxUnitStats::s_nextModifierId = INT_MAX - 1;
    // The counter holds the last id given out. After INT_MAX it goes on at 1, which avoids signed
    // overflow and keeps 0 and negative numbers from being ids.
    EXPECT_EQ(VxUnitStats::NextModifierId(), INT_MAX);
    EXPECT_EQ(VxUnitStats::NextModifierId(), 1);
    VxUnitStats::s_nextModifierId = INT_MAX;
    ResetBlock s;
    const int id = s.AddStatModifier(S::DAMAGE, 1, -1, 0);
    EXPECT_GT(id, 0);
    VxUnitStats::s_nextModifierId = saved;
}

TEST(StatModifiers, RecordTimeRule) {
    VxStatModifier m;
    // A time of 0 or less marks the modifier as permanent.
    for (float t : {0.0f, -1.0f}) {
        m.SetTime(t);
        EXPECT_TRUE(m.m_isPermanent) << t;
        EXPECT_TRUE(m.IsActive()) << t;
    }
    m.SetTime(0.5f);
    EXPECT_FALSE(m.m_isPermanent);
    EXPECT_TRUE(m.IsActive());
    // Permanence is decided in SetTime, not read from the time left. A timed modifier that has run
    // down to 0 is therefore over, while one set up with 0 stays active.
    m.m_time = 0;
    EXPECT_FALSE(m.IsActive());
    const int first = VxStatModifier::NextId();
    EXPECT_EQ(VxStatModifier::NextId(), first + 1);
}

TEST(UnitStats, ResetRestoresStartValuesAndKeepsTheRest) {
    ResetBlock s;
    s.m_baseAttack = 5;
    s.m_attackRate = 3;
    s.m_hitChance = 20;
    s.m_extraBonus = 4;
    s.m_attackSpeedBonus = 9;
    s.m_auxValue7 = 2;
    s.m_minionDamageReduce = 10;
    s.m_bridgeDamagePercents.m_towerToChamp = 3;
    s.AddElementDamage(VxElementType::DARK, 5);
    s.SetElementResist(VxElementType::FIRE, 30);
    s.AddContentsDamageRate(VxDungeonType::ARENA, 7);
    s.AddStatModifier(S::DAMAGE, 50, -1, 5.0f);
    s.m_criticalTable->AddDamage(0, 50);
    // kept
    s.m_size = 2;
    s.m_sightRange = 7;
    s.m_attackSpeed = 1.5f;
    s.m_skillDamage = 300;
    s.m_level = 12;
    s.AddBuffValue(VxBuffEffectType::STUN, 25);
    s.m_passiveStats.Set(VxPassiveType::GO_ATTACK, 8);
    s.SetOwner(3, 44);

    // The second reset of this block; the constructor did the first. Rates go back to 1, hit
    // chance and the first critical tier's damage to 100, bonuses and tables to 0, and modifiers
    // are dropped.
    s.ResetStats();
    EXPECT_EQ(s.m_baseAttack, 0.0);
    EXPECT_EQ(s.m_attackRate, 1.0);
    EXPECT_EQ(s.m_hitChance, 100.0);
    EXPECT_EQ(s.m_extraBonus, 0.0);
    EXPECT_EQ(s.m_attackSpeedBonus, 0.0f);
    EXPECT_EQ(s.m_auxValue7, 0.0f);
    EXPECT_EQ(s.m_minionDamageReduce, 0.0);
    EXPECT_EQ(s.m_bridgeDamagePercents.m_towerToChamp, 0.0);
    EXPECT_EQ(s.GetElementDamage(VxElementType::DARK), 0.0);
    EXPECT_EQ(s.GetElementResist(VxElementType::FIRE), 0.0f);
    EXPECT_EQ(s.GetContentsDamageRate(VxDungeonType::ARENA), 0.0);
    EXPECT_EQ(s.GetModifiers(S::DAMAGE), nullptr);
    EXPECT_EQ(s.m_criticalTable->GetDamage(0), 100.0);

    // Body values, the skill percent, level, buff values, passives and owner survive. A caller
    // that wants them changed has to set them itself.
    EXPECT_EQ(s.m_size, 2.0f);
    EXPECT_EQ(s.m_sightRange, 7.0f);
    EXPECT_EQ(s.m_attackSpeed, 1.5f);
    EXPECT_EQ(s.m_skillDamage, 300.0);
    EXPECT_EQ(s.m_level, 12);
    ASSERT_NE(s.GetBuffValues(VxBuffEffectType::STUN), nullptr);
    EXPECT_EQ(*s.GetBuffValues(VxBuffEffectType::STUN), std::vector<float>{25});
    EXPECT_EQ(s.m_passiveStats.Get(VxPassiveType::GO_ATTACK), 8.0);
    EXPECT_EQ(s.m_ownerIndex, 3);
    EXPECT_EQ(s.m_ownerUid, 44u);
}

TEST(UnitStats, SetBaseStatsTakesTheAttackSpeedOnlyAboveZero) {
    ResetBlock s;
    s.m_attackSpeed = 1.2f;
    s.AddStatModifier(S::DAMAGE, 50, -1, 0);
    // An attack speed of 0 means leave it as it is. The call also fills HP to the new 900 and
    // resets the block, so the damage modifier is lost.
    s.SetBaseStats(300, 900, 0);
    EXPECT_EQ(s.m_attackSpeed, 1.2f);
    EXPECT_EQ(s.m_baseAttack, 300.0);
    EXPECT_EQ(s.GetHp(), 900.0);
    EXPECT_EQ(s.GetModifiers(S::DAMAGE), nullptr);
    s.SetBaseStats(300, 900, 2.0f);
    EXPECT_EQ(s.m_attackSpeed, 2.0f);
}

TEST(UnitStats, ValuesOutsideTheirEnumerationsAreIgnored) {
    ResetBlock s;
    // A value outside the enumeration, to show that the element table is not indexed with it; the
    // write is dropped and the read gives 0.
    const auto badElement = static_cast<VxElementType>(9);
    s.AddElementDamage(badElement, 10);
    s.AddElementDamage(VxElementType::MAX, 10);
    EXPECT_EQ(s.GetElementDamage(badElement), 0.0);
    s.SetSkillDamage(100, badElement);
    s.m_baseAttack = 10;
    // An unknown skill element adds no bonus but does not spoil the hit: 100 percent of 10 is
    // still 10.
    EXPECT_DOUBLE_EQ(s.GetSkillAttack(), 10);
    s.m_passiveStats.Set(VxPassiveType::UNKNOWNUNKNOWN, 5);
    s.m_passiveStats.Set(VxPassiveType::MAX, 5);
    EXPECT_EQ(s.m_passiveStats.Get(VxPassiveType::MAX), 0.0);
    // Looks through the whole array, so a write that landed in a neighbouring entry would be
    // noticed too.
    for (double v : s.m_passiveStats.m_values) EXPECT_EQ(v, 0.0);
}

TEST(UnitStats, BuffValuesAppendPerKind) {
    ResetBlock s;
    EXPECT_EQ(s.GetBuffValues(VxBuffEffectType::POISON), nullptr);
    s.AddBuffValue(VxBuffEffectType::POISON, 10);
    s.AddBuffValue(VxBuffEffectType::POISON, 2.5f);
    // A second value of the same kind is appended in order, not summed or replaced. A kind without
    // values gives null instead of an empty list, so callers have to check.
    EXPECT_EQ(*s.GetBuffValues(VxBuffEffectType::POISON), (std::vector<float>{10, 2.5f}));
}

TEST(UnitStats, MinionSharesItsMastersCriticalTiers) {
    ResetBlock master;
    master.m_baseAttack = 500;
    master.m_attackRate = 2;
    master.m_attackBonus = 10;
    master.m_contentsDamageBonus = 3;
    master.m_skillDamage = 150;
    master.AddElementDamage(VxElementType::HOLY, 12);
    master.m_criticalTable->Set(0, 20.0f, 180.0);
    ResetBlock minion;
    VxUnitStats::CopyAttackStats(master, minion);
    // The minion's attack includes the master's rate: 500 x 2 = 1000.
    EXPECT_EQ(minion.GetAttack(), 1000.0);
    EXPECT_EQ(minion.m_attackBonus, 10.0);
    EXPECT_EQ(minion.m_contentsDamageBonus, 3.0);
    EXPECT_EQ(minion.m_skillDamage, 150.0);
    EXPECT_EQ(minion.GetElementDamage(VxElementType::HOLY), 12.0);
    EXPECT_EQ(minion.m_criticalTable->GetDamage(0), 180.0);
    // Changed after the copy, and the minion sees it: 180 + 20 = 200. Both blocks point to one
    // table, so a change to the tiers through either reaches both.
    master.m_criticalTable->AddDamage(0, 20);
    EXPECT_EQ(minion.m_criticalTable->GetDamage(0), 200.0);
}

class SkillSlots : public ::testing::Test {
protected:
    // The fixture owns the rows and hands out raw pointers; since each row is allocated on its
    // own, growth of m_rows does not move it. The bridge cool time is twice the normal one, so a
    // test can tell which was used.
    VxSkillData* Row(const std::string& name, float coolTime) {
        auto row = std::make_unique<VxSkillData>();
        row->m_name = name;
        row->m_coolTime = coolTime;
        row->m_bridgeCoolTime = coolTime * 2;
        m_rows.push_back(std::move(row));
        return m_rows.back().get();
    }
    static std::vector<int> Order(const VxUnitStats& s) {
        std::vector<int> order;
        for (const auto& slot : s.m_skillList) order.push_back(slot->m_slotIndex);
        return order;
    }
    std::vector<std::unique_ptr<VxSkillData>> m_rows;
};

TEST_F(SkillSlots, ListSortsBySlotIndex) {
    ResetBlock s;
    s.SetSkillSlot(3, Row("a", 5), nullptr, false);
    s.SetSkillSlot(0, Row("b", 5), nullptr, false);
    s.SetSkillSlot(1, Row("c", 5), nullptr, false);
    EXPECT_EQ(Order(s), (std::vector<int>{0, 1, 3}));
    EXPECT_EQ(s.GetFirstSkill()->m_skillData->m_name, "b");
    // GetSkillAt takes a position in the sorted list, so 2 is the third skill, in slot 3.
    // GetSkillSlot takes the slot index, so 2 finds nothing here. Positions outside the list give
    // null.
    EXPECT_EQ(s.GetSkillAt(2)->m_skillData->m_name, "a");
    EXPECT_EQ(s.GetSkillAt(3), nullptr);
    EXPECT_EQ(s.GetSkillAt(-1), nullptr);
    EXPECT_EQ(s.GetSkillSlot(1)->m_skillData->m_name, "c");
    EXPECT_EQ(s.GetSkillSlot(2), nullptr);
    s.RemoveSkillSlot(0);
    EXPECT_EQ(Order(s), (std::vector<int>{1, 3}));
    s.ClearSkills();
    EXPECT_EQ(s.GetFirstSkill(), nullptr);
}

TEST_F(SkillSlots, MovingASkillKeepsItsCoolTime) {
    ResetBlock s;
    VxSkillData* row = Row("fire", 10);
    s.SetSkillSlot(2, row, nullptr, false);
    VxSkillSlot* slot = s.GetSkillSlot(2);
    slot->m_remainCoolTime = 4;
    // The same row without the flag moves the existing slot object: slot 2 empties, and the 4
    // seconds left go along. Moving a skill can therefore not be used to refresh it.
    s.SetSkillSlot(0, row, nullptr, false);
    EXPECT_EQ(s.GetSkillSlot(2), nullptr);
    ASSERT_EQ(s.GetSkillSlot(0), slot);
    EXPECT_EQ(slot->m_remainCoolTime, 4.0f);
    EXPECT_EQ(slot->m_slotIndex, 0);
    EXPECT_EQ(s.m_skillList.size(), 1u);

    // Starts from a value no search would give, to show that the search writes its outputs. A name
    // that is not found gives -1 and null, also over an earlier result.
    int index = 99;
    std::shared_ptr<VxSkillSlot> found;
    s.FindSkillByName("fire", index, found);
    EXPECT_EQ(index, 0);
    EXPECT_EQ(found.get(), slot);
    s.FindSkillByName("ice", index, found);
    EXPECT_EQ(index, -1);
    EXPECT_EQ(found, nullptr);

    // With the flag a new slot starts on the guarded-bridge cool time.
    s.SetSkillSlot(1, row, nullptr, true);
    // The row is already in slot 0, yet the flag makes a second slot object instead of moving the
    // first. It starts at 20, twice the row's 10.
    EXPECT_NE(s.GetSkillSlot(1), slot);
    EXPECT_EQ(s.GetSkillSlot(1)->m_remainCoolTime, 20.0f);
    EXPECT_EQ(s.m_skillList.size(), 2u);
}

TEST_F(SkillSlots, AppendedSkillsAndCoolTimeResets) {
    ResetBlock s;
    s.AppendSkill(Row("q1", 3), nullptr);
    s.AppendSkill(Row("q2", 3), nullptr);
    EXPECT_EQ(s.m_skillList.size(), 2u);
    // Appended skills have no slot index and stay out of the lookup; they are reached by list
    // position. They start on the bridge cool time, 2 x 3 = 6.
    EXPECT_TRUE(s.m_skillSlots.empty());
    EXPECT_EQ(s.GetFirstSkill()->m_remainCoolTime, 6.0f);
    s.RemoveFirstSkill();
    EXPECT_EQ(s.GetFirstSkill()->m_skillData->m_name, "q2");
    s.RemoveFirstSkill();
    // One removal more than there are skills: on an empty list the call does nothing.
    s.RemoveFirstSkill();
    EXPECT_TRUE(s.m_skillList.empty());

    s.SetSkillSlot(0, Row("a", 8), nullptr, false);
    s.ResetAllSkillCoolTimes();
    EXPECT_TRUE(s.GetSkillSlot(0)->IsReady());
    s.StartAllSkillCoolTimes();
    EXPECT_FALSE(s.GetSkillSlot(0)->IsReady());
    // Restarting uses the row's normal cool time of 8, not the bridge time of 16.
    EXPECT_EQ(s.GetSkillSlot(0)->m_remainCoolTime, 8.0f);
}

class UnitStatsTick : public engine::test::EngineFixture {
protected:
    // One frame of dt, then the block's tick reads that frame's time.
    void Frame(VxUnitStats& s, float dt) {
        // The order matters: the block counts down by the engine's frame time, so the frame has to
        // be stepped before the tick that reads it.
        Step(1, dt);
        s.Tick();
    }
};

TEST_F(UnitStatsTick, TimedModifierExpiresInTheTickItRunsOut) {
    ResetBlock s;
    s.AddStatModifier(S::DAMAGE, 10, -1, 2.0f);
    s.AddStatModifier(S::DAMAGE, 5, -1, 0);  // permanent
    Frame(s, 1.0f);
    // 1.99 of the 2 seconds are used, so the full sum of 15 still holds. The next 0.01 ends the
    // modifier within that same tick, not one frame later.
    Frame(s, 0.99f);
    EXPECT_DOUBLE_EQ(s.SumModifiers(S::DAMAGE), 15);
    Frame(s, 0.01f);
    EXPECT_DOUBLE_EQ(s.SumModifiers(S::DAMAGE), 5);
    for (int i = 0; i < 5; ++i) Frame(s, 1.0f);
    EXPECT_DOUBLE_EQ(s.SumModifiers(S::DAMAGE), 5);
}

TEST_F(UnitStatsTick, TickCountsSkillCoolTimesDown) {
    ResetBlock s;
    VxSkillData row;
    row.m_name = "x";
    row.m_coolTime = 1.0f;
    // Without the flag a new slot starts on the full normal cool time, so it is not ready at
    // first.
    s.SetSkillSlot(0, &row, nullptr, false);
    Frame(s, 0.5f);
    EXPECT_FALSE(s.GetSkillSlot(0)->IsReady());
    EXPECT_FLOAT_EQ(s.GetSkillSlot(0)->m_remainCoolTime, 0.5f);
    Frame(s, 0.5f);
    EXPECT_TRUE(s.GetSkillSlot(0)->IsReady());
    // The count ends at exactly 0 in the tick that makes the skill ready.
    EXPECT_EQ(s.GetSkillSlot(0)->m_remainCoolTime, 0.0f);
}

}  // namespace
