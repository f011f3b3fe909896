/*
 * Drives the stage loop from state hooks that start named routines, which wait or fade and then
 * send a request or pick the next state. Managers are looked up at the moment of use and passed
 * over when absent. The boss flag, set when the boss appears, links the steps: it chooses the
 * leave result, the stage entered after a defeat and the cool-time handling of the reload, after
 * which CoNext lowers it. The loaded stage id and the portal and reset flags decide how deeply a
 * reload cleans up.
 */
#include "modes/stage_mode.h"

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "actors/actor_manager.h"
#include "actors/hunter_actor.h"
#include "combat/attack_data_manager.h"
#include "combat/buff_container.h"
#include "combat/hunter_stats.h"
#include "combat/judge_manager.h"
#include "combat/unit_stats.h"
#include "core/base/app_control.h"
#include "core/base/resource_manager.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "engine/transform.h"
#include "model/character_info.h"
#include "model/character_util.h"
#include "model/game_info.h"
#include "model/my.h"
#include "modes/agent_spot.h"
#include "modes/environment_manager.h"
#include "modes/game_mode_manager.h"
#include "modes/map_manager.h"
#include "net/client/net.h"
#include "presentation/camera_manager.h"
#include "presentation/damage_font_manager.h"
#include "presentation/model.h"
#include "presentation/visual_fx_manager.h"
#include "wire/messages/dungeon_type.h"

namespace {

using State = VxGameModeState;

// The set outlives the call, so a link used every frame, such as tickSkillCooldowns, gives one
// warning and not one per frame.
void ReportMissing(const char* name) {
    static std::set<std::string> reported;
    if (reported.insert(name).second)
        engine::Log::Warning(std::string("VxStageMode: the link ") + name + " is not installed");
}

// Runs a link of VxStageMode::Links(); one not installed is reported once, by name.
template <class... Args>
void Call(const std::function<void(Args...)>& link, const char* name, Args... args) {
    if (link)
        link(args...);
    else
        ReportMissing(name);
}

// A toggle that is not installed reads as off, so PLAY_ENTER then takes the farming branch.
bool IsAutoBoss() {
    const auto& link = VxStageMode::Links().isAutoBoss;
    if (link) return link();
    ReportMissing("isAutoBoss");
    return false;
}

void SetAutoBoss(bool on) {
    Call(VxStageMode::Links().setAutoBoss, "setAutoBoss", on);
}

void SetBossCallButton(VxMenuButtonState state) {
    Call(VxStageMode::Links().setBossCallButtonState, "setBossCallButtonState", state);
}

VxActorManager* Actors() {
    return VxActorManager::IfExists();
}

VxCameraManager* Cameras() {
    return VxCameraManager::IfExists();
}

void SetHunterHpBarFull(VxHunterActor& hunter) {
    if (VxModel* model = hunter.Model()) model->SetHpRate(VxStageMode::FULL_HP_BAR);
}

void SetHunterInPlay(bool inPlay) {
    VxActorManager* actors = Actors();
    VxHunterActor* hunter = actors ? actors->MyActor() : nullptr;
    if (VxUnitStats* stats = hunter ? hunter->Stats() : nullptr) stats->SetTickEnabled(inPlay);
}

void SetHpRecovery(bool on) {
    if (VxActorManager* actors = Actors()) actors->SetActiveHpRecoveryByTeamIdx(on, VxStageMode::HUNTER_TEAM);
}

void SetCameraFollow(bool on) {
    if (VxCameraManager* cameras = Cameras()) cameras->SetFollow(on);
}

void SetCanEnterDungeon(bool can) {
    if (VxGameInfo* game = VxGameInfo::IfExists()) game->m_canEnterDungeon = can;
}

// Gives FadeOut and FadeIn something to return when no link is installed: they are plain
// functions, and their callers co_await the result either way.
engine::Routine EndAtOnce() {
    co_return;
}

engine::Routine UnloadUnused() {
    // The local pointer holds the operation for as long as the wait lasts; with a null one the
    // routine ends without suspending.
    std::shared_ptr<engine::AsyncOperation> unload = engine::Resources::UnloadUnusedAssets();
    if (unload) co_await engine::WaitAsync{unload};
}

}  // namespace

// ---- requests and links ----

