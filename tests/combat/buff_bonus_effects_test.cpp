// The stat and damage bonuses: death's door by the share of HP lost, damage against units holding a
// state and against monsters by race or rank, team modifiers at each stage start, and the timed
// modifiers of IGONERE_ANOMALIES and the critical retention.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "buff_family_fixture.h"
#include "combat/buff_curse_effects.h"
#include "combat/buff_damage_bonus_effects.h"
#include "combat/stat_modifier.h"
#include "data/tables/monster_tables.h"

namespace buffs_test {
namespace {

using V = std::vector<double>;
using S = VxStatKind;

// Turns the null that GetModifiers gives for a kind without a list into an empty vector. The
// result is a copy, so it does not follow later changes; call it again after each event.
std::vector<VxStatModifier> Mods(VxUnitActor* u, S kind) {
    const auto* list = u->Stats()->GetModifiers(kind);
    return list ? *list : std::vector<VxStatModifier>{};
}

class DeathsDoorTest : public BuffFamilyFixture {
protected:
    void SetUp() override {
        BuffFamilyFixture::SetUp();
        owner = Spawn(1, {0, 0, 0}, VxUnitType::HUNTER);
    }
    // Sets the HP directly and then sends the damage notice by hand, because the effect works out
    // its bonus on that notice and not when the HP changes.
    void HpThenHit(double hp) {
        owner->Stats()->m_hp = hp;
        owner->AgentBuff()->OnDamaged(owner);
    }
    VxUnitActor* owner = nullptr;
};

TEST_F(DeathsDoorTest, EveryFullFivePercentLostAddsOneStep) {
    Give<VxDeathsDoorEffect>(owner, Kind::DEATH_S_DOOR_ATK_POWER_UP, V{2});
    EXPECT_TRUE(Mods(owner, S::DAMAGE).empty()) << "nothing before the first hit";
    // The HP values go up as well as down, so the bonus must also shrink. At 730 of 1000, 27 % is
    // lost, which is 5 full steps of 2 = 10; at 951 only 4.9 % is lost and there is no step.
    const struct {
        double hp;
        double bonus;
    } cases[] = {{730, 10},
                 {1000, 0},
                 {951, 0},
                 {950, 2},
                 {500, 20},
                 {1, 38},
                 {0, 40},
                 // In single precision 60 % reads as a little more than 60: 39.99... % lost, 7 steps.
                 {600, 14}};
    for (const auto& c : cases) {
        HpThenHit(c.hp);
        const auto mods = Mods(owner, S::DAMAGE);
        ASSERT_EQ(mods.size(), 1u) << "one modifier, rewritten";
        EXPECT_DOUBLE_EQ(mods[0].m_value, c.bonus) << c.hp;
        EXPECT_TRUE(mods[0].m_isPermanent);
    }
    // It outlives the effect at its last value.
    owner->AgentBuff()->RemoveEffect(Kind::DEATH_S_DOOR_ATK_POWER_UP);
    // The modifier belongs to the stat block, not to the effect, so removing the effect leaves the
    // 14 from the last case, 7 steps of 2.
    ASSERT_EQ(Mods(owner, S::DAMAGE).size(), 1u);
    EXPECT_DOUBLE_EQ(Mods(owner, S::DAMAGE)[0].m_value, 14.0);
}

// 45 % lost is 9 full steps, and 9 x 3 = 27. Attack speed is the exception: it is kept as a rate,
// 1 + 27 / 100 = 1.27.
TEST_F(DeathsDoorTest, EachMemberChangesItsStat) {
    const struct {
        Kind kind;
        S stat;
        double value;  // at 55 % HP with a step of 3: 9 steps
    } cases[] = {
        {Kind::DEATH_S_DOOR_ATK_POWER_UP, S::DAMAGE, 27},
        {Kind::DEATH_S_DOOR_DEF_PHY_POWER_UP, S::PHYSICAL_RESIST, 27},
        {Kind::DEATH_S_DOOR_DEF_MAGIC_POWER_UP, S::MAGIC_RESIST, 27},
        {Kind::DEATH_S_DOOR_HP_RECOVERY_UP, S::HP_RECOVERY, 27},
        {Kind::DEATH_S_DOOR_DODGE_UP, S::DODGE, 27},
        {Kind::DEATH_S_DOOR_ATK_SPEED_UP, S::ATTACK_SPEED, 1.27},
        {Kind::DEATH_S_DOOR_HIT_RATE_UP, S::HIT_CHANCE, 27},
        {Kind::DEATH_S_DOOR_CRITICAL_RATE_UP, S::CRITICAL, 27},
        {Kind::DEATH_S_DOOR_CRITICAL_DMG_UP, S::CRITICAL_DAMAGE, 27},
        {Kind::DEATH_S_DOOR_CA_IGONRE_UP, S::DECREASE_DEBUFF, 27},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ToString(c.kind));
        // Both have to be cleared: the permanent modifiers outlive the effect that made them, and
        // an effect left in place would react to the next hit.
        owner->Stats()->ClearModifiers();
        owner->AgentBuff()->ClearEffects();
        Give<VxDeathsDoorEffect>(owner, c.kind, V{3});
        HpThenHit(550);
        const auto mods = Mods(owner, c.stat);
        ASSERT_EQ(mods.size(), 1u);
        // Compared with a tolerance because a rate such as 1.27 has no exact binary value.
        EXPECT_NEAR(mods[0].m_value, c.value, 1e-6);
    }
    // The attack-speed rate at half HP with a step of 2: 1.2.
    owner->Stats()->ClearModifiers();
    owner->AgentBuff()->ClearEffects();
    Give<VxDeathsDoorEffect>(owner, Kind::DEATH_S_DOOR_ATK_SPEED_UP, V{2});
    // Half the HP lost is 10 steps of 2, so 20 % on top of the base rate of 1.
    HpThenHit(500);
    ASSERT_EQ(Mods(owner, S::ATTACK_SPEED).size(), 1u);
    EXPECT_FLOAT_EQ(static_cast<float>(Mods(owner, S::ATTACK_SPEED)[0].m_value), 1.2f);
    // The crowd-control member changes nothing.
    owner->Stats()->ClearModifiers();
    owner->AgentBuff()->ClearEffects();
    Give<VxDeathsDoorEffect>(owner, Kind::DEATH_S_DOOR_CC_IGONRE_UP, V{3});
    HpThenHit(100);
    // Goes through every stat kind, not just the likely ones. At 100 HP, 90 % is lost, so 18 steps
    // of 3 would show up as a clear bonus if any stat were touched.
    for (int k = 0; k < static_cast<int>(S::MAX); ++k)
        EXPECT_TRUE(Mods(owner, static_cast<S>(k)).empty()) << k;
}

class DamageBonusTest : public BuffFamilyFixture {
protected:
    void SetUp() override {
        BuffFamilyFixture::SetUp();
        owner = Spawn(1, {0, 0, 0}, VxUnitType::HUNTER);
    }
    // Builds a monster with a data row of its own. The actor is given a raw pointer to the row, so
    // the fixture has to keep the row alive.
    VxMonsterActor* Monster(VxMonsterRace race, VxMonsterRarity rarity) {
        rows.push_back(std::make_unique<VxMonsterData>());
        rows.back()->race = race;
        rows.back()->rarity = rarity;
        auto* m = Spawn<VxMonsterActor>(2, {1, 0, 0});
        m->SetMonsterData(rows.back().get());
        return m;
    }
    // Sends a hit straight to the owner's attack hooks, without the record builder and its draws.
    // It returns the record as the hooks left it, so tests can look at the main damage and the
    // element extras separately.
    VxAttackInfo Strike(VxUnitActor* target, double damage = 1000) {
        VxAttackInfo hit = Hit(owner, damage);
        owner->AgentBuff()->OnAttack(target, hit);
        return hit;
    }
    VxUnitActor* owner = nullptr;
    // Held through unique_ptr so that a row keeps its address when the vector grows; the monsters
    // made earlier point at these rows.
    std::vector<std::unique_ptr<VxMonsterData>> rows;
};

TEST_F(DamageBonusTest, ExtraDamageAgainstAUnitHoldingTheState) {
    VxUnitActor* target = Spawn(2, {1, 0, 0});
    Give<VxStateTargetDmgUpEffect>(owner, Kind::STUN_TARGET_DMG_UP, V{40});
    VxAttackInfo plain = Strike(target);
    EXPECT_TRUE(plain.m_elementDamage.empty());
    ASSERT_TRUE(Apply(target, Kind::STUN, 2));
    VxAttackInfo stunned = Strike(target);
    // 40 % of the hit's 1000 is added as a separate PHYSICAL amount, and the hit's own damage
    // stays as it was.
    EXPECT_DOUBLE_EQ(Extra(stunned, VxElementType::PHYSICAL), 400.0);
    EXPECT_EQ(stunned.m_damage, 1000.0);

    const struct {
        Kind member;
        Kind state;
    } members[] = {
        {Kind::EXHAUST_TARGET_DMG_UP, Kind::EXHAUST}, {Kind::IGNITE_TARGET_DMG_UP, Kind::IGNITE},
        {Kind::POISON_TARGET_DMG_UP, Kind::POISON},   {Kind::SILENCE_TARGET_DMG_UP, Kind::SILENCE},
        {Kind::BLINDS_TARGET_DMG_UP, Kind::BLINDS},   {Kind::FREEZE_TARGET_DMG_UP, Kind::FREEZE},
        {Kind::TERROR_TARGET_DMG_UP, Kind::TERROR},   {Kind::AIRBORNE_TARGET_DMG_UP, Kind::AIRBORNE},
        {Kind::BINDS_TARGET_DMG_UP, Kind::BINDS},     {Kind::TURNS_TARGET_DMG_UP, Kind::TURNS},
    };
    for (const auto& m : members) {
        SCOPED_TRACE(ToString(m.member));
        owner->AgentBuff()->ClearEffects();
        // The state of the previous round must go, or the target would hold more than the states
        // this round applies.
        target->AgentBuff()->ClearStates();
        Give<VxStateTargetDmgUpEffect>(owner, m.member, V{10});
        // STUN is not watched by any member in this table, so it serves as the wrong state in each
        // round.
        ASSERT_TRUE(Apply(target, Kind::STUN, 2));  // another state is not enough
        EXPECT_TRUE(Strike(target).m_elementDamage.empty());
        const V one = {1};
        ASSERT_TRUE(target->AgentBuff()->ApplyState(m.state, target, 2, &one, {}, 0, 1, 0));
        // 10 % of 1000, now that the target holds the watched state next to STUN.
        EXPECT_DOUBLE_EQ(Extra(Strike(target), VxElementType::PHYSICAL), 100.0);
    }
}

TEST_F(DamageBonusTest, MonsterRaceAndRank) {
    using R = VxMonsterRace;
    const struct {
        Kind kind;
        R race;  // the race that matches
    } races[] = {
        {Kind::HUNTER_DMG_UP_HIT_MONSTER_GOBLIN, R::GOBLIN},
        {Kind::HUNTER_DMG_UP_HIT_MONSTER_OAK, R::OAK},
        {Kind::HUNTER_DMG_UP_HIT_MONSTER_UNDEAD, R::UNDEAD},
        {Kind::HUNTER_DMG_UP_HIT_MONSTER_GOLEM, R::GOLEM},
        {Kind::HUNTER_DMG_UP_HIT_MONSTER_DRAGON, R::DRAGON},
        {Kind::HUNTER_DMG_UP_HIT_MONSTER_ANGEL, R::ANGEL},
        {Kind::HUNTER_DMG_UP_HIT_MONSTER_DEMON, R::DEMON},
    };
    // Also lists races that have no member of their own, such as MIMIC, GUARDIAN and BEAST; none
    // of the race members may react to those.
    const R all[] = {R::MIMIC, R::GOBLIN, R::GUARDIAN, R::OAK,   R::UNDEAD,
                     R::DEMON, R::GOLEM,  R::DRAGON,   R::ANGEL, R::BEAST};
    for (const auto& r : races) {
        SCOPED_TRACE(ToString(r.kind));
        owner->AgentBuff()->ClearEffects();
        Give<VxMonsterRaceDmgEffect>(owner, r.kind, V{10});
        for (R race : all) {
            VxAttackInfo hit = Strike(Monster(race, VxMonsterRarity::NORMAL));
            // Only the matching race gets the 10 % of 1000. For the others Extra has to read 0.
            EXPECT_DOUBLE_EQ(Extra(hit, VxElementType::PHYSICAL), race == r.race ? 100.0 : 0.0)
                << ToString(race);
            EXPECT_EQ(hit.m_damage, 1000.0);
        }
    }
    // ALL: any monster, also without a row; never a hunter.
    owner->AgentBuff()->ClearEffects();
    Give<VxMonsterRaceDmgEffect>(owner, Kind::HUNTER_DMG_UP_HIT_MONSTER_ALL, V{10});
    EXPECT_DOUBLE_EQ(Extra(Strike(Monster(R::BEAST, VxMonsterRarity::BOSS)), VxElementType::PHYSICAL), 100.0);
    // This unit has the MONSTER type but was given no data row, so ALL must go by the unit type
    // and not by the row.
    EXPECT_DOUBLE_EQ(Extra(Strike(Spawn(2, {1, 0, 0}, VxUnitType::MONSTER)), VxElementType::PHYSICAL), 100.0);
    EXPECT_TRUE(Strike(Spawn(2, {1, 0, 0}, VxUnitType::HUNTER)).m_elementDamage.empty());
    // A race member skips a monster without a row.
    owner->AgentBuff()->ClearEffects();
    Give<VxMonsterRaceDmgEffect>(owner, Kind::HUNTER_DMG_UP_HIT_MONSTER_GOBLIN, V{10});
    // The race is stored in the row, so without a row there is nothing to match and the hit stays
    // plain.
    EXPECT_TRUE(Strike(Spawn(2, {1, 0, 0}, VxUnitType::MONSTER)).m_elementDamage.empty());

    // COMMANDER grows the hit itself against every rank but NORMAL.
    owner->AgentBuff()->ClearEffects();
    // Unlike the race members, this one raises m_damage itself, 1000 x 1.2 = 1200, and adds no
    // element extra.
    Give<VxMonsterRaceDmgEffect>(owner, Kind::HUNTER_DMG_UP_HIT_MONSTER_COMMANDER, V{20});
    const struct {
        VxMonsterRarity rarity;
        double damage;
    } ranks[] = {{VxMonsterRarity::NORMAL, 1000},
                 {VxMonsterRarity::RARE, 1200},
                 {VxMonsterRarity::ELITE, 1200},
                 {VxMonsterRarity::BOSS, 1200}};
    for (const auto& k : ranks) {
        VxAttackInfo hit = Strike(Monster(R::GOBLIN, k.rarity));
        EXPECT_DOUBLE_EQ(hit.m_damage, k.damage) << ToString(k.rarity);
        EXPECT_TRUE(hit.m_elementDamage.empty());
    }
}

class TeamStatTest : public BuffFamilyFixture {
protected:
    void SetUp() override {
        BuffFamilyFixture::SetUp();
        owner = Spawn(1, {0, 0, 0}, VxUnitType::HUNTER);
        // The owner is part of its own team here, so the loops over the team also check that it
        // gets its own bonus.
        team = {owner, Spawn(1, {1, 0, 0}), Spawn(1, {2, 0, 0})};
        enemy = Spawn(2, {3, 0, 0});
    }
    VxUnitActor* owner = nullptr;
    std::vector<VxUnitActor*> team;
    VxUnitActor* enemy = nullptr;
};

// Each stage start adds a new set and keeps the old one, so after the second start a unit holds
// two modifiers of 10 for each stat.
TEST_F(TeamStatTest, GuardianStatUpAllGivesEachOfATeamOfThreeItsModifiersAtEveryStageStart) {
    Give<VxGuardianStatEffect>(owner, Kind::GUARDIAN_STAT_UP_ALL, V{10});
    EXPECT_TRUE(Mods(owner, S::DAMAGE).empty()) << "nothing before the stage starts";
    for (int stage = 1; stage <= 2; ++stage) {
        owner->AgentBuff()->OnStageStart();
        for (VxUnitActor* u : team) {
            for (S kind : {S::DAMAGE, S::MAX_HP, S::HP_RECOVERY}) {
                const auto mods = Mods(u, kind);
                ASSERT_EQ(mods.size(), static_cast<std::size_t>(stage))
                    << ToString(kind) << " stage " << stage;
                // The newest modifier is the last in the list; the size check above keeps back()
                // off an empty one.
                EXPECT_DOUBLE_EQ(mods.back().m_value, 10.0);
                EXPECT_TRUE(mods.back().m_isPermanent);
            }
        }
        for (S kind : {S::DAMAGE, S::MAX_HP, S::HP_RECOVERY}) EXPECT_TRUE(Mods(enemy, kind).empty());
    }
}

TEST_F(TeamStatTest, EachTeamMemberAddsItsKinds) {
    const struct {
        Kind kind;
        std::vector<S> stats;
    } cases[] = {
        {Kind::GUARDIAN_ATTACK, {S::DAMAGE}},
        {Kind::GUARDIAN_HP, {S::MAX_HP}},
        {Kind::GUARDIAN_HP_RECOVERY, {S::HP_RECOVERY}},
        {Kind::GUARDIAN_ATTACK_THREAT, {S::DAMAGE}},
        {Kind::GUARDIAN_HP_HP_RECOVERY, {S::MAX_HP, S::HP_RECOVERY}},
        {Kind::GUARDIAN_THREAT, {}},
        {Kind::GUARDIAN_STAT_UP_WOLF, {S::DAMAGE, S::MAX_HP, S::HP_RECOVERY}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ToString(c.kind));
        owner->AgentBuff()->ClearEffects();
        // The bonuses are permanent and lie on every team member, so clearing the owner alone
        // would leave the others with those of the previous kind.
        for (VxUnitActor* u : team) u->Stats()->ClearModifiers();
        Give<VxGuardianStatEffect>(owner, c.kind, V{5});
        owner->AgentBuff()->OnStageStart();
        for (VxUnitActor* u : team)
            for (S kind : {S::DAMAGE, S::MAX_HP, S::HP_RECOVERY}) {
                // Checks both directions: a listed stat must have exactly one modifier and an
                // unlisted one none. GUARDIAN_THREAT, with its empty list, must leave all three
                // alone.
                const bool wanted = std::find(c.stats.begin(), c.stats.end(), kind) != c.stats.end();
                EXPECT_EQ(Mods(u, kind).size(), wanted ? 1u : 0u) << ToString(kind);
            }
    }
}

// In contrast to the guardian kinds, a second stage start replaces the owner's modifier, so one
// modifier of 15 remains, and the team members get nothing.
TEST_F(TeamStatTest, WithGuardianSetsTheOwnersOwnModifierAgain) {
    Give<VxWithGuardianEffect>(owner, Kind::WITH_GUARDIAN_HUNTER_DMG_UP_ALL, V{15});
    owner->AgentBuff()->OnStageStart();
    owner->AgentBuff()->OnStageStart();
    ASSERT_EQ(Mods(owner, S::DAMAGE).size(), 1u);
    EXPECT_DOUBLE_EQ(Mods(owner, S::DAMAGE)[0].m_value, 15.0);
    EXPECT_TRUE(Mods(team[1], S::DAMAGE).empty());
}

TEST_F(TeamStatTest, IgnoreAnomaliesLastsTheEffectsTime) {
    // The last argument is the effect's time. The modifier takes it over as its own 4 seconds and
    // is not permanent.
    Give<VxIgnoreAnomaliesEffect>(owner, Kind::IGONERE_ANOMALIES, V{25}, 4);
    const auto mods = Mods(owner, S::DECREASE_DEBUFF);
    ASSERT_EQ(mods.size(), 1u);
    EXPECT_DOUBLE_EQ(mods[0].m_value, 25.0);
    EXPECT_FLOAT_EQ(mods[0].m_time, 4.0f);
    EXPECT_FALSE(mods[0].m_isPermanent);
}

TEST_F(TeamStatTest, RetentionRefreshesTheHitUnitsCriticalModifiersOnRollsFromTheThreshold) {
    // The values are the roll threshold, the critical bonus and the critical damage bonus. A roll
    // of 30 or more fires, the opposite direction to the rate kinds, which fire at or below their
    // value.
    Give<VxCriticalRetentionEffect>(owner, Kind::RETENTION_TIME_STAT_UP_CRITICAL_RATE_CRITICAL_DMG,
                                    V{30, 5, 20});
    VxAttackInfo hit = Hit(owner, 100);
    Rolls({29});
    owner->AgentBuff()->OnAttack(enemy, hit);
    EXPECT_TRUE(Mods(enemy, S::CRITICAL).empty()) << "rolls below the threshold do nothing";
    // 30 is the lowest roll that fires. The second pass hits a unit that already holds both
    // modifiers, which tests the refresh.
    for (int roll : {30, 99}) {
        Rolls({roll});
        owner->AgentBuff()->OnAttack(enemy, hit);
        const auto critical = Mods(enemy, S::CRITICAL);
        const auto damage = Mods(enemy, S::CRITICAL_DAMAGE);
        ASSERT_EQ(critical.size(), 1u) << "refreshed, not stacked";
        ASSERT_EQ(damage.size(), 1u);
        EXPECT_DOUBLE_EQ(critical[0].m_value, 5.0);
        EXPECT_DOUBLE_EQ(damage[0].m_value, 20.0);
        // The 3 seconds do not come from the three values given to the effect.
        EXPECT_FLOAT_EQ(critical[0].m_time, 3.0f);
    }
    EXPECT_TRUE(Mods(owner, S::CRITICAL).empty()) << "on the hit unit, not the owner";
}

// The counted and rolled kinds: protection and cow summons, and the kept value of the _DMG_DOWN kinds.
class TriggeredTest : public BuffFamilyFixture {
protected:
    // The four notices a triggered kind may count; Send maps each to the matching call on the
    // owner's container.
    enum class Event { TAKEN, DEALT, ALLY_KILL, DODGE_END };

