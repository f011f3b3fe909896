/*
 * Holds the steps that timed dungeon modes build their states from: set-up, play, wave fight,
 * clear and fail. OnEnter calls the mode's SetUpRun; EnterPlay then turns on input, HP recovery
 * and the hunter's stat ticks, and the exit and end steps turn them off again. Runs end in one of
 * two ways, a wave leave with a victory or defeat result or a send function given by the mode.
 * Managers and the hunter are looked up at each use, because they may be absent.
 */
#include "modes/dungeon_mode.h"

#include <string>
#include <utility>

#include "actors/actor_manager.h"
#include "actors/hunter_actor.h"
#include "combat/buff_container.h"
#include "combat/hunter_stats.h"
#include "core/base/app_control.h"
#include "core/base/config.h"
#include "engine/log.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "guide/input_system.h"
#include "model/character_info.h"
#include "model/character_util.h"
#include "model/my.h"
#include "modes/agent_spot.h"
#include "modes/game_mode_manager.h"
#include "modes/link_call.h"
#include "modes/map_manager.h"
#include "modes/mode_requests.h"
#include "modes/mode_window_links.h"
#include "presentation/camera_manager.h"
#include "presentation/model.h"

namespace {

constexpr const char* OWNER = "VxDungeonMode";

VxCameraManager* Cameras() {
    return VxCameraManager::IfExists();
}

void SetFollow(bool on) {
    if (VxCameraManager* cameras = Cameras()) cameras->SetFollow(on);
}

}  // namespace

VxHunterActor* VxDungeonMode::Hunter() {
    VxActorManager* actors = VxActorManager::IfExists();
    return actors ? actors->MyActor() : nullptr;
}

// The last step can pass zero: 0.01 s left less a 0.03 s frame gives -0.02. Callers therefore test
// for <= 0, and later calls return at once.
void VxDungeonMode::UpdateLimitTime() {
    if (m_limitTime <= 0) return;
    m_limitTime -= VxTime::deltaTime();
    // Sends the share of time left, 0.75 for 45 of 60 seconds. A maximum of 0 sends 0 and avoids
    // the division.
    VxCallLink(VxModeWindowLinks::Installed().setClearLimitTime, OWNER, "setClearLimitTime",
               m_maxLimitTime == 0 ? 0.0f : m_limitTime / m_maxLimitTime);
}

engine::Routine VxDungeonMode::OnEnter() {
    if (Character())
        SetUpRun();
    else
        engine::Log::Warning(std::string(Type().name) + ": no current character, the run is not set up");
    // Both branches wait one frame, so entering also completes when the set-up was skipped.
    co_await engine::NextFrame{};
}

float VxDungeonMode::ContentsClearTime() {
    const VxConfigData* config = VxConfig::CustomData();
    // Without loaded config data, a fresh VxConfigData supplies its default time.
    return config ? config->m_contentsClearTime : VxConfigData{}.m_contentsClearTime;
}

// The map is initialised before the spot places the hunter. The result is read back from the actor
// manager, so it is null when no actor is registered there.
VxHunterActor* VxDungeonMode::CreateHunter() {
    if (VxMapManager* maps = VxMapManager::Instance()) maps->Init();
    if (VxAgentSpot* spot = Spot()) spot->CreateMyHunter();
    return Hunter();
}

void VxDungeonMode::RecomputeHunter() {
    VxHunterActor* hunter = Hunter();
    const VxCharacterInfo* character = Character();
    if (hunter && character) {
        if (auto* stats = dynamic_cast<VxHunterStats*>(hunter->Stats()))
            stats->CalculateStats(*character, hunter);
        if (VxUnitStats* stats = hunter->Stats()) stats->ResetAllSkillCoolTimes();
    }
    // Comes after the recalculation so that the refill works from the new stats.
    VxCharacterUtil::RefillHunterHp();
}

// Must run before the wave fight: UpdateWaveFight ends the run once the field is empty and the
// spot's count is below 1.
void VxDungeonMode::GiveSpotsTheRecordCount() {
    VxGameModeManager* modes = VxGameModeManager::IfExists();
    m_monsterCount = modes ? modes->GetCountMonsterInfo() : 0;
    if (VxAgentSpot* spot = Spot()) spot->SetMonsterCount(m_monsterCount, VxDungeonType::DUNGEON_MAX);
}

void VxDungeonMode::StartSpotCamera() {
    if (VxCameraManager* cameras = Cameras()) cameras->StartSpot();
}

void VxDungeonMode::EnterPlay(bool followAtOnce) {
    const VxModeWindowLinks& links = VxModeWindowLinks::Installed();
    VxHunterActor* hunter = Hunter();
    if (hunter && hunter->AgentBuff()) hunter->AgentBuff()->OnStageStart();
    VxCallLink(links.setPlaying, OWNER, "setPlaying", true);
    VxCallLink(links.setVisibleBossHp, OWNER, "setVisibleBossHp", true);
    if (VxCameraManager* cameras = Cameras())
        cameras->SetCameraTarget(hunter ? &hunter->transform() : nullptr, false, CAMERA_FRONT);
    if (followAtOnce) SetFollow(true);
    VxActorManager* actors = VxActorManager::IfExists();
    if (actors) actors->SetUnitStateByTeamIdx(VxUnitState::SPAWN, HUNTER_TEAM);
    // Without an immediate follow, CoPlay holds the camera back until the hunter has walked in.
    if (!followAtOnce) StartRoutine(CoPlay(), "CoPlay");
    if (actors) actors->SetActiveHpRecoveryByTeamIdx(true, HUNTER_TEAM);
    if (VxInputSystem* input = VxInputSystem::Instance()) input->SetActive(true);
    SetHunterInPlay(true);
}

