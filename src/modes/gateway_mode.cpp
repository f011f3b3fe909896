/*
 * Prepares one gateway attempt and leaves the fight itself to the spawn spots. SetUpRun makes the
 * hunter, then the monster records, then the map and the spots; the records must come before the
 * spots, which are handed their count. READY_ENTER finds the row with the time limit and sends the
 * ready request, and GenerateStep drives the spot's monster release.
 */
#include "modes/gateway_mode.h"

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

std::uint64_t VxGatewayMode::Step() {
    // Without a character the step is 0, which READY_ENTER looks up like any other step.
    const VxCharacterInfo* character = Character();
    return character ? character->m_dungeonInfo.m_gatewayStage : 0;
}

void VxGatewayMode::SetUpRun() {
    VxHunterActor* hunter = CreateHunter();
    RefreshHunterSkills();
    if (VxGameModeManager* modes = VxGameModeManager::IfExists()) modes->CreateGatewayMonsterIdx();
    if (hunter) hunter->SetPosition({0, 0, START_Z}, true);
    RecomputeHunter();
    if (VxEnvironmentManager* env = VxEnvironmentManager::Instance()) env->ChangeGatewayMap();
    GiveSpotsTheRecordCount();
    if (VxAgentSpot* spot = Spot()) spot->LoadGatewayWave();
    StartSpotCamera();
}

void VxGatewayMode::READY_ENTER() {
    const std::uint64_t step = Step();
    const VxDataManager* data = VxDataManager::IfExists();
    // A missing data manager ends in the same refusal as a missing row.
    m_gatewayData = data ? data->GetDungeonGatewayData(static_cast<std::uint32_t>(step)) : nullptr;
    if (!m_gatewayData) {
        engine::Log::Error("VxGatewayMode: no gateway row for step " + std::to_string(step) +
                           ", the run is not started");
        SetLimit(0);
        return;
    }
    SetLimit(static_cast<float>(m_gatewayData->GetLimitTime()));
    VxModeRequests::Current().ReadyDungeon(VxDungeonType::GATEWAY, step);
}

void VxGatewayMode::GenerateStep() {
    if (VxAgentSpot* spot = Spot()) spot->UpdateGatewayMonsterGenerate(false);
}
