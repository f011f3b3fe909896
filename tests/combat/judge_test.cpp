// The hit judgement volumes: strike once (also after a dodge), the strike limit in list order, the
// target id filter, teams, the friendly circle, the sweep box built once, and the manager removing
// expired volumes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/judge.h"
#include "combat/judge_manager.h"
#include "hit_fixture.h"

namespace {

using engine::Vector3;
using hits_test::CountingUnit;

struct Played {
    int unitId;
    std::string path;
    Vector3 direction;
};

// Each test strikes with real volumes and reads the results from unit records and from m_played,
// the list the hit action player fills. Volumes belong to team 1, so units made on team 2 are
// enemies.
class JudgeTest : public hits_test::HitFixture {
protected:
    void SetUp() override {
        HitFixture::SetUp();
        m_judges = VxJudgeManager::Instance();
        ASSERT_NE(m_judges, nullptr);
        s_played = &m_played;
        // The lambda captures nothing and reaches the running test's list through s_played, so
        // that pointer is set before a strike can happen.
        VxJudgeManager::SetHitActionPlayer([](VxUnitActor& unit, const VxHitAction& action) {
            s_played->push_back({unit.Stats()->m_unitId, action.path, action.direction});
        });
    }
    void TearDown() override {
        // The player goes before the pointer does: a strike between the two steps would otherwise
        // push through a null s_played.
        VxJudgeManager::SetHitActionPlayer(nullptr);
        s_played = nullptr;
        HitFixture::TearDown();
    }

    template <class T>
    void Fill(T* judge, Vector3 position, float life) {
        judge->m_teamIdx = 1;
        judge->m_masterID = 0;
        judge->m_masterLevel = 1;
        judge->m_damage = 100;
        judge->m_lifeTime = life;
        judge->m_pathAction = "hit_1";
        judge->transform().SetPosition(position);
    }
    // A box from position 4 ahead along +z, 1 to each side.
    VxJudgeBox* Box(Vector3 position = {}, float life = 1) {
        VxJudgeBox* box = m_judges->CreateJudgeBox();
        Fill(box, position, life);
        box->m_frontDist = 4;
        box->m_range = 1;
        EXPECT_TRUE(box->Init());
        return box;
    }
    VxJudgeCircle* Circle(Vector3 position = {}, float range = 1, float life = 1) {
        VxJudgeCircle* circle = m_judges->CreateJudgeCircle();
        Fill(circle, position, life);
        circle->m_range = range;
        EXPECT_TRUE(circle->Init());
        return circle;
    }
    void Tick(int frames = 1) {
        // Each pass moves the engine on by one frame and then ticks the manager, so the volumes
        // see the new frame time. A pass is 0.1 s, so a life of 1 outlasts the three or four
        // passes most tests use.
        for (int i = 0; i < frames; ++i) {
            Step(1, kDt);
            m_judges->Tick();
        }
    }
    // Dodge draws that never dodge.
    void NoDodge(int draws) { m_rng.Script(std::vector<double>(static_cast<std::size_t>(draws), 1.0)); }

