// Every model, effect, aim line and sound the actor manager, the units and the dropped items name loads
// from the real content/ folder, holding the children the code looks up.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "../core/base/app_fixture.h"
#include "actors/actor_manager.h"
#include "actors/bridge_monster_actor.h"
#include "actors/item_actor.h"
#include "actors/late_rotate.h"
#include "actors/monster_actor.h"
#include "actors/monster_subclasses.h"
#include "actors/unit_actor.h"
#include "combat/buff_states.h"
#include "core/base/resource_manager.h"
#include "core/util/string_format.h"
#include "core/util/util.h"
#include "data/reader/content_build.h"
#include "engine/file.h"
#include "engine/layers.h"
#include "engine/present/animator.h"
#include "engine/present/renderer.h"
#include "engine/resources.h"
#include "presentation/model.h"
#include "presentation/scene_behaviours.h"
#include "presentation/sound_manager.h"
#include "presentation/visual_fx_manager.h"

namespace {

using Row = std::map<std::string, std::string>;

// The rows of an authored table of content/tables, column name to cell.
std::vector<Row> AuthoredRows(const std::string& table) {
    // Read from the source folder and not through the resource root, so these are the cells as
    // authored. The checks are EXPECT because ASSERT cannot be used in a function that returns a
    // value; a missing file is reported and parsing goes on with empty text.
    const auto text = engine::File::ReadAll(vxtest::SourceDir() / "content" / "tables" / (table + ".tsv"));
    EXPECT_TRUE(text.has_value()) << table;
    VxAuthoredTable parsed;
    std::string error;
    EXPECT_TRUE(VxParseAuthoredTable(text.value_or(""), parsed, error)) << error;
    std::vector<Row> rows;
    for (const auto& cells : parsed.rows) {
        Row row;
        // Stops at the shorter of the two. With five columns and three cells the row gets three
        // entries, and Cell reads the other two as empty.
        for (std::size_t i = 0; i < parsed.header.size() && i < cells.size(); ++i)
            row[parsed.header[i]] = cells[i];
        rows.push_back(std::move(row));
    }
    return rows;
}

std::string Cell(const Row& row, const std::string& column) {
    // An absent column and an empty cell both give an empty string, so a misspelt column name
    // looks like an empty cell to the callers.
    const auto it = row.find(column);
    return it == row.end() ? std::string() : it->second;
}

// What the monster classes ask of content for one UNIT_MONSTER row, and what of it is missing: the
// body "model/{model_name}"; in "action/{action_name}/" every action the monsters play by name, the
// action of each of the row's skills ("boss_" before it for a boss), and the numbered and tower
// actions of the classes that play them.
std::vector<std::string> MonsterRowFaults(const Row& row, const std::map<std::string, Row>& skills,
                                          bool worldBoss) {
    // Faults are collected and not stopped at the first, so one run lists everything a row lacks.
    // Each starts with the row's id, because all rows share one test.
    std::vector<std::string> faults;
    const std::string id = "monster " + Cell(row, "id") + ": ";
    if (!VxResourceManager::Instance()->GetClone("model/" + Cell(row, "model_name")))
        faults.push_back(id + "no body model/" + Cell(row, "model_name"));
    const std::string folder = Cell(row, "action_name");
    // Starts with the actions common to all monsters and is extended below by skills and class.
    // Nothing removes duplicates, so a missing script that two skills share is reported twice.
    std::vector<std::string> actions(VxMonsterActor::ACTIONS.begin(), VxMonsterActor::ACTIONS.end());
    const bool boss = Cell(row, "rarity") == "BOSS";
    for (const char* column : {"base_skill", "skill_1", "skill_2", "skill_3"}) {
        const std::string key = Cell(row, column);
        // An empty cell means that the monster has no skill in that place, which is allowed.
        if (key.empty()) continue;
        const auto it = skills.find(key);
        if (it == skills.end()) {
            faults.push_back(id + "no SKILL_MON row " + key);
            // Without the skill row there is no action name to look for, so the missing row is the
            // only fault reported for this cell.
            continue;
        }
        // The prefix depends on the rarity cell alone, not on worldBoss, and is put only before
        // skill actions. A boss plays the common actions under their plain names.
        actions.push_back((boss ? "boss_" : "") + Cell(it->second, "monster_action_name"));
    }
    const std::string className = Cell(row, "class_name");
    // Zero means no numbered attacks, and the loop below then does not run. Being a world boss is
    // not written in the monster row, so the caller has to say it; the dragon lair class sets its
    // own count whatever the caller said.
    int numbered = worldBoss ? VxWorldBossMonsterActor::LAST_ATTACK : 0;
    if (className == "VxDragonLairMonsterActor") numbered = VxDragonLairMonsterActor::LAST_ATTACK;
    // Attack numbers start at 1 and include the last one.
    for (int n = 1; n <= numbered; ++n) actions.push_back(VxMonsterActor::NumberedAttack(n));
    if (className == "VxTowerMonsterActor")
        actions.insert(actions.end(), VxTowerMonsterActor::ACTIONS.begin(),
                       VxTowerMonsterActor::ACTIONS.end());
    if (className == "VxBridgeMonsterActor" || className == "VxBridgeGuardianActor" ||
        className == "VxBridgeTowerActor")
        actions.insert(actions.end(), VxBridgeMonsterActor::ACTIONS.begin(),
                       VxBridgeMonsterActor::ACTIONS.end());
    for (const std::string& name : actions) {
        // The folder comes from action_name, which may differ from the model name: monster_mon_orc
        // and tower_die give "action/monster_mon_orc/tower_die".
        const std::string path = "action/" + folder + "/" + name;
        // This proves only that the script is there. Its elements are not read, so a malformed
        // script passes this check.
        if (!engine::Resources::Load<engine::TextAsset>(path)) faults.push_back(id + "no script " + path);
    }
    return faults;
}

std::map<std::string, Row> MonsterSkills() {
    std::map<std::string, Row> skills;
    // Keyed by string_idx, because that is what the skill cells of a monster row hold. If two rows
    // share a key, the later one wins.
    for (const Row& row : AuthoredRows("SKILL_MON")) skills[Cell(row, "string_idx")] = row;
    return skills;
}

class ActorContentTest : public vxtest::AppFixture {
protected:
    // Resources load from the built content while AuthoredRows reads the source tables, so the
    // tests compare one with the other. The root is set in the constructor to be in place before
    // SetUp runs.
    ActorContentTest() { resourceRoot = vxtest::BuiltContent(); }
};

// The names come from the lists that the actor classes publish, so a name added to one of those
// lists is checked here without changing the test.
TEST_F(ActorContentTest, EveryNamedModelAndSoundLoads) {
    VxResourceManager* resources = VxResourceManager::Instance();
    for (const char* path : VxActorManager::MODELS) {
        SCOPED_TRACE(path);
        EXPECT_NE(resources->GetClone(path), nullptr);
    }
    engine::GameObject* holder = resources->GetClone(VxActorManager::DROP_HOLDER);
    ASSERT_NE(holder, nullptr);
    EXPECT_NE(VxUtil::FindChild(holder, "REPLACEME", true), nullptr);
    // Each hunter body twists its spine by the late rotation the hunter keeps.
    for (const char* path :
         {"model/hunter_base", "model/hunter/hunter_coat_black", "model/hunter/DW02_Humanoid"}) {
        SCOPED_TRACE(path);
        engine::GameObject* body = resources->GetClone(path);
        ASSERT_NE(body, nullptr);
        auto* twist = body->GetComponentInChildren<VxLateRotate>(true);
        ASSERT_NE(twist, nullptr);
        // The rotation has to sit on the spine bone itself; finding it anywhere else in the body
        // is not enough.
        EXPECT_EQ(twist->gameObject().name(), "rig:spine");
        // Authored with no offsets: the animated pose is shown as it is.
        EXPECT_EQ(engine::Vector3(twist->m_x, twist->m_y, twist->m_z), engine::Vector3::zero);
    }
    engine::GameObject* orb = resources->GetClone(VxActorManager::EXP_ORB);
    ASSERT_NE(orb, nullptr);
    EXPECT_NE(VxUtil::FindChild(orb, "root", true), nullptr);
    // These lists hold bare effect names, so they can be joined and put through the same path
    // format below.
    std::vector<const char*> effects(VxUnitActor::EFFECTS.begin(), VxUnitActor::EFFECTS.end());
    effects.insert(effects.end(), VxItemActor::EFFECTS.begin(), VxItemActor::EFFECTS.end());
    effects.insert(effects.end(), VxUnitActor::CC_EFFECTS.begin(), VxUnitActor::CC_EFFECTS.end());
    for (const char* name : effects) {
        SCOPED_TRACE(name);
        EXPECT_NE(resources->GetClone(VxStringFormat::Format(VxVisualFxManager::VFX_FORMAT, name)), nullptr);
    }
    for (const char* path : VxUnitActor::AIM_LINES) {
        SCOPED_TRACE(path);
        engine::GameObject* line = resources->GetClone(path);
        ASSERT_NE(line, nullptr);
        // The line may be on a child of the loaded object, so the whole object is searched.
        EXPECT_NE(line->GetComponentInChildren<engine::LineRenderer>(true), nullptr);
    }
    // The body a TURNS state puts on: animated by state name, with a skinned mesh to burn from.
    engine::GameObject* turned =
        resources->GetClone(VxStringFormat::Format(VxUnitActor::TURNS_MODEL_FORMAT, VxTurnsState::MODEL));
    ASSERT_NE(turned, nullptr);
    EXPECT_NE(turned->GetComponentInChildren<engine::Animator>(true), nullptr);
    EXPECT_NE(turned->GetComponentInChildren<engine::SkinnedMeshRenderer>(true), nullptr);
    EXPECT_EQ(turned->GetComponentInChildren<VxModel>(true), nullptr) << "the unit keeps its own model";
    // Sounds are bare names as well, but they are looked up through the sound manager with its own
    // format.
    std::vector<const char*> sounds(VxActorManager::SOUNDS.begin(), VxActorManager::SOUNDS.end());
    sounds.insert(sounds.end(), VxUnitActor::SOUNDS.begin(), VxUnitActor::SOUNDS.end());
    sounds.insert(sounds.end(), VxItemActor::SOUNDS.begin(), VxItemActor::SOUNDS.end());
    sounds.insert(sounds.end(), VxExpActor::SOUNDS.begin(), VxExpActor::SOUNDS.end());
    sounds.insert(sounds.end(), VxUnitActor::CC_SOUNDS.begin(), VxUnitActor::CC_SOUNDS.end());
    for (const char* name : sounds) {
        SCOPED_TRACE(name);
        auto clip =
            VxSoundManager::Instance()->GetResource(VxStringFormat::Format(VxSoundManager::FX_FORMAT, name));
        ASSERT_NE(clip, nullptr);
        // A clip can load and still hold no sound, which the null check alone would miss.
        EXPECT_GT(clip->length, 0.0f);
    }
}

TEST_F(ActorContentTest, DroppedItemsAndOrbsLiveInTheirListsUntilTheirTimeOrTheClear) {
    VxActorManager* manager = VxActorManager::Instance();
    // Both managers are started by hand, the sound manager too because creating an item plays the
    // drop sound that is counted below.
    ASSERT_TRUE(manager->Init());
    ASSERT_TRUE(VxSoundManager::Instance()->Init());
    VxItemActor* item = manager->CreateItem(41, 0, engine::Vector3{1, 0, 2});
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->transform().position(), (engine::Vector3{1, 0, 2}));
    EXPECT_EQ(VxSoundManager::Instance()->PoolSize(VxActorManager::DROP_SOUND), 1u) << "the drop sound";
    const auto* shadow = item->GetComponentInChildren<VxShadow>(true);
    ASSERT_NE(shadow, nullptr) << "a shadow under the item";
    EXPECT_EQ(shadow->transform().localScale(), (engine::Vector3{0.5f, 0.5f, 0.5f}));
    ASSERT_NE(item->m_modelRoot.get(), nullptr);
    EXPECT_EQ(item->m_modelRoot->transform().childCount(), 1u);  // the chest hangs there
    EXPECT_EQ(item->m_nextState, VxItemActorState::DROP);
    VxExpActor* orb = manager->CreateExp(7, engine::Vector3{});
    ASSERT_NE(orb, nullptr);
    EXPECT_NE(orb->m_modelRoot.get(), nullptr);
    EXPECT_EQ(orb->gameObject().layer(), engine::LayerMask::NameToLayer("Team_1"));
    EXPECT_NE(orb->GetComponentInChildren<VxShadow>(true), nullptr);
    EXPECT_EQ(orb->m_nextState, VxExpActorState::STAY);
    // An unknown number has to be ignored: orb 7 must not change because of it.
    manager->PickupExp(8, 0);  // no such orb
    manager->PickupItem(41, 0.5f);
    manager->PickupAllExp();
    EXPECT_EQ(orb->m_nextState, VxExpActorState::PICKUP);
    // Eight steps of 0.1 s make 0.8 s, past the 0.5 s given to PickupItem. By then the item is in
    // its pickup state but still in the list.
    Step(8, 0.1f);
    EXPECT_EQ(item->m_nextState, VxItemActorState::PICKUP);
    EXPECT_EQ(manager->ItemCount(), 1);
    manager->SetAllItemActorLifeTime(0.1f);  // the first life time given stays
    // Fourteen more steps add 1.4 s, which makes 2.2 s since the pickup was asked for.
    Step(14, 0.1f);                          // past the 2 s
    EXPECT_EQ(manager->ItemCount(), 0);
    // The orb was told to be picked up as well, yet it is still listed after the same 2.2 s. It is
    // the Clear below that empties its list.
    EXPECT_EQ(manager->ExpCount(), 1);
    manager->Clear(false);
    EXPECT_EQ(manager->ExpCount(), 0);
}

