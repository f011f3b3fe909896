// The tool-action scene's monster choice: the rows of its id range in table order, shown one after the
// other five units in front of the hunter and wrapping; automatic control when asked; no rows, no
// monster.
#include "app/scenes/tool_action_scene.h"
#if VX_DEVELOPMENT_TOOLS
#include <gtest/gtest.h>

#include "../../actors/monster_fixture.h"
#include "engine/transform.h"

namespace {

class ToolActionSceneTest : public monster_test::MonsterFixture {
protected:
    VxToolActionScene* Scene() {
        engine::Ref<engine::GameObject> go = engine::GameObject::Create("tool scene");
        return go->AddComponent<VxToolActionScene>();
    }
    // The one monster the manager lists, or null.
    VxMonsterActor* OnlyMonster() {
        VxMonsterActor* found = nullptr;
        int count = 0;
        for (VxUnitActor* unit : manager->GetUnitsByTeamIdx(VxToolActionScene::MONSTER_TEAM))
            if (auto* m = dynamic_cast<VxMonsterActor*>(unit)) {
                found = m;
                ++count;
            }
        EXPECT_LE(count, 1);
        return found;
    }
};

TEST_F(ToolActionSceneTest, CyclesOverTheRowsOfTheRangeInTableOrder) {
    for (int id : {2106, 2101, 2099, 2103, 2107})
        MonsterRow(id, "", "", VxMonsterRarity::NORMAL, "monster_mon_orc", "mon_orc", "T_HIT");
    VxToolActionScene* scene = Scene();
    scene->CollectMonsters();
    ASSERT_EQ(scene->m_monsters.size(), 3u);
    std::vector<int> shown;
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
    scene->CollectMonsters();
    scene->SpawnNextMonster(true);
    VxMonsterActor* monster = OnlyMonster();
    ASSERT_NE(monster, nullptr);
    EXPECT_TRUE(monster->IsAuto());
    EXPECT_EQ(monster->m_nextState, VxUnitState::STAND);
}

}  // namespace
#endif
