#include "app/scenes/tool_action_scene.h"
#if VX_DEVELOPMENT_TOOLS
#include <memory>

#include "actors/actor_manager.h"
#include "actors/hunter_actor.h"
#include "actors/monster_actor.h"
#include "app/core/app_links.h"
#include "app/scenes/master_scene.h"
#include "app/scenes/scene_loading.h"
#include "combat/monster_stats.h"
#include "data/reader/data_manager.h"
#include "data/tables/monster_tables.h"
#include "engine/transform.h"
#include "model/game_info.h"
#include "modes/agent_spot.h"
#include "modes/game_mode_manager.h"
#include "modes/map_manager.h"
#include "presentation/camera_manager.h"
#include "presentation/sound_manager.h"
#include "ui/framework/gui.h"
#include "ui/main/master_window.h"
#include "ui/windows/game_window.h"

namespace {

constexpr float kEnterMusicFade = 0.5f;
constexpr float kExitMusicFade = 1.0f;
constexpr float kLoadingTarget = 100.0f;

}  // namespace

void VxToolActionScene::Tick() {
    if (m_isActive) VxTickBattle();
}

engine::Routine VxToolActionScene::OnEnter() {
    co_await VxCoBeginBattleEntry(true);  // the hit history and the monster pool stay
    co_await VxCoLoadBattleMap();
    co_await CoUnloadUnused();
    co_await CoReclaimMemory();

    if (VxSoundManager* sound = VxSoundManager::IfExists()) sound->StopBGM(kEnterMusicFade);
    if (VxCameraManager* cameras = VxCameraManager::IfExists()) {
        cameras->SetActiveCamera(true);
        cameras->SetCameraMode(VxGameModeType::STAGE);
        cameras->SetFollow(false);
    }
    if (VxGameModeManager* modes = VxGameModeManager::Instance()) {
        modes->InstallDevelopmentModes();
        co_await modes->OnEnter(VxGameModeType::TOOL_ACTION);
    }

    if (VxGui* gui = VxGui::Instance()) {
        gui->CreateGameWindow();
        VxCameraManager* cameras = VxCameraManager::IfExists();
        if (VxGameWindow* game = gui->GameWindow(); game && cameras) game->SetGameTexture(cameras->RTT_PLAY());
        if (cameras) cameras->InitBgRtt();
        gui->CreateMasterWindow();
        gui->SetGameMode(VxGameModeType::TOOL_ACTION);
        if (VxMasterWindow* master = gui->MasterWindow()) {
            master->SetGameMode(VxDungeonType::STAGE);
            master->UpdateBuffs();
        }
    }
    co_await engine::NextFrame{};
    co_await engine::NextFrame{};

    VxGui* gui = VxGui::IfExists();
    VxBindHunterHp(gui ? gui->MasterWindow() : nullptr);
    co_await VxCoEndLoading(kLoadingTarget);
    co_await CoUnloadUnused();
    co_await CoReclaimMemory();

    if (VxSoundManager* sound = VxSoundManager::IfExists()) sound->PlayBGM(VxMasterScene::BGM_BATTLE, 0.0f);
    CollectMonsters();
    co_await VxCoGameScreenFadeIn();
    co_await VxAppLinks::Current().CoScreenDissolveOut();
    if (VxGameModeManager* modes = VxGameModeManager::IfExists()) modes->SetNextState(VxGameModeState::READY, true);
}

engine::Routine VxToolActionScene::OnExit() {
    if (VxSoundManager* sound = VxSoundManager::IfExists()) sound->StopBGM(kExitMusicFade);
    co_await VxAppLinks::Current().CoCapture();
    co_await engine::NextFrame{};
    VxClearField();
    VxClearAttackData();
    if (VxGameInfo* game = VxGameInfo::IfExists()) game->ClearDropInfo();
    if (VxGameModeManager* modes = VxGameModeManager::IfExists()) co_await modes->OnExit();
    co_await engine::NextFrame{};
}

void VxToolActionScene::CollectMonsters() {
    const VxDataManager* data = VxDataManager::Instance();
    if (!data) return;
    for (const auto& [id, row] : data->MonsterTables().m_monsterDataTable)
        if (row && id >= m_firstMonsterId && id <= m_lastMonsterId) m_monsters.push_back(row.get());
}

void VxToolActionScene::SpawnNextMonster(bool automatic) {
    if (m_cursor < 0 || m_cursor >= static_cast<std::int32_t>(m_monsters.size())) m_cursor = 0;
    VxActorManager* actors = VxActorManager::Instance();
    if (!actors) return;
    actors->Clear(true);
    VxMapManager* maps = VxMapManager::IfExists();
    VxAgentSpot* spot = maps ? maps->AgentSpot() : nullptr;
    VxUnitActor* hunter = spot ? spot->CreateMyHunter() : nullptr;
    if (hunter) {
        hunter->transform().SetPosition({0, 0, 0});
        hunter->transform().SetForward({0, 0, 1});
    }
    if (m_monsters.empty()) return;
    const VxMonsterData* row = m_monsters[static_cast<std::size_t>(m_cursor)];
    const float hunterZ = hunter ? hunter->transform().position().z : 0.0f;

    auto stats = std::make_unique<VxMonsterStats>();
    stats->m_uniqueId = 0;  // a fresh, empty server record
    stats->m_unitId = VxActorManager::GetUniqueID();
    stats->m_teamIndex = MONSTER_TEAM;
    stats->SetUp(row->id, 1, 1);
    if (VxMonsterActor* monster = actors->CreateMonster(std::move(stats))) {
        monster->Init();
        monster->SetActionIndex(row->actionName);
        monster->transform().SetPosition({0, 0, hunterZ + SPAWN_DISTANCE});
        monster->transform().SetForward({0, 0, -1});
        monster->SetAuto(automatic);
        if (automatic) monster->SetNextState(VxUnitState::STAND);
    }
    ++m_cursor;
}
#endif