VxStageRequests VxStageMode::NetRequests() {
    VxStageRequests requests;
    requests.ready = [](std::uint64_t stage) {
        if (VxNet* net = VxNet::Instance()) net->REQ_READY_DUNGEON(VxDungeonType::STAGE, stage);
    };
    requests.leave = [](VxBattleResult result, std::uint64_t stage) {
        if (VxNet* net = VxNet::Instance()) net->REQ_DUNGEON_LEAVE_STAGE(result, stage, 0);
    };
    requests.enter = [](std::uint64_t stage) {
        if (VxNet* net = VxNet::Instance()) net->REQ_ENTER_DUNGEON(VxDungeonType::STAGE, stage);
    };
    return requests;
}

void VxStageMode::SendLeave(VxBattleResult result) {
    if (const auto& leave = Requests().leave)
        leave(result, CurrentStage());
    else
        ReportMissing("leave request");
}

void VxStageMode::SendEnter(std::uint64_t stage) {
    if (const auto& enter = Requests().enter)
        enter(stage);
    else
        ReportMissing("enter request");
}

engine::Routine VxStageMode::FadeOut() {
    const auto& link = Links().screenFadeOut;
    if (link) return link();
    ReportMissing("screenFadeOut");
    return EndAtOnce();
}

engine::Routine VxStageMode::FadeIn() {
    const auto& link = Links().screenFadeIn;
    if (link) return link();
    ReportMissing("screenFadeIn");
    return EndAtOnce();
}

// ---- stage ids ----

std::uint64_t VxStageMode::CurrentStage() {
    const VxCharacterInfo* character = Character();
    return character ? character->m_dungeonInfo.m_stage : 0;
}

std::uint64_t VxStageMode::BossStage() {
    const VxCharacterInfo* character = Character();
    return character ? character->GetNextStage() : FIRST_STAGE;
}

// After a boss run the current stage is already the boss stage, set by ApearBossMonster, so it is
// tried again. Otherwise 57 gives 56, and 1 stays 1. Stage 0, read when there is no character,
// gives max(1, -1) = 1, where an unsigned subtraction would wrap to a huge id.
std::uint64_t VxStageMode::StageAfterFail(std::uint64_t current, bool bossRun) {
    if (bossRun) return current;
    // Signed, as the stage ids are compared.
    const std::int64_t below = static_cast<std::int64_t>(current) - 1;
    return static_cast<std::uint64_t>(std::max<std::int64_t>(static_cast<std::int64_t>(FIRST_STAGE), below));
}

bool VxStageMode::IsFullCleanUp(std::uint64_t stage, bool usedPortal, bool stageReset) {
    // With a block of 20, stages 1, 21 and 41 leave remainder 1 and clean up fully, while 20 and
    // 40 leave 0 and do so only when a flag asks for it.
    return stage % STAGE_BLOCK == 1 || usedPortal || stageReset;
}

VxHunterActor* VxStageMode::Hunter() {
    VxActorManager* actors = Actors();
    return actors ? actors->MyActor() : nullptr;
}

// ---- enter and exit ----

void VxStageMode::LoadStageRun() {
    VxGameModeManager* modes = VxGameModeManager::IfExists();
    if (modes) modes->CreateStageMonsterIndex();
    // The start at z = -10 lies short of z = 0, where CoPlay turns the camera's follow on. The
    // hunter must have been created before this, as both callers do.
    if (VxHunterActor* hunter = Hunter()) hunter->SetPosition({0, 0, START_Z}, true);
    const std::uint64_t stage = CurrentStage();
    if (VxEnvironmentManager* env = VxEnvironmentManager::IfExists()) env->ChangeMap(stage);
    m_monsterCount = modes ? modes->GetCountStageMonsterInfo() : 0;
    if (VxAgentSpot* spot = Spot()) {
        // The spot gets its monster count, 0 without a mode manager, before it loads the wave.
        spot->SetMonsterCount(m_monsterCount, VxDungeonType::DUNGEON_MAX);
        spot->LoadStageMonsterWave();
    }
    if (VxCameraManager* cameras = Cameras()) cameras->StartSpot();
}

engine::Routine VxStageMode::OnEnter() {
    m_isCreatedBossMonster = false;
    Call(Links().setBlockSkillPreset, "setBlockSkillPreset", false);
    if (!Character()) {
        engine::Log::Warning("VxStageMode: no current character, the stage is not loaded");
        co_await engine::NextFrame{};
        co_return;
    }
    if (VxMapManager* maps = VxMapManager::Instance()) {
        maps->Init();
        if (VxAgentSpot* spot = maps->AgentSpot()) spot->CreateMyHunter();
    }
    RefreshHunterSkills();
    LoadStageRun();
    // Lets a later full clean-up for this same stage keep the monster pool and resource cache,
    // unless ResetSaveStage has zeroed the id.
    m_loadedStageId = CurrentStage();
    co_await engine::NextFrame{};
}

