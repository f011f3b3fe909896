#pragma once
// Shared by the battle scene tests: a trace of lines noted with the frame relative to a scene
// change's request, recording links whose curtain routines note themselves, and a fixture with the
// game's managers on the project's content, the player's hunter row and a selected character, a
// scene list of the test's choosing and changes that run to their end.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "../../core/base/app_fixture.h"
#include "../../support/scene_support.h"
#include "actors/actor_manager.h"
#include "core/base/config.h"
#include "core/base/resource_manager.h"
#include "core/base/scene_manager.h"
#include "data/lang/lang_mgr.h"
#include "data/reader/data_manager.h"
#include "data/tables/hunter_tables.h"
#include "data/tables/monster_tables.h"
#include "data/tables/stage_tables.h"
#include "engine/time.h"
#include "model/character_info.h"
#include "model/my.h"
#include "modes/game_mode_manager.h"
#include "net/client/host_transactions.h"
#include "net/client/transaction_queue.h"
#include "presentation/sound_manager.h"
#include "ui/framework/gui.h"
#include "wire/messages/dungeon_type.h"

namespace scene_test {

struct Event {
    std::int64_t frame;
    std::string what;
    bool operator==(const Event&) const = default;
};
inline std::ostream& operator<<(std::ostream& os, const Event& e) {
    return os << e.frame << " " << e.what;
}

// Where Note writes (none: nothing is noted), and the frame that counts as 0.
inline std::vector<Event>* g_events = nullptr;
inline std::int64_t g_origin = 0;

inline void Note(std::string what) {
    if (g_events) g_events->push_back({engine::Time::frameCount() - g_origin, std::move(what)});
}

class CurtainLinks : public vxtest::FakeLinks {
public:
    engine::Routine CoCapture() override {
        Note("capture");
        co_return;
    }
    engine::Routine CoScreenDissolveOut() override {
        Note("dissolve");
        co_return;
    }
};

class BattleSceneFixture : public vxtest::AppFixture {
protected:
    BattleSceneFixture() {
        resourceRoot = vxtest::BuiltContent();
        links = std::make_shared<CurtainLinks>();
    }
    void SetUp() override {
        vxtest::AppFixture::SetUp();
        g_events = &events;
        VxTransactionQueue::Instance().ResetState();
        ASSERT_TRUE(VxConfig::Instance()->Init());
        ASSERT_TRUE(VxGui::Instance()->Init());
        ASSERT_TRUE(VxSoundManager::Instance()->Init());
        ASSERT_TRUE(VxActorManager::Instance()->Init());
        ASSERT_TRUE(VxGameModeManager::Instance()->Init());
        VxLangMgr::Instance()->SetLanguage(0);
        // The player's hunter on the katana scripts and the stage band from level 1.
        auto hunterRow = std::make_shared<VxHunterData>();
        hunterRow->id = 1;
        hunterRow->actionName = "hunter_katana";
        VxDataManager::Instance()->HunterTables().m_hunterDataTable.TryAdd(1, hunterRow);
        ASSERT_TRUE(VxResourceManager::Instance()->CachingActionData());
        band = std::make_shared<VxStageData>();
        band->startLevel = 1;
        band->monsterHp = 120;
        band->bossHp = 2500;
        VxDataManager::Instance()->StageTables().m_stageDataList.push_back(band);
        engine::Ref<engine::GameObject> driver = engine::GameObject::Create("driver");
        driver->AddComponent<VxTestSceneDriver>();
        driver->SetKeepAcrossLoads(true);
        VxMy* my = VxMy::Instance();
        my->m_myInfo.m_characterInfos.push_back(std::make_shared<VxCharacterInfo>());
        character = my->m_myInfo.m_characterInfos.back().get();
        character->m_characterId = 1;
        character->m_hunterDataId = 1;
        my->m_myInfo.m_selectedCharacterId = 1;
    }
    // The rows a stage run reads: the band's wave, its boss and monster "orc" (row 5), the character
    // on stage 5.
    void AddOrcStage() {
        auto orc = std::make_shared<VxMonsterData>();
        orc->id = 5;
        orc->name = "orc";
        orc->modelName = "none_5";
        orc->actionName = "monster_mon_orc";
        orc->modelScale = 1;
        orc->scaleFactor = 1;
        VxDataManager::Instance()->MonsterTables().m_monsterDataTable.TryAdd(5, orc);
        VxDataManager::Instance()->MonsterTables().m_monsterDataNameTable.TryAdd("orc", orc);
        band->waveName = "STAGE_WAVE_1";
        band->bossMonsterName = "orc";
        band->monsterNames = {"orc"};
        character->m_dungeonInfo.m_stage = 5;
    }
    void TearDown() override {
        g_events = nullptr;
        VxSceneManager::SetSceneList({});
        vxtest::AppFixture::TearDown();
        VxTransactionQueue::Instance().ResetState();
    }

    // Every scene type a stand-in unless `real` adds its own class for it.
    void StartScenes(const std::function<bool(VxSceneType, std::vector<VxSceneManager::SceneEntry>&)>& real) {
        std::vector<VxSceneManager::SceneEntry> list;
        for (int t = 0; t < static_cast<int>(VxSceneType::MAX); ++t) {
            const auto type = static_cast<VxSceneType>(t);
            if (!real(type, list)) list.push_back(VxSceneManager::Entry<VxStubScene>(type));
        }
        VxSceneManager::SetSceneList(std::move(list));
        scenes = VxSceneManager::Instance();
        ASSERT_TRUE(scenes->Init());
        ASSERT_GE(RunUntil([&] { return !scenes->IsTransitionScene(); }, 100), 0);
    }
    // The change started at relative frame 0; each frame until it has completed, `watch` runs. True
    // once it has completed.
    bool Change(const std::function<void()>& start, const std::function<void()>& watch = {},
                int maxFrames = 3000) {
        g_origin = engine::Time::frameCount();
        start();
        const bool done = RunUntil(
                              [&] {
                                  if (watch) watch();
                                  return !scenes->IsTransitionScene();
                              },
                              maxFrames) >= 0;
        Note("changed");
        return done;
    }
    bool ChangeTo(VxSceneType type, int maxFrames = 2000) {
        return Change([&] { scenes->ChangeScene(type); }, {}, maxFrames) &&
               scenes->GetCurrentSceneType() == type;
    }
    std::vector<Event> Named(const std::string& prefix) const {
        std::vector<Event> out;
        for (const Event& e : events)
            if (e.what.rfind(prefix, 0) == 0) out.push_back(e);
        return out;
    }
    std::vector<Event> Curtains() const {
        std::vector<Event> out;
        for (const Event& e : events)
            if (e.what == "capture" || e.what == "dissolve") out.push_back(e);
        return out;
    }

    // The dungeon knocks of the kind queued so far.
    static int QueuedKnocks(VxDungeonType kind) {
        int n = 0;
        for (const auto& t : VxTransactionQueue::Instance().Transactions())
            if (auto* knock = dynamic_cast<VxTxnDungeonKnock*>(t.get()))
                if (knock->RequestFor(1).m_dungeonType == static_cast<std::uint16_t>(kind)) ++n;
        return n;
    }

    std::vector<Event> events;
    VxSceneManager* scenes = nullptr;
    VxCharacterInfo* character = nullptr;
    std::shared_ptr<VxStageData> band;
};

}  // namespace scene_test
