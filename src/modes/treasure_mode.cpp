/*
 * Prepares a treasure run and reports its start and end. SetUpRun builds the scene, READY_ENTER
 * sets the time limit and sends the ready request, and PLAY_ENTER fills the boss bar and starts
 * the wave. The row lookup, the ready request and the leave request all take their id from
 * Index(), which reads the character's state afresh at each call.
 */
#include "modes/treasure_mode.h"

#include "actors/hunter_actor.h"
#include "combat/unit_stats.h"
#include "data/reader/constants.h"
#include "data/reader/data_manager.h"
#include "model/character_info.h"
#include "model/character_util.h"
#include "modes/agent_spot.h"
#include "modes/environment_manager.h"
#include "modes/game_mode_manager.h"
#include "modes/mode_requests.h"

// Gives 0 without a character. A negative id keeps its sign when widened, so -1 becomes
// 18446744073709551615.
std::uint64_t VxTreasureMode::Index() {
    const VxCharacterInfo* character = Character();
    const std::int64_t index = character ? character->m_dungeonInfo.TreasureId() : 0;
    return static_cast<std::uint64_t>(index);
}

void VxTreasureMode::SendLeave() {
    VxModeRequests::Current().LeaveTreasure(Index(), VxBattleResult::VICTORY);
}

void VxTreasureMode::SetUpRun() {
    VxHunterActor* hunter = CreateHunter();
    // A null hunter skips only its own settings and placement; the map, wave and camera are still
    // set up.
    if (hunter) {
        hunter->SetTreasureHunter(true);
        if (VxUnitStats* stats = hunter->Stats()) stats->m_extraMoveSpeed = HUNTER_EXTRA_MOVE_SPEED;
    }
    VxCharacterUtil::RefillHunterHp();
    RefreshHunterSkills();
    VxGameModeManager* modes = VxGameModeManager::IfExists();
    if (modes) modes->CreateTreasureMonsterIndex();
    if (hunter) hunter->SetPosition({0, 0, START_Z}, true);
    if (VxEnvironmentManager* env = VxEnvironmentManager::Instance()) env->ChangeTreasureMap();
    GiveSpotsTheRecordCount();
    if (VxAgentSpot* spot = Spot()) spot->LoadTreasureMonsterWave();
    StartSpotCamera();
}

void VxTreasureMode::READY_ENTER() {
    const std::uint64_t index = Index();
    const VxDataManager* data = VxDataManager::IfExists();
    // Stays null without a data manager or a matching row, so users of TreasureData() must check
    // it.
    m_treasureData = data ? data->GetDungeonTreasureData(static_cast<std::uint32_t>(index)) : nullptr;
    SetLimit(VxGameConstants::TREASURE_TIME_LIMIT);
    VxModeRequests::Current().ReadyDungeon(VxDungeonType::TREASURE, index);
}

void VxTreasureMode::PLAY_ENTER() {
    ShowBossBarFull();
    EnterWavePlay();
}

void VxTreasureMode::GenerateStep() {
    if (VxAgentSpot* spot = Spot()) spot->UpdateTreasureMonsterGenerate(true);
}
