// The shipped content of the spawn spots and maps: every wave a stage or element-dungeon row names,
// and the treasure and gateway waves, resolve and parse through the wave reader from the real content
// folder with at least one line and no empty line (the generators need both); the stage and element
// loads pick their row's wave; every map scene loads, and the maps with spot files read through the
// spot reader with a start, a goal and enemy spots; every resource the environment manager names.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "../core/base/app_fixture.h"
#include "core/base/resource_manager.h"
#include "core/util/string_format.h"
#include "data/reader/data_manager.h"
#include "data/tables/dungeon_tables.h"
#include "data/tables/stage_tables.h"
#include "engine/asset.h"
#include "engine/layers.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "model/character_info.h"
#include "model/my.h"
#include "modes/agent_spot.h"
#include "modes/environment_manager.h"
#include "modes/map_manager.h"
#include "modes/spot_file.h"
#include "modes/wave_file.h"
#include "presentation/scroll_background.h"

namespace {

// Runs on the built content with the tables really loaded, so a failure here can come from a data
// file as well as from code.
class ModesContentTest : public vxtest::AppFixture {
protected:
    // The root is set in the constructor because gtest constructs the fixture before it calls
    // SetUp, and the resources are needed from there on.
    ModesContentTest() { resourceRoot = vxtest::BuiltContent(); }
    void SetUp() override {
        AppFixture::SetUp();
        VxDataManager* dm = VxDataManager::Instance();
        // The two loads are member function pointers run in this order, each to its end before the
        // next starts. RunUntil has to return 0 or more, so a load still running at the limit of
        // 2000 stops the setup here.
        for (engine::Routine (VxDataManager::*load)() : {&VxDataManager::InitLoad, &VxDataManager::Load}) {
            engine::RoutineHandle run = dm->StartRoutine((dm->*load)());
            ASSERT_GE(RunUntil([&] { return !run.running(); }, 2000), 0);
        }
        ASSERT_TRUE(dm->IsLoaded());
        ASSERT_TRUE(VxMapManager::Instance()->Init());
        // The spot belongs to the map manager, so it can be fetched only after Init; the tests
        // only borrow the pointer.
        spot = VxMapManager::Instance()->AgentSpot();
    }
    // Every wave name the tables give, with the fixed ones.
    std::set<std::string> WaveNames() const {
        // A set, so a wave named by many rows is parsed once. An empty name from a row stays in
        // it, which lets the wave test find rows without a wave.
        std::set<std::string> names = {std::string(VxAgentSpot::TREASURE_WAVE),
                                       std::string(VxAgentSpot::GATEWAY_WAVE)};
        const VxDataManager* dm = VxDataManager::Instance();
        for (const auto& row : dm->StageTables().m_stageDataList) names.insert(row->waveName);
        for (const auto& entry : dm->DungeonTables().m_dungeonElementTable)
            names.insert(entry.second->waveName);
        return names;
    }
    VxAgentSpot* spot = nullptr;
};

TEST_F(ModesContentTest, EveryNamedWaveParsesWithLinesThatAllHaveOffsets) {
    const std::set<std::string> names = WaveNames();
    // The two fixed names alone would give 2, so this fails when the tables add fewer than two
    // others and keeps the loop from passing on empty tables.
    ASSERT_GE(names.size(), 4u);
    EXPECT_EQ(names.count(""), 0u) << "every stage and element row names a wave";
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const std::string path = VxWaveFile::PathOf(name);
        auto text = engine::Resources::Load<engine::TextAsset>(path);
        ASSERT_NE(text, nullptr);
        VxWaveFile wave;
        std::string error;
        // The parser needs the spot's own offsets to fill the lines, so the result holds for the
        // offsets the game uses and not for the text alone.
        ASSERT_TRUE(VxWaveFile::Parse(text->text(), path, spot->m_genOffsets, wave, error)) << error;
        EXPECT_TRUE(wave.m_hasInfo);
        EXPECT_GT(wave.m_limitCount, 0);
        ASSERT_FALSE(wave.m_lines.empty());
        for (const VxWaveLine& line : wave.m_lines) EXPECT_FALSE(line.m_offsets.empty());
    }
}