engine::Routine VxStageMode::OnExit() {
    StopStageRoutines();
    SaveStats();
    co_await engine::NextFrame{};
}

void VxStageMode::StopStageRoutines() {
    for (std::string_view name : STAGE_ROUTINES) StopRoutines(name);
}

// ---- READY and PLAY ----

void VxStageMode::READY_ENTER() {
    if (const auto& ready = Requests().ready)
        ready(CurrentStage());
    else
        ReportMissing("ready request");
}

void VxStageMode::PLAY_ENTER() {
    VxActorManager* actors = Actors();
    VxHunterActor* hunter = Hunter();
    if (hunter) {
        if (VxAgentBuff* buffs = hunter->AgentBuff()) buffs->OnStageStart();
        if (VxUnitStats* stats = hunter->Stats()) stats->SetTickEnabled(true);
    }
    Call(Links().setPlaying, "setPlaying", true);
    // Only the target is set here; switching the follow on is left to CoPlay, once the hunter has
    // walked in.
    if (VxCameraManager* cameras = Cameras())
        cameras->SetCameraTarget(hunter ? &hunter->transform() : nullptr, false, CAMERA_FRONT);
    if (actors) actors->SetUnitStateByTeamIdx(VxUnitState::SPAWN, HUNTER_TEAM);
    StartRoutineByName("CoPlay");
    SetHpRecovery(true);
    VxAgentSpot* spot = Spot();
    // With the toggle on, the boss is created at once and farming is not started; otherwise
    // farming begins and the boss button is enabled.
    if (IsAutoBoss()) {
        if (spot) spot->CreateBossMonster();
        SetBossCallButton(VxMenuButtonState::APPEAR);
    } else {
        if (spot) spot->StartAdventureMonsterGenerate();
        SetBossCallButton(VxMenuButtonState::ENABLE);
    }
}

engine::Routine VxStageMode::CoPlay() {
    for (;;) {
        VxHunterActor* hunter = Hunter();
        // A missing hunter also ends the wait, so the routine cannot poll forever. A hunter
        // already at z = 0 or beyond gets the follow without a frame's delay.
        if (!hunter || hunter->transform().position().z >= 0) break;
        co_await engine::NextFrame{};
    }
    SetCameraFollow(true);
}

void VxStageMode::PLAY_UPDATE() {
    VxAgentSpot* spot = Spot();
    if (spot) spot->UpdateAdventureMonsterGenerate();
    Call(Links().tickSkillCooldowns, "tickSkillCooldowns");
    VxActorManager* actors = Actors();
    // The clear test comes before the death test and returns, so if the hunter dies in the frame
    // that clears the spot, the run still counts as cleared. A missing spot is taken as clear.
    if (actors && actors->IsAllDieByTeamIdx(ENEMY_TEAM)) {
        if (!spot || spot->IsClear()) {
            SetBossCallButton(VxMenuButtonState::DISABLE);
            SetNextState(State::CLEAR);
            return;
        }
        // The enemies on the field are dead but the spot is not finished, so creation is switched
        // on again and the run continues to the death test below.
        spot->SetActiveCreateAdventureMonster(true);
    }
    VxHunterActor* hunter = Hunter();
    if (hunter && hunter->IsDie()) {
        SetBossCallButton(VxMenuButtonState::DISABLE);
        SetNextState(State::FAIL);
    }
}

void VxStageMode::PLAY_EXIT() {
    Call(Links().setPlaying, "setPlaying", false);
    // Undoes the SetTickEnabled(true) of PLAY_ENTER, so the hunter's stat block does not keep
    // ticking through the one-second wait before the leave request.
    SetHunterInPlay(false);
}

// ---- the boss ----

void VxStageMode::ResetSaveStage() {
    // Both values are needed. The flag makes IsFullCleanUp true for any stage, and the zero id
    // differs from every real stage, so CoNext also clears the pool and cache when the same stage
    // is loaded again.
    m_loadedStageId = 0;
    m_isStageReset = true;
}

