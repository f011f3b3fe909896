#pragma once
// Shared pieces of the action tests: a resource folder the test writes scripts into (under
// "action/test/"), empty action pools around every test, a running actor manager and units listed in
// it with a plain stat block (units count the blows they take), and minion rows.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../combat/hit_fixture.h"
#include "../core/base/app_fixture.h"
#include "actors/action.h"
#include "actors/action_events.h"
#include "actors/actor_manager.h"
#include "actors/unit_actor.h"
#include "combat/attack_info.h"
#include "combat/unit_stats.h"
#include "data/reader/data_manager.h"
#include "data/tables/monster_tables.h"
#include "engine/object.h"
#include "engine/ref.h"

namespace action_test {

using hits_test::CountingUnit;

class ActionFixture : public vxtest::AppFixture {
protected:
    // Scripts the test writes, or (realContent) the project's content/ folder.
    explicit ActionFixture(bool realContent = false) : dir("action") {
        dir.CopyContent("engine/layers.txt");
        resourceRoot = realContent ? vxtest::SourceDir() / "content" : dir.path();
    }
    void SetUp() override {
        vxtest::AppFixture::SetUp();
        VxActionController::ResetPools();  // no unit of an earlier test is left to hold an action
        actors = VxActorManager::Instance();
        ASSERT_NE(actors, nullptr);
        ASSERT_TRUE(actors->Init());
    }

    // "action/test/{name}" with body inside the root element.
    void Script(const std::string& name, const std::string& body) const {
        dir.Write("action/test/" + name + ".xml", "<action>\n" + body + "\n</action>\n");
    }

    // A listed unit with 100 attack, on actor and stat-block team team, standing at position.
    template <class T = CountingUnit>
    T* Unit(int team, engine::Vector3 position = {}, VxUnitType type = VxUnitType::HUNTER) {
        engine::Ref<engine::GameObject> go = engine::GameObject::Create("unit");
        objects.push_back(go);
        T* unit = go->template AddComponent<T>();
        unit->m_unitType = type;
        auto stats = std::make_unique<VxUnitStats>();
        stats->SetBaseStats(100, 1000, 1);
        stats->m_unitId = VxActorManager::GetUniqueID();
        stats->m_teamIndex = team;
        stats->m_setUpValue = 7;
        unit->SetStats(std::move(stats));
        unit->m_teamIdx = team;
        unit->m_currentState = VxUnitState::STAND;
        unit->SetActionIndex("test");
        unit->transform().SetPosition(position);
        EXPECT_TRUE(actors->AddUnit(unit));
        return unit;
    }

    // A minion row of this id playing from "action/test/", at scale 1 and the master's move speed.
    static void MinionRow(int id) {
        auto row = std::make_shared<VxMinionData>();
        row->id = id;
        row->actionName = "test";
        row->modelScale = 1;
        row->scaleFactor = 1;
        row->valueG = 1;
        VxDataManager::Instance()->MonsterTables().m_minionDataTable.TryAdd(id, row);
    }

    // Plays "action/test/{name}" on unit at speed 1.
    static bool Play(VxUnitActor* unit, const std::string& name, float speed = 1, bool ignoreSpeed = false) {
        return unit->ActionCtrl().PlayAction("test", name, speed, "skill_1", ignoreSpeed);
    }

    // The first active event of the pooled action of path, as T.
    template <class T>
    static T* FirstEvent(const VxAction& action, std::size_t index = 0) {
        if (index >= action.m_activeEvents.size()) return nullptr;
        return dynamic_cast<T*>(action.m_activeEvents[index].get());
    }

    vxtest::TempDir dir;
    VxActorManager* actors = nullptr;
    std::vector<engine::Ref<engine::GameObject>> objects;
};

}  // namespace action_test
