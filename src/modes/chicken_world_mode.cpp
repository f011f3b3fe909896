/*
 * Runs a chicken-world fight on the shared dungeon steps. Set-up makes the hunter and the monster
 * index list, then swaps the map; entering play starts the generator, and each play update moves
 * the clock, the spawns and the skill cells before it picks the next state. Requests to the server
 * go through VxModeRequests.
 */
#include "modes/chicken_world_mode.h"

#include "actors/actor_manager.h"
#include "actors/hunter_actor.h"
#include "data/reader/constants.h"
#include "model/character_info.h"
#include "model/character_util.h"
#include "model/game_info.h"
#include "modes/agent_spot.h"
#include "modes/environment_manager.h"
#include "modes/game_mode_manager.h"
#include "modes/mode_requests.h"

// Gives 0 without a character. The cast keeps the bits, so an id of -1 goes out as
// 18446744073709551615.
std::uint64_t VxChickenWorldMode::Index() {
    const VxCharacterInfo* character = Character();
    const std::int64_t index = character ? character->m_dungeonInfo.ChickenWorldId() : 0;
    return static_cast<std::uint64_t>(index);
}

void VxChickenWorldMode::SendLeave() {
    VxModeRequests::Current().LeaveChickenWorld(Index(), VxBattleResult::VICTORY);
}

void VxChickenWorldMode::AutoChallenge() {
    const VxCharacterInfo* character = Character();
    if (m_isAutoChallenge && character && character->GetGoodsAmount(TICKET_GOODS) >= 1) {
        VxModeRequests::Current().EnterDungeon(VxDungeonType::CHICKEN_WORLD, 1);
        return;
    }
    VxModeRequests::Current().EnterStage();
}

void VxChickenWorldMode::CheckNextMonsterInfo() {
    const VxGameInfo* game = VxGameInfo::Instance();
    if (game && game->GetHuntingMonsterCount() >= KILL_REPORT_AT)
        VxModeRequests::Current().NextMonsterInfo(VxDungeonType::CHICKEN_WORLD);
}

void VxChickenWorldMode::SetUpRun() {
    VxHunterActor* hunter = CreateHunter();
    VxCharacterUtil::RefillHunterHp();
    RefreshHunterSkills();
    if (VxGameModeManager* modes = VxGameModeManager::IfExists()) modes->CreateChickenWorldMonsterIndex();
    if (hunter) {
        hunter->SetIgnorePatrol(true);
        hunter->SetPosition({0, 0, 0}, true);
    }
    // Has to follow the hunter's creation: it recalculates the stats and then fills the HP again.
    RecomputeHunter();
    if (VxEnvironmentManager* env = VxEnvironmentManager::Instance()) env->ChangeChickenWorldMap();
    StartSpotCamera();
}

void VxChickenWorldMode::READY_ENTER() {
    SetLimit(VxGameConstants::CHICKEN_WORLD_TIME_LIMIT);
    VxModeRequests::Current().ReadyDungeon(VxDungeonType::CHICKEN_WORLD, Index());
}

void VxChickenWorldMode::PLAY_ENTER() {
    ShowBossBarFull();
    if (VxAgentSpot* spot = Spot()) spot->StartChickenWorldMonsterGenerate();
    // The camera may follow at once because set-up put the hunter at z 0, so there is no walk-in
    // to wait for.
    EnterPlay(true);
}

void VxChickenWorldMode::PLAY_UPDATE() {
    UpdateLimitTime();
    if (VxAgentSpot* spot = Spot()) spot->UpdateChickenWorldMonsterGenerator();
    TickSkillCells();
    VxActorManager* actors = VxActorManager::IfExists();
    const VxGameModeManager* modes = VxGameModeManager::IfExists();
    // An empty field alone does not clear the run: with 3 records waiting and no chicken alive,
    // play goes on.
    const bool allDead = !actors || actors->IsAllDieByTeamIdx(ENEMY_TEAM);
    if (allDead && (!modes || modes->GetCountMonsterInfo() == 0)) {
        SetNextState(VxGameModeState::CLEAR);
        // Returning here lets a clear win when the time runs out in the same update.
        return;
    }
    if (m_limitTime <= 0) SetNextState(VxGameModeState::FAIL);
    CheckNextMonsterInfo();
}