void VxStageMode::ApearBossMonster() {
    m_isCreatedBossMonster = true;
    VxCharacterInfo* character = Character();
    // From here on CurrentStage is the boss stage, so the leave request names it and
    // StageAfterFail can return it unchanged.
    if (character) character->m_dungeonInfo.m_stage = BossStage();
    if (VxHunterActor* hunter = Hunter()) {
        if (auto* stats = dynamic_cast<VxHunterStats*>(hunter->Stats()); stats && character)
            stats->CalculateStats(*character, hunter);
        if (VxUnitStats* stats = hunter->Stats()) {
            // HP is filled after the recalculation so that it matches the new stats. The cool
            // times are reset too, so the hunter meets the boss with the skills ready.
            stats->FillHp();
            stats->ResetAllSkillCoolTimes();
        }
        SetHunterHpBarFull(*hunter);
    }
    Call(Links().updateMyHp, "updateMyHp");
    Call(Links().updateStage, "updateStage");
    // The block stays until CoNext or OnEnter lifts it.
    Call(Links().setBlockSkillPreset, "setBlockSkillPreset", true);
    Call(Links().playWarningFx, "playWarningFx");
}

// ---- CLEAR, FAIL and giving up ----

void VxStageMode::CLEAR_ENTER() {
    Call(Links().closeAutoHuntWindow, "closeAutoHuntWindow");
    // The times must be taken now, while the hunter of this run still stands; CoNext clears the
    // actors and creates the hunter anew before LoadStats puts them back.
    SaveStats();
    SetHpRecovery(false);
    if (VxHunterActor* hunter = Hunter()) SetHunterHpBarFull(*hunter);
    SetCameraFollow(false);
    StartRoutineByName("CoClear");
}

engine::Routine VxStageMode::CoClear() {
    co_await m_waitOneSecond;
    // The flag is still that of the finished run, as CoNext lowers it only during the reload: a
    // boss run reports VICTORY, a farming run CLEAR.
    SendLeave(m_isCreatedBossMonster ? VxBattleResult::VICTORY : VxBattleResult::CLEAR);
}

void VxStageMode::FAIL_ENTER() {
    Call(Links().closeAutoHuntWindow, "closeAutoHuntWindow");
    // Switched off before the next PLAY_ENTER reads it, so a lost run is followed by farming and
    // not by another boss straight away.
    SetAutoBoss(false);
    VxActorManager* actors = Actors();
    if (actors) actors->SetAutoAllActor(false);
    SetHpRecovery(false);
    if (VxAppControl* app = VxAppControl::Current()) app->SetFrameFreeze(FREEZE_ON_DEATH);
    SetCameraFollow(false);
    StartRoutineByName("CoFail");
}

engine::Routine VxStageMode::CoFail() {
    co_await m_waitOneSecond;
    SendLeave(VxBattleResult::DEFEAT);
}

void VxStageMode::FAIL_EXIT() {
    // Gives back the automatic play that FAIL_ENTER took from the actors.
    if (VxActorManager* actors = Actors()) actors->SetAutoAllActor(true);
}

bool VxStageMode::GiveUp() {
    // The base class decides whether giving up is allowed; on a refusal the toggle is left alone
    // and no request goes out. When allowed, the leave is sent at once, without the one-second
    // wait of CoFail.
    if (!VxGameMode::GiveUp()) return false;
    SetAutoBoss(false);
    SendLeave(VxBattleResult::DEFEAT);
    return true;
}

// ---- transitions ----

void VxStageMode::TRANSITION_ENTER() {
    StartRoutineByName("CoTransition");
}

void VxStageMode::TRANSITION_CLEAR_ENTER() {
    StartRoutineByName("CoTransitionClear");
}

void VxStageMode::TRANSITION_FAIL_ENTER() {
    StartRoutineByName("CoTransitionFail");
}

engine::Routine VxStageMode::CoTransition() {
    co_await FadeOut();
    // At the last stage the toggle goes off before the enter request, so the next run there starts
    // with farming instead of calling the boss again.
    if (CurrentStage() >= LAST_STAGE) SetAutoBoss(false);
    SendEnter(CurrentStage());
}

engine::Routine VxStageMode::CoTransitionClear() {
    co_await FadeOut();
    SendEnter(CurrentStage());
}

engine::Routine VxStageMode::CoTransitionFail() {
    co_await FadeOut();
    // The stage is worked out after the fade, from the boss flag of the lost run: a boss run at 58
    // enters 58 again, a farming run at 58 enters 57.
    SendEnter(StageAfterFail(CurrentStage(), m_isCreatedBossMonster));
}

void VxStageMode::RecoverFromRefusal() {
    // This name is not in STAGE_ROUTINES, so the StopStageRoutines call below does not cut the
    // fade short.
    StartRoutine(FadeIn(), "CoRecoverFadeIn");
    // A refused portal jump leaves the run going.
    if (m_currentState == State::PLAY) return;
    // Pending waits and transitions are stopped before READY is forced; one left running could
    // send a leave or enter request into the new run.
    StopStageRoutines();
    SetNextState(State::READY, true);
}

