/*
 * Supplies the main-window set-up and the monster viewer for the action tool scene.
 * CollectMonsters fills a list of table rows before the fade-in, and each SpawnNextMonster call
 * clears the field, places the hunter again and puts the row under the cursor in front of it. The
 * list must be filled first, or only the hunter appears.
 */
#include "app/scenes/tool_action_scene.h"
#if VX_DEVELOPMENT_TOOLS
#include <memory>

#include "actors/actor_manager.h"
#include "actors/hunter_actor.h"
#include "actors/monster_actor.h"
#include "combat/monster_stats.h"
#include "data/reader/data_manager.h"
#include "data/tables/monster_tables.h"
#include "engine/transform.h"
#include "modes/agent_spot.h"
#include "modes/map_manager.h"
#include "ui/main/master_window.h"

// The window is told STAGE although the scene plays in TOOL_ACTION mode.
void VxToolActionScene::SetUpMasterWindow(VxMasterWindow& master) {
    master.SetGameMode(VxDungeonType::STAGE);
    master.UpdateBuffs();
}

void VxToolActionScene::CollectMonsters() {
    const VxDataManager* data = VxDataManager::Instance();
    if (!data) return;
    // Both ends of the range count: the defaults 2101 to 2106 take up to six rows. The list holds
    // plain pointers into the data manager's table, so the rows must outlive it.
    for (const auto& [id, row] : data->MonsterTables().m_monsterDataTable)
        if (row && id >= m_firstMonsterId && id <= m_lastMonsterId) m_monsters.push_back(row.get());
}

void VxToolActionScene::SpawnNextMonster(bool automatic) {
    // The wrap happens here, not after the increment: with six rows the sixth spawn leaves the
    // cursor at 6, and the next call starts again at 0.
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
    // The hunter stands at the origin, so the monster lands at z = 5; without a hunter the
    // distance is measured from 0 as well. The opposite forward vectors make the two face each
    // other.
    const float hunterZ = hunter ? hunter->transform().position().z : 0.0f;

    auto stats = std::make_unique<VxMonsterStats>();
    stats->m_uniqueId = 0;  // a fresh, empty server record
    stats->m_unitId = VxActorManager::GetUniqueID();
    stats->m_teamIndex = MONSTER_TEAM;
    stats->SetUp(row->id, 1, 1);
    // The stats are handed over by the move, so the code below reads only the table row.
    if (VxMonsterActor* monster = actors->CreateMonster(std::move(stats))) {
        monster->Init();
        monster->SetActionIndex(row->actionName);
        monster->transform().SetPosition({0, 0, hunterZ + SPAWN_DISTANCE});
        monster->transform().SetForward({0, 0, -1});
        monster->SetAuto(automatic);
        if (automatic) monster->SetNextState(VxUnitState::STAND);
    }
    // The cursor moves on even when no monster was created, so one failing row does not block the
    // rest.
    ++m_cursor;
}
#endif
