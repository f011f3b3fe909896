// The guarded bridge's lane units: the minion, the guardian (nexus) and the tower, made by the actor
// manager from rows naming their classes: the attacker-kind damage table, the shared hit steps, the
// minion's march on the opposing nexus, the guardian that waits to be told, the tower's search and its
// removal after death.
#include <functional>

#include "actors/bridge_guardian_actor.h"
#include "actors/bridge_monster_actor.h"
#include "actors/bridge_tower_actor.h"
#include "core/base/build_config.h"
#include "core/base/setting_manager.h"
#include "monster_fixture.h"
#include "presentation/model.h"

namespace monster_test {
namespace {

// Fixture for lane units made the way the game makes them: SetUp registers three rows, Lane turns
// a row key into a unit through the manager, and the tests then set states and targets by hand and
// advance time. Frame moves a single unit on by kDt, a quarter of a second here (four frames make
// 1 s), while Step is used where the manager itself has to act, as in the removal of a dead tower.
class BridgeUnitsTest : public MonsterFixture {
protected:
    // Keys of the rows that SetUp adds and that Lane looks up again. A new kind of unit needs both
    // a key here and a row there.
    static constexpr int kMinion = 30000001;
    static constexpr int kNexus = 10000001;
    static constexpr int kTower = 20000002;