// ---- NEXT: the reload in place ----

void VxStageMode::NEXT_ENTER() {
    // A portal jump can arrive while the hunter is still walking in. CoPlay would then find the
    // hunter gone during the reload and turn the camera's follow on too early.
    StopRoutines("CoPlay");
    StartRoutineByName("CoNext");
}

engine::Routine VxStageMode::CoNext() {
    // 1. Everything of the last run but the player's hunter.
    if (VxDamageFontManager* fonts = VxDamageFontManager::IfExists()) fonts->Clear();
    if (VxVisualFxManager* fx = VxVisualFxManager::IfExists()) fx->ClearAllVFx();
    if (VxJudgeManager* judges = VxJudgeManager::IfExists()) judges->Clear();
    VxActorManager* actors = Actors();
    if (actors) actors->Clear(true);
    if (VxAttackDataManager* hits = VxAttackDataManager::IfExists()) hits->ClearAttackData();
    co_await engine::NextFrame{};

    // 2. The clean-up tier.
    const std::uint64_t stage = CurrentStage();
    if (IsFullCleanUp(stage, m_isUsedPortal, m_isStageReset)) {
        // The id is updated only here and in OnEnter, so it names the stage of the last deep
        // clean, not the last one played. With 21 recorded, playing 22 and falling back to 21
        // takes the full tier again but keeps the pool and cache.
        if (m_loadedStageId != stage) {
            m_isUsedPortal = false;
            m_isStageReset = false;
            if (actors) actors->ClearMonsterActorPool();
            if (VxResourceManager* resources = VxResourceManager::IfExists()) resources->Clear();
            m_loadedStageId = stage;
        }
        co_await engine::NextFrame{};
        // The unload is awaited before the collection, and the frames between the steps spread the
        // load.
        co_await UnloadUnused();
        co_await engine::NextFrame{};
        engine::GC::Collect();
        engine::GC::WaitForPendingFinalizers();
        co_await engine::NextFrame{};
    } else {
        co_await UnloadUnused();
        co_await engine::NextFrame{};
    }

    // 3. The hunter for the new run.
    if (VxAgentSpot* spot = Spot()) spot->CreateMyHunter();
    VxCharacterUtil::RefillHunterHp();
    // The flag still describes the run that just ended, so it must be read before it is lowered
    // below. After a boss run the skills start on their cool times; after farming they resume with
    // the saved remainders.
    if (m_isCreatedBossMonster) {
        VxHunterActor* hunter = Hunter();
        if (VxUnitStats* stats = hunter ? hunter->Stats() : nullptr) stats->StartAllSkillCoolTimes();
    } else {
        LoadStats();
    }
    m_isCreatedBossMonster = false;
    Call(Links().setBlockSkillPreset, "setBlockSkillPreset", false);
    co_await engine::NextFrame{};

    // 4. The stage itself, then the view.
    Call(Links().updateWindow, "updateWindow");
    if (VxCameraManager* cameras = Cameras()) cameras->SetCameraTargetPosition({0, 0, 0});
    LoadStageRun();
    Call(Links().refresh, "refresh");
    // READY is chosen only once the fade has ended, so the ready request, and the play that its
    // answer starts, wait until the view is open.
    co_await FadeIn();

    co_await engine::NextFrame{};
    SetNextState(State::READY);
    SetCanEnterDungeon(true);
}

// ---- skill cool times ----

void VxStageMode::SaveStats() {
    // Cleared first, so a save without a hunter or stat block leaves nothing to put back instead
    // of older times.
    m_savedCoolTimes.clear();
    VxHunterActor* hunter = Hunter();
    const VxUnitStats* stats = hunter ? hunter->Stats() : nullptr;
    if (!stats) return;
    for (const auto& slot : stats->m_skillList)
        if (slot) m_savedCoolTimes.push_back(slot->m_remainCoolTime);
}

void VxStageMode::LoadStats() {
    VxHunterActor* hunter = Hunter();
    const VxUnitStats* stats = hunter ? hunter->Stats() : nullptr;
    if (stats) {
        for (std::size_t i = 0; i < m_savedCoolTimes.size(); ++i)
            if (VxSkillSlot* slot = stats->GetSkillAt(static_cast<std::int32_t>(i)))
                slot->SetRemainCoolTime(m_savedCoolTimes[i]);
    }
    // Saved times serve for one load and are dropped even when there was no stat block to take
    // them.
    m_savedCoolTimes.clear();
}
