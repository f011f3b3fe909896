// The actor manager's unit list: look-up by stat-block unit id, the own hunter, removal, the tick
// order with units added during the tick, and the buff system's caster look-up through the manager.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "actors/actor_manager.h"
#include "actors/hunter_actor.h"
#include "combat/buff_container.h"
#include "combat/unit_stats.h"
#include "engine/test/fixture.h"

namespace {

// Records its tick and can append another unit from inside the manager's tick.
class TickingUnit : public VxUnitActor {
    ENGINE_COMPONENT(TickingUnit, VxUnitActor)

public:
    void Tick() override {
        if (log) log->push_back(Stats() ? Stats()->m_unitId : -1);
        if (spawn) {
            VxUnitActor* next = spawn;
            spawn = nullptr;
            VxActorManager::Instance()->AddUnit(next);
        }
        if (leave) VxActorManager::Instance()->RemoveUnit(this);
    }
    std::vector<int>* log = nullptr;
    VxUnitActor* spawn = nullptr;
    bool leave = false;  // removes itself during its tick
};

class ActorManagerTest : public engine::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        manager = VxActorManager::Instance();
        ASSERT_NE(manager, nullptr);
        ASSERT_TRUE(manager->Init());
    }
    void TearDown() override {
        VxAgentBuff::SetUnitFinder(nullptr);
        EngineFixture::TearDown();
    }
    template <class T = TickingUnit>
    T* Make(int unitId, bool add = true) {
        engine::Ref<engine::GameObject> go = engine::GameObject::Create("unit");
        T* unit = go->template AddComponent<T>();
        auto stats = std::make_unique<VxUnitStats>();
        stats->m_unitId = unitId;
        unit->SetStats(std::move(stats));
        unit->m_currentState = VxUnitState::STAND;
        if (add) {
            EXPECT_TRUE(manager->AddUnit(unit));
        }
        return unit;
    }

    VxActorManager* manager = nullptr;
};

TEST_F(ActorManagerTest, UnitsAreFoundByTheirStatBlockId) {
    TickingUnit* a = Make(5);
    TickingUnit* b = Make(9);
    Make(5);  // a later unit with the same id: the first listed wins
    EXPECT_EQ(manager->GetUnitByID(5), a);
    EXPECT_EQ(manager->GetUnitByID(9), b);
    EXPECT_EQ(manager->GetUnitByID(4), nullptr);
    EXPECT_FALSE(manager->AddUnit(a));  // listed once
    EXPECT_FALSE(manager->AddUnit(nullptr));
    EXPECT_EQ(manager->UnitCount(), 3);
    TickingUnit* noStats = Make(0, false);
    noStats->SetStats(nullptr);
    manager->AddUnit(noStats);
    EXPECT_EQ(manager->GetUnitByID(0), nullptr);  // a unit without a stat block has no id
}

TEST_F(ActorManagerTest, ADestroyedUnitIsSkippedAndRemovalDestroysTheObject) {
    TickingUnit* a = Make(1);
    TickingUnit* b = Make(2);
    engine::Object::Destroy(&a->gameObject());
    Step();
    EXPECT_EQ(manager->GetUnitByID(1), nullptr);
    EXPECT_EQ(manager->GetUnitByID(2), b);

    engine::Ref<TickingUnit> ref(b);
    manager->RemoveUnit(b);
    EXPECT_EQ(manager->GetUnitByID(2), nullptr);
    Step();
    EXPECT_FALSE(ref);
    manager->RemoveUnit(nullptr);  // nothing
}

TEST_F(ActorManagerTest, TheOwnHunterIsFoundWhileAlive) {
    EXPECT_EQ(manager->MyActor(), nullptr);
    EXPECT_EQ(manager->FindHunter(), nullptr);
    VxHunterActor* hunter = Make<VxHunterActor>(3);
    manager->SetMyActor(hunter);
    EXPECT_EQ(manager->MyActor(), hunter);
    EXPECT_EQ(manager->FindHunter(), hunter);
    hunter->m_currentState = VxUnitState::DIE;
    EXPECT_EQ(manager->FindHunter(), nullptr);
    EXPECT_EQ(manager->MyActor(), hunter);
}

TEST_F(ActorManagerTest, AUnitAddedDuringTheTickIsTickedInTheSameFrame) {
    std::vector<int> log;
    TickingUnit* a = Make(1);
    TickingUnit* late = Make(2, false);
    a->log = &log;
    late->log = &log;
    a->spawn = late;
    manager->Tick();
    EXPECT_EQ(log, (std::vector<int>{1, 2}));
}

// The tick walks the list by index: the one behind a unit that left during its tick waits a frame.
TEST_F(ActorManagerTest, AUnitLeavingDuringItsTickMakesTheNextOneWaitAFrame) {
    std::vector<int> log;
    TickingUnit* a = Make(1);
    TickingUnit* b = Make(2);
    TickingUnit* c = Make(3);
    for (TickingUnit* unit : {a, b, c}) unit->log = &log;
    a->leave = true;
    manager->Tick();
    EXPECT_EQ(log, (std::vector<int>{1, 3}));
    log.clear();
    manager->Tick();
    EXPECT_EQ(log, (std::vector<int>{2, 3}));
}

TEST_F(ActorManagerTest, InitInstallsTheCasterLookUpOfTheBuffSystem) {
    TickingUnit* caster = Make(42);
    ASSERT_NE(VxAgentBuff::GetUnitFinder(), nullptr);
    EXPECT_EQ(VxAgentBuff::GetUnitFinder()(42), caster);
    EXPECT_EQ(VxAgentBuff::GetUnitFinder()(43), nullptr);
}

TEST_F(ActorManagerTest, UnitsByPositionAnswerNullOutsideTheList) {
    TickingUnit* a = Make(1);
    EXPECT_EQ(manager->GetUnitAt(0), a);
    EXPECT_EQ(manager->GetUnitAt(1), nullptr);
    EXPECT_EQ(manager->GetUnitAt(-1), nullptr);
}

TEST(HunterActor, ACostumeChangeIsReportedOnlyWhenTheCodesDiffer) {
    VxHunterActor hunter;
    EXPECT_TRUE(hunter.ChangeCostume({1, 2, 3, 4, 5, 6}));
    EXPECT_FALSE(hunter.ChangeCostume({1, 2, 3, 4, 5, 6}));
    EXPECT_TRUE(hunter.ChangeCostume({1, 2, 3, 9, 5, 6}));
    EXPECT_EQ(hunter.CostumeCodes()[VxHunterActor::COSTUME_SLOT], 9);
}

}  // namespace
