/*
 * Runs a scene with only the hunter by borrowing the static steps of VxTestMode for hunter, map,
 * play start and skill cells. It uses the stage already in the character's dungeon state and loads
 * no monster wave.
 */
#include "modes/tool_action_mode.h"

#if VX_DEVELOPMENT_TOOLS

#include "actors/actor_manager.h"
#include "actors/hunter_actor.h"
#include "modes/agent_spot.h"
#include "modes/map_manager.h"
#include "modes/test_mode.h"

engine::Routine VxToolActionMode::OnEnter() {
    if (VxMapManager* maps = VxMapManager::Instance()) maps->Init();
    VxTestMode::CreateStillHunter();
    RefreshHunterSkills();
    VxTestMode::ChangeToStageMap();
    StartSpotCamera();
    co_await engine::NextFrame{};
}

void VxToolActionMode::READY_ENTER() {
    StartRoutine(CoReady(), "CoReady");
}

engine::Routine VxToolActionMode::CoReady() {
    co_await engine::NextFrame{};
    SetNextState(VxGameModeState::PLAY);
}

void VxToolActionMode::PLAY_ENTER() {
    VxTestMode::StartPlainPlay();
    // The hunter team is set to SPAWN after StartPlainPlay and before the CoPlay routine is
    // started.
    if (VxActorManager* actors = VxActorManager::IfExists())
        actors->SetUnitStateByTeamIdx(VxUnitState::SPAWN, HUNTER_TEAM);
    StartRoutine(CoPlay(), "CoPlay");
}

void VxToolActionMode::PLAY_UPDATE() {
    VxTestMode::TickMainSkillCells();
}

void VxToolActionMode::PLAY_EXIT() {
    SetHunterInPlay(false);
}

#endif