    void SetUp() override {
        // The base set-up comes first because MonsterRow and the manager belong to the base
        // fixture.
        MonsterFixture::SetUp();
        MonsterRow(kMinion, "VxBridgeMonsterActor", "", VxMonsterRarity::NORMAL, "monster_mon_orc", "mon_orc",
                   "T_HIT");
        // The guardian and the tower share model and action folder, so the class name in the row
        // is what tells them apart.
        MonsterRow(kNexus, "VxBridgeGuardianActor", "BRIDGE", VxMonsterRarity::ELITE, "monster_mon_tower",
                   "mon_tower", "T_HIT");
        MonsterRow(kTower, "VxBridgeTowerActor", "BRIDGE", VxMonsterRarity::ELITE, "monster_mon_tower",
                   "mon_tower", "T_HIT");
    }
    // Hands the stats over to the manager, so the returned pointer is borrowed and ends with
    // RemoveUnit or the unit's own removal. It uses EXPECT and a null return because ASSERT cannot
    // be used in a function returning a value; callers therefore check for null before going on.
    template <class T>
    T* Lane(int row, int team, Vector3 at = {}, double maxHp = 1000) {
        std::unique_ptr<VxUnitStats> stats = Block(row, maxHp);
        // The team has to be written before CreateMonster, since the move leaves this pointer
        // empty.
        stats->m_teamIndex = team;
        VxMonsterActor* made = manager->CreateMonster(std::move(stats));
        EXPECT_NE(made, nullptr);
        if (!made) return nullptr;
        made->transform().SetPosition(at);
        // Asking for the class a row names checks the factory as well; asking for plain
        // VxMonsterActor accepts whichever lane unit the row makes, which the table-driven tests
        // rely on.
        T* unit = dynamic_cast<T*>(made);
        EXPECT_NE(unit, nullptr) << "the factory made another class";
        return unit;
    }
    // Every entry and every reduce distinct, so a rule reading the wrong one shows.
    static void FillTable(VxUnitStats& stats) {
        // The entries are percentages of the victim's maximum HP, not of the hit's damage: with
        // 1000 HP, m_towerToMinion = 30 means 300 before the reduce.
        VxBridgeDamagePercents& t = stats.m_bridgeDamagePercents;
        t.m_champToMinion = 5;
        t.m_towerToMinion = 30;
        t.m_minionToMinion = 10;
        t.m_champToTower = 4;
        t.m_minionToTower = 3;
        t.m_champToNexus = 2;
        t.m_minionToNexus = 1;
        t.m_towerToChamp = 7;
        t.m_minionToChamp = 8;
        stats.SetMinionDamageReduce(20);
        stats.SetTowerDamageReduce(40);
        stats.SetChampDamageReduce(25);
        // A decoy for these units: an enemy minion hit by a champion for 200 loses 150 with the 25
        // above, but would lose only 20 if this 90 were read.
        stats.SetChampToChampDamageReduce(90);
    }
    static VxAttackInfo KindBlow(VxAttackerKind kind, double damage) {
        VxAttackInfo r = Blow(damage);
        r.m_attackerType = kind;
        return r;
    }
    // Frames of dt on the one unit until its state is state, at most limit.
    bool Until(VxUnitActor* unit, S state, int limit, float dt = kDt) {
        // The state is tested before each frame, so a unit already in it is not advanced at all,
        // and tested once more after the loop, so a state reached in the last permitted frame
        // still counts.
        for (int i = 0; i < limit && unit->GetState() != state; ++i) Frame(unit, dt);
        return unit->GetState() == state;
    }
    // A unit of the given team far down the lane, standing: the nexus a minion marches on.
    VxBridgeGuardianActor* Nexus(int team, Vector3 at = {0, 0, 200}) {
        // The default place, 200 away, is far beyond a minion's sight of 15, so the nexus permits
        // the march without being picked as a target itself.
        auto* nexus = Lane<VxBridgeGuardianActor>(kNexus, team, at);
        if (nexus) nexus->SetStateImmediate(S::STAND);
        return nexus;
    }
    // Compares addresses and never reads through unit, so it may be asked about a unit the manager
    // has already let go.
    bool Listed(VxUnitActor* unit) const {
        for (int i = 0; i < manager->UnitCount(); ++i)
            if (manager->GetUnitAt(i) == unit) return true;
        return false;
    }
};

TEST_F(BridgeUnitsTest, TheRowsClassNamesMakeTheThreeUnitsOfTheirKinds) {
    auto* minion = Lane<VxBridgeMonsterActor>(kMinion, 2);
    auto* nexus = Lane<VxBridgeGuardianActor>(kNexus, 2);
    auto* tower = Lane<VxBridgeTowerActor>(kTower, 2);
    ASSERT_NE(minion, nullptr);
    ASSERT_NE(nexus, nullptr);
    ASSERT_NE(tower, nullptr);
    EXPECT_EQ(minion->m_unitType, VxUnitType::MONSTER);
    EXPECT_EQ(nexus->m_unitType, VxUnitType::GUARDIAN);
    EXPECT_EQ(tower->m_unitType, VxUnitType::TOWER);
    // The two pointers are cast to their common base because a braced list in a range-for needs a
    // single element type.
    for (VxUnitActor* structure : {static_cast<VxUnitActor*>(nexus), static_cast<VxUnitActor*>(tower)}) {
        VxModel* model = structure->Model();
        ASSERT_NE(model, nullptr);
        EXPECT_TRUE(model->IsHpBarAlways());
        ASSERT_NE(model->HpBar(), nullptr);
        EXPECT_TRUE(model->HpBar()->activeSelf()) << "shown at full HP too";
    }
    ASSERT_NE(minion->Model(), nullptr);
    EXPECT_FALSE(minion->Model()->IsHpBarAlways());
}

// Two ways to a hit's size meet here. Table hits ignore the damage they carry: a minion struck by
// a minion takes 10 % of 1000 = 100, less 20 % = 80, whatever the 77 says. The others start from
// the carried damage. For champion hits the victim's team decides: team 1 goes by the table, team
// 2 by the damage.
TEST_F(BridgeUnitsTest, EachUnitTakesItsOwnShareByTheAttackersKind) {
    struct Case {
        const char* what;
        int row;
        int team;
        VxAttackerKind kind;
        double damage;
        double taken;
    };
    using K = VxAttackerKind;
    // The carried damage is chosen so that the wrong path shows: for the player's minion, 999 less
    // 25 % would be 749.25 instead of the expected 37.5.
    const Case cases[] = {
        {"minion, minion hit: 10 % of 1000 less 20 %", kMinion, 2, K::MINION, 77, 80},
        {"minion, tower hit: 30 % less 40 %", kMinion, 2, K::TOWER, 77, 180},
        {"player's minion, champion hit: 5 % less 25 %", kMinion, 1, K::CHAMP, 999, 37.5},
        {"enemy minion, champion hit: its damage less 25 %", kMinion, 2, K::CHAMP, 200, 150},
        {"minion, plain hit: unchanged", kMinion, 2, K::NORMAL, 123, 123},
        {"player's nexus, champion hit: 2 % less 25 %", kNexus, 1, K::CHAMP, 999, 15},
        {"enemy nexus, champion hit: its damage less 25 %", kNexus, 2, K::CHAMP, 200, 150},
        {"nexus, tower hit: its damage less 40 %", kNexus, 2, K::TOWER, 100, 60},
        {"nexus, minion hit: 1 % less 20 %", kNexus, 2, K::MINION, 999, 8},
        {"nexus, plain hit: unchanged", kNexus, 2, K::NORMAL, 33, 33},
        {"player's tower, champion hit: 4 % less 25 %", kTower, 1, K::CHAMP, 999, 30},
        {"enemy tower, champion hit: its damage less 25 %", kTower, 2, K::CHAMP, 200, 150},
        {"tower, tower hit: its damage less 40 %", kTower, 2, K::TOWER, 100, 60},
        {"tower, minion hit: 3 % less 20 %", kTower, 2, K::MINION, 999, 24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VxMonsterActor* unit = Lane<VxMonsterActor>(c.row, c.team, Vector3{0, 0, 50});
        ASSERT_NE(unit, nullptr);
        // Filled on the unit's own stats after creation, since these are what AddDamage reads;
        // every case gets a new unit and so a new table.
        FillTable(*unit->Stats());
        VxAttackInfo r = KindBlow(c.kind, c.damage);
        unit->AddDamage(r);
        // The 1000 is Lane's default maximum HP, which is also the base of the percentages, so
        // changing that default changes both sides of this check.
        EXPECT_DOUBLE_EQ(unit->Stats()->GetHp(), 1000 - c.taken);
        // Removed so that the next case starts without this unit in the manager.
        manager->RemoveUnit(unit);
    }
}

// The same blow is given to both sides. Its skill fields matter on team 1 only, while the fire
// resist of 10 and the critical apply to both.
TEST_F(BridgeUnitsTest, OnlyThePlayersSideGetsTheSkillBonusThenResistAndCriticalsApply) {
    for (int team : {1, 2}) {
        SCOPED_TRACE(team);
        auto* minion = Lane<VxBridgeMonsterActor>(kMinion, team, {}, 10000);
        ASSERT_NE(minion, nullptr);
        minion->Stats()->SetElementResist(VxElementType::FIRE, 10);
        VxAttackInfo r = Blow(100, VxElementType::FIRE);
        r.m_skillIncreaseDamage = 150;
        r.m_skillElementDamage = 20;
        r.m_criticalCount = 1;
        // The critical entries are applied in turn up to the first 0, so the 300 behind it must
        // stay unused. If it were read too, team 1 would lose 972 instead of 324.
        r.m_criticalDamage = {200, 0, 300};
        minion->AddDamage(r);
        // Team 1: 150 % of (100 + 20 % of 100) = 180; less 10 % = 162; x 2, stopping at the 0.
        // Team 2: 100; less 10 % = 90; x 2.
        EXPECT_NEAR(minion->Stats()->GetHp(), 10000 - (team == 1 ? 324 : 180), 1e-9);
        manager->RemoveUnit(minion);
    }
}

// The floor of one point covers every non-zero hit tried, the negative one included: 0.3 takes
// 1000 to 999 and -5 takes it to 998. Only an exact 0 passes without HP loss, number, total or hit
// count.
TEST_F(BridgeUnitsTest, AHitBelowOnePointTakesOneAndAHitOfZeroTakesNothing) {
    // Started before the first hit, so that both one-point hits are in the lists compared below.
    RecordReadouts();
    auto* minion = Lane<VxBridgeMonsterActor>(kMinion, 2);
    ASSERT_NE(minion, nullptr);
    VxAttackInfo r = Blow(0.3);
    minion->AddDamage(r);
    EXPECT_DOUBLE_EQ(minion->Stats()->GetHp(), 999);
    r = Blow(-5);
    minion->AddDamage(r);
    EXPECT_DOUBLE_EQ(minion->Stats()->GetHp(), 998);
    EXPECT_DOUBLE_EQ(minion->m_accumDamage, 2) << "the point taken counts in the total";
    const auto shown = Numbers().size();
    EXPECT_EQ(shown, 2u);
    r = Blow(0);
    minion->AddDamage(r);
    EXPECT_DOUBLE_EQ(minion->Stats()->GetHp(), 998);
    EXPECT_EQ(Numbers().size(), shown) << "no number for a hit of 0";
    EXPECT_EQ(minion->m_accumHitCount, 2);
    // An enemy unit's hit goes to the first side's read-out.
    EXPECT_EQ(Readouts(), (std::vector<std::string>{"accum 1", "hits 1", "last 1", "bridge1 1",  //
                                                    "accum 2", "hits 2", "last 1", "bridge1 1"}));
    r = Blow(5);
    // A miss differs from a hit of 0: neither costs HP, but a miss still shows something.
    r.m_isMiss = true;
    minion->AddDamage(r);
    EXPECT_DOUBLE_EQ(minion->Stats()->GetHp(), 998);
    ASSERT_EQ(Numbers().size(), shown + 1);
    EXPECT_EQ(Numbers().back().first, "Miss");
}

TEST_F(BridgeUnitsTest, TheDevelopmentOnePunchDestroysAnyUnitWithAnyHitButAMiss) {
    if (!kVxDevelopmentBuild) GTEST_SKIP() << "the switch is off in release builds";
    VxSettingManager* settings = VxSettingManager::Instance();
    ASSERT_NE(settings, nullptr);
    // The switch sits in a shared settings instance, so it is turned off again after the loop to
    // keep other tests unaffected.
    settings->SetIsOnCheatOnePunch(true);
    for (int row : {kMinion, kNexus, kTower}) {
        SCOPED_TRACE(row);
        VxMonsterActor* unit = Lane<VxMonsterActor>(row, 1, {}, 5000);
        ASSERT_NE(unit, nullptr);
        // The miss goes first, while the unit still has its full 5000 HP, so that any loss would
        // be seen.
        VxAttackInfo miss = KindBlow(VxAttackerKind::MINION, 10);
        miss.m_isMiss = true;
        unit->AddDamage(miss);
        EXPECT_DOUBLE_EQ(unit->Stats()->GetHp(), 5000);
        // Carries no damage on purpose: the loss of all 5000 HP can then come from the switch
        // alone.
        VxAttackInfo r = KindBlow(VxAttackerKind::CHAMP, 0);
        unit->AddDamage(r);
        EXPECT_EQ(unit->Stats()->GetHp(), 0);
        // No frame has run yet, so DIE is only requested at this point and not the current state.
        EXPECT_EQ(unit->m_nextState, S::DIE);
    }
    settings->SetIsOnCheatOnePunch(false);
}

// Both units get the same hook and the same two blows; the one difference is the net info. A
// single entry of 4711 therefore shows that the serial is what allows a report, and that the
// second blow on a dead unit adds none.
TEST_F(BridgeUnitsTest, ADeathIsReportedOnceAndOnlyByAUnitTheServerHandedOut) {
    std::vector<std::uint32_t> reports;
    auto* plain = Lane<VxBridgeMonsterActor>(kMinion, 2, {}, 100);
    auto* served = Lane<VxBridgeMonsterActor>(kMinion, 2, {}, 100);
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(served, nullptr);
    VxMonsterNetInfo info;
    info.m_uniqueId = 4711;
    served->SetMonsterNetInfo(info);
    for (VxBridgeMonsterActor* unit : {plain, served}) {
        unit->DoDieRecord = [&reports](std::uint32_t serial) { reports.push_back(serial); };
        VxAttackInfo r = Blow(150);
        unit->AddDamage(r);
        EXPECT_EQ(unit->Stats()->GetHp(), 0);
        EXPECT_EQ(unit->m_nextState, S::DIE);
        unit->AddDamage(r);  // a late blow
    }
    EXPECT_EQ(reports, (std::vector<std::uint32_t>{4711}));
    // Proves that the plain unit was silent although it had a hook to call, not because the hook
    // was missing.
    EXPECT_TRUE(static_cast<bool>(plain->DoDieRecord)) << "the hook stays in place";
}

TEST_F(BridgeUnitsTest, AMinionWithoutALivingNexusNeverLeavesStand) {
    auto* minion = Lane<VxBridgeMonsterActor>(kMinion, 2);
    ASSERT_NE(minion, nullptr);
    minion->SetStateImmediate(S::STAND);
    Hunter({0, 0, 3});  // an enemy in reach
    // Twelve frames are 3 s, time for several of the half-second searches, so an empty target
    // means that no search was made.
    for (int i = 0; i < 12; ++i) Frame(minion);
    EXPECT_EQ(minion->GetState(), S::STAND);
    EXPECT_EQ(minion->TargetUnit(), nullptr);
    VxBridgeGuardianActor* nexus = Nexus(1);
    ASSERT_NE(nexus, nullptr);
    minion->SetNexusActor(nexus);
    // Writing m_hp directly leaves the nexus in STAND, so the minion has to look at the HP as well
    // as at the state to know that its nexus is gone.
    nexus->Stats()->m_hp = 0;  // fallen this frame, its DIE not yet entered
    for (int i = 0; i < 4; ++i) Frame(minion);
    EXPECT_EQ(minion->GetState(), S::STAND);
    // With HP back the same nexus counts as living again, and the minion, which never left STAND,
    // starts hunting. One frame decides on TRACE and the next one enters it.
    nexus->Stats()->FillHp();
    Frame(minion);
    Frame(minion);
    EXPECT_EQ(minion->GetState(), S::TRACE) << "the enemy 3 away, out of reach 1.5 + its size";
}

// The search is called directly and no frame runs, so the distances stay exactly as placed. The
// limit excludes 15.0 itself, while the tower at 14.5 is taken, which also shows that structures
// are valid targets.
TEST_F(BridgeUnitsTest, AMinionSeesEnemiesOfAnyKindWithinFifteen) {
    VxBridgeGuardianActor* nexus = Nexus(1);
    ASSERT_NE(nexus, nullptr);
    auto* minion = Lane<VxBridgeMonsterActor>(kMinion, 2);
    ASSERT_NE(minion, nullptr);
    minion->SetNexusActor(nexus);
    auto* far = Lane<VxBridgeMonsterActor>(kMinion, 1, {15.0f, 0, 0});
    ASSERT_NE(far, nullptr);
    minion->FindEnemy();
    EXPECT_EQ(minion->TargetUnit(), nullptr) << "15 is outside the sight";
    auto* tower = Lane<VxBridgeTowerActor>(kTower, 1, {0, 0, 14.5f});
    ASSERT_NE(tower, nullptr);
    // Nearer than the tower, so a search that forgot to compare teams would return this one.
    Lane<VxBridgeMonsterActor>(kMinion, 2, {0, 0, 1});  // the own side is never a target
    minion->FindEnemy();
    EXPECT_EQ(minion->TargetUnit(), tower);
}

// Walks one minion through its whole cycle; each part starts from the state the part before left
// behind, so the order of the steps matters.
TEST_F(BridgeUnitsTest, AMinionSpawnsPatrolsTracesAndFallsBackWhenItsNexusDies) {
    VxBridgeGuardianActor* nexus = Nexus(1);
    ASSERT_NE(nexus, nullptr);
    auto* minion = Lane<VxBridgeMonsterActor>(kMinion, 2);
    ASSERT_NE(minion, nullptr);
    minion->SetNexusActor(nexus);
    // Set before SPAWN is entered, because the check below is that entering it does not overwrite
    // the position with the place of birth.
    minion->SetHoldPos({0, 0, 100});
    minion->SetNextState(S::SPAWN);
    Frame(minion);
    EXPECT_EQ(minion->GetState(), S::SPAWN);
    EXPECT_EQ(minion->m_lastActionName, "spawn");
    EXPECT_EQ(minion->m_holdPos, (Vector3{0, 0, 100})) << "the spawn keeps the hold position it was given";
    ASSERT_TRUE(Until(minion, S::STAND, 40)) << "the spawn action ends in STAND";
    Frame(minion);
    Frame(minion);
    ASSERT_EQ(minion->GetState(), S::PATROL) << "no enemy in sight";
    EXPECT_EQ(minion->m_lastActionName, "run");
    ASSERT_NE(minion->AIPath(), nullptr);
    EXPECT_TRUE(minion->AIPath()->IsMoving());
    // The march leads to the hold position at 100, not to the nexus at 200: the nexus is the
    // condition for marching, not the destination.
    EXPECT_EQ(minion->AIPath()->Destination(), (Vector3{0, 0, 100}));
    // An enemy walks into sight: found at the next half-second search.
    VxHunterActor* hunter = Hunter({0, 0, 8});
    // Three frames are 0.75 s, enough to cross one half-second search, and the loop stops as soon
    // as PATROL is left.
    for (int i = 0; i < 3 && minion->GetState() == S::PATROL; ++i) Frame(minion);
    EXPECT_EQ(minion->TargetUnit(), hunter);
    ASSERT_TRUE(Until(minion, S::TRACE, 2));
    // Its nexus dies: back to standing, and it stays there.
    manager->RemoveUnit(hunter);
    // With the target removed from the manager the chase has nothing to follow and falls back to
    // STAND.
    ASSERT_TRUE(Until(minion, S::STAND, 4));
    minion->SetNextState(S::PATROL);
    Frame(minion);
    ASSERT_EQ(minion->GetState(), S::PATROL);
    // The reverse of an HP of 0 in a standing nexus: here the HP is still full and the DIE state
    // alone makes it count as dead.
    nexus->SetStateImmediate(S::DIE);
    Frame(minion);
    Frame(minion);
    EXPECT_EQ(minion->GetState(), S::STAND);
    for (int i = 0; i < 8; ++i) Frame(minion);
    EXPECT_EQ(minion->GetState(), S::STAND);
}

// Arrival means within 0.5 of the hold position, so of the 2 units about 1.5 are walked, 0.6 s at
// speed 2.5. The limit of 20 frames, 5 s, leaves ample room; the 1e-4 below only absorbs float
// error.
TEST_F(BridgeUnitsTest, APatrollingMinionStandsOnArrival) {
    VxBridgeGuardianActor* nexus = Nexus(1);
    ASSERT_NE(nexus, nullptr);
    auto* minion = Lane<VxBridgeMonsterActor>(kMinion, 2);
    ASSERT_NE(minion, nullptr);
    minion->SetNexusActor(nexus);
    minion->SetHoldPos({0, 0, 2});
    minion->SetStateImmediate(S::PATROL);
    ASSERT_TRUE(Until(minion, S::STAND, 20)) << "2 away at move speed 2.5";
    EXPECT_LE(engine::Vector3::Distance(minion->Position(), Vector3{0, 0, 2}), 0.5f + 1e-4f);
}

TEST_F(BridgeUnitsTest, TheGuardianWaitsToBeToldThenAttacksOnceFromItsRowsFolder) {
    VxBridgeGuardianActor* nexus = Nexus(2, {});
    ASSERT_NE(nexus, nullptr);
    VxHunterActor* hunter = Hunter({0, 0, 1});
    // Two seconds with a hunter 1 away: a unit that searched on its own would have found it.
    for (int i = 0; i < 8; ++i) Frame(nexus);
    EXPECT_EQ(nexus->GetState(), S::STAND);
    EXPECT_EQ(nexus->TargetUnit(), nullptr) << "it never searches";
    nexus->FindEnemy();
    EXPECT_EQ(nexus->TargetUnit(), nullptr);
    // Differs from the row's folder so that the check after the attack can tell which of the two
    // was played.
    nexus->SetActionIndex("monster_mon_orc");  // a folder in use other than the row's
    nexus->SetTargetUnit(hunter);
    nexus->SetNextState(S::ATTACK);
    Frame(nexus);
    ASSERT_EQ(nexus->GetState(), S::ATTACK);
    EXPECT_EQ(nexus->m_lastActionFolder, "monster_mon_tower");
    EXPECT_EQ(nexus->m_lastActionName, "attack_1");
    ASSERT_TRUE(Until(nexus, S::STAND, 60));
    EXPECT_EQ(nexus->TargetUnit(), nullptr);
    EXPECT_EQ(nexus->m_lastActionName, "stand");
    // The hunter is still 1 away during these 2 s, yet with the target dropped after the shot
    // nothing starts another.
    for (int i = 0; i < 8; ++i) Frame(nexus);
    EXPECT_EQ(nexus->GetState(), S::STAND) << "no second attack on its own";

    // Struck down by the hunter before it, it falls where it stands: a guardian never slides back.
    nexus->SetTargetUnit(hunter);
    // Far above the 1000 HP, so this one blow kills, with a target set and close by.
    VxAttackInfo r = Blow(1e9);
    nexus->AddDamage(r);
    Frame(nexus);
    ASSERT_EQ(nexus->GetState(), S::DIE);
    // A full second in DIE, so that a slide would have moved it from the exact origin compared
    // below.
    for (int i = 0; i < 4; ++i) Frame(nexus);
    EXPECT_EQ(nexus->Position(), Vector3{});
}

// Two rules at work: the timer has to pass one second, not just reach it, and a minion inside the
// attack range beats a hunter however near.
TEST_F(BridgeUnitsTest, ATowerSearchesEverySecondAndPrefersMinionsInItsRange) {
    auto* tower = Lane<VxBridgeTowerActor>(kTower, 2);
    ASSERT_NE(tower, nullptr);
    tower->Stats()->m_attackRange = 6;
    tower->SetStateImmediate(S::STAND);
    VxHunterActor* hunter = Hunter({0, 0, 2});
    // Half a unit outside the range of 6 set above, so the preference for minions must not reach
    // it and the hunter is the only candidate.
    auto* outOfRange = Lane<VxBridgeMonsterActor>(kMinion, 1, {0, 0, 6.5f});
    ASSERT_NE(outOfRange, nullptr);
    outOfRange->SetStateImmediate(S::STAND);
    outOfRange->SetAuto(false);
    for (int i = 0; i < 4; ++i) Frame(tower);  // 1 s: not above the period yet
    EXPECT_EQ(tower->TargetUnit(), nullptr);
    // The fifth frame brings the timer to 1.25 s, the first value above the period.
    Frame(tower);
    EXPECT_EQ(tower->TargetUnit(), hunter) << "no minion within 6: the hunter";
    auto* minion = Lane<VxBridgeMonsterActor>(kMinion, 1, {0, 0, 5});
    ASSERT_NE(minion, nullptr);
    // Called while the tower already holds a living target: the search replaces the hunter 2 away
    // with the minion 5 away.
    tower->FindEnemy();
    EXPECT_EQ(tower->TargetUnit(), minion) << "a minion before the nearer hunter";
}

TEST_F(BridgeUnitsTest, ATowerShootsWhatIsInRangeAndDropsItsTargetAfterEachShot) {
    auto* tower = Lane<VxBridgeTowerActor>(kTower, 2);
    ASSERT_NE(tower, nullptr);
    tower->SetStateImmediate(S::STAND);
    VxHunterActor* hunter = Hunter({0, 0, 1});
    // Up to five frames, because the first search comes only with the fifth; the extra frame after
    // the loop lets a requested ATTACK be entered.
    for (int i = 0; i < 5 && tower->GetState() == S::STAND; ++i) Frame(tower);
    Frame(tower);
    ASSERT_EQ(tower->GetState(), S::ATTACK);
    EXPECT_EQ(tower->m_lastActionFolder, "monster_mon_tower");
    EXPECT_EQ(tower->m_lastActionName, "attack_1");
    ASSERT_TRUE(Until(tower, S::STAND, 60));
    EXPECT_EQ(tower->TargetUnit(), nullptr);
    // Out of range when the attack is entered: back to standing without a shot.
    tower->SetTargetUnit(hunter);
    // Moved after it was made the target, so the tower enters ATTACK with a target that has left
    // its range and must check the distance again.
    hunter->transform().SetPosition({0, 0, 30});
    tower->SetNextState(S::ATTACK);
    Frame(tower);
    // The last action played is still the standing one; a shot would have put an attack name here.
    EXPECT_EQ(tower->m_lastActionName, "stand");
    Frame(tower);
    EXPECT_EQ(tower->GetState(), S::STAND);
}

// Counts the removal exactly: 12 steps of 0.25 s are the 3 s, the tower is still listed after the
// 13th, gone from the list after the 14th, and its object is destroyed by the 15th.
TEST_F(BridgeUnitsTest, ADestroyedTowerLeavesTheManagerThreeSecondsAndTwoFramesLater) {
    auto* tower = Lane<VxBridgeTowerActor>(kTower, 2, {}, 100);
    ASSERT_NE(tower, nullptr);
    tower->SetStateImmediate(S::STAND);
    VxAttackInfo r = Blow(500);
    tower->AddDamage(r);
    Frame(tower);
    ASSERT_EQ(tower->GetState(), S::DIE);
    EXPECT_EQ(tower->m_lastActionName, "die");
    ASSERT_NE(tower->AIPath(), nullptr);
    EXPECT_FALSE(tower->AIPath()->IsMoving());
    // The raw pointer cannot tell whether its object still exists, but this reference reads as
    // null once the object is destroyed.
    engine::Ref<VxBridgeTowerActor> ref(tower);
    Step(12, kDt);  // the 3 s
    EXPECT_TRUE(Listed(tower));
    Step(1, kDt);
    EXPECT_TRUE(Listed(tower));
    Step(1, kDt);
    EXPECT_FALSE(Listed(tower));
    Step(1, kDt);
    EXPECT_EQ(ref.get(), nullptr) << "a tower is destroyed, not pooled";
}

}  // namespace
}  // namespace monster_test
