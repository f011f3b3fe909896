// The tool-action scene's entry in place of the main scene (the tool mode on the stage camera, the
// main and chatting windows, the hit history kept, the range's rows collected, nothing sent) and its
// monster choice: the rows of its id range in table order, shown one after the other five units in
// front of the hunter and wrapping; automatic control when asked; no rows, no monster.
#include "app/scenes/tool_action_scene.h"
#if VX_DEVELOPMENT_TOOLS
#include <gtest/gtest.h>

#include "../../actors/monster_fixture.h"
#include "battle_scene_fixture.h"
#include "combat/attack_data_manager.h"
#include "engine/transform.h"
#include "ui/main/master_window.h"
#include "ui/windows/chatting_window.h"

namespace {

// Both tests drive CollectMonsters and SpawnNextMonster by hand, with no change of scene and no
// frame stepped, so each result can be read straight after its call.
class ToolActionSceneTest : public monster_test::MonsterFixture {
protected:
    // Each call makes another game object with its own scene component and its own row list, so a
    // test calls this once and keeps the pointer.
    VxToolActionScene* Scene() {
        engine::Ref<engine::GameObject> go = engine::GameObject::Create("tool scene");
        return go->AddComponent<VxToolActionScene>();
    }
    // The one monster the manager lists, or null.
    VxMonsterActor* OnlyMonster() {
        VxMonsterActor* found = nullptr;
        int count = 0;
        // The cast passes over units of the team that are not monsters. With several monsters the
        // last one would be returned, after the failed check below has reported it.
        for (VxUnitActor* unit : manager->GetUnitsByTeamIdx(VxToolActionScene::MONSTER_TEAM))
            if (auto* m = dynamic_cast<VxMonsterActor*>(unit)) {
                found = m;
                ++count;
            }
        // Zero is allowed here, and the callers decide whether null is right. The upper bound
        // proves that the monster shown before has left the manager's list. An ASSERT macro would
        // not compile in a function that returns a value.
        EXPECT_LE(count, 1);
        return found;
    }
};

TEST_F(ToolActionSceneTest, CyclesOverTheRowsOfTheRangeInTableOrder) {
    // 2099 and 2107 lie just outside the range, while 2101 and 2106 are its inclusive ends. 2106
    // goes in first so that a list sorted by id would give a different sequence.
    for (int id : {2106, 2101, 2099, 2103, 2107})
        MonsterRow(id, "", "", VxMonsterRarity::NORMAL, "monster_mon_orc", "mon_orc", "T_HIT");
    VxToolActionScene* scene = Scene();
    scene->CollectMonsters();
    ASSERT_EQ(scene->m_monsters.size(), 3u);
    std::vector<int> shown;
    // Three rows and four rounds: i = 0, 1, 2 show each row once, and i = 3 must come back to the
    // first.
    for (int i = 0; i < 4; ++i) {
        scene->SpawnNextMonster(false);
        VxMonsterActor* monster = OnlyMonster();
        ASSERT_NE(monster, nullptr) << i;
        ASSERT_NE(monster->Stats(), nullptr);
        shown.push_back(monster->Stats()->m_monsterIndex);
        EXPECT_EQ(monster->transform().position().z, 5.0f) << "five units before the hunter at the origin";
        EXPECT_EQ(monster->transform().position().x, 0.0f);
        EXPECT_NEAR(monster->transform().forward().z, -1.0f, 1e-5f) << "facing the hunter";
        EXPECT_EQ(monster->Stats()->m_teamIndex, 2);
        EXPECT_FALSE(monster->IsAuto());
    }
    EXPECT_EQ(shown, (std::vector<int>{2106, 2101, 2103, 2106}));  // the table's stored order, wrapping
}

TEST_F(ToolActionSceneTest, AutomaticControlStartsInStandAndNoRowsGiveNoMonster) {
    VxToolActionScene* scene = Scene();
    scene->CollectMonsters();
    scene->SpawnNextMonster(true);
    EXPECT_EQ(OnlyMonster(), nullptr);

    MonsterRow(2102, "", "", VxMonsterRarity::NORMAL, "monster_mon_orc", "mon_orc", "T_HIT");
    // The row was added after the first collection, so the list has to be collected again before
    // the spawn.
    scene->CollectMonsters();
    scene->SpawnNextMonster(true);
    VxMonsterActor* monster = OnlyMonster();
    ASSERT_NE(monster, nullptr);
    EXPECT_TRUE(monster->IsAuto());
    EXPECT_EQ(monster->m_nextState, VxUnitState::STAND);
}

class ToolActionEntryTest : public scene_test::BattleSceneFixture {
protected:
    void SetUp() override {
        BattleSceneFixture::SetUp();
        // A failed ASSERT in the base SetUp only returns from that function, so without this check
        // the set-up would go on over a half-built fixture.
        if (HasFatalFailure()) return;
        AddOrcStage();
        // 2100 is one below the range and 2104 inside it. Default rows are enough because the test
        // only counts the collected ones.
        for (int id : {2100, 2104})
            VxDataManager::Instance()->MonsterTables().m_monsterDataTable.TryAdd(
                id, std::make_shared<VxMonsterData>());
        // Only MASTER gets the tool scene; for other types the callback returns false and leaves
        // the list untouched.
        StartScenes([](VxSceneType type, std::vector<VxSceneManager::SceneEntry>& list) {
            if (type != VxSceneType::MASTER) return false;
            list.push_back(VxSceneManager::Entry<VxToolActionScene>(type));
            return true;
        });
        ChangeTo(VxSceneType::STANDBY);
    }
};

TEST_F(ToolActionEntryTest, EntersTheToolModeWithTheChattingWindowAndKeepsTheHitHistory) {
    // One entry is stored before the change of scene, since a history that began empty could not
    // show whether the entry clears it.
    VxAttackDataManager::Instance()->AddAttackData(VxAttackInfo{});
    ASSERT_TRUE(ChangeTo(VxSceneType::MASTER));
    Step(3);
    VxToolActionScene* scene = scenes->GetCurrentSceneAs<VxToolActionScene>();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(VxGameModeManager::Instance()->GetCurrentModeType(), VxGameModeType::TOOL_ACTION);
    VxGui* gui = VxGui::Instance();
    EXPECT_EQ(gui->LoadingWindow(), nullptr);
    ASSERT_NE(gui->MasterWindow(), nullptr);
    EXPECT_FALSE(gui->MasterWindow()->IsVisibleDevBalance());
    EXPECT_NE(gui->ChattingWindow(), nullptr) << "the entry opens the chatting window";
    EXPECT_EQ(VxAttackDataManager::Instance()->History().size(), 1u) << "the hit history stays";
    ASSERT_EQ(scene->m_monsters.size(), 1u) << "only 2104 lies in 2101..2106";
    EXPECT_TRUE(VxSoundManager::Instance()->IsPlayBGM(VxToolActionScene::BGM_BATTLE));
    EXPECT_TRUE(VxTransactionQueue::Instance().Transactions().empty()) << "the scene sends nothing";
    ASSERT_TRUE(ChangeTo(VxSceneType::STANDBY));
}

}  // namespace
#endif