    inline static std::vector<Played>* s_played = nullptr;
    VxJudgeManager* m_judges = nullptr;
    std::vector<Played> m_played;
};

TEST_F(JudgeTest, AVolumeStrikesEachEnemyOnceAlsoAfterADodge) {
    // Both units lie inside the box, which reaches 4 ahead and 1 to each side. The draws are taken
    // in list order: 1.0 goes to the first unit, 0.5 to the one with a dodge chance of 100.
    CountingUnit* hit = Unit(2, {0, 0, 2});
    CountingUnit* dodger = Unit(2, {0.5f, 0, 3});
    StatsOf(dodger).m_dodge = 100;
    engine::test::ScriptRandom(m_rng, {1.0, 0.5});  // hit: no dodge; dodger: dodges
    VxJudgeBox* box = Box();
    ASSERT_EQ(box->gameObject().name(), "judge");

    Tick(3);
    ASSERT_EQ(hit->m_records.size(), 1u);
    ASSERT_EQ(dodger->m_records.size(), 1u);
    EXPECT_TRUE(dodger->m_records[0].m_isDodge);
    EXPECT_EQ(hit->Stats()->GetHp(), 900);
    EXPECT_EQ(dodger->Stats()->GetHp(), 1000);
    ASSERT_EQ(m_played.size(), 1u);  // no hit action after a dodge
    EXPECT_EQ(m_played[0].unitId, IdOf(hit));
    EXPECT_EQ(m_played[0].path, "hit_1");
    // A dodge enters the unit in the hit list just as a blow does, which is why ticks two and
    // three add no second record for the dodger.
    EXPECT_EQ(box->m_hitIds, (std::vector<int>{IdOf(hit), IdOf(dodger)}));
    EXPECT_EQ(m_rng.ScriptedCount(), 0u);
}

TEST_F(JudgeTest, ARecordCarriesTheVolumesValues) {
    CountingUnit* unit = Unit(2, {3, 0, 0});
    NoDodge(1);
    VxJudgeCircle* circle = Circle({}, 3);
    // These fields are set after Init, and the record still carries them: the volume reads them
    // when it strikes, not when it is initialised.
    circle->m_element = VxElementType::HOLY;
    circle->m_masterLevel = 9;
    circle->m_skillIndex = "skill_7";
    circle->m_attackerType = VxAttackerKind::TOWER;
    circle->SetSkillDamageInfo(150, 20);
    circle->m_isSkill = false;

    Tick();
    ASSERT_EQ(unit->m_records.size(), 1u);
    const VxAttackInfo& r = unit->m_records[0];
    EXPECT_EQ(r.m_element, VxElementType::HOLY);
    EXPECT_EQ(r.m_attackerLevel, 9);
    EXPECT_EQ(r.m_skillIndex, "skill_7");
    EXPECT_EQ(r.m_attackerType, VxAttackerKind::TOWER);
    EXPECT_EQ(r.m_skillIncreaseDamage, 150);
    EXPECT_EQ(r.m_skillElementDamage, 20);
    EXPECT_FALSE(r.m_isSkill);
    EXPECT_EQ(r.m_hitDirection, (Vector3{1, 0, 0}));  // from the volume to the unit, on the ground
    ASSERT_EQ(m_played.size(), 1u);
    EXPECT_EQ(m_played[0].direction, (Vector3{1, 0, 0}));
}

TEST_F(JudgeTest, TargetCountOneTakesTheFirstUnitInListOrder) {
    CountingUnit* far = Unit(2, {0, 0, 3});  // listed first, though farther
    CountingUnit* near = Unit(2, {0, 0, 1});
    // One draw is enough for two units in the box, since the limit ends the search before the
    // second unit is tried.
    NoDodge(1);
    VxJudgeBox* box = Box();
    box->m_targetCount = 1;

    Tick(3);
    EXPECT_EQ(far->m_records.size(), 1u);
    EXPECT_TRUE(near->m_records.empty());
    EXPECT_EQ(box->m_hitCount, 1);
}

TEST_F(JudgeTest, TheTargetIdFilterIgnoresEveryOtherUnitInside) {
    CountingUnit* other = Unit(2, {0, 0, 1});
    CountingUnit* chosen = Unit(2, {0, 0, 2});
    NoDodge(1);
    Box()->m_targetId = IdOf(chosen);

    Tick(2);
    EXPECT_TRUE(other->m_records.empty());
    EXPECT_EQ(chosen->m_records.size(), 1u);
}

TEST_F(JudgeTest, TeamsAndStatesDecideWhoCanBeStruck) {
    CountingUnit* ally = Unit(1, {0, 0, 1});
    CountingUnit* dodging = Unit(2, {0, 0, 2});
    // A unit is spared for its current state when dodging, but for its next state when dying, so a
    // death that is merely pending already protects it.
    dodging->m_currentState = VxUnitState::DODGE;
    CountingUnit* dying = Unit(2, {0, 0, 2});
    dying->m_nextState = VxUnitState::DIE;
    CountingUnit* outside = Unit(2, {5, 0, 2});
    Box();

    Tick(2);
    EXPECT_TRUE(ally->m_records.empty());
    EXPECT_TRUE(dodging->m_records.empty());
    EXPECT_TRUE(dying->m_records.empty());
    EXPECT_TRUE(outside->m_records.empty());
    EXPECT_EQ(m_rng.ScriptedCount(), 0u);
}

TEST_F(JudgeTest, AFriendlyBoxStrikesAlliesWithDamage) {
    CountingUnit* ally = Unit(1, {0, 0, 1});
    CountingUnit* enemy = Unit(2, {0, 0, 2});
    NoDodge(1);
    // The flag turns the choice of targets round while the blow stays the same: the ally loses 100
    // of its 1000 HP and the enemy is passed over.
    Box()->m_isApplyFreindly = true;

    Tick(2);
    EXPECT_EQ(ally->Stats()->GetHp(), 900);
    EXPECT_TRUE(enemy->m_records.empty());
}

TEST_F(JudgeTest, AFriendlyCircleBlessesAlliesEveryFrameAndDamagesNobody) {
    CountingUnit* ally = Unit(1, {1, 0, 0});
    CountingUnit* enemy = Unit(2, {0, 0, 1});
    VxJudgeCircle* circle = Circle({}, 2);
    circle->m_isApplyFreindly = true;
    circle->m_targetCount = 5;

    Tick(3);
    EXPECT_TRUE(ally->m_records.empty());
    EXPECT_TRUE(enemy->m_records.empty());
    EXPECT_EQ(ally->Stats()->GetHp(), 1000);
    // One hit action per tick, three in all. The ally is not put in m_hitIds, so it qualifies
    // again in the next tick, unlike a struck enemy.
    ASSERT_EQ(m_played.size(), 3u);
    for (const Played& p : m_played) EXPECT_EQ(p.unitId, IdOf(ally));
    EXPECT_TRUE(circle->m_hitIds.empty());
    EXPECT_EQ(m_rng.ScriptedCount(), 0u);  // no record was built

    // Seven ticks are 0.7 s, still within the life of 1, so it is the limit of 5 and not the end
    // of life that stops the blessing: 3 plays before, 2 more here.
    Tick(4);  // the strike limit still counts
    EXPECT_EQ(m_played.size(), 5u);
}

TEST_F(JudgeTest, ASlowCircleIsASphereAndAFastOneSweepsTheBoxOfItsFirstJump) {
    CountingUnit* nearEdge = Unit(2, {0, 0, 1.45f});  // radius 0.5 + 1 reaches 1.5
    NoDodge(1);
    VxJudgeCircle* circle = Circle({}, 1, 5);
    Tick();
    EXPECT_EQ(nearEdge->m_records.size(), 1u);
    // The flag is still set because no sweep box has been built: the circle has not moved, so the
    // plain sphere test was used.
    EXPECT_TRUE(circle->m_isObbDirty);

    CountingUnit* onPath = Unit(2, {0, 0, 4});
    NoDodge(1);
    // The jump of 8 exceeds the range of 1, so the tick tests a box from z 0 to z 8. The unit at z
    // 4 is hit although it is 4 away from the circle's new place.
    circle->transform().SetPosition({0, 0, 8});  // a jump longer than the radius
    Tick();
    EXPECT_EQ(onPath->m_records.size(), 1u);
    EXPECT_FALSE(circle->m_isObbDirty);

    // The second jump reuses the first box: a unit on that old path is struck, one at the circle is not.
    CountingUnit* atCircle = Unit(2, {30, 0, 0});
    CountingUnit* onOldPath = Unit(2, {0, 0, 2});
    NoDodge(1);
    circle->transform().SetPosition({30, 0, 0});
    Tick();
    EXPECT_TRUE(atCircle->m_records.empty());
    EXPECT_EQ(onOldPath->m_records.size(), 1u);
    EXPECT_EQ(m_rng.ScriptedCount(), 0u);
}

TEST_F(JudgeTest, ACircleSweepsFromItsAttackerOnItsFirstTick) {
    CountingUnit* master = Unit(1, {0, 0, 0});
    CountingUnit* between = Unit(2, {0, 0, 2});
    NoDodge(1);
    VxJudgeCircle* circle = m_judges->CreateJudgeCircle();
    Fill(circle, {0, 0, 5}, 1);
    circle->m_range = 1;
    // The attacker must be set before Init, which takes the attacker's position as the previous
    // one. The first tick then sees a move of 5 against a range of 1 and sweeps.
    circle->m_masterActor = master;
    ASSERT_TRUE(circle->Init());
    EXPECT_EQ(circle->m_prevPosition, (Vector3{0, 0, 0}));

    Tick();
    EXPECT_EQ(between->m_records.size(), 1u);  // on the way from the attacker, 3 from the circle
    EXPECT_EQ(circle->m_prevPosition, (Vector3{0, 0, 5}));
}

TEST_F(JudgeTest, TheManagerRemovesExpiredVolumesAlsoAfterTheirStrikeLimit) {
    CountingUnit* unit = Unit(2, {0, 0, 1});
    // Each volume keeps its own hit list, so the two boxes strike the same unit once each and take
    // two draws.
    NoDodge(2);
    VxJudgeBox* limited = Box({}, 0.25f);
    limited->m_targetCount = 1;
    Box({}, 0);  // a life of 0 strikes in exactly one tick

    Tick();
    EXPECT_EQ(unit->m_records.size(), 2u);
    EXPECT_EQ(m_judges->JudgeCount(), 1);
    // At 0.2 s the limited box is still counted although its strike was spent in the first tick.
    // Its life of 0.25 decides when it goes, not its limit.
    Tick();
    EXPECT_EQ(m_judges->JudgeCount(), 1);
    Tick();  // 0.3 s
    EXPECT_EQ(m_judges->JudgeCount(), 0);
    Step(1);
    EXPECT_EQ(m_judges->gameObject().transform().childCount(), 0u);
}

TEST_F(JudgeTest, ClearEndsEveryVolume) {
    Box();
    Circle();
    ASSERT_EQ(m_judges->JudgeCount(), 2);
    // No tick is needed for the count to drop to 0. The child objects are checked after one
    // further engine frame.
    m_judges->Clear();
    EXPECT_EQ(m_judges->JudgeCount(), 0);
    Step(1);
    EXPECT_EQ(m_judges->gameObject().transform().childCount(), 0u);
}

TEST_F(JudgeTest, ALandedBlowWithoutAHitActionPlayerIsReported) {
    VxJudgeManager::SetHitActionPlayer(nullptr);
    Unit(2, {0, 0, 1});
    // The blow has to land for the error to appear, since a dodged one asks for no hit action.
    NoDodge(1);
    Box();
    ExpectError("no hit-action player");
    Tick();
}

}  // namespace