TEST_F(ModesContentTest, TheStageAndElementLoadsTakeTheirRowsWave) {
    auto character = std::make_shared<VxCharacterInfo>();
    // The spot's load methods take no argument, so the tests choose a row through the dungeon info
    // of this character.
    VxMy::Instance()->m_myInfo.m_characterInfos = {character};
    const VxDataManager* dm = VxDataManager::Instance();
    for (const auto& row : dm->StageTables().m_stageDataList) {
        SCOPED_TRACE(row->startLevel);
        // The first level of the band stands for the whole row.
        character->m_dungeonInfo.m_stage = row->startLevel;
        // A count of -1 can never equal a list size, so a load that does nothing fails instead of
        // passing on the row before.
        spot->m_waveLineCount = -1;
        spot->LoadStageMonsterWave();
        EXPECT_EQ(spot->m_waveLineCount, static_cast<int>(spot->m_waveLines.size()));
        auto text = engine::Resources::Load<engine::TextAsset>(VxWaveFile::PathOf(row->waveName));
        ASSERT_NE(text, nullptr);
        VxWaveFile wave;
        std::string error;
        // The row's file is parsed a second time, apart from the spot, and the two results are
        // compared by line count and monster limit.
        ASSERT_TRUE(VxWaveFile::Parse(text->text(), "", spot->m_genOffsets, wave, error));
        EXPECT_EQ(spot->m_waveLineCount, static_cast<int>(wave.m_lines.size()));
        EXPECT_EQ(spot->m_limitAdventureMonsterCount, wave.m_limitCount);
    }
    for (const auto& entry : dm->DungeonTables().m_dungeonElementTable) {
        SCOPED_TRACE(entry.first);
        // The table's key is the element stage itself. Here only a positive line count is asked
        // for, as the parsing of these waves is covered by the test above.
        character->m_dungeonInfo.m_elementStage = entry.first;
        spot->m_waveLineCount = -1;
        spot->LoadElementMonsterWave();
        EXPECT_GT(spot->m_waveLineCount, 0);
    }
    // The list hangs on a singleton, so the test's character is taken out again at the end.
    VxMy::Instance()->m_myInfo.m_characterInfos.clear();
}

TEST_F(ModesContentTest, EveryMapSceneLoadsAndTheSpotMapsReadWithGatesAndEnemies) {
    for (const char* scene : VxEnvironmentManager::MAP_SCENES) {
        SCOPED_TRACE(scene);
        engine::SceneManager::LoadScene(scene);
        Step(1);
        EXPECT_EQ(engine::SceneManager::GetActiveScene().name, scene);
    }
    for (const char* map : VxEnvironmentManager::SPOT_MAPS) {
        SCOPED_TRACE(map);
        // Each map gets a new spot component, so that spots read from the map before cannot
        // satisfy the checks.
        VxAgentSpot* fresh = engine::GameObject::Create("spot")->AddComponent<VxAgentSpot>();
        ASSERT_TRUE(fresh->Load(VxStringFormat::Format(VxAgentSpot::SPOT_FORMAT, map), false));
        EXPECT_EQ(fresh->GetStartSpotData().m_kind, VxSpotKind::START);
        EXPECT_EQ(fresh->GetGoalSpotData().m_kind, VxSpotKind::GOAL);
        EXPECT_FALSE(fresh->m_monsterSpots.empty());
    }
}

TEST_F(ModesContentTest, EveryResourceTheEnvironmentNamesExists) {
    engine::GameObject* bg = VxResourceManager::Instance()->GetClone(VxEnvironmentManager::BACKGROUND_2D);
    ASSERT_NE(bg, nullptr);
    EXPECT_NE(bg->GetComponentInChildren<VxBgScroller>(true), nullptr);
    EXPECT_GE(engine::LayerMask::NameToLayer("UIBg"), 0);
    // Every concept a concept operation can choose has its tile texture.
    std::set<int> concepts = {VxEnvironmentManager::TREASURE_CONCEPT, VxEnvironmentManager::GATEWAY_CONCEPT,
                              VxEnvironmentManager::CHICKEN_WORLD_CONCEPT};
    // Adding 1 gives the first stage of each band of twenty: 1, 21, 41 up to 241. The first twelve
    // cover concepts 1 to 12, and 241 wraps round to 1 again.
    for (std::uint64_t stage = 0; stage <= 240; stage += 20)
        concepts.insert(VxEnvironmentManager::StageConcept(stage + 1));
    // Elements may share a concept with a stage, as PHYSICAL does with stage 1; the set keeps one
    // of each, so no texture is checked twice.
    for (VxElementType element : engine::EnumValues<VxElementType>())
        concepts.insert(VxEnvironmentManager::ElementConcept(element));
    for (int conceptIndex : concepts) {
        SCOPED_TRACE(conceptIndex);
        EXPECT_NE(VxBackgroundTextures::Load(conceptIndex, VxBackgroundTextures::TILE_NUMBER), nullptr);
    }
}

}  // namespace