TEST_F(ActorContentTest, EveryMonsterRowsBodyAndTheActionsItsClassPlaysLoad) {
    const auto skills = MonsterSkills();
    std::set<std::string> worldBosses;
    // The text_a cell of a world boss dungeon is matched against the name column of the monster
    // table, not against its id.
    for (const Row& row : AuthoredRows("DUNGEON_WORLD_BOSS")) worldBosses.insert(Cell(row, "text_a"));
    const auto rows = AuthoredRows("UNIT_MONSTER");
    // An empty table would let the loop below pass without checking anything.
    ASSERT_FALSE(rows.empty());
    for (const Row& row : rows)
        for (const std::string& fault :
             MonsterRowFaults(row, skills, worldBosses.count(Cell(row, "name")) != 0))
            ADD_FAILURE() << fault;
}

// Tests the check itself with a row made to fail, since on complete content MonsterRowFaults
// returns nothing. The base skill exists and must not be reported, and skill_2 and skill_3 are
// left out of the row and read as empty cells.
TEST_F(ActorContentTest, TheMonsterRowCheckNamesAMissingBodyScriptOrSkill) {
    const Row row = {{"id", "9"},
                     {"model_name", "no_such_body"},
                     {"action_name", "monster_mon_orc"},
                     {"rarity", "NORMAL"},
                     {"base_skill", "MS_ORC_SMASH"},
                     {"skill_1", "NO_SUCH_SKILL"},
                     {"class_name", "VxTowerMonsterActor"}};
    const auto faults = MonsterRowFaults(row, MonsterSkills(), true);
    // The whole list is compared, so the order counts too: body first, then skills, then scripts.
    // The row is checked as a world boss, and no numbered attack appears because the orc folder
    // has those scripts.
    EXPECT_EQ(faults, (std::vector<std::string>{
                          "monster 9: no body model/no_such_body",
                          "monster 9: no SKILL_MON row NO_SUCH_SKILL",
                          "monster 9: no script action/monster_mon_orc/tower_skill_1",
                          "monster 9: no script action/monster_mon_orc/tower_die",
                      }));
}

