/*
 * Sets up a small running game for the monster tests and gives them the means to drive and read
 * it. SetUp starts the actor manager and files the table rows first, because a monster is made
 * from a stat block that names its row by id. A test then places a hunter and a monster, moves
 * time with Frame or RunUntil, strikes with Blow, and reads the outcome through Numbers, Flashing
 * and Readouts. Tables, links and actors sit in shared singletons, so TearDown resets the links
 * and the unit finder before the engine goes down.
 */
#pragma once
// Shared pieces of the monster tests: the authored content (action scripts and monster bodies), a
// running actor manager, monster rows and item rows filed by hand, the player's hunter as the one
// target, monsters made by the manager's factory, blows, and a recording stand-in for the windows'
// damage read-outs.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "actors/actor_manager.h"
#include "actors/hunter_actor.h"
#include "actors/monster_actor.h"
#include "actors/monster_links.h"
#include "app/start/game_components.h"
#include "combat/attack_info.h"
#include "combat/buff_container.h"
#include "combat/monster_stats.h"
#include "data/reader/data_manager.h"
#include "data/tables/item_tables.h"
#include "data/tables/monster_tables.h"
#include "data/tables/skill_data.h"
#include "data/tables/skill_tables.h"
#include "engine/object.h"
#include "engine/present/material.h"
#include "engine/ref.h"
#include "engine/test/fixture.h"
#include "engine/transform.h"
#include "model/game_info.h"
#include "presentation/damage_font_manager.h"
#include "presentation/toon_shader.h"

namespace monster_test {

using engine::Vector3;
using S = VxUnitState;

class MonsterFixture : public engine::test::EngineFixture {
protected:
    static constexpr int kMonster = 901;
    static constexpr int kBoss = 902;
    static constexpr float kDt = 0.25f;  // a binary fraction: timed waits end on an exact frame

    void Configure(engine::EngineConfig& config) override {
        config.resourceRoot = std::string(VX_SOURCE_DIR) + "/content";
    }
    void RegisterComponents(engine::Registry& registry) override { VxRegisterGameComponents(registry); }
    void SetUp() override {
        // The engine comes up first, since the singletons asked for below are used within it.
        EngineFixture::SetUp();
        manager = VxActorManager::Instance();
        ASSERT_NE(manager, nullptr);
        ASSERT_TRUE(manager->Init());
        ASSERT_NE(VxDamageFontManager::Instance(), nullptr);
        // The monster row below names this skill by its key. Range 0 leaves the attack range of
        // the stat block in force.
        SkillRow("T_HIT", "attack_01", 0, false);
        MonsterRow(kMonster, "", "", VxMonsterRarity::NORMAL, "monster_mon_orc", "mon_orc", "T_HIT");
        for (const auto& [code, name] : std::vector<std::pair<int, std::string>>{
                 {4, "골드"}, {5, "경험치"}, {7, "강화석"}, {1001, "일반 카타나"}})
            ItemRow(code, name);
    }
    void TearDown() override {
        // Recorders put in by a test would otherwise stay in the shared links and be called during
        // the next one.
        VxMonsterLinks::Installed() = {};
        VxAgentBuff::SetUnitFinder(nullptr);
        EngineFixture::TearDown();
    }

    // The table's shared pointer keeps the row alive after the return, so the raw pointer is good
    // as long as the row is filed. Give each row a new key.
    static VxSkillData* SkillRow(const std::string& key, const std::string& action, float range,
                                 bool noTrace) {
        auto row = std::make_shared<VxSkillData>();
        row->m_stringIdx = key;
        row->m_monsterActionName = action;
        row->m_coolTime = 2;
        row->m_range = range;
        row->m_noTrace = noTrace;
        row->m_useChance = 100;
        VxDataManager::Instance()->SkillTables().m_monsterSkillTable.TryAdd(key, row);
        return row.get();
    }
    static VxMonsterData* MonsterRow(int id, const std::string& className, const std::string& kind,
                                     VxMonsterRarity rarity, const std::string& folder,
                                     const std::string& model, const std::string& baseSkill) {
        auto row = std::make_shared<VxMonsterData>();
        row->id = id;
        row->className = className;
        row->kindName = kind;
        row->rarity = rarity;
        row->actionName = folder;
        row->modelName = model;
        row->modelScale = 1;
        // The tests rely on this and the next value: they come back as the monster's m_effectScale
        // and m_headupHeight, and the 1.5 also scales a transformed body.
        row->scaleFactor = 1.5f;
        row->hpBarHeight = 2.5f;
        row->baseSkill = baseSkill;
        VxDataManager::Instance()->MonsterTables().m_monsterDataTable.TryAdd(id, row);
        return row.get();
    }
    static void ItemRow(int code, const std::string& name) {
        auto row = std::make_shared<VxItemData>();
        row->Code = code;
        row->Name = name;
        VxDataManager::Instance()->ItemTables().m_itemDataTable.TryAdd(code, row);
    }

