// Minions (the march to the nearest enemy, the one skill on the master's behalf, death and removal),
// summons that live for a set time and inert minerals.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "action_fixture.h"
#include "actors/ai_path.h"
#include "actors/mineral_actor.h"
#include "actors/minion_actor.h"
#include "actors/summon_actor.h"
#include "data/reader/data_manager.h"
#include "data/tables/monster_tables.h"
#include "engine/transform.h"

namespace {

using action_test::ActionFixture;
using engine::Vector3;
using S = VxUnitState;

// The fixture replaces the shared SetUp content with tiny scripts and one minion row, so timings
// can be counted in frames. Minions are ticked by Frame; the summon and mineral tests call Tick
// themselves.
class MinionActorTest : public ActionFixture {
protected:
    // The base SetUp runs first, because the scripts and the row are added to what it prepares.
    // Row 4 is the index that Minion passes to CreateMinion.
    void SetUp() override {
        ActionFixture::SetUp();
        for (const char* name : {"stand", "run", "spawn", "die"}) Script(name, "<active/>");
        Script("skill", R"(<active><end fps="6"/></active>)");  // 0.2 s
        MinionRow(4);
    }
    // A minion of master's team at position facing +z, reaching 1 beyond its target's size.
    VxMinionActor* Minion(VxUnitActor* master, Vector3 position) {
        // The minion is created from the master's stats, so a test that needs a moving minion sets
        // the master's move speed before calling this.
        VxMinionActor* minion = actors->CreateMinion(*master->Stats(), 4, position);
        EXPECT_NE(minion, nullptr);
        if (!minion) return nullptr;
        minion->SetMasterActor(master);
        minion->m_masterSkillIdx = "skill_1";
        minion->Stats()->m_attackRange = 1;
        return minion;
    }
    // One frame of dt, then every minion's tick (the other units are left standing).
    void Frame(float dt = 0.1f) {
        // Time advances before the ticks, so a state requested in one frame is entered in the
        // next. MinionCount is read again on each pass because a tick can take a minion off the
        // list.
        Step(1, dt);
        for (int i = 0; i < actors->MinionCount(); ++i)
            if (VxMinionActor* minion = actors->GetMinionAt(i)) minion->Tick();
    }
    // The class name picks the actor type that CreateMonster builds: "VxSummonActor" gives a
    // summon, as the pool test below shows.
    static void MonsterRow(int id, const std::string& className) {
        auto row = std::make_shared<VxMonsterData>();
        row->id = id;
        row->className = className;
        row->modelName = "none_" + std::to_string(id);
        row->actionName = "test";
        row->modelScale = 1;
        row->scaleFactor = 1;
        VxDataManager::Instance()->MonsterTables().m_monsterDataTable.TryAdd(id, row);
    }
    // The caller hands the block over to the actor. It puts the unit on team 2 with 100 hit
    // points, the two values the mineral test reads back.
    static std::unique_ptr<VxUnitStats> Block(int monsterIndex) {
        auto stats = std::make_unique<VxUnitStats>();
        stats->m_monsterIndex = monsterIndex;
        stats->m_teamIndex = 2;
        stats->SetBaseStats(10, 100, 1);
        return stats;
    }
};

TEST_F(MinionActorTest, AMinionMarchesStrikesOnceOnItsMastersBehalfDiesAndIsRemovedFourSecondsLater) {
    auto* master = Unit(1, {3, 0.5f, 0});  // facing +z
    master->Stats()->SetMoveSpeed(5, 0);
    auto* enemy = Unit(2, {1, 0, 10});
    VxMinionActor* minion = Minion(master, {1, 0, 0});
    ASSERT_NE(minion, nullptr);
    EXPECT_EQ(minion->m_unitType, VxUnitType::MINION);
    EXPECT_EQ(minion->AttackerType(), VxAttackerKind::CHAMP);
    int died = 0;
    minion->DoDie = [&died] { ++died; };
    std::vector<S> states;
    // A state is stored only when it differs from the last one, so the list holds the sequence of
    // changes and not one entry per frame.
    auto record = [&] {
        if (states.empty() || states.back() != minion->m_currentState)
            states.push_back(minion->m_currentState);
    };
    // 0.5 a frame from frame 2 on: within range (1 + the enemy's size 1) at z = 8, on frame 17.
    for (int k = 1; k <= 16; ++k) Frame(), record();
    EXPECT_EQ(minion->TargetUnit(), enemy);
    EXPECT_EQ(minion->m_currentState, S::TRACE);
    // Frame 1 only picks the target, and the 15 frames after it move 5 x 0.1 = 0.5 each, which
    // gives 7.5.
    EXPECT_NEAR(minion->transform().position().z, 7.5f, 1e-4);
    // Frame 17 brings it to z = 8, which is 2 from the enemy. It only asks for SKILL here and
    // enters it on the next frame.
    Frame(), record();
    EXPECT_EQ(minion->m_nextState, S::SKILL);
    Frame(), record();
    ASSERT_EQ(minion->m_currentState, S::SKILL);
    ASSERT_FALSE(minion->ActionCtrl().Running().empty());
    EXPECT_EQ(minion->ActionCtrl().Running()[0]->m_skillIndex, "skill_1");
    // Its own x, and 2 behind the master along the master's facing.
    EXPECT_NEAR(minion->transform().position().x, 1, 1e-4);
    EXPECT_NEAR(minion->transform().position().y, 0.5f, 1e-4);
    EXPECT_NEAR(minion->transform().position().z, -2, 1e-4);
    // The skill lasts 0.2 s, so two or three frames are enough. The limit of 5 turns a skill that
    // never ends into a failed assertion and not an endless loop.
    for (int k = 0; k < 5 && minion->m_currentState != S::DIE; ++k) Frame(), record();
    ASSERT_EQ(minion->m_currentState, S::DIE);
    EXPECT_EQ(states, (std::vector<S>{S::STAND, S::TRACE, S::SKILL, S::DIE}));
    EXPECT_EQ(died, 1);
    // The reference turns empty when the actor is destroyed. After the removal the raw pointer
    // must not be used, so the last check goes through this one.
    engine::Ref<VxMinionActor> ref(minion);
    // 3.8 s and 4.4 s lie on both sides of the four seconds, which leaves room for the rounding of
    // repeated 0.1 steps.
    for (int k = 0; k < 38; ++k) Frame();  // 3.8 s
    EXPECT_EQ(actors->MinionCount(), 1);
    for (int k = 0; k < 6; ++k) Frame();  // 4.4 s
    EXPECT_EQ(actors->MinionCount(), 0);
    EXPECT_FALSE(ref);
    // The callback ran on entering DIE, and neither the wait nor the removal runs it again.
    EXPECT_EQ(died, 1);
}

TEST_F(MinionActorTest, AMinionWhoseTargetDiesOnTheWayLooksForTheNearestEnemyAgain) {
    auto* master = Unit(1, {0, 0, 0});
    master->Stats()->SetMoveSpeed(5, 0);
    auto* first = Unit(2, {0, 0, 10});
    auto* second = Unit(2, {0, 0, 20});
    VxMinionActor* minion = Minion(master, {0, 0, 0});
    ASSERT_NE(minion, nullptr);
    for (int k = 0; k < 4; ++k) Frame();
    ASSERT_EQ(minion->m_currentState, S::TRACE);
    EXPECT_EQ(minion->TargetUnit(), first);
    // The state is written directly, since Frame does not tick the other units and a requested
    // state would never be entered.
    first->m_currentState = S::DIE;
    Frame();
    EXPECT_EQ(minion->m_nextState, S::STAND);
    // One tick does two things here: it enters STAND and, still in that tick, finds the second
    // enemy and asks for TRACE.
    Frame();
    EXPECT_EQ(minion->m_currentState, S::STAND);
    EXPECT_EQ(minion->TargetUnit(), second);
    EXPECT_EQ(minion->m_nextState, S::TRACE);
}

TEST_F(MinionActorTest, AMinionWithoutTargetsStandsAndPatrolsOnlyWithItsMaster) {
    auto* master = Unit(1, {0, 0, 0});
    master->Stats()->SetMoveSpeed(5, 0);
    struct {
        bool withMaster;
        float zAfterFourFrames;
    } cases[] = {{true, 2.0f}, {false, 0}};  // world +z at the master's speed, 0.5 a frame
    for (const auto& c : cases) {
        SCOPED_TRACE(c.withMaster);
        // Both cases share one scene, so the minion of the case before has to go first.
        actors->RemoveAllMinion();
        VxMinionActor* minion = Minion(master, {0, 0, 0});
        ASSERT_NE(minion, nullptr);
        // It faces -z, so a move towards +z proves that the patrol follows the world axis and not
        // the minion's facing.
        minion->transform().SetRotation(engine::Quaternion::LookRotation(Vector3(0, 0, -1)));
        // Minion always sets a master, so the case without one takes it away afterwards. The speed
        // in its own stats stays, yet it does not move.
        if (!c.withMaster) minion->SetMasterActor(nullptr);
        Frame();
        EXPECT_EQ(minion->m_currentState, S::STAND);
        EXPECT_EQ(minion->TargetUnit(), nullptr);
        minion->SetNextState(S::PATROL);
        // The frame that enters PATROL already moves, so four frames give 4 x 0.5 = 2.0.
        for (int k = 0; k < 4; ++k) Frame();
        EXPECT_EQ(minion->m_currentState, S::PATROL);
        EXPECT_NEAR(minion->transform().position().z, c.zAfterFourFrames, 1e-4);
    }
}

// A life of 0.25 falls to 0.15, 0.05 and then -0.05, so the third tick asks for DIE. With no life
// set the countdown is active from the start, and the first tick ends it.
TEST_F(MinionActorTest, ASummonDiesWhenItsLifeRunsOutAndAtOnceWithoutOne) {
    struct {
        float life;  // < 0: never set
        int dyingTick;
    } cases[] = {{-1, 1}, {0.25f, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.life);
        engine::Ref<engine::GameObject> go = engine::GameObject::Create("summon");
        objects.push_back(go);
        auto* summon = go->AddComponent<VxSummonActor>();
        EXPECT_TRUE(summon->IsActiveKillTime());
        summon->SetStats(Block(0));
        ASSERT_TRUE(summon->Init());
        summon->SetActionIndex("test");  // its death plays "die"
        EXPECT_EQ(summon->m_unitType, VxUnitType::MONSTER);
        if (c.life >= 0) summon->SetSummonTime(c.life);
        for (int tick = 1; tick <= c.dyingTick; ++tick) {
            Step(1, 0.1f);
            summon->Tick();
            // The comparison covers both sides: the ticks before the dying one must not ask for
            // DIE, and the dying one must.
            EXPECT_EQ(summon->m_nextState == S::DIE, tick == c.dyingTick) << tick;
        }
        Step(1, 0.1f);
        summon->Tick();
        EXPECT_EQ(summon->m_currentState, S::DIE);
    }
}

TEST_F(MinionActorTest, ARowNamingTheSummonClassMakesASummonMonster) {
    MonsterRow(31, "VxSummonActor");
    VxMonsterActor* monster = actors->CreateMonster(Block(31));
    ASSERT_NE(monster, nullptr);
    auto* summon = dynamic_cast<VxSummonActor*>(monster);
    ASSERT_NE(summon, nullptr);
    summon->SetSummonTime(5);
    Step(1, 0.1f);
    summon->Tick();
    EXPECT_NEAR(summon->m_summonTime, 4.9f, 1e-5);
    EXPECT_NE(summon->m_nextState, S::DIE);

    // Back in the pool and out again for a new life, it carries no record of the last one.
    VxMonsterNetInfo record;
    record.m_uniqueId = 77;
    record.m_drops.resize(1);
    summon->SetMonsterNetInfo(record);
    actors->RemoveUnit(summon);
    VxMonsterActor* again = actors->CreateMonster(Block(31));
    // This has to be the same object. With a fresh one, the empty record checked next would prove
    // nothing about clearing on reuse.
    ASSERT_EQ(again, summon);
    EXPECT_FALSE(again->MonsterNetInfo().has_value());
}

TEST_F(MinionActorTest, AMineralNeverMovesActsOrTakesDamageAndLeavesWhenRemoved) {
    MonsterRow(32, "");
    VxMineralActor* mineral = actors->CreateMineral(Block(32));
    ASSERT_NE(mineral, nullptr);
    EXPECT_EQ(mineral->m_unitType, VxUnitType::MONSTER);
    EXPECT_EQ(mineral->TeamIdx(), 2);
    EXPECT_EQ(actors->UnitCount(), 1);
    EXPECT_EQ(mineral->gameObject().GetComponent<VxAIPath>(), nullptr);  // the unit's Init never ran
    mineral->transform().SetPosition({1, 0, 1});
    VxAttackInfo blow;
    blow.m_damage = 50;
    mineral->AddDamage(blow);
    EXPECT_EQ(mineral->Stats()->GetHp(), 100);
    // The request is never taken up: after the manager's tick the state is still MAX and the
    // position is unchanged.
    mineral->SetNextState(S::STAND);
    Step(1, 0.1f);
    actors->Tick();
    EXPECT_EQ(mineral->m_currentState, S::MAX);
    EXPECT_EQ(mineral->transform().position(), (Vector3{1, 0, 1}));
    engine::Ref<VxMineralActor> ref(mineral);
    actors->RemoveUnit(mineral);
    EXPECT_EQ(actors->UnitCount(), 0);
    // Unlike the summon above, a removed mineral does not go into the pool. It is destroyed, and
    // the reference is empty after the next step.
    EXPECT_EQ(actors->PooledCount(32), 0);
    Step(1, 0.1f);
    EXPECT_FALSE(ref);
    // The expected message is announced before the call that logs it. An index without a row gives
    // null and no half-built mineral.
    ExpectError("no monster row 404");
    EXPECT_EQ(actors->CreateMineral(Block(404)), nullptr);
}

}  // namespace