// Leaves HP recovery on; EnterClear and EnterFail switch it off.
void VxDungeonMode::ExitPlay() {
    const VxModeWindowLinks& links = VxModeWindowLinks::Installed();
    if (VxInputSystem* input = VxInputSystem::Instance()) input->SetActive(false);
    VxCallLink(links.setPlaying, OWNER, "setPlaying", false);
    SetHunterInPlay(false);
}

void VxDungeonMode::SetHunterInPlay(bool on) {
    VxHunterActor* hunter = Hunter();
    if (hunter && hunter->Stats()) hunter->Stats()->SetTickEnabled(on);
}

void VxDungeonMode::TickSkillCells() {
    VxCallLink(VxModeWindowLinks::Installed().tickPlaySkillCells, OWNER, "tickPlaySkillCells");
}

void VxDungeonMode::ShowBossBarFull() {
    VxCallLink(VxGameModeManager::Links().setBossBarRate, OWNER, "setBossBarRate", 1.0f);
}

// Spawning comes before the check for living enemies. A missing actor manager counts as an empty
// field, a missing spot as nothing left to come.
void VxDungeonMode::UpdateWaveFight() {
    UpdateLimitTime();
    GenerateStep();
    TickSkillCells();
    VxActorManager* actors = VxActorManager::IfExists();
    VxAgentSpot* spot = Spot();
    if (!actors || actors->IsAllDieByTeamIdx(ENEMY_TEAM)) {
        if (!spot || spot->IsClear()) {
            SetNextState(VxGameModeState::CLEAR);
            // Leaves before the fail test, so clearing wins over a death or time-out in the same
            // update.
            return;
        }
        // The field is empty but monsters are still due, so the generator is switched on for
        // another attempt. The spot can't be null here, since a null one took the clear branch.
        spot->SetActiveCreateElementMonster(true);
    }
    VxHunterActor* hunter = Hunter();
    if ((hunter && hunter->IsDie()) || m_limitTime <= 0) SetNextState(VxGameModeState::FAIL);
}

void VxDungeonMode::EnterClear() {
    if (VxActorManager* actors = VxActorManager::IfExists())
        actors->SetActiveHpRecoveryByTeamIdx(false, HUNTER_TEAM);
    if (VxHunterActor* hunter = Hunter())
        if (VxModel* model = hunter->Model()) model->SetHpRate(100);
    SetFollow(false);
}

// Needs ExitFail afterwards, which gives the actors their auto mode back. HP recovery stays off
// until the next EnterPlay.
void VxDungeonMode::EnterFail(bool reserveReturn) {
    if (VxActorManager* actors = VxActorManager::IfExists()) {
        actors->SetAutoAllActor(false);
        actors->SetActiveHpRecoveryByTeamIdx(false, HUNTER_TEAM);
    }
    if (VxAppControl* app = VxAppControl::Current()) app->SetFrameFreeze(FAIL_FREEZE);
    SetFollow(false);
    if (reserveReturn)
        if (VxHunterActor* hunter = Hunter()) hunter->SetReserveState(VxUnitState::RETURN);
}

void VxDungeonMode::ExitFail() {
    if (VxActorManager* actors = VxActorManager::IfExists()) actors->SetAutoAllActor(true);
}

void VxDungeonMode::EnterWavePlay() {
    if (VxAgentSpot* spot = Spot()) spot->StartElementMonsterGenerate();
    EnterPlay(false);
}

// The index function is called when the wait ends, so the request carries the index of that
// moment, not the one at entry.
void VxDungeonMode::EnterWaveClear(VxDungeonType kind, IndexFn index) {
    EnterClear();
    SendAfter("CoClear", ContentsClearTime(), [kind, index] {
        VxModeRequests::Current().DungeonLeave(kind, VxBattleResult::VICTORY, index(), 0);
    });
}

void VxDungeonMode::EnterWaveFail(VxDungeonType kind, IndexFn index) {
    EnterFail(false);
    SendAfter("CoFail", WAVE_FAIL_LEAVE_DELAY, [kind, index] {
        VxModeRequests::Current().DungeonLeave(kind, VxBattleResult::DEFEAT, index(), 0);
    });
}

// Sends at once, while EnterReportedFail waits REPORTED_FAIL_LEAVE_DELAY first.
void VxDungeonMode::EnterReportedClear(SendFn send) {
    EnterClear();
    send();
}

void VxDungeonMode::EnterReportedFail(SendFn send) {
    EnterFail(true);
    SendAfter("CoFail", REPORTED_FAIL_LEAVE_DELAY, send);
}

void VxDungeonMode::SendAfter(const char* name, float seconds, std::function<void()> send) {
    StartRoutine(CoSendAfter(seconds, std::move(send)), name);
}

// Takes the callable by value so that it lives in the coroutine's frame; a reference would dangle
// once SendAfter returns.
engine::Routine VxDungeonMode::CoSendAfter(float seconds, std::function<void()> send) {
    engine::WaitSeconds wait{seconds};
    co_await wait;
    send();
}

engine::Routine VxDungeonMode::CoPlay() {
    // The hunter is tested again after each frame, so losing it ends the wait. A hunter at z -3 is
    // waited for, one at 0 is not; either way the camera follow is then switched on.
    engine::Ref<VxHunterActor> hunter(Hunter());
    while (hunter && hunter->transform().position().z < 0) co_await engine::NextFrame{};
    SetFollow(true);
}
