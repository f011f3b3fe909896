/*
 * Runs a mode's state changes and shared steps. SetNextState only records a request; the next Tick
 * carries it out through ChangeUpdate, which rebinds the three handlers, and then calls the UPDATE
 * handler now bound.
 */
#include "modes/game_mode.h"

#include "actors/actor_manager.h"
#include "actors/hunter_actor.h"
#include "model/character_util.h"
#include "model/my.h"
#include "modes/agent_spot.h"
#include "modes/game_mode_manager.h"
#include "modes/map_manager.h"

engine::Routine VxGameMode::OnEnter() {
    co_await engine::NextFrame{};
}

engine::Routine VxGameMode::OnExit() {
    co_await engine::NextFrame{};
}

void VxGameMode::Tick() {
    ChangeUpdate();
    // Works on a copy because a handler may call ChangeUpdateImmediate, which rebinds DoFsmUpdate
    // while it is still running.
    Vxtl::Handler update = DoFsmUpdate;
    if (update) update();
}

void VxGameMode::SetNextState(VxGameModeState state, bool force) {
    m_nextState = state;
    if (force) m_currentState = VxGameModeState::MAX;
}

void VxGameMode::ChangeUpdate() {
    Vxtl::ChangeUpdate(*this, m_currentState, m_nextState, DoFsmEnter, DoFsmUpdate, DoFsmExit);
}

// EXIT and ENTER run before this returns; the new UPDATE waits for the next Tick.
void VxGameMode::ChangeUpdateImmediate(VxGameModeState state) {
    m_nextState = state;
    ChangeUpdate();
}

VxCharacterInfo* VxGameMode::Character() {
    VxMy* my = VxMy::IfExists();
    return my ? my->GetCurrentCharacter() : nullptr;
}

VxAgentSpot* VxGameMode::Spot() {
    VxMapManager* maps = VxMapManager::IfExists();
    return maps ? maps->AgentSpot() : nullptr;
}

void VxGameMode::RefreshHunterSkills() {
    // The preset goes first so that the refreshed cells show the rebuilt skills.
    VxCharacterUtil::ApplySkillPreset();
    const VxGameModeLinks& links = VxGameModeManager::Links();
    if (links.refreshSkillSlots) links.refreshSkillSlots();
}

void VxGameMode::GIVE_UP_ENTER() {
    VxActorManager* actors = VxActorManager::IfExists();
    if (VxHunterActor* hunter = actors ? actors->MyActor() : nullptr)
        hunter->SetNextState(VxUnitState::RETURN);
}

engine::Routine VxEmptyMode::OnExit() {
    Stop();
    co_await engine::NextFrame{};
}

bool VxGameMode::CanGiveUp() const {
    return m_currentState == VxGameModeState::READY || m_currentState == VxGameModeState::PLAY;
}

bool VxGameMode::GiveUp() {
    // After a first give-up is carried out the state is GIVE_UP, so a second press is refused.
    if (!CanGiveUp()) return false;
    SetNextState(VxGameModeState::GIVE_UP);
    return true;
}