TEST_F(ActorContentTest, TheGoodsThatDropsOnlyCountAreItemRowsAndTheStagesNameRowsThatExist) {
    std::set<std::string> items;
    // Drops are matched by the name column, so renaming an item row without changing the list in
    // the monster class fails here.
    for (const Row& row : AuthoredRows("ITEM")) items.insert(Cell(row, "name"));
    for (std::string_view name : VxMonsterActor::COUNTED_ONLY_DROPS)
        EXPECT_TRUE(items.count(std::string(name))) << name;
    std::map<std::string, Row> monsters;
    for (const Row& row : AuthoredRows("UNIT_MONSTER")) monsters[Cell(row, "name")] = row;
    bool chest = false;
    // One chest row of any name is enough.
    for (const auto& [name, row] : monsters) chest = chest || Cell(row, "kind_name") == "CHEST";
    EXPECT_TRUE(chest) << "no treasure chest row";
    for (const Row& stage : AuthoredRows("DUNGEON_STAGE")) {
        SCOPED_TRACE("stage " + Cell(stage, "start_level"));
        const auto boss = monsters.find(Cell(stage, "boss_monster"));
        // Stops the test at the first stage with an unknown boss, because the next line reads the
        // row that was found.
        ASSERT_NE(boss, monsters.end());
        EXPECT_EQ(Cell(boss->second, "rarity"), "BOSS");
        int hunting = 0;
        for (const char* column : {"monster_1", "monster_2", "monster_3", "monster_4", "monster_5"}) {
            const std::string name = Cell(stage, column);
            // A stage may leave some of its five places empty, but not all of them.
            if (name.empty()) continue;
            EXPECT_TRUE(monsters.count(name)) << name;
            // Counts filled cells, including a name that was not found. That one is already
            // reported above, so it does not cause a second failure for an empty stage.
            ++hunting;
        }
        EXPECT_GT(hunting, 0);
    }
}

}  // namespace
