/*
 * Prepares one element run from the character's element stage, then asks for its start. SetUpRun
 * builds the hunter, the monster records, the map and the waves; READY_ENTER looks the row up
 * again, sets the limit and sends the ready request. From PLAY on, the inherited wave fight steps
 * take over.
 */
#include "modes/element_mode.h"

#include <string>

#include "actors/hunter_actor.h"
#include "data/reader/data_manager.h"
#include "data/tables/dungeon_tables.h"
#include "engine/log.h"
#include "model/character_info.h"
#include "modes/agent_spot.h"
#include "modes/environment_manager.h"
#include "modes/game_mode_manager.h"
#include "modes/mode_requests.h"

std::uint64_t VxElementMode::Index() {
    const VxCharacterInfo* character = Character();
    return character ? character->m_dungeonInfo.m_elementStage : 0;
}

const VxDungeonElementData* VxElementMode::RowOf(std::uint64_t index) {
    const VxDataManager* data = VxDataManager::IfExists();
    return data ? data->GetDungeonElementDataByIdx(static_cast<std::uint32_t>(index)) : nullptr;
}

void VxElementMode::SetUpRun() {
    VxHunterActor* hunter = CreateHunter();
    RefreshHunterSkills();
    if (VxGameModeManager* modes = VxGameModeManager::IfExists()) modes->CreateElementMonsterIndex();
    // A missing hunter skips just this step; the map and waves are still set up.
    if (hunter) hunter->SetPosition({0, 0, START_Z}, true);
    RecomputeHunter();
    const VxDungeonElementData* row = RowOf(Index());
    if (VxEnvironmentManager* env = VxEnvironmentManager::Instance(); env && row)
        env->ChangeElementMap(row->element);
    // Comes after CreateElementMonsterIndex, whose records are what is counted.
    GiveSpotsTheRecordCount();
    if (VxAgentSpot* spot = Spot()) spot->LoadElementMonsterWave();
    StartSpotCamera();
}

void VxElementMode::READY_ENTER() {
    const std::uint64_t index = Index();
    m_elementData = RowOf(index);
    if (!m_elementData) {
        engine::Log::Error("VxElementMode: no element row for index " + std::to_string(index) +
                           ", the run is not started");
        // Zero replaces any limit left by an earlier run, and the return also skips the ready
        // request.
        SetLimit(0);
        return;
    }
    SetLimit(static_cast<float>(m_elementData->GetLimitTime()));
    // Totals the records queued by SetUpRun, so it cannot run earlier.
    if (VxGameModeManager* modes = VxGameModeManager::IfExists()) modes->InitElementMonsterHp();
    VxModeRequests::Current().ReadyDungeon(VxDungeonType::ELEMENT, index);
}

void VxElementMode::GenerateStep() {
    if (VxAgentSpot* spot = Spot()) spot->UpdateElementMonsterGenerate(false);
}