    void SetUp() override {
        BuffFamilyFixture::SetUp();
        // The last argument is the owner's attack, from which the summon damage is worked out.
        owner = Spawn(1, {0, 0, 0}, VxUnitType::HUNTER, 250);
        enemy = Spawn(2, {1, 0, 0});
    }
    void Send(Event e, int times = 1) {
        for (int i = 0; i < times; ++i) {
            // Made anew for each pass, since OnAttack takes the record by reference and hooks may
            // change it.
            VxAttackInfo hit = Hit(owner, 100);
            switch (e) {
                case Event::TAKEN:
                    owner->AgentBuff()->OnDamagedBy(IdOf(enemy));
                    break;
                case Event::DEALT:
                    owner->AgentBuff()->OnAttack(enemy, hit);
                    break;
                case Event::ALLY_KILL:
                    owner->AgentBuff()->OnAllyKill();
                    break;
                case Event::DODGE_END:
                    owner->AgentBuff()->OnDodgeEnd();
                    break;
            }
        }
    }
    VxUnitActor* owner = nullptr;
    VxUnitActor* enemy = nullptr;
};

TEST_F(TriggeredTest, EachProtectKindCountsItsOwnEventToTheFirstValue) {
    const Event all[] = {Event::TAKEN, Event::DEALT, Event::ALLY_KILL, Event::DODGE_END};
    const struct {
        Kind kind;
        Event event;
    } cases[] = {{Kind::PROTECT_DAMAGED, Event::TAKEN},
                 {Kind::PROTECT_HIT, Event::DEALT},
                 {Kind::PROTECT_KILLED_MONSTER, Event::ALLY_KILL},
                 {Kind::PROTECT_MOVE_SKILL, Event::DODGE_END}};
    for (const auto& c : cases) {
        SCOPED_TRACE(ToString(c.kind));
        auto* protect = Give<VxProtectEffect>(owner, c.kind, V{3});
        ASSERT_NE(protect, nullptr);
        // Five of each foreign event is more than the threshold of 3, so a kind that counted any
        // of them would already be protected.
        for (Event other : all)
            if (other != c.event) Send(other, 5);
        EXPECT_FALSE(protect->IsProtected()) << "other events are not counted";
        Send(c.event, 2);
        EXPECT_FALSE(protect->IsProtected());
        Send(c.event);
        EXPECT_TRUE(protect->IsProtected()) << "the third event fires";
        EXPECT_FLOAT_EQ(protect->m_protectRemain, 6.0f);
        // The count goes back to 0 when the protection fires, so the next one needs three more
        // events.
        EXPECT_EQ(protect->m_count, 0) << "the count starts again";
        // Leaves the owner without this effect, so the next kind is tested alone.
        owner->AgentBuff()->RemoveEffect(c.kind);
    }
}

TEST_F(TriggeredTest, AProtectionLastsSixSecondsAndAFiringRestartsIt) {
    auto* protect = Give<VxProtectEffect>(owner, Kind::PROTECT_DAMAGED, V{1});
    ASSERT_NE(protect, nullptr);
    Send(Event::TAKEN);
    // 4 frames of 0.5 s take 2 s off the 6, leaving 4.
    Frames(*owner->AgentBuff(), 4, 0.5f);
    EXPECT_FLOAT_EQ(protect->m_protectRemain, 4.0f);
    Send(Event::TAKEN);  // a first value of 1 fires on every event
    EXPECT_FLOAT_EQ(protect->m_protectRemain, 6.0f) << "restarted, not added";
    // 11 frames take 5.5 s off the restarted 6; the twelfth brings the rest to exactly 0, and that
    // already ends the protection.
    Frames(*owner->AgentBuff(), 11, 0.5f);
    EXPECT_TRUE(protect->IsProtected()) << "half a second left";
    Frame(*owner->AgentBuff(), 0.5f);
    EXPECT_FALSE(protect->IsProtected());
    EXPECT_TRUE(protect->IsActive()) << "the endless effect stays";
}

TEST_F(TriggeredTest, TheRateKindsFireWhenTheRollIsAtMostTheFirstValue) {
    auto* protect = Give<VxProtectEffect>(owner, Kind::PROTECT_RATE, V{30});
    auto* cow = Give<VxSummonCowEffect>(owner, Kind::SOMMON_COW_RATE, V{30, 40});
    ASSERT_NE(protect, nullptr);
    ASSERT_NE(cow, nullptr);
    // A single hit makes both effects roll, so two values are scripted. Both miss the limit of 30
    // by one, whichever effect rolls first.
    Rolls({31, 31});  // one roll each
    Send(Event::DEALT);
    EXPECT_FALSE(protect->IsProtected());
    EXPECT_EQ(cow->m_summonCount, 0);
    Send(Event::TAKEN, 3);
    Send(Event::DODGE_END, 3);
    EXPECT_EQ(engine::Random::Shared().ScriptedCount(), 0u) << "only hits dealt roll";
    // 30 is the highest roll that fires and 0 the lowest, so both effects fire in either order.
    Rolls({30, 0});
    Send(Event::DEALT);
    EXPECT_TRUE(protect->IsProtected());
    EXPECT_EQ(cow->m_summonCount, 1);
    EXPECT_DOUBLE_EQ(cow->m_summonDamage, 100.0) << "250 x 40 %";
}

TEST_F(TriggeredTest, ACowSummonWorksOutTheOwnersAttackTimesTheSecondValueRoundedUp) {
    const struct {
        Kind kind;
        Event event;
    } cases[] = {{Kind::SOMMON_COW_DAMAGED, Event::TAKEN},
                 {Kind::SOMMON_COW_HIT, Event::DEALT},
                 {Kind::SOMMON_COW_MOVE_SKILL, Event::DODGE_END}};
    for (const auto& c : cases) {
        SCOPED_TRACE(ToString(c.kind));
        // A first value of 2 means every second event summons; 33.3 is the percentage of the
        // owner's attack.
        auto* cow = Give<VxSummonCowEffect>(owner, c.kind, V{2, 33.3});
        ASSERT_NE(cow, nullptr);
        // Four kills would be enough for two summons if they were counted.
        Send(Event::ALLY_KILL, 4);  // no cow kind counts kills
        Send(c.event);
        EXPECT_EQ(cow->m_summonCount, 0);
        // The damage is worked out when a summon fires, so it is still 0 after the first event.
        EXPECT_DOUBLE_EQ(cow->m_summonDamage, 0.0);
        Send(c.event);
        EXPECT_EQ(cow->m_summonCount, 1);
        EXPECT_DOUBLE_EQ(cow->m_summonDamage, 84.0) << "250 x 33.3 % = 83.25, rounded up";
        Send(c.event, 2);
        // Four events in all with a threshold of 2 give 2 summons.
        EXPECT_EQ(cow->m_summonCount, 2) << "every second event";
        owner->AgentBuff()->RemoveEffect(c.kind);
    }
}

TEST_F(TriggeredTest, TheDmgDownKindsKeepTheirValueAndLeaveTheDamage) {
    auto* down = Give<VxStateDmgDownEffect>(owner, Kind::STUN_DMG_DOWN, V{40});
    ASSERT_NE(down, nullptr);
    EXPECT_DOUBLE_EQ(down->m_percent, 40.0);
    float damage = 500;
    // Taking 40 % off would leave 300. The damage stays at 500, so this effect only stores its
    // percentage.
    owner->AgentBuff()->OnCalcDamage(damage);
    EXPECT_FLOAT_EQ(damage, 500.0f);
}

}  // namespace
}  // namespace buffs_test