    // A monster block of 1000 HP on team 2: attack range 1.5, size 1, move speed 2.5, attack speed 1.
    static std::unique_ptr<VxUnitStats> Block(int monsterIndex, double maxHp = 1000) {
        auto stats = std::make_unique<VxMonsterStats>();
        stats->m_monsterIndex = monsterIndex;
        // The hunter is on team 1, which makes the two enemies.
        stats->m_teamIndex = 2;
        stats->m_unitId = VxActorManager::GetUniqueID();
        stats->SetBaseStats(10, maxHp, 1);
        stats->m_attackRange = 1.5f;
        stats->SetMoveSpeed(2.5f, 0);
        return stats;
    }
    // A test may ask for a derived class as T. If the factory made another one, the cast gives
    // null and the test fails. The position is set only after creation, and home is not set here:
    // SPAWN or SetHoldPos does that.
    template <class T = VxMonsterActor>
    T* Monster(int monsterIndex = kMonster, Vector3 at = {}, double maxHp = 1000) {
        VxMonsterActor* made = manager->CreateMonster(Block(monsterIndex, maxHp));
        EXPECT_NE(made, nullptr);
        if (!made) return nullptr;
        made->transform().SetPosition(at);
        T* monster = dynamic_cast<T*>(made);
        EXPECT_NE(monster, nullptr) << "the factory made another class";
        return monster;
    }
    // The player's hunter on team 1 at position, of body size 0.5, standing.
    VxHunterActor* Hunter(Vector3 at) {
        engine::Ref<engine::GameObject> go = engine::GameObject::Create("hunter");
        auto* hunter = go->AddComponent<VxHunterActor>();
        auto stats = std::make_unique<VxUnitStats>();
        stats->m_teamIndex = 1;
        stats->m_unitId = VxActorManager::GetUniqueID();
        stats->SetBaseStats(10, 100000, 1);
        // Added to the monster's attack range, this gives the reach the tests count with: 1.5 +
        // 0.5 = 2.
        stats->m_size = 0.5f;
        // The hunter takes ownership of the stats, and has them before Init runs.
        hunter->SetStats(std::move(stats));
        EXPECT_TRUE(hunter->Init());
        // Current and next state are set alike, so no change of state is waiting when the test
        // begins.
        hunter->m_currentState = hunter->m_nextState = S::STAND;
        hunter->SetAuto(false);
        go->transform().SetPosition(at);
        EXPECT_TRUE(manager->AddUnit(hunter));
        // Makes this the player's own hunter, the one that FindEnemy picks as a target.
        manager->SetMyActor(hunter);
        return hunter;
    }
    // One frame of dt for the routines, then one unit tick.
    void Frame(VxUnitActor* unit, float dt = kDt) {
        // The routines go first, so the tick sees what they did in this frame. Only the given unit
        // is ticked here, so a test moves the hunter by hand.
        Step(1, dt);
        unit->Tick();
    }
    // Frames until the unit's state is state; false after limit frames. seen gets every state entered.
    bool RunUntil(VxUnitActor* unit, S state, int limit, std::vector<S>* seen = nullptr) {
        S last = unit->GetState();
        for (int i = 0; i < limit; ++i) {
            // Checked before the frame: a unit already in the state returns true at once, with no
            // time passed and seen left as it was.
            if (unit->GetState() == state) return true;
            Frame(unit, 0.05f);
            // The state is looked at once per frame, so one entered and left within the same frame
            // is not noted.
            if (seen && unit->GetState() != last) seen->push_back(unit->GetState());
            last = unit->GetState();
        }
        // Looks once more, because the last frame of the loop may have brought the state.
        return unit->GetState() == state;
    }
    static VxAttackInfo Blow(double damage, VxElementType element = VxElementType::PHYSICAL) {
        VxAttackInfo r;
        r.m_damage = damage;
        r.m_element = element;
        r.m_attackerLevel = 10;
        return r;
    }
    // Every read-out call as "Name value".
    void RecordReadouts() {
        // Shared by the recorders and the fixture, so the list lives until the last of them is
        // gone.
        auto log = std::make_shared<std::vector<std::string>>();
        VxMonsterLinks& links = VxMonsterLinks::Installed();
        // Makes the recorder for one name. The value is cut to a whole number, so 300.0 is noted
        // as "accum 300". The name is kept as a bare pointer, so pass a string literal.
        const auto note = [log](const char* name) {
            return [log, name](double v) {
                log->push_back(std::string(name) + " " + std::to_string(static_cast<long long>(v)));
            };
        };
        links.setSkillAccumDamage = note("accum");
        // Written out separately because this link takes an int, not a double.
        links.setDevAccumHitCount = [log](int n) { log->push_back("hits " + std::to_string(n)); };
        links.setLastDamage = note("last");
        links.setBridgeLastDamage1 = note("bridge1");
        links.setBridgeLastDamage2 = note("bridge2");
        m_readouts = log;
    }
    // Returns a copy, which is empty if RecordReadouts was not called.
    std::vector<std::string> Readouts() const {
        return m_readouts ? *m_readouts : std::vector<std::string>{};
    }

    // Where the damage numbers and texts now shown stand, with their text.
    static std::vector<std::pair<std::string, Vector3>> Numbers() {
        std::vector<std::pair<std::string, Vector3>> out;
        VxDamageFontManager* fonts = VxDamageFontManager::IfExists();
        if (!fonts) return out;
        // IsUsed leaves out the fonts that show nothing at the moment. A font without a label
        // still counts, with an empty text.
        for (VxDamageFont* font : fonts->GetComponentsInChildren<VxDamageFont>(true))
            if (font->IsUsed)
                out.emplace_back(font->m_labText ? font->m_labText->text : std::string(),
                                 font->transform().position());
        return out;
    }

    // The body's hit flash is on (its toon materials blend toward the flash colour).
    static bool Flashing(VxUnitActor* unit) {
        const VxShaderCtroller* shader = unit->GetComponentInChildren<VxShaderCtroller>(true);
        if (!shader || shader->Materials().empty()) return false;
        // The first material stands for the whole body. The weight must be exactly 1, so a partly
        // blended colour counts as no flash.
        return shader->Materials().front()->GetFloat(VxShaderCtroller::LERP_WEIGHT) == 1.0f;
    }

    VxActorManager* manager = nullptr;
    std::shared_ptr<std::vector<std::string>> m_readouts;
};

}  // namespace monster_test
