// The environment manager: the concept tables, which concept operations reload the tiles, the scene
// load sequence (the hunting map's backdrop, the bridge's hidden root, a second load of the same map
// doing nothing) and the stage and boss parts of a map.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../core/base/app_fixture.h"
#include "core/util/util.h"
#include "data/reader/data_manager.h"
#include "data/tables/dungeon_tables.h"
#include "data/tables/monster_tables.h"
#include "engine/layers.h"
#include "engine/present/camera.h"
#include "engine/present/material.h"
#include "engine/present/renderer.h"
#include "model/character_info.h"
#include "model/my.h"
#include "modes/environment_manager.h"
#include "presentation/camera_resolution.h"
#include "presentation/scroll_background.h"

namespace {

TEST(MapConcepts, StagesCycleTwelveConceptsOfTwentyStagesAndElementsHaveTheirOwn) {
    // From stage 1 on the pairs follow ((stage - 1) / 20) % 12 + 1 in whole numbers. Stage 240
    // gives 239 / 20 = 11, so concept 12; 241 gives 12 % 12 = 0, so concept 1; 4000 gives 199 % 12
    // = 7, so concept 8. Stage 0 lies below the first band and is expected to give 12, the concept
    // before 1 in the cycle.
    const std::vector<std::pair<std::uint64_t, int>> stages = {{1, 1},   {20, 1},   {21, 2},   {40, 2},
                                                               {41, 3},  {221, 12}, {240, 12}, {241, 1},
                                                               {260, 1}, {0, 12},   {4000, 8}};
    for (const auto& [stage, conceptIndex] : stages)
        EXPECT_EQ(VxEnvironmentManager::StageConcept(stage), conceptIndex) << "stage " << stage;
    // Compares the call with itself, so it asks only that the largest stage returns and gives the
    // same concept twice; it fixes no number.
    EXPECT_EQ(VxEnvironmentManager::StageConcept(UINT64_MAX), VxEnvironmentManager::StageConcept(UINT64_MAX))
        << "defined";
    // MAX is in the list to pin the fallback: it gets concept 1, the same as PHYSICAL.
    const std::vector<std::pair<VxElementType, int>> elements = {
        {VxElementType::FIRE, 3}, {VxElementType::WATER, 11}, {VxElementType::THUNDER, 2},
        {VxElementType::HOLY, 5}, {VxElementType::DARK, 4},   {VxElementType::PHYSICAL, 1},
        {VxElementType::MAX, 1}};
    for (const auto& [element, conceptIndex] : elements)
        EXPECT_EQ(VxEnvironmentManager::ElementConcept(element), conceptIndex) << ToString(element);
}

// Works on the environment manager alone, without the dungeon managers. Tests that look at tiles
// load the hunting map first, since the tiles belong to its backdrop.
class EnvironmentManagerTest : public vxtest::AppFixture {
protected:
    EnvironmentManagerTest() { resourceRoot = std::string(VX_SOURCE_DIR) + "/content"; }
    void SetUp() override {
        AppFixture::SetUp();
        env = VxEnvironmentManager::Instance();
        ASSERT_NE(env, nullptr);
        ASSERT_TRUE(env->Init());
    }
    // Runs the load to its end.
    void LoadScene(const std::string& name) {
        // The load is a routine that runs on the manager, so steps are needed to finish it. A load
        // still running at the limit of 10 fails the test.
        engine::RoutineHandle load = env->StartRoutine(env->CoLoadScene(name));
        ASSERT_GE(RunUntil([&] { return !load.running(); }, 10), 0);
    }
    // The texture of the first tile, or "" without one.
    std::string TileTexture() const {
        // Each link on the way to the texture may be absent, and then the answer is the empty
        // string. With a texture, the path names the concept: map/hm_2/2 for concept 2.
        VxBgScroller* scroller = env->BgScroller();
        if (!scroller || scroller->m_layers.empty() || !scroller->m_layers[0]) return "";
        auto material = scroller->m_layers[0]->m_renderer->material();
        return material && material->mainTexture() ? material->mainTexture()->path() : "";
    }
    // Takes the textures off the tiles so that a reload can be seen: afterwards an empty path
    // means nothing was loaded, and a filled one means the load ran. Needs the backdrop, as the
    // scroller is used unchecked.
    void ForgetTileTextures() const {
        for (const auto& tile : env->BgScroller()->m_layers)
            tile->m_renderer->material()->SetMainTexture(nullptr);
    }
    VxEnvironmentManager* env = nullptr;
};

TEST_F(EnvironmentManagerTest, InitMakesTheBgRootAndTheRenderTexture) {
    ASSERT_NE(env->BgRoot(), nullptr);
    EXPECT_EQ(env->BgRoot()->name(), "bg root");
    // The root hangs under the manager and not in a scene, so a scene change does not take it
    // away.
    EXPECT_EQ(env->BgRoot()->transform().parent(), &env->transform());
    ASSERT_NE(env->RTT(), nullptr);
    EXPECT_EQ(env->RTT()->width, 1024);
    EXPECT_EQ(env->RTT()->height, 512);
    // -1 means that no concept is chosen yet; it differs from every real concept, so the first
    // change always counts as new.
    EXPECT_EQ(env->ConceptIndex(), -1);
}

TEST_F(EnvironmentManagerTest, TheHuntingMapGetsTheBackdropAndASecondLoadDoesNothing) {
    LoadScene(VxEnvironmentManager::HUNTING_MAP);
    EXPECT_TRUE(env->IsEqualsScenen("NEW_MAP_1_COLLISION"));
    engine::GameObject* backdrop = env->Background2D();
    ASSERT_NE(backdrop, nullptr);
    EXPECT_EQ(backdrop->transform().parent(), &env->BgRoot()->transform());
    ASSERT_NE(env->BgScroller(), nullptr);
    engine::GameObject* camera = engine::GameObject::Find("scene_camera");
    ASSERT_NE(camera, nullptr);
    EXPECT_TRUE(camera->activeSelf());
    EXPECT_NE(camera->GetComponent<VxCameraResolution>(), nullptr);

    // The routine is checked before any step, so the second load has to end within StartRoutine
    // itself.
    engine::RoutineHandle again = env->StartRoutine(env->CoLoadScene(VxEnvironmentManager::HUNTING_MAP));
    EXPECT_FALSE(again.running()) << "ends at once";
    // Two steps give a wrongly started load time to replace the objects. The pointers compared
    // below would then differ, even if the new objects had the same names.
    Step(2);
    EXPECT_EQ(env->Background2D(), backdrop) << "the backdrop is kept";
    EXPECT_EQ(engine::GameObject::Find("scene_camera"), camera) << "the scene is not loaded again";
}

TEST_F(EnvironmentManagerTest, TheSameStageConceptLoadsOnceAndFixedConceptsEveryTime) {
    LoadScene(VxEnvironmentManager::HUNTING_MAP);
    env->ChangeMap(1);
    EXPECT_EQ(env->ConceptIndex(), 1);
    EXPECT_EQ(TileTexture(), "map/hm_1/2");
    ForgetTileTextures();
    // Stages 1 and 20 are in the same band, so the concept stays 1 and the emptied tiles stay
    // empty. Stage 21 starts concept 2 and loads again.
    env->ChangeMap(20);
    EXPECT_EQ(TileTexture(), "") << "same concept: not loaded again";
    env->ChangeMap(21);
    EXPECT_EQ(TileTexture(), "map/hm_2/2");

    env->ChangeTreasureMap();
    EXPECT_EQ(TileTexture(), "map/hm_201/2");
    ForgetTileTextures();
    // Here the concept is unchanged as well, but the emptied tiles are filled again, which a stage
    // change would not do.
    env->ChangeTreasureMap();
    EXPECT_EQ(TileTexture(), "map/hm_201/2") << "fixed concepts load every time";
    env->ChangeGatewayMap();
    EXPECT_EQ(env->ConceptIndex(), 301);
    env->ChangeChickenWorldMap();
    EXPECT_EQ(env->ConceptIndex(), 2);
    env->ChangeElementMap(VxElementType::WATER);
    EXPECT_EQ(TileTexture(), "map/hm_11/2");
    env->ChangeElementMap(VxElementType::PHYSICAL);
    EXPECT_EQ(env->ConceptIndex(), 1);
}

TEST_F(EnvironmentManagerTest, TheWorldBossConceptIsTheSeasonBossMonstersElement) {
    LoadScene(VxEnvironmentManager::HUNTING_MAP);
    VxDataManager* dm = VxDataManager::Instance();
    auto boss = std::make_shared<VxDungeonWorldBossData>();
    boss->id = 3;
    boss->textA = "abyss lord";
    dm->DungeonTables().m_dungeonWorldBossTable.TryAdd(3, boss);
    auto monster = std::make_shared<VxMonsterData>();
    monster->id = 207;
    monster->name = "abyss lord";
    monster->element = VxElementType::HOLY;
    dm->MonsterTables().m_monsterDataNameTable.TryAdd(monster->name, monster);
    auto character = std::make_shared<VxCharacterInfo>();
    character->m_dungeonInfo.m_worldBossSeason = std::make_shared<VxWorldBossSeasonInfo>();
    // The season's value 3 picks the boss row with id 3, its textA gives the name, the name finds
    // the monster row, and that row's element HOLY gives concept 5. The monster's own id 207 plays
    // no part in the chain.
    character->m_dungeonInfo.m_worldBossSeason->m_seasonValue1 = 3;  // the world boss id
    VxMy::Instance()->m_myInfo.m_characterInfos = {character};
    env->ChangeWorldBossMap();
    EXPECT_EQ(env->ConceptIndex(), 5);
    EXPECT_EQ(TileTexture(), "map/hm_5/2");
    // No boss row has id 4, so the chain breaks at its first link. The change then logs an error
    // and falls back to concept 1 instead of keeping 5.
    character->m_dungeonInfo.m_worldBossSeason->m_seasonValue1 = 4;
    // The error is announced before the call that logs it.
    ExpectError("no world boss monster row");
    env->ChangeWorldBossMap();
    EXPECT_EQ(env->ConceptIndex(), 1);
    // The character list belongs to a singleton, so it is emptied for the tests that follow.
    VxMy::Instance()->m_myInfo.m_characterInfos.clear();
}

TEST_F(EnvironmentManagerTest, TheBridgeHidesTheRootAndResetsTheConcept) {
    LoadScene(VxEnvironmentManager::HUNTING_MAP);
    env->ChangeMap(1);
    LoadScene(VxEnvironmentManager::BRIDGE_MAP);
    EXPECT_FALSE(env->BgRoot()->activeSelf());
    EXPECT_EQ(env->ConceptIndex(), -1);
    EXPECT_EQ(env->Background2D(), nullptr) << "the backdrop goes with the hunting map";
    LoadScene(VxEnvironmentManager::HUNTING_MAP);
    EXPECT_TRUE(env->BgRoot()->activeSelf());
    // Stage 1 was also the concept before the bridge. If the index were still 1, this change would
    // be skipped and the new backdrop would be left without the stage's tiles.
    env->ChangeMap(1);
    EXPECT_EQ(TileTexture(), "map/hm_1/2") << "after the reset, the next stage concept always loads";
}

TEST_F(EnvironmentManagerTest, TheMapPartsSwitchOnlyInASceneWithSceneObjects) {
    LoadScene("EMPTY");
    // The call must return quietly when the scene has no such object; there is nothing to check
    // but that it does.
    env->SetVisibleMapType(true);  // no SCENE_OBJECTS: nothing
    LoadScene(VxEnvironmentManager::HUNTING_MAP);
    engine::GameObject* objects = engine::GameObject::Find("SCENE_OBJECTS");
    ASSERT_NE(objects, nullptr);
    engine::GameObject* stage = VxUtil::FindChild(objects, "STAGE_MAP", true);
    // BOSS_MAP starts switched off, so the lookup has to find inactive children too.
    engine::GameObject* boss = VxUtil::FindChild(objects, "BOSS_MAP", true);
    ASSERT_TRUE(stage && boss);
    EXPECT_TRUE(stage->activeSelf());
    EXPECT_FALSE(boss->activeSelf());
    // true shows the boss part and hides the stage part, false the reverse. Both parts are checked
    // each time, so a switch that leaves both on or both off fails.
    env->SetVisibleMapType(true);
    EXPECT_FALSE(stage->activeSelf());
    EXPECT_TRUE(boss->activeSelf());
    env->SetVisibleMapType(false);
    EXPECT_TRUE(stage->activeSelf());
    EXPECT_FALSE(boss->activeSelf());
}

TEST_F(EnvironmentManagerTest, ClearForgetsTheSceneSoTheNextLoadRuns) {
    LoadScene(VxEnvironmentManager::HUNTING_MAP);
    // A second load of the same map normally ends at once because the name matches. Clear empties
    // the stored name, so the load below really runs and makes a new backdrop.
    env->Clear();
    Step(1);
    EXPECT_TRUE(env->SceneName().empty());
    LoadScene(VxEnvironmentManager::HUNTING_MAP);
    EXPECT_NE(env->Background2D(), nullptr);
}

TEST_F(EnvironmentManagerTest, TheUIBackgroundHangsUnderTheRootOnTheUIBgLayer) {
    env->ChangeUIBackground("bg_2d_new");
    ASSERT_NE(env->UIBackground(), nullptr);
    EXPECT_EQ(env->UIBackground()->transform().parent(), &env->BgRoot()->transform());
    // The layer is set on the root as well as on the background, so both are checked against the
    // same number.
    EXPECT_EQ(env->BgRoot()->layer(), engine::LayerMask::NameToLayer("UIBg"));
    EXPECT_EQ(env->UIBackground()->layer(), engine::LayerMask::NameToLayer("UIBg"));
}

}  // namespace
