#pragma once
// Shared pieces of the hunter tests: hunters on the project's katana scripts listed in a running actor
// manager with plain stat blocks, monsters to hunt, frames that tick every listed unit, skill rows, and
// hunters that keep the names of the actions they play.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../combat/hit_fixture.h"
#include "actors/action.h"
#include "actors/hunter_actor.h"
#include "data/tables/skill_data.h"
#include "engine/transform.h"

namespace hunter_test {

using engine::Vector3;
using S = VxUnitState;

// Keeps the name of every action it plays.
class RecordingHunterEx : public VxHunterActorEx {
    ENGINE_COMPONENT(RecordingHunterEx, VxHunterActorEx)

public:
    void PlayAction(const std::string& folder, const std::string& name, float speed,
                    const std::string& skillIndex, bool ignoreSpeed) override {
        played.push_back(name);
        VxHunterActorEx::PlayAction(folder, name, speed, skillIndex, ignoreSpeed);
    }
    std::vector<std::string> played;
};

class RecordingHunter : public VxHunterActor {
    ENGINE_COMPONENT(RecordingHunter, VxHunterActor)

public:
    void PlayAction(const std::string& folder, const std::string& name, float speed,
                    const std::string& skillIndex, bool ignoreSpeed) override {
        played.push_back(name);
        VxHunterActor::PlayAction(folder, name, speed, skillIndex, ignoreSpeed);
    }
    std::vector<std::string> played;
};

// The names of base attacks among the played actions.
inline std::vector<std::string> Attacks(const std::vector<std::string>& played) {
    std::vector<std::string> out;
    for (const std::string& name : played)
        if (name.rfind("attack_", 0) == 0) out.push_back(name);
    return out;
}

class HunterFixture : public hits_test::HitFixture {
protected:
    void Configure(engine::EngineConfig& config) override {
        config.resourceRoot = std::string(VX_SOURCE_DIR) + "/content";
    }
    void SetUp() override {
        HitFixture::SetUp();
        VxActionController::ResetPools();
    }
    // A listed team-1 hunter on the katana scripts: 1000 HP, attack range 1, attack speed and move
    // speed as given, standing at position.
    template <class T = RecordingHunterEx>
    T* Hunter(Vector3 position = {}, float attackSpeed = 1, float moveSpeed = 10) {
        T* hunter = MakeUnit<T>(VxUnitType::HUNTER, 1000);
        VxUnitStats* stats = hunter->Stats();
        stats->m_teamIndex = 1;
        stats->m_attackRange = 1;
        stats->m_attackSpeed = attackSpeed;
        stats->m_moveSpeed = stats->m_baseMoveSpeed = moveSpeed;
        hunter->SetActionIndex("hunter_katana");
        hunter->transform().SetPosition(position);
        EXPECT_TRUE(hunter->Init());
        hunter->SetUse(true);
        EXPECT_TRUE(m_actors->AddUnit(hunter));
        return hunter;
    }
    // One frame of dt for the routines and every listed unit.
    void Frame(float dt = 0.1f) {
        Step(1, dt);
        m_actors->Tick();
    }
    // The states the unit passed, in order, over that many frames.
    std::vector<S> StatesOver(VxUnitActor* unit, int frames, float dt = 0.1f) {
        std::vector<S> seen;
        for (int i = 0; i < frames; ++i) {
            Frame(dt);
            if (seen.empty() || seen.back() != unit->m_currentState) seen.push_back(unit->m_currentState);
        }
        return seen;
    }
    static VxSkillData SkillRow(int id, const std::string& name, const std::string& action, float coolTime) {
        VxSkillData row;
        row.m_id = id;
        row.m_name = name;
        row.m_stringIdx = "SK_" + name;
        row.m_actionName = action;
        row.m_coolTime = coolTime;
        row.m_element = VxElementType::FIRE;
        row.m_damagePercent = 180;
        return row;
    }
};

// In order: the index of each wanted state in seen, all found.
inline bool InOrder(const std::vector<S>& seen, const std::vector<S>& wanted) {
    std::size_t at = 0;
    for (S state : seen)
        if (at < wanted.size() && state == wanted[at]) ++at;
    return at == wanted.size();
}

}  // namespace hunter_test
